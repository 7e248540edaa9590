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

std::string RectText(const RECT& r)
{
    return std::to_string(r.left) + "," + std::to_string(r.top) + "," + std::to_string(r.right) + ","
         + std::to_string(r.bottom);
}

RECT SizedAt(LONG left, LONG top, LONG width, LONG height)
{
    return {left, top, left + width, top + height};
}

WINDOWPLACEMENT PlacementOf(HelperProcess& helper, HWND window)
{
    WINDOWPLACEMENT p = {};
    helper.Placement(window, p);
    return p;
}

RECT NormalRect(HelperProcess& helper, HWND window)
{
    return PlacementOf(helper, window).rcNormalPosition;
}

bool SetNormal(HelperProcess& helper, HWND window, const RECT& normal, UINT showCmd)
{
    WINDOWPLACEMENT p = PlacementOf(helper, window);
    p.showCmd = showCmd;
    p.rcNormalPosition = normal;
    return helper.SetPlacement(window, p);
}

bool PlacedAt(HelperProcess& helper, HWND window, const RECT& expected)
{
    return WaitUntil([&] { return SameRect(NormalRect(helper, window), expected); });
}

testing::AssertionResult EndsAt(HelperProcess& helper, HWND window, const RECT& expected)
{
    if (PlacedAt(helper, window, expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << "at " << RectText(NormalRect(helper, window)) << " where "
                                       << RectText(expected) << " was expected";
}

bool StaysAt(HelperProcess& helper, HWND window, const RECT& expected)
{
    return WaitUntil([&] { return helper.Painted(window); }) && SameRect(NormalRect(helper, window), expected);
}
