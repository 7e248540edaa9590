// The settings handed to a program and taken back as plain records: each
// exchange under the Working guard, the list built anew as the loader
// builds it, and the change saved at once.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "commands/command_frame.h"
#include "placements/placement_list.h"
#include "shared/fixed_texts.h"
#include "support/helper_process.h"
#include "support/library.h"
#include "support/placement_records.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"

namespace {

const char kProfile[] = "Test.Transfer";

PlacementRecord Record(const std::string& name, LONG left, uint32_t flags, uint8_t shortcutKey)
{
    PlacementRecord r = BlankRecord(name, SW_SHOWMAXIMIZED, flags, shortcutKey);
    r.position.ptMinPosition = {left + 1, left + 2};
    r.position.ptMaxPosition = {left + 3, left + 4};
    r.position.rcNormalPosition = {left, left + 10, left + 300, left + 200};
    return r;
}

std::vector<PlacementRecord> ReadAll(int expectedResult = 1, OptionsRecord* options = nullptr, INT keep = 0)
{
    std::vector<PlacementRecord> records(kPlacementSlots);
    INT count = -5;
    EXPECT_EQ(Library().ReadPlacements(records.data(), kPlacementSlots, options, &count, keep), expectedResult);
    records.resize(expectedResult == 1 ? count : 0);
    return records;
}

class SettingsTransferTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Library().module, nullptr);
        ASSERT_NE(Library().ReadPlacements, nullptr);
        DeleteProfile(kProfile);
        Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
    }
    void TearDown() override
    {
        Library().CloseQuibraDLL();
        sharedBlock->Working = 0;
        sharedBlock->workingHolder = {};
        DeleteProfile(kProfile);
    }
};

TEST_F(SettingsTransferTest, ReadingHandsOverTheListInOrderWithTheOptions)
{
    const std::vector<PlacementRecord> written = {
        Record("First", 10, NormalPositionSet | 0x80, 3), Record("Second", 20, MinPositionSet, 0),
        Record("Third", 30, MaxPositionSet, 9)};
    ASSERT_EQ(Library().WritePlacements(written.data(), 3, nullptr), 1);
    // Reordered and thinned in place, as the manager leaves it.
    MoveEntry(sharedBlock->tail, 1);
    UnlinkEntry(sharedBlock->head);
    sharedBlock->Filter = 1;
    sharedBlock->Minimize = 0;

    OptionsRecord options = {-1, -1};
    const std::vector<PlacementRecord> read = ReadAll(1, &options);
    ASSERT_EQ(read.size(), 2u);
    EXPECT_TRUE(SameRecord(read[0], written[2]));
    EXPECT_TRUE(SameRecord(read[1], written[1]));
    EXPECT_EQ(options.filter, 1);
    EXPECT_EQ(options.minimize, 0);
    EXPECT_EQ(sharedBlock->Working, 0);

    // A buffer too small takes the first entries only.
    std::vector<PlacementRecord> one(1);
    INT count = 0;
    EXPECT_EQ(Library().ReadPlacements(one.data(), 1, nullptr, &count, 0), 1);
    EXPECT_EQ(count, 1);
    EXPECT_TRUE(SameRecord(one[0], written[2]));
}

TEST_F(SettingsTransferTest, WritingBuildsTheListAnewFromTheFirstSlotAndSavesIt)
{
    for (const char* name : {"Old one", "Old two", "Old three"})
        AppendNormalEntry(name, {0, 0, 100, 100});
    UnlinkEntry(1);  // a slot the list no longer uses
    std::vector<PlacementRecord> written;
    for (int i = 0; i < 5; ++i)
        written.push_back(Record("New " + std::to_string(i), 10 * i, NormalPositionSet, 0));
    // A name that fills its field to the end is cut to keep its terminator.
    memset(written[4].name, 'x', kTextBuffer);
    const OptionsRecord options = {0, 7};

    ASSERT_EQ(Library().WritePlacements(written.data(), 5, &options), 1);
    EXPECT_EQ(ListedSlots(), std::vector<int>({0, 1, 2, 3, 4}));
    EXPECT_EQ(sharedBlock->slotCount, 5);
    EXPECT_EQ(sharedBlock->head, 0);
    EXPECT_EQ(sharedBlock->tail, 4);
    for (int slot = 0; slot < 5; ++slot) {
        EXPECT_EQ(Entry(slot).prev, slot - 1);
        EXPECT_EQ(Entry(slot).next, slot == 4 ? kNoSlot : slot + 1);
    }
    EXPECT_EQ(std::string(Entry(4).name), std::string(kTextCount, 'x'));
    EXPECT_EQ(sharedBlock->Minimize, 7);
    EXPECT_EQ(sharedBlock->Working, 0);
    EXPECT_EQ(StoredNames(kProfile), std::vector<std::string>({"New 0", "New 1", "New 2", "New 3",
                                                       std::string(kTextCount, 'x')}));

    // Without options they stay; an empty list empties the store too.
    ASSERT_EQ(Library().WritePlacements(nullptr, 0, nullptr), 1);
    EXPECT_EQ(sharedBlock->head, kNoSlot);
    EXPECT_EQ(sharedBlock->Minimize, 7);
    EXPECT_TRUE(StoredNames(kProfile).empty());
}

