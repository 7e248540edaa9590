// Layouts tied to the monitors they were saved on come back by themselves
// when those monitors return: the second monitor is detached and attached
// again, and the host's call that its display watch makes once the monitors
// have settled (BringBackTiedLayouts, with the set attached then) brings
// back the layouts of the profile tied to that set, and no other. Windows
// moves the second monitor's windows onto the first as it goes, and Wine
// does not: each window's process replays that move.
#include "layouts/layout_fixture.h"

#include "host/layouts/layout_store.h"
#include "host/layouts/monitor_layouts.h"

namespace {

const RECT kOnFirst  = {200, 200, 600, 500};
const RECT kOnSecond = {1500, 150, 1900, 450};

// Where Windows puts a window of the second monitor when it goes away.
RECT OntoFirst(const RECT& onSecond)
{
    return Shifted(onSecond, -kSecondMonitor.left);
}

struct Tie : NamedCase {
    bool withMonitors;  // "Bring back when these monitors return"
};

class TiedLayoutTest : public LayoutTest, public testing::WithParamInterface<Tie> {};

TEST_P(TiedLayoutTest, ComesBackWhenTheSecondMonitorReturnsOnlyIfAsked)
{
    HWND first = Open({"Editor", "notes.txt - Editor", {kOnFirst, SW_SHOWNORMAL}});
    HWND second = Open({"Viewer", "photo - Viewer", {kOnSecond, SW_SHOWNORMAL}});
    HWND maximised = Open({"Chat", "team - Chat", {kOnSecond, SW_SHOWMAXIMIZED}});
    Layout layout = CaptureLayout(L"At the desk");
    layout.withMonitors = GetParam().withMonitors;
    ASSERT_TRUE(WriteLayouts(kProfile, {layout}));

    ASSERT_TRUE(DetachSecondMonitor());
    Move(second, {OntoFirst(kOnSecond), SW_SHOWNORMAL});
    Move(maximised, {OntoFirst(kOnSecond), SW_SHOWMAXIMIZED});
    Move(first, {{700, 500, 1100, 800}, SW_SHOWNORMAL});  // the person, meanwhile
    EXPECT_TRUE(BringBackTiedLayouts(kProfile, MonitorSetNow()).empty()) << "brought back on one monitor";

    ASSERT_TRUE(AttachSecondMonitor());
    const std::vector<BringBackReport> reports = BringBackTiedLayouts(kProfile, MonitorSetNow());
    Sleep(kXServerReportsMs);
    if (!GetParam().withMonitors) {
        EXPECT_TRUE(reports.empty());
        EXPECT_TRUE(IsAt(second, {OntoFirst(kOnSecond), SW_SHOWNORMAL}));
        EXPECT_TRUE(IsAt(first, {{700, 500, 1100, 800}, SW_SHOWNORMAL}));
        return;
    }
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(reports[0].placed, 3) << ReportText(reports[0]);
    EXPECT_TRUE(IsAt(first, {kOnFirst, SW_SHOWNORMAL}));
    EXPECT_TRUE(IsAt(second, {kOnSecond, SW_SHOWNORMAL}));
    EXPECT_TRUE(IsAt(maximised, {kOnSecond, SW_SHOWMAXIMIZED}));
}

INSTANTIATE_TEST_SUITE_P(WhenItsMonitorsReturn, TiedLayoutTest,
                         testing::Values(Tie{"Tied", true}, Tie{"NotTied", false}),
                         [](const testing::TestParamInfo<Tie>& info) { return info.param.what; });

// A layout saved on the first monitor alone (the laptop away from its
// desk) is not brought back when the second joins it; the one saved on
// both is.
TEST_F(LayoutTest, ALayoutOfAnotherSetOfMonitorsDoesNotComeBack)
{
    HWND window = Open({"Editor", "notes.txt - Editor", {kOnSecond, SW_SHOWNORMAL}});
    Layout atTheDesk = CaptureLayout(L"At the desk");
    atTheDesk.withMonitors = true;
    ASSERT_TRUE(DetachSecondMonitor());
    Move(window, {kOnFirst, SW_SHOWNORMAL});
    Layout away = CaptureLayout(L"Away");
    away.withMonitors = true;
    EXPECT_EQ(away.monitors.size(), 1u);
    EXPECT_FALSE(SameMonitorSet(away.monitors, atTheDesk.monitors));
    ASSERT_TRUE(WriteLayouts(kProfile, {atTheDesk, away}));

    ASSERT_TRUE(AttachSecondMonitor());
    const std::vector<Layout> stored = ReadLayouts(kProfile);
    const std::vector<const Layout*> tied = LayoutsTiedTo(stored, MonitorSetNow());
    ASSERT_EQ(tied.size(), 1u);
    EXPECT_EQ(Utf8(tied[0]->name), "At the desk");
    Move(window, {{300, 300, 700, 600}, SW_SHOWNORMAL});
    const std::vector<BringBackReport> reports = BringBackTiedLayouts(kProfile, MonitorSetNow());
    Sleep(kXServerReportsMs);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_TRUE(IsAt(window, {kOnSecond, SW_SHOWNORMAL})) << "not the layout of both monitors";
}

}  // namespace
