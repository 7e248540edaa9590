// The placement list on the real shared block: the edge cases of each
// operation, bounded walks over a damaged block, and a randomised sequence
// checked against a plain model after every step.
#include <gtest/gtest.h>

#include <random>
#include <string>
#include <vector>

#include "placements/placement_list.h"
#include "support/watchdog.h"

namespace {

class PlacementListTest : public testing::Test {
protected:
    void SetUp() override
    {
        ZeroMemory(sharedBlock, kSharedBlockSize);
        ClearEntries();
    }

    // Builds an entry in slot slotCount, as the manager and the loader do.
    int Add(uint8_t shortcutKey = 0)
    {
        const int slot = sharedBlock->slotCount;
        if (slot < kPlacementSlots) {
            wsprintfA(Entry(slot).name, "entry %d", slot);
            Entry(slot).shortcutKey = shortcutKey;
        }
        return AppendEntry() ? slot : kNoSlot;
    }

    // Walks the links both ways and checks them against the expected order.
    static void ExpectOrder(const std::vector<int>& order)
    {
        const SharedBlock& b = *sharedBlock;
        std::vector<int> forward;
        for (int slot = b.head; slot != kNoSlot && forward.size() <= order.size(); slot = Entry(slot).next)
            forward.push_back(slot);
        ASSERT_EQ(forward, order);
        EXPECT_EQ(b.head, order.empty() ? kNoSlot : order.front());
        EXPECT_EQ(b.tail, order.empty() ? kNoSlot : order.back());
        for (size_t i = 0; i < order.size(); ++i) {
            EXPECT_EQ(Entry(order[i]).prev, i == 0 ? kNoSlot : order[i - 1]) << "slot " << order[i];
            EXPECT_LT(order[i], b.slotCount);
        }
    }
};

TEST_F(PlacementListTest, AppendingToAnEmptyListUsesSlotZero)
{
    EXPECT_EQ(AppendEntry(), 1);
    EXPECT_EQ(sharedBlock->head, 0);
    EXPECT_EQ(sharedBlock->tail, 0);
    EXPECT_EQ(Entry(0).prev, kNoSlot);
    EXPECT_EQ(Entry(0).next, kNoSlot);
    EXPECT_EQ(sharedBlock->slotCount, 1);
}

TEST_F(PlacementListTest, UnlinkedSlotsStayIdleUntilTheListIsCleared)
{
    Add();
    EXPECT_EQ(UnlinkEntry(0), 1);
    ExpectOrder({});
    EXPECT_EQ(sharedBlock->slotCount, 1);
    EXPECT_EQ(Add(), 1);
    ExpectOrder({1});
    EXPECT_STREQ(Entry(0).name, "entry 0");  // content kept

    Add();
    ClearEntries();
    ExpectOrder({});
    EXPECT_EQ(sharedBlock->slotCount, 0);
    EXPECT_STREQ(Entry(2).name, "entry 2");
    EXPECT_EQ(Add(), 0);
    ExpectOrder({0});
}

TEST_F(PlacementListTest, UnlinkingAnEndRewritesTheNewEnd)
{
    for (int i = 0; i < 4; ++i)
        Add();
    EXPECT_EQ(UnlinkEntry(0), 1);
    ExpectOrder({1, 2, 3});
    EXPECT_EQ(UnlinkEntry(3), 1);
    ExpectOrder({1, 2});
    EXPECT_EQ(Entry(2).next, kNoSlot);
    EXPECT_EQ(UnlinkEntry(kNoSlot), 0);
    ExpectOrder({1, 2});
}

TEST_F(PlacementListTest, MovesSwapNeighboursAndStopAtTheEnds)
{
    struct Case { std::vector<int> before; int slot; int up; int result; std::vector<int> after; };
    const Case cases[] = {
        {{0, 1}, 1, 1, 1, {1, 0}},
        {{0, 1}, 0, 0, 1, {1, 0}},
        {{0, 1, 2}, 0, 1, 0, {0, 1, 2}},
        {{0, 1, 2}, 2, 0, 0, {0, 1, 2}},
        {{0, 1, 2}, 1, 1, 1, {1, 0, 2}},
        {{0, 1, 2}, 1, 0, 1, {0, 2, 1}},
        {{0, 1, 2, 3}, 2, 1, 1, {0, 2, 1, 3}},
        {{0, 1, 2, 3}, 1, 0, 1, {0, 2, 1, 3}},
        {{0, 1, 2}, kNoSlot, 1, 0, {0, 1, 2}},
        {{0, 1, 2}, kNoSlot, 0, 0, {0, 1, 2}},
    };
    for (const Case& c : cases) {
        SetUp();
        for (size_t i = 0; i < c.before.size(); ++i)
            Add();
        SCOPED_TRACE(testing::Message() << "slot " << c.slot << " up " << c.up);
        EXPECT_EQ(MoveEntry(c.slot, c.up), c.result);
        ExpectOrder(c.after);
    }
}

TEST_F(PlacementListTest, ShortcutLookupFindsTheFirstHolderOfKeysOneToNine)
{
    Add(0);
    Add(5);
    Add(5);
    Add(9);
    EXPECT_EQ(FindEntryByShortcut(5), 1);
    EXPECT_EQ(FindEntryByShortcut(9), 3);
    EXPECT_EQ(FindEntryByShortcut(3), kNoSlot);
    for (int key : {0, 10, 200, 255})
        EXPECT_EQ(FindEntryByShortcut(static_cast<uint8_t>(key)), kNoSlot) << key;
    MoveEntry(2, 1);
    EXPECT_EQ(FindEntryByShortcut(5), 2);
}

TEST_F(PlacementListTest, NoSlotPastTheLastIsEverFilled)
{
    for (int i = 0; i < kPlacementSlots; ++i)
        ASSERT_EQ(Add(), i);
    const int32_t spare = *reinterpret_cast<int32_t*>(&sharedBlock->slots[kPlacementSlots]);
    const std::string full = "AppendEntry with every slot used (slotCount " + std::to_string(kPlacementSlots) + ")";
    EXPECT_EQ(Watched(full, AppendEntry), 0);
    EXPECT_EQ(sharedBlock->slotCount, kPlacementSlots);
    EXPECT_EQ(sharedBlock->tail, kPlacementSlots - 1);
    EXPECT_EQ(Entry(kPlacementSlots - 1).next, kNoSlot);
    EXPECT_EQ(*reinterpret_cast<int32_t*>(&sharedBlock->slots[kPlacementSlots]), spare);
}

TEST_F(PlacementListTest, WalksOfADamagedBlockEndWithinTheSlots)
{
    Add(0);
    Add(0);
    Add(0);
    int visits = 0;
    auto count = [](int, void* context) { ++*static_cast<int*>(context); return false; };

    Entry(2).next = 0;  // a cycle
    EXPECT_EQ(Watched("FindEntry on the cycle 0, 1, 2, 0", [&] { return FindEntry(count, &visits); }), kNoSlot);
    EXPECT_EQ(visits, kPlacementSlots);
    EXPECT_EQ(Watched("FindEntryByShortcut on the cycle 0, 1, 2, 0", [] { return FindEntryByShortcut(7); }),
              kNoSlot);

    for (int bad : {kPlacementSlots, 100000, -2, INT32_MIN}) {
        visits = 0;
        Entry(1).next = bad;
        const std::string walk = "FindEntry on slot 1's link to " + std::to_string(bad);
        EXPECT_EQ(Watched(walk, [&] { return FindEntry(count, &visits); }), kNoSlot) << bad;
        EXPECT_EQ(visits, 2) << bad;
    }
    sharedBlock->head = kPlacementSlots;
    visits = 0;
    EXPECT_EQ(Watched("FindEntry from the head " + std::to_string(kPlacementSlots),
                      [&] { return FindEntry(count, &visits); }),
              kNoSlot);
    EXPECT_EQ(visits, 0);
}

TEST_F(PlacementListTest, RandomOperationsKeepTheListLikeAPlainModel)
{
    for (unsigned seed : {1u, 2u, 3u, 4u}) {
        SetUp();
        std::mt19937 random(seed);
        std::vector<int> model;
        int modelSlotCount = 0;
        for (int step = 0; step < 3000; ++step) {
            const int choice = static_cast<int>(random() % 100);
            if (choice < 45) {
                const int slot = Add(static_cast<uint8_t>(random() % 10));
                if (modelSlotCount < kPlacementSlots) {
                    ASSERT_EQ(slot, modelSlotCount);
                    model.push_back(modelSlotCount++);
                } else {
                    ASSERT_EQ(slot, kNoSlot);
                }
            } else if (choice < 65 && !model.empty()) {
                const size_t at = random() % model.size();
                ASSERT_EQ(UnlinkEntry(model[at]), 1);
                model.erase(model.begin() + static_cast<long>(at));
            } else if (choice < 98 && !model.empty()) {
                const size_t at = random() % model.size();
                const bool up = random() % 2 != 0;
                const bool moves = up ? at > 0 : at + 1 < model.size();
                ASSERT_EQ(MoveEntry(model[at], up), moves ? 1 : 0);
                if (moves)
                    std::swap(model[at], model[up ? at - 1 : at + 1]);
            } else if (choice >= 98) {
                ClearEntries();
                model.clear();
                modelSlotCount = 0;
            }
            ASSERT_EQ(sharedBlock->slotCount, modelSlotCount);
            ASSERT_NO_FATAL_FAILURE(ExpectOrder(model)) << "seed " << seed << " step " << step;
            const uint8_t key = static_cast<uint8_t>(1 + random() % 9);
            int expected = kNoSlot;
            for (int slot : model) {
                if (Entry(slot).shortcutKey == key) {
                    expected = slot;
                    break;
                }
            }
            ASSERT_EQ(FindEntryByShortcut(key), expected);
        }
    }
}

}  // namespace
