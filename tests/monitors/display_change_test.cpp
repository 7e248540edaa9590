// Windows go back where they belong when the displays change: Quibra.exe
// runs as people run it, its library places the helper's windows, and the
// test detaches, attaches and resizes the session's real monitors. Windows
// moves the windows of a monitor that goes away onto one that is left, and
// Wine does not, so the helper replays that move in the window's own
// process, as Windows makes it while the change is under way; the person's
// moves are replayed as the system's move loop makes them. Once the
// monitors have settled the windows must be back within the settle time and
// one second.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "host/base/host_texts.h"
#include "host/host_process.h"
#include "host/window/display_watch.h"
#include "hooks/remembered_places.h"
#include "monitors/two_monitors.h"
#include "placements/placement_list.h"
#include "shared/fixed_texts.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/keyboard.h"
#include "support/placement_checks.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

// The entries, in workspace coordinates. The tests compare placements as
// the windows report them, in the same coordinates: Windows counts them from
// the work area of each window's monitor, Wine from the screen's corner.
const RECT kSecondA   = {1400, 100, 1800, 400};
const RECT kSecondB   = {1850, 150, 2250, 450};
const RECT kSecondC   = {1500, 200, 1900, 500};
const RECT kFirstA    = {200, 200, 600, 500};
const RECT kFirstB    = {850, 600, 1250, 900};
const RECT kShortcut  = {1450, 250, 1850, 550};  // Alt+4
constexpr BYTE kShortcutKey = 4;

// The time the windows have to be back once the last change was made.
constexpr DWORD kBackWithinMs = kDisplaySettleMs + 1000;
// Long enough for the X server to have reported a window's move to Wine.
constexpr DWORD kXServerReportsMs = 300;

// A window of the second monitor as Windows moves it onto the first when the
// second goes away: at the same place on the monitor that is left.
RECT OntoFirst(const RECT& onSecond)
{
    return Shifted(onSecond, -kSecondMonitor.left);
}

class DisplayChangeTest : public HostTest {
protected:
    void SetUp() override
    {
        if (!OnTheSessionsMonitors())
            GTEST_SKIP() << "not on the test session's two monitors";
        ASSERT_TRUE(RestoreMonitors()) << "the session's display has not two monitors";
        HostTest::SetUp();
        if (IsSkipped())
            return;
        int n = 0;
        for (const auto& [name, rect] : {std::pair{"Second A", kSecondA}, {"Second B", kSecondB},
                                         {"Second C", kSecondC}, {"First A", kFirstA}, {"First B", kFirstB}})
            WriteStoredEntry(kProfile, n++, NormalStoredEntry(name, rect));
        StoredEntry shortcut = NormalStoredEntry("Shortcut", kShortcut);
        shortcut.shortcutKey = kShortcutKey;
        WriteStoredEntry(kProfile, n++, shortcut);

        host = std::make_unique<HostProcess>();
        ASSERT_NE(host->Window(), nullptr);
        ASSERT_TRUE(WaitUntil([&] { return WindowFromWord(sharedBlock->hostWindow) == host->Window(); }));
        // On a 64-bit Windows the companion's hooks serve the 64-bit programs.
        if (sizeof(void*) == 8) {
            ASSERT_TRUE(WaitUntil([] { return sharedBlock->companionHooks[kBuild64].shellHook != 0; }, 20000));
        }
        watchWindow = FindTopLevel(host->Id(), kDisplayWatchClass);
        ASSERT_NE(watchWindow, nullptr);
        helper = std::make_unique<HelperProcess>();
        ASSERT_TRUE(helper->Ready());
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        helper.reset();
        host.reset();
        HostTest::TearDown();
        EXPECT_TRUE(RestoreMonitors());
    }

    // A new window of the helper, placed by the entry its title names.
    HWND OpenPlaced(const std::string& name, const RECT& placed, UINT showCmd = SW_SHOWNORMAL)
    {
        HWND window = helper->CreateWindowTitled(name + " - a document");
        EXPECT_TRUE(WaitUntil([&] { return IsAt(window, placed, showCmd); })) << name << DescribeAt(window);
        return window;
    }

