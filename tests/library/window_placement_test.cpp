// Capture and apply on real windows of a helper process, carried out inside
// that process as the library's hooks do.
#include <gtest/gtest.h>

#include "placements/placement_list.h"
#include "placements/window_placement.h"
#include "support/helper_process.h"

namespace {

class WindowPlacementTest : public testing::Test {
protected:
    static void SetUpTestSuite() { process = new HelperProcess; }
    static void TearDownTestSuite() { delete process; process = nullptr; }

    void SetUp() override
    {
        ASSERT_TRUE(process->Ready());
        ZeroMemory(sharedBlock, kSharedBlockSize);
        ClearEntries();
    }

    static WINDOWPLACEMENT Normal(int left, int top, int right, int bottom)
    {
        WINDOWPLACEMENT p = {};
        p.length = sizeof(p);
        p.showCmd = SW_SHOWNORMAL;
        p.ptMinPosition = {-1, -1};
        p.ptMaxPosition = {-1, -1};
        p.rcNormalPosition = {left, top, right, bottom};
        return p;
    }

    // An entry in slot slotCount, linked.
    static int AddEntry(const WINDOWPLACEMENT& position, uint32_t flags)
    {
        const int slot = sharedBlock->slotCount;
        Entry(slot).position = position;
        Entry(slot).flags = flags;
        AppendEntry();
        return slot;
    }

    static HelperProcess* process;
};

HelperProcess* WindowPlacementTest::process = nullptr;

TEST_F(WindowPlacementTest, CapturedPlacementAppliedToAnotherWindowMovesIt)
{
    HWND source = process->CreateWindowTitled("Captured source");
    HWND target = process->CreateWindowTitled("Target", 10, 10, 200, 150);
    ASSERT_TRUE(process->SetPlacement(source, Normal(120, 80, 520, 380)));

    const int slot = sharedBlock->slotCount;
    Entry(slot).flags = 0x80 | MinPositionSet;
    Entry(slot).shortcutKey = 4;
    Entry(slot).prev = 77;
    ASSERT_EQ(process->Capture(source, slot), 1);
    EXPECT_STREQ(Entry(slot).name, "Captured source");
    EXPECT_EQ(Entry(slot).position.length, sizeof(WINDOWPLACEMENT));
    EXPECT_EQ(Entry(slot).flags & (NormalPositionSet | MinPositionSet), NormalPositionSet);
    EXPECT_EQ(Entry(slot).flags & 0x80, 0x80u);  // other bits untouched
    EXPECT_EQ(Entry(slot).shortcutKey, 0);
    EXPECT_EQ(Entry(slot).prev, 77);
    AppendEntry();

    ASSERT_NE(process->Apply(target, slot), 0);
    WINDOWPLACEMENT moved;
    ASSERT_TRUE(process->Placement(target, moved));
    EXPECT_EQ(moved.rcNormalPosition.left, 120);
    EXPECT_EQ(moved.rcNormalPosition.top, 80);
    EXPECT_EQ(moved.rcNormalPosition.right, 520);
    EXPECT_EQ(moved.rcNormalPosition.bottom, 380);
    EXPECT_EQ(moved.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    process->Destroy(source);
    process->Destroy(target);
}

TEST_F(WindowPlacementTest, MaximisedPositionIsInForceUnlessBothCoordinatesAreDefaults)
{
    const LONG fx = -GetSystemMetrics(SM_CXFRAME);
    const LONG fy = -GetSystemMetrics(SM_CYFRAME);
    struct Case { LONG x, y; bool isDefault; };
    const Case cases[] = {{-1, -1, true},  {fx, fy, true},   {-1, fy, true},  {fx, -1, true},
                          {-1, 100, false}, {100, -1, false}, {fx, 40, false}, {30, 40, false},
                          {fy - 1, -1, fx == fy - 1}};
    for (const Case& c : cases)
        EXPECT_EQ(IsDefaultMaxPosition({c.x, c.y}), c.isDefault) << c.x << ", " << c.y;

    // A real window reports its maximised position, and capture follows it.
    HWND window = process->CreateWindowTitled("Maximised position");
    WINDOWPLACEMENT reported;
    ASSERT_TRUE(process->Placement(window, reported));
    const int slot = sharedBlock->slotCount;
    ASSERT_EQ(process->Capture(window, slot), 1);
    EXPECT_EQ((Entry(slot).flags & MaxPositionSet) == 0, IsDefaultMaxPosition(reported.ptMaxPosition));
    process->Destroy(window);
}

TEST_F(WindowPlacementTest, AnEntryWithNoFlagsChangesOnlyTheShowState)
{
    HWND window = process->CreateWindowTitled("Show state only");
    ASSERT_TRUE(process->SetPlacement(window, Normal(60, 70, 360, 270)));
    WINDOWPLACEMENT position = Normal(500, 500, 600, 600);
    position.showCmd = SW_SHOWMAXIMIZED;
    const int slot = AddEntry(position, 0);
    ASSERT_NE(process->Apply(window, slot), 0);
    WINDOWPLACEMENT after;
    ASSERT_TRUE(process->Placement(window, after));
    EXPECT_EQ(after.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(after.rcNormalPosition.left, 60);
    EXPECT_EQ(after.rcNormalPosition.top, 70);

    // showCmd 0 hides the window.
    Entry(slot).position.showCmd = SW_HIDE;
    ASSERT_NE(process->Apply(window, slot), 0);
    EXPECT_FALSE(IsWindowVisible(window));
    process->Destroy(window);
}

TEST_F(WindowPlacementTest, StoredDefaultMaximisedCoordinateIsAppliedAsFrameAdjusted)
{
    HWND window = process->CreateWindowTitled("Default maximised");
    WINDOWPLACEMENT position = Normal(40, 40, 340, 240);
    position.ptMaxPosition = {-1, 100};
    const int slot = AddEntry(position, NormalPositionSet | MaxPositionSet);
    ASSERT_NE(process->Apply(window, slot), 0);
    WINDOWPLACEMENT after;
    ASSERT_TRUE(process->Placement(window, after));
    EXPECT_EQ(after.rcNormalPosition.left, 40);
    EXPECT_EQ(Entry(slot).position.ptMaxPosition.x, -1);  // the entry is never changed
    process->Destroy(window);
}

TEST_F(WindowPlacementTest, NoSlotAndVanishedWindowsYieldZero)
{
    HWND window = process->CreateWindowTitled("Vanishing");
    EXPECT_EQ(process->Apply(window, kNoSlot), 0);
    EXPECT_EQ(process->Capture(window, kNoSlot), 0);
    process->Destroy(window);

    const int slot = AddEntry(Normal(1, 2, 3, 4), NormalPositionSet);
    EXPECT_EQ(process->Apply(window, slot), 0);
    const int fresh = sharedBlock->slotCount;
    lstrcpynA(Entry(fresh).name, "old name", kTextBuffer);
    Entry(fresh).position.showCmd = 77;
    EXPECT_EQ(process->Capture(window, fresh), 0);
    EXPECT_STREQ(Entry(fresh).name, "");
    EXPECT_EQ(Entry(fresh).position.length, sizeof(WINDOWPLACEMENT));
    EXPECT_EQ(Entry(fresh).position.showCmd, 77u);
}

}  // namespace
