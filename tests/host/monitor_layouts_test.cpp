// The layouts that come back by themselves: those tied to their monitors
// whose set is the set now, the same monitors at the same rectangles in
// any order.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "host/layouts/layout_capture.h"
#include "host/layouts/monitor_layouts.h"

namespace {

const LayoutMonitor kLaptop = {L"\\\\?\\DISPLAY#SHP14C9#4&1#{e6f07b5f}", 0, {0, 0, 1920, 1080}};
const LayoutMonitor kDesk = {L"\\\\?\\DISPLAY#DEL40F6#5&2#{e6f07b5f}", 0, {1920, 0, 4480, 1440}};
const LayoutMonitor kDeskTwin = {L"\\\\?\\DISPLAY#DEL40F6#5&2#{e6f07b5f}", 1, {4480, 0, 7040, 1440}};

Layout Tied(const wchar_t* name, std::vector<LayoutMonitor> monitors, bool withMonitors = true)
{
    Layout layout;
    layout.name = name;
    layout.monitors = monitors;
    layout.withMonitors = withMonitors;
    return layout;
}

TEST(MonitorLayoutsTest, OnlyTheLayoutsTiedToTheMonitorsNowComeBack)
{
    const std::vector<Layout> layouts = {
        Tied(L"Docked", {kLaptop, kDesk}),
        Tied(L"Docked, not tied", {kLaptop, kDesk}, false),
        Tied(L"Laptop", {kLaptop}),
        Tied(L"Two desks", {kLaptop, kDesk, kDeskTwin}),
        Tied(L"Docked again", {kDesk, kLaptop}),
        Tied(L"No monitors", {}),
    };
    const std::vector<const Layout*> docked = LayoutsTiedTo(layouts, {kDesk, kLaptop});
    ASSERT_EQ(docked.size(), 2u);
    EXPECT_EQ(docked[0], &layouts[0]);
    EXPECT_EQ(docked[1], &layouts[4]);

    const std::vector<const Layout*> laptop = LayoutsTiedTo(layouts, {kLaptop});
    ASSERT_EQ(laptop.size(), 1u);
    EXPECT_EQ(laptop[0], &layouts[2]);

    // The twin of a monitor is another monitor; a monitor elsewhere is
    // another set.
    LayoutMonitor moved = kDesk;
    OffsetRect(&moved.rect, 0, 100);
    EXPECT_TRUE(LayoutsTiedTo(layouts, {kLaptop, kDeskTwin}).empty());
    EXPECT_TRUE(LayoutsTiedTo(layouts, {kLaptop, moved}).empty());
    EXPECT_TRUE(LayoutsTiedTo(layouts, {}).empty());
}

TEST(MonitorLayoutsTest, TheMonitorsNowAreTheSetTheyAreSavedAs)
{
    const std::vector<LayoutMonitor> now = MonitorSetNow();
    ASSERT_FALSE(now.empty());
    EXPECT_TRUE(SameMonitorSet(now, MonitorSetNow()));
    EXPECT_FALSE(now[0].path.empty());
    std::vector<LayoutMonitor> other = now;
    other[0].ordinal += 1;
    EXPECT_FALSE(SameMonitorSet(now, other));
}

}  // namespace