    WINDOWPLACEMENT PlacementOf(HWND window) { return ::PlacementOf(*helper, window); }
    bool IsAt(HWND window, const RECT& normal, UINT showCmd = SW_SHOWNORMAL)
    {
        const WINDOWPLACEMENT p = PlacementOf(window);
        return SameRect(p.rcNormalPosition, normal) && p.showCmd == showCmd;
    }
    std::string DescribeAt(HWND window)
    {
        const WINDOWPLACEMENT p = PlacementOf(window);
        return " at " + RectText(p.rcNormalPosition) + ", show state " + std::to_string(p.showCmd);
    }
    testing::AssertionResult StaysAt(HWND window, const RECT& normal, UINT showCmd = SW_SHOWNORMAL)
    {
        if (IsAt(window, normal, showCmd))
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "expected at " << RectText(normal) << ", show state " << showCmd << ";"
                                           << DescribeAt(window);
    }
    // Every window at its place, soon after the last change of the displays.
    testing::AssertionResult BackInTime(DWORD changedAt, const std::vector<std::pair<HWND, RECT>>& windows,
                                        UINT showCmd = SW_SHOWNORMAL)
    {
        const bool back = WaitUntil([&] {
            for (const auto& [window, rect] : windows) {
                if (!IsAt(window, rect, showCmd))
                    return false;
            }
            return true;
        }, kBackWithinMs + 2000);
        const DWORD took = GetTickCount() - changedAt;
        testing::AssertionResult result = back && took <= kBackWithinMs ? testing::AssertionSuccess()
                                                                       : testing::AssertionFailure();
        result << "after " << took << " ms:";
        for (const auto& [window, rect] : windows)
            result << DescribeAt(window) << " (expected " << RectText(rect) << ")";
        return result;
    }

    // As Windows moves a window of a monitor that went away: a maximised
    // one stays maximised on the monitor it is moved to. Wine without a
    // window manager maximises a window that has just moved only to restore
    // it again once the X server reports the move: so it is maximised there
    // once the move has been reported.
    void ReplaySystemMove(HWND window, const RECT& to, bool maximised = false)
    {
        ASSERT_TRUE(SetNormal(*helper, window, to, SW_SHOWNOACTIVATE));
        if (maximised) {
            Sleep(kXServerReportsMs);
            ASSERT_TRUE(helper->Show(window, SW_SHOWMAXIMIZED));
        }
    }

    // The restores the host has called for, and the notices of them that
    // the helper has had.
    struct Restores {
        LONG called;
        int heard;
    };
    Restores RestoresSoFar() { return {sharedBlock->displayWatch.restores, helper->PutBackNotices()}; }
    // One more restore since `before`, heard by the helper.
    bool RestoredSince(const Restores& before)
    {
        return WaitUntil([&] {
            const Restores now = RestoresSoFar();
            return now.called > before.called && now.heard > before.heard;
        }, kBackWithinMs + 2000);
    }
    // Detaches the second monitor, replays Windows' moves with `moveAway`,
    // and waits until the windows have been put back on the one left.
    void UndockAndSettle(const std::function<void()>& moveAway)
    {
        const Restores before = RestoresSoFar();
        ASSERT_TRUE(DetachSecondMonitor());
        moveAway();
        ASSERT_TRUE(RestoredSince(before));
    }

    // An event sent to the host's watching window as Windows sends it to
    // every top-level window.
    void Announce(UINT message, WPARAM wParam)
    {
        DWORD_PTR result = 0;
        EXPECT_NE(SendMessageTimeoutA(watchWindow, message, wParam, 0, SMTO_ABORTIFHUNG, 5000, &result), 0);
    }

    std::unique_ptr<HostProcess> host;
    std::unique_ptr<HelperProcess> helper;
    HWND watchWindow = nullptr;
};

TEST_F(DisplayChangeTest, PlacedWindowsOfTheSecondMonitorComeBackThereInTheirStateOnceItIsBack)
{
    HWND second = OpenPlaced("Second A", kSecondA);
    HWND maximised = OpenPlaced("Second C", kSecondC);
    Sleep(kXServerReportsMs);
    ASSERT_TRUE(helper->Show(maximised, SW_MAXIMIZE));  // by the person
    HWND first = OpenPlaced("First A", kFirstA);

    UndockAndSettle([&] {
        ReplaySystemMove(second, OntoFirst(kSecondA));
        ReplaySystemMove(maximised, OntoFirst(kSecondC), true);
    });
    // No placement of the second monitor fits on the first: left where
    // Windows put them.
    EXPECT_TRUE(StaysAt(second, OntoFirst(kSecondA)));
    EXPECT_TRUE(StaysAt(maximised, OntoFirst(kSecondC), SW_SHOWMAXIMIZED));
    EXPECT_TRUE(StaysAt(first, kFirstA));

    ASSERT_TRUE(AttachSecondMonitor());
    const DWORD attached = GetTickCount();
    EXPECT_TRUE(BackInTime(attached, {{second, kSecondA}}));
    EXPECT_TRUE(BackInTime(attached, {{maximised, kSecondC}}, SW_SHOWMAXIMIZED));
    EXPECT_EQ(MonitorFromWindow(maximised, MONITOR_DEFAULTTONULL), MonitorFromPoint({kSecondMonitor.left + 10, 100},
                                                                                  MONITOR_DEFAULTTONULL))
        << "maximised on another monitor";
    EXPECT_TRUE(StaysAt(first, kFirstA));
}

