#include "placement_checks.h"

#include "support/wait.h"

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT OnScreen(const RECT& workspace)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoA(MonitorFromRect(&workspace, MONITOR_DEFAULTTOPRIMARY), &monitor);
    RECT screen = workspace;
    OffsetRect(&screen, monitor.rcWork.left, monitor.rcWork.top);
    return screen;
}

RECT NormalRect(HelperProcess& helper, HWND window)
{
    WINDOWPLACEMENT p = {};
    helper.Placement(window, p);
    return p.rcNormalPosition;
}

bool PlacedAt(HelperProcess& helper, HWND window, const RECT& expected)
{
    return WaitUntil([&] { return SameRect(NormalRect(helper, window), expected); });
}

bool StaysAt(HelperProcess& helper, HWND window, const RECT& expected)
{
    return WaitUntil([&] { return helper.Painted(window); }) && SameRect(NormalRect(helper, window), expected);
}
