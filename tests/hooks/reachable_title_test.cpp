// A title bar is never out of reach: a placement that would leave no stretch
// of a window's title bar kReachableTitleWidth wide in a work area (a monitor
// that is gone) puts the window into the nearest work area instead, by
// every path that applies a placement by itself; the entry stays as stored.
// Under Wine there is one monitor, so "gone" is off its edges.
#include "running_library.h"

#include <string>
#include <vector>

#include "placements/reachable_title.h"
#include "placements/workspace_coordinates.h"
#include "support/keyboard.h"
#include "support/placement_checks.h"

namespace {

struct Case {
    std::string what;
    RECT placement;  // workspace coordinates: the work area starts at 0,0
    RECT expected;
};

// The cases on this desktop's work area, for windows of the helper's
// overlapped style, whose caption starts `side` inside the window's edge.
std::vector<Case> Cases()
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoA(MonitorFromPoint({0, 0}, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const LONG w = monitor.rcWork.right - monitor.rcWork.left;
    const LONG h = monitor.rcWork.bottom - monitor.rcWork.top;
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, WS_OVERLAPPEDWINDOW, FALSE, 0);
    const LONG side = -frame.left;
    const LONG justWider = w - side - (kReachableTitleWidth + 1);
    const LONG justNarrower = w - side - (kReachableTitleWidth - 1);
    return {
        {"title bar above the screen", SizedAt(100, -150), SizedAt(100, 0)},
        {"beyond the right edge", SizedAt(w - 20, 100), SizedAt(w - 300, 100)},
        {"a title strip just wider than the least", SizedAt(justWider, 100), SizedAt(justWider, 100)},
        {"a title strip just narrower than the least", SizedAt(justNarrower, 100), SizedAt(w - 300, 100)},
        {"on the screen", SizedAt(200, 150), SizedAt(200, 150)},
        {"larger than the screen, below it", SizedAt(-40, h + 50, w + 80, h + 100), SizedAt(0, 0, w, h)},
        // The caption's middle row decides, not the window's top edge.
        {"the top edge on the screen, the caption's middle below it", SizedAt(100, h - 1), SizedAt(100, h - 200)},
        {"the top edge above the screen, the caption's middle on it", SizedAt(100, -1), SizedAt(100, -1)},
    };
}

class ReachableTitleTest : public RunningLibraryWithHelper {
protected:
    // The case's entry alone in the list, named after the case.
    static int OnlyEntry(const Case& c)
    {
        ClearEntries();
        return AddEntry(c.what.c_str(), c.placement);
    }
    static void ExpectStoredAsItWas(int slot, const Case& c)
    {
        EXPECT_TRUE(SameRect(Entry(slot).position.rcNormalPosition, c.placement)) << "the entry changed";
    }
};

TEST_F(ReachableTitleTest, AtCreation)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const int slot = OnlyEntry(c);
        HWND window = process->CreateWindowTitled(c.what);
        HelperProcess::Sight sight = {};
        ASSERT_TRUE(WaitUntil([&] { return process->FirstSight(window, sight) && sight.painted; }));
        EXPECT_TRUE(SameRect(sight.shownAt, WorkspaceToScreen(c.expected, 0)))
            << "first shown at " << RectText(sight.shownAt);
        EXPECT_TRUE(EndsAt(*process, window, c.expected));
        ExpectStoredAsItWas(slot, c);
        process->Destroy(window);
    }
}

// The shell hook's placement: Windows calls it at the first show, Wine
// already at the creation.
TEST_F(ReachableTitleTest, AtTheFirstShowOfAWindowCreatedHidden)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const int slot = OnlyEntry(c);
        HWND window = process->CreateWindowTitled(c.what, 100, 100, 300, 200, WS_OVERLAPPEDWINDOW);
        process->Show(window, SW_SHOWNORMAL);
        EXPECT_TRUE(EndsAt(*process, window, c.expected));
        ExpectStoredAsItWas(slot, c);
        process->Destroy(window);
    }
}

TEST_F(ReachableTitleTest, ByAHotKey)
{
    HWND focus = process->CreateWindowTitled("");  // matches no entry
    ASSERT_TRUE(SetForegroundWindow(focus));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == focus; }));
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        const int slot = OnlyEntry(c);
        Entry(slot).shortcutKey = 5;
        SendAltChord('5');
        EXPECT_TRUE(EndsAt(*process, focus, c.expected));
        ExpectStoredAsItWas(slot, c);
    }
    process->Destroy(focus);
}

}  // namespace
