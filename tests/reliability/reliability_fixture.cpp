#include "reliability_fixture.h"

#include "dialogs/placement_dialog_fixture.h"
#include "shared/fixed_texts.h"
#include "support/placement_records.h"
#include "support/registry_fixture.h"

void ReliabilityTest::SetUp()
{
    ASSERT_NE(Library().module, nullptr);
    DeleteProfile(kReliabilityProfile);
    host = new HostThread;
    Library().InitQuibraDLL(host->Window(), kReliabilityProfile, kReliabilityProfile);
}

void ReliabilityTest::TearDown()
{
    if (sharedBlock->Active)
        ActivateNow();
    Library().CloseQuibraDLL();
    delete host;
    host = nullptr;
    DeleteProfile(kReliabilityProfile);
}

int ReliabilityTest::AddEntry(const char* name, RECT normal)
{
    PlacementRecord record = BlankRecord(name, SW_SHOWNORMAL, NormalPositionSet, 0);
    record.position.rcNormalPosition = normal;
    const int slot = sharedBlock->slotCount;
    FillEntry(Entry(slot), record);
    EXPECT_EQ(AppendEntry(), 1);
    return slot;
}

void ReliabilityTest::ActivateNow()
{
    reinterpret_cast<void(WINAPI*)()>(Export("Activate"))();
}

void ReliabilityTest::RunOnHost(const std::function<void()>& command, const std::function<void()>& drive)
{
    host->Run(command, [&] {
        drive();
        CloseCommandDialogs();
    });
}

void ExpectListWhole()
{
    const SharedBlock& b = *sharedBlock;
    ASSERT_GE(b.slotCount, 0);
    ASSERT_LE(b.slotCount, kPlacementSlots);
    int previous = kNoSlot;
    int steps = 0;
    for (int slot = b.head; slot != kNoSlot; slot = b.slots[slot].next) {
        ASSERT_LT(steps++, kPlacementSlots) << "the list runs in a circle";
        ASSERT_GE(slot, 0);
        ASSERT_LT(slot, b.slotCount);
        EXPECT_EQ(b.slots[slot].prev, previous) << "slot " << slot;
        previous = slot;
    }
    EXPECT_EQ(b.tail, previous);
    if (previous != kNoSlot) {
        EXPECT_EQ(b.slots[previous].next, kNoSlot);
    }
}
