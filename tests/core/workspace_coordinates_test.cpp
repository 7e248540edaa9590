// Workspace coordinates, which placements hold, against screen coordinates,
// on monitors whose work area does not start at the monitor's origin.
#include <gtest/gtest.h>

#include "placements/workspace_coordinates.h"

namespace {

MONITORINFO Monitor(RECT monitor, RECT work)
{
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    info.rcMonitor = monitor;
    info.rcWork = work;
    return info;
}

TEST(WorkspaceCoordinatesTest, TheWorkAreaOffsetMovesAllButToolWindows)
{
    const RECT workspace = {10, 20, 410, 320};
    const RECT primary = {0, 0, 1024, 768};
    const RECT right = {1024, 0, 2048, 768};
    const RECT left = {-1280, 0, 0, 1024};
    struct Case { const char* what; MONITORINFO monitor; DWORD exStyle; RECT screen; };
    const Case cases[] = {
        {"taskbar at the bottom", Monitor(primary, {0, 0, 1024, 728}), 0, {10, 20, 410, 320}},
        {"taskbar at the top", Monitor(primary, {0, 40, 1024, 768}), 0, {10, 60, 410, 360}},
        {"taskbar at the left", Monitor(primary, {60, 0, 1024, 768}), 0, {70, 20, 470, 320}},
        {"tool window, taskbar at the top", Monitor(primary, {0, 40, 1024, 768}), WS_EX_TOOLWINDOW,
         {10, 20, 410, 320}},
        {"monitor to the right, taskbar at its top", Monitor(right, {1024, 30, 2048, 768}), 0,
         {10, 50, 410, 350}},
        {"monitor to the left, taskbar at its left", Monitor(left, {-1220, 0, 0, 1024}), 0,
         {70, 20, 470, 320}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const RECT screen = WorkspaceToScreen(workspace, c.exStyle, c.monitor);
        EXPECT_TRUE(EqualRect(&screen, &c.screen));
        const RECT back = ScreenToWorkspace(screen, c.exStyle, c.monitor);
        EXPECT_TRUE(EqualRect(&back, &workspace));
    }
}

}  // namespace
