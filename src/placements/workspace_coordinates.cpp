/*
 * Converts rectangles between workspace and screen coordinates by one offset, added one way and
 * subtracted the other. The overloads without a monitor find it from the rectangle, then call
 * those given one. No state is kept.
 */
#include "workspace_coordinates.h"

#include "../shared/system_records.h"

namespace {

// Where workspace coordinates start, relative to the monitor's own origin.
POINT WorkspaceOrigin(DWORD exStyle, const MONITORINFO& monitor)
{
    if (exStyle & WS_EX_TOOLWINDOW)
        return {0, 0};
    // With a 40-pixel taskbar at the top this is {0, 40}: workspace top 100 becomes screen top
    // 140.
    return {monitor.rcWork.left - monitor.rcMonitor.left, monitor.rcWork.top - monitor.rcMonitor.top};
}

// Moves opposite edges alike, so the size stays; `sign` -1 undoes 1.
RECT Shifted(const RECT& rect, POINT by, int sign)
{
    const LONG x = sign * by.x;
    const LONG y = sign * by.y;
    return {rect.left + x, rect.top + y, rect.right + x, rect.bottom + y};
}

MONITORINFO MonitorOf(const RECT& rect)
{
    MONITORINFO monitor;
    ReadMonitorInfo(MonitorFromRect(&rect, MONITOR_DEFAULTTOPRIMARY), monitor);
    return monitor;
}

}  // namespace

RECT WorkspaceToScreen(const RECT& workspace, DWORD exStyle, const MONITORINFO& monitor)
{
    return Shifted(workspace, WorkspaceOrigin(exStyle, monitor), 1);
}

RECT ScreenToWorkspace(const RECT& screen, DWORD exStyle, const MONITORINFO& monitor)
{
    return Shifted(screen, WorkspaceOrigin(exStyle, monitor), -1);
}

RECT WorkspaceToScreen(const RECT& workspace, DWORD exStyle)
{
    return WorkspaceToScreen(workspace, exStyle, MonitorOf(workspace));
}

RECT ScreenToWorkspace(const RECT& screen, DWORD exStyle)
{
    return ScreenToWorkspace(screen, exStyle, MonitorOf(screen));
}