TEST_F(DisplayChangeTest, AWindowThePersonMovedBeforeTheChangeComesBackWhereTheyMovedIt)
{
    HWND window = OpenPlaced("Second B", kSecondB);
    ASSERT_TRUE(helper->MoveAsPerson(window, {1300, 330, 1700, 630}));
    const RECT movedPlacement = PlacementOf(window).rcNormalPosition;
    ASSERT_FALSE(SameRect(movedPlacement, kSecondB));

    UndockAndSettle([&] { ReplaySystemMove(window, OntoFirst(movedPlacement)); });
    ASSERT_TRUE(AttachSecondMonitor());
    EXPECT_TRUE(BackInTime(GetTickCount(), {{window, movedPlacement}}));
}

TEST_F(DisplayChangeTest, AWindowThePersonMovesDuringTheChangeStaysWhereTheyPutIt)
{
    HWND window = OpenPlaced("Second A", kSecondA);
    const Restores before = RestoresSoFar();
    ASSERT_TRUE(DetachSecondMonitor());
    ReplaySystemMove(window, OntoFirst(kSecondA));
    // Within the settle time the person drags it on the monitor that is
    // left, and the second one comes back.
    ASSERT_TRUE(helper->MoveAsPerson(window, {300, 300, 700, 600}));
    const RECT put = PlacementOf(window).rcNormalPosition;
    ASSERT_TRUE(AttachSecondMonitor());
    ASSERT_TRUE(RestoredSince(before));
    EXPECT_EQ(RestoresSoFar().called, before.called + 1) << "the change settled before it was over";
    EXPECT_TRUE(StaysAt(window, put));
}

TEST_F(DisplayChangeTest, AWindowWithoutAPlacementIsLeftWhereTheSystemPutIt)
{
    HWND unplaced = helper->CreateWindowTitled("Unplaced window", 1500, 130, 400, 300);
    HWND placed = OpenPlaced("Second A", kSecondA);
    ASSERT_TRUE(WaitUntil([&] { return helper->Painted(unplaced); }));
    const RECT own = PlacementOf(unplaced).rcNormalPosition;

    UndockAndSettle([&] {
        ReplaySystemMove(unplaced, OntoFirst(own));
        ReplaySystemMove(placed, OntoFirst(kSecondA));
    });
    ASSERT_TRUE(AttachSecondMonitor());
    EXPECT_TRUE(BackInTime(GetTickCount(), {{placed, kSecondA}}));
    EXPECT_TRUE(StaysAt(unplaced, OntoFirst(own)));
}

TEST_F(DisplayChangeTest, AChangeThatFlapsGivesOneRestoreAtItsEnd)
{
    HWND window = OpenPlaced("Second A", kSecondA);
    const Restores before = RestoresSoFar();
    // A monitor waking from sleep: gone, back, gone and back again.
    ASSERT_TRUE(DetachSecondMonitor());
    ReplaySystemMove(window, OntoFirst(kSecondA));
    ASSERT_TRUE(AttachSecondMonitor());
    // While the monitor is back for a moment the system moves the window
    // again: on the layout the window knows, but nobody chose that place.
    ReplaySystemMove(window, Shifted(OntoFirst(kSecondA), 50));
    ASSERT_TRUE(DetachSecondMonitor());
    ASSERT_TRUE(AttachSecondMonitor());
    const DWORD settledFrom = GetTickCount();
    EXPECT_TRUE(BackInTime(settledFrom, {{window, kSecondA}}));
    // Nothing more comes once the displays have settled.
    Sleep(kDisplaySettleMs);
    EXPECT_EQ(RestoresSoFar().called, before.called + 1);
    EXPECT_EQ(RestoresSoFar().heard, before.heard + 1);
}