// More than the list holds, or a command running: nothing changes.
TEST_F(SettingsTransferTest, ARefusedWriteChangesNothing)
{
    AppendNormalEntry("Kept", {0, 0, 100, 100});
    std::vector<PlacementRecord> many(kPlacementSlots + 1, Record("Many", 0, 0, 0));
    const OptionsRecord options = {1, 1};
    struct Case {
        const char* what;
        int         count;
        bool        working;
        int         result;
    };
    for (const Case& c : {Case{"one too many", kPlacementSlots + 1, false, -1},
                          Case{"a count below zero", -1, false, -1},
                          Case{"a command running", 1, true, 0}}) {
        SCOPED_TRACE(c.what);
        HelperProcess holder;
        if (c.working) {
            ASSERT_TRUE(holder.TakeWorking());
            EXPECT_EQ(ReadAll(0).size(), 0u);
        }
        EXPECT_EQ(Library().WritePlacements(many.data(), c.count, &options), c.result);
        EXPECT_EQ(ListedNames(), std::vector<std::string>({"Kept"}));
        EXPECT_EQ(sharedBlock->Filter, 0);
        EXPECT_EQ(sharedBlock->Working, c.working ? 1 : 0);
        EXPECT_TRUE(StoredNames(kProfile).empty()) << "saved";
    }
    // The full list fits.
    ASSERT_EQ(Library().WritePlacements(many.data(), kPlacementSlots, nullptr), 1);
    EXPECT_EQ(ListedSlots().size(), static_cast<size_t>(kPlacementSlots));
    EXPECT_EQ(StoredNames(kProfile).size(), static_cast<size_t>(kPlacementSlots));
}

// A read that keeps Working and the write after it are one command: no
// other command comes between them.
TEST_F(SettingsTransferTest, AKeptReadHoldsWorkingUntilTheWriteEndsIt)
{
    AppendNormalEntry("Mine", {0, 0, 100, 100});
    std::vector<PlacementRecord> list = ReadAll(1, nullptr, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_EQ(sharedBlock->Working, 1);
    HelperProcess other;
    EXPECT_FALSE(other.TakeWorking());
    list.push_back(Record("Added", 40, NormalPositionSet, 2));
    ASSERT_EQ(Library().WritePlacements(list.data(), 2, nullptr), 1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Mine", "Added"}));
    EXPECT_EQ(sharedBlock->Working, 0);

    // A write that finds more than fits ends the exchange too.
    ReadAll(1, nullptr, 1);
    EXPECT_EQ(Library().WritePlacements(list.data(), kPlacementSlots + 1, nullptr), -1);
    EXPECT_EQ(sharedBlock->Working, 0);
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Mine", "Added"}));

    // Working taken by a command of this process is no open exchange.
    ASSERT_TRUE(BeginCommand());
    EXPECT_EQ(Library().WritePlacements(list.data(), 1, nullptr), 0);
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Mine", "Added"}));
    EndCommand();
}

// Without a host the block begins anew from the profile: no hooks, and what
// is written goes back to that profile.
TEST_F(SettingsTransferTest, AProfileLoadedWithoutAHostIsWrittenBackToIt)
{
    Library().CloseQuibraDLL();
    DeleteProfile(kProfile);
    WriteStoredEntry(kProfile, 0, NormalStoredEntry("Stored", {5, 6, 7, 8}));
    WriteDword(ProfileKey(kProfile, kGeneralKey), kMinimizeValue, 1);
    sharedBlock->Working = 1;  // left by a process of an earlier run

    ASSERT_EQ(Library().LoadProfileSettings(kProfile), 1);
    EXPECT_EQ(sharedBlock->keyboardHook, 0u);
    EXPECT_EQ(sharedBlock->hostWindow, 0u);
    EXPECT_STREQ(sharedBlock->saveProfile, kProfile);
    EXPECT_EQ(sharedBlock->Working, 0);
    OptionsRecord options = {};
    std::vector<PlacementRecord> list = ReadAll(1, &options, 1);
    ASSERT_EQ(list.size(), 1u);
    EXPECT_STREQ(list[0].name, "Stored");
    EXPECT_EQ(options.minimize, 1);
    list.push_back(Record("Added", 40, NormalPositionSet, 2));
    ASSERT_EQ(Library().WritePlacements(list.data(), 2, nullptr), 1);
    EXPECT_EQ(StoredNames(kProfile), std::vector<std::string>({"Stored", "Added"}));
    Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
}

}  // namespace
