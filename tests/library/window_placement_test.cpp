// Capture and apply on real windows of a helper process, carried out inside
// that process as the library's hooks do.
#include <gtest/gtest.h>

#include <string>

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

    static WINDOWPLACEMENT Maximised(LONG x, LONG y)
    {
        WINDOWPLACEMENT p = Normal(500, 500, 600, 600);
        p.showCmd = SW_SHOWMAXIMIZED;
        p.ptMaxPosition = {x, y};
        return p;
    }

    // ShowWindow inside the helper.
    static bool Show(HWND window, int command)
    {
        helper::Request request = {};
        request.command = helper::ShowTopLevel;
        request.window = HandleWord(window);
        request.values[0] = command;
        helper::Reply reply;
        return process->Call(request, reply);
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

    // Capture follows what a real window reports: the default while it is
    // restored or fills the screen, the position where it is maximised
    // elsewhere.
    struct Window { const char* what; bool maximised; bool elsewhere; };
    const Window windows[] = {{"restored", false, false},
                              {"maximised over the screen", true, false},
                              {"maximised at 30, 40", true, true}};
    for (const Window& w : windows) {
        SCOPED_TRACE(w.what);
        HWND window = process->CreateWindowTitled("Maximised position");
        if (w.maximised) {
            ASSERT_TRUE(Show(window, SW_MAXIMIZE));
        }
        if (w.elsewhere) {
            ASSERT_TRUE(process->SetPlacement(window, Maximised(30, 40)));
        }
        const int slot = sharedBlock->slotCount;
        Entry(slot).flags = w.elsewhere ? 0 : MaxPositionSet;
        ASSERT_EQ(process->Capture(window, slot), 1);
        EXPECT_EQ((Entry(slot).flags & MaxPositionSet) != 0, w.elsewhere);
        if (w.elsewhere) {
            EXPECT_EQ(Entry(slot).position.ptMaxPosition.x, 30);
            EXPECT_EQ(Entry(slot).position.ptMaxPosition.y, 40);
        }
        process->Destroy(window);
    }
}

TEST_F(WindowPlacementTest, AMinimisedPositionIsWhereTheWindowIsMinimised)
{
    HWND window = process->CreateWindowTitled("Minimised position");
    WINDOWPLACEMENT position = Normal(500, 500, 600, 600);
    position.showCmd = SW_SHOWMINIMIZED;
    position.ptMinPosition = {150, 250};
    const int slot = AddEntry(position, MinPositionSet);
    ASSERT_NE(process->Apply(window, slot), 0);
    WINDOWPLACEMENT after;
    ASSERT_TRUE(process->Placement(window, after));
    EXPECT_EQ(after.showCmd, static_cast<UINT>(SW_SHOWMINIMIZED));
    EXPECT_EQ(after.ptMinPosition.x, 150);
    EXPECT_EQ(after.ptMinPosition.y, 250);
    RECT icon;
    GetWindowRect(window, &icon);
    EXPECT_EQ(icon.left, 150);
    EXPECT_EQ(icon.top, 250);
    EXPECT_EQ(after.rcNormalPosition.left, 100);  // not in force: the window's own
    EXPECT_EQ(after.rcNormalPosition.top, 100);
    process->Destroy(window);
}

TEST_F(WindowPlacementTest, AMaximisedPositionIsWhereTheWindowIsMaximised)
{
    // The platform moves a window to its maximised position while it is
    // maximised.
    HWND window = process->CreateWindowTitled("Maximised position applied");
    ASSERT_TRUE(Show(window, SW_MAXIMIZE));
    const int slot = AddEntry(Maximised(30, 40), MaxPositionSet);
    ASSERT_NE(process->Apply(window, slot), 0);
    WINDOWPLACEMENT after;
    ASSERT_TRUE(process->Placement(window, after));
    EXPECT_EQ(after.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(after.ptMaxPosition.x, 30);
    EXPECT_EQ(after.ptMaxPosition.y, 40);
    RECT maximised;
    GetWindowRect(window, &maximised);
    EXPECT_EQ(maximised.left, 30);
    EXPECT_EQ(maximised.top, 40);
    EXPECT_EQ(after.rcNormalPosition.left, 100);  // not in force: the window's own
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

// A default (-1) maximised coordinate is set twice, first frame-adjusted:
// a window restored until then is maximised by the first setting and moved
// to the maximised position by the second.
TEST_F(WindowPlacementTest, AMaximisedPositionWithADefaultCoordinateIsInForce)
{
    HWND window = process->CreateWindowTitled("Default maximised");
    WINDOWPLACEMENT position = Maximised(-1, 100);
    position.rcNormalPosition = {40, 40, 340, 240};
    const int slot = AddEntry(position, NormalPositionSet | MaxPositionSet);
    ASSERT_NE(process->Apply(window, slot), 0);
    WINDOWPLACEMENT after;
    ASSERT_TRUE(process->Placement(window, after));
    EXPECT_EQ(after.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    RECT maximised;
    GetWindowRect(window, &maximised);
    EXPECT_EQ(maximised.top, 100);
    EXPECT_EQ(after.ptMaxPosition.y, 100);
    // -1 itself, or where the platform brings it onto the screen.
    EXPECT_TRUE(maximised.left == -1 || maximised.left == 0) << maximised.left;
    EXPECT_EQ(after.rcNormalPosition.left, 40);
    EXPECT_EQ(after.rcNormalPosition.bottom, 240);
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