TEST_F(DisplayChangeTest, AResolutionChangeOfTheFirstMonitorAndBackPutsWindowsBack)
{
    HWND first = OpenPlaced("First B", kFirstB);
    // Where the person put it since: not its placement.
    const RECT moved = {820, 560, 1220, 860};
    ASSERT_TRUE(helper->MoveAsPerson(first, moved));
    HWND second = OpenPlaced("Second A", kSecondA);

    const Restores before = RestoresSoFar();
    ASSERT_TRUE(ResizeFirstMonitor(1024, 768));
    // Windows keeps a window on the smaller monitor within it, and the second
    // monitor's windows go with their monitor, which now starts 256 pixels
    // further left.
    ReplaySystemMove(first, {624, 468, 1024, 768});
    ReplaySystemMove(second, Shifted(kSecondA, 1024 - kSecondMonitor.left));
    ASSERT_TRUE(RestoredSince(before));

    ASSERT_TRUE(ResizeFirstMonitor(kFirstMonitor.right, kFirstMonitor.bottom));
    const DWORD restored = GetTickCount();
    EXPECT_TRUE(BackInTime(restored, {{first, moved}, {second, kSecondA}}));
}

TEST_F(DisplayChangeTest, WindowsPlacedByAShortcutOrByAnotherProgramsApplyComeBackToo)
{
    HWND byShortcut = helper->CreateWindowTitled("Typed into");
    ASSERT_TRUE(SetForegroundWindow(byShortcut));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == byShortcut; }));
    SendAltChord('0' + kShortcutKey);
    ASSERT_TRUE(WaitUntil([&] { return IsAt(byShortcut, kShortcut); })) << DescribeAt(byShortcut);
    // The manager's Apply in a program other than the window's: Windows sets
    // the placement from there (Wine only in the window's own process), and
    // the library tells the window's process.
    HWND byApply = helper->CreateWindowTitled("Applied to");
    const int slot = FindEntry([](int s, void*) { return lstrcmpA(Entry(s).name, "Second B") == 0; }, nullptr);
    ASSERT_NE(helper->Apply(byApply, slot), 0);
    ASSERT_TRUE(SendNotifyMessageA(byApply, NoticeMessage(), kPlacedNotice, slot));
    ASSERT_TRUE(WaitUntil([&] { return IsAt(byApply, kSecondB); }));

    UndockAndSettle([&] {
        ReplaySystemMove(byShortcut, OntoFirst(kShortcut));
        ReplaySystemMove(byApply, OntoFirst(kSecondB));
    });
    ASSERT_TRUE(AttachSecondMonitor());
    EXPECT_TRUE(BackInTime(GetTickCount(), {{byShortcut, kShortcut}, {byApply, kSecondB}}));
}

TEST_F(DisplayChangeTest, WithTheChoiceOffWindowsStayWhereTheSystemPutThem)
{
    HWND window = OpenPlaced("Second A", kSecondA);
    sharedBlock->displayWatch.putWindowsBack = 0;
    UndockAndSettle([&] { ReplaySystemMove(window, OntoFirst(kSecondA)); });
    const Restores before = RestoresSoFar();
    ASSERT_TRUE(AttachSecondMonitor());
    ASSERT_TRUE(RestoredSince(before));
    EXPECT_TRUE(StaysAt(window, OntoFirst(kSecondA)));
}

// The other events after which the displays may have changed, sent as
// Windows sends them; others do not count.
TEST_F(DisplayChangeTest, WorkAreaSessionAndResumeEventsGiveARestoreEach)
{
    struct Event { const char* what; UINT message; WPARAM wParam; };
    const Event events[] = {
        {"work area", WM_SETTINGCHANGE, SPI_SETWORKAREA},
        {"session unlocked", WM_WTSSESSION_CHANGE, WTS_SESSION_UNLOCK},
        {"console connected", WM_WTSSESSION_CHANGE, WTS_CONSOLE_CONNECT},
        {"remote session connected", WM_WTSSESSION_CHANGE, WTS_REMOTE_CONNECT},
        {"resumed by itself", WM_POWERBROADCAST, PBT_APMRESUMEAUTOMATIC},
        {"resumed by the person", WM_POWERBROADCAST, PBT_APMRESUMESUSPEND},
    };
    for (const Event& event : events) {
        SCOPED_TRACE(event.what);
        const Restores before = RestoresSoFar();
        Announce(event.message, event.wParam);
        EXPECT_TRUE(RestoredSince(before));
    }
    const Restores before = RestoresSoFar();
    Announce(WM_SETTINGCHANGE, SPI_SETDESKWALLPAPER);
    Announce(WM_WTSSESSION_CHANGE, WTS_SESSION_LOCK);
    Announce(WM_POWERBROADCAST, PBT_APMSUSPEND);
    Sleep(kBackWithinMs);
    EXPECT_EQ(RestoresSoFar().called, before.called);
}

}  // namespace
