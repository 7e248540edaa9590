// The title-bar rule and placements on real monitors: a placement on the
// second monitor opens there, one whose title bar would be on no monitor,
// or outside the work areas (narrower than the monitors, as taskbars make
// them), goes into the nearest monitor's work area, and so does a window
// whose monitor was detached before it opened. The entry stays as stored.
#include "hooks/running_library.h"

#include <string>
#include <vector>

#include "monitors/two_monitors.h"
#include "placements/window_placement.h"
#include "support/placement_checks.h"

namespace {

struct Case {
    std::string what;
    RECT placement;  // workspace coordinates
    RECT expected;   // the window's normal rectangle, workspace coordinates
};

// Workspace coordinates start at the corner of the window's monitor's work
// area: on the second monitor kSecondTop above the screen's.
std::vector<Case> Cases()
{
    const LONG secondLeft = kSecondMonitor.left;
    const LONG firstWorkBottom = kFirstMonitor.bottom - kFirstFoot;
    const LONG secondWorkHeight = kSecondMonitor.bottom - kSecondTop;
    return {
        {"on the second monitor", SizedAt(secondLeft + 120, 100), SizedAt(secondLeft + 120, 100)},
        {"title bar above the second monitor", SizedAt(secondLeft + 120, -180), SizedAt(secondLeft + 120, 0)},
        {"title bar in the second monitor's strip above its work area", SizedAt(secondLeft + 220, -25),
         SizedAt(secondLeft + 220, 0)},
        {"title bar in the first monitor's strip below its work area", SizedAt(300, firstWorkBottom - 9),
         SizedAt(300, firstWorkBottom - 200)},
        {"in the corner that no monitor covers, nearer the second", SizedAt(secondLeft + 220, 800),
         SizedAt(secondLeft + 220, secondWorkHeight - 200)},
        {"beyond the second monitor's right edge", SizedAt(kSecondMonitor.right - 20, 300),
         SizedAt(kSecondMonitor.right - 300, 300)},
    };
}

class ManyMonitorsTest : public RunningLibraryWithHelper {
protected:
    void SetUp() override
    {
        if (!OnTheSessionsMonitors())
            GTEST_SKIP() << "not on the test session's two monitors";
        ASSERT_TRUE(RestoreMonitors()) << "the session's display has not two monitors";
        RunningLibraryWithHelper::SetUp();
    }
    void TearDown() override
    {
        if (!OnTheSessionsMonitors())
            return;
        RunningLibraryWithHelper::TearDown();
        EXPECT_TRUE(RestoreMonitors());
    }
};

TEST_F(ManyMonitorsTest, EachWindowOpensWithItsTitleBarInAWorkArea)
{
    for (const Case& c : Cases()) {
        SCOPED_TRACE(c.what);
        ClearEntries();
        const int slot = AddEntry(c.what.c_str(), c.placement);
        HWND window = process->CreateWindowTitled(c.what);
        EXPECT_TRUE(EndsAt(*process, window, c.expected));
        EXPECT_TRUE(SameRect(Entry(slot).position.rcNormalPosition, c.placement)) << "the entry changed";
        process->Destroy(window);
    }
}

TEST_F(ManyMonitorsTest, AWindowWhoseMonitorWasDetachedOpensOnTheNearestAndOnItsOwnOnceItIsBack)
{
    const RECT onSecond = SizedAt(kSecondMonitor.left + 120, 100);
    const int slot = AddEntry("Second monitor", onSecond);
    ASSERT_TRUE(DetachSecondMonitor());
    HWND window = process->CreateWindowTitled("Second monitor - while it is away");
    // Its size kept, against the first monitor's right edge.
    EXPECT_TRUE(EndsAt(*process, window, SizedAt(kFirstMonitor.right - 300, 100)));
    EXPECT_TRUE(SameRect(Entry(slot).position.rcNormalPosition, onSecond)) << "the entry changed";

    ASSERT_TRUE(AttachSecondMonitor());
    HWND later = process->CreateWindowTitled("Second monitor - once it is back");
    EXPECT_TRUE(EndsAt(*process, later, onSecond));
    RECT monitor = {}, work = {};
    ASSERT_TRUE(MonitorAt({onSecond.left + 10, onSecond.top + kSecondTop + 10}, monitor, work));
    EXPECT_TRUE(SameRect(monitor, kSecondMonitor));
}

}  // namespace
