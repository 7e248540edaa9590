#include "reachable_title.h"

#include "workspace_coordinates.h"
#include "../shared/system_records.h"

namespace {

// The row through the middle of the caption, from the left border to the
// right one.
struct TitleRow {
    LONG left;
    LONG right;
    LONG y;
};

TitleRow TitleRowOf(const RECT& window, DWORD style, DWORD exStyle)
{
    // An overlapped window always has a caption, also when its creation
    // style does not say so yet.
    if (!(style & (WS_POPUP | WS_CHILD)))
        style |= WS_CAPTION;
    // The frame of an empty client area: -left is the side border, -top the
    // top border and caption, bottom the bottom border (as thick as the top).
    RECT frame = {0, 0, 0, 0};
    AdjustWindowRectEx(&frame, style, FALSE, exStyle);
    const LONG captionTop = window.top + frame.bottom;
    const LONG captionBottom = window.top - frame.top;
    return {window.left - frame.left, window.right - frame.right, captionTop + (captionBottom - captionTop) / 2};
}

struct ReachSearch {
    TitleRow row;
    LONG needed;
    bool reachable;
};

BOOL CALLBACK LookAtMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    ReachSearch& search = *reinterpret_cast<ReachSearch*>(data);
    MONITORINFO info;
    if (!ReadMonitorInfo(monitor, info))
        return TRUE;
    const RECT& work = info.rcWork;
    const TitleRow& row = search.row;
    if (row.y < work.top || row.y >= work.bottom)
        return TRUE;
    const LONG left = row.left > work.left ? row.left : work.left;
    const LONG right = row.right < work.right ? row.right : work.right;
    search.reachable = right - left >= search.needed;
    return search.reachable ? FALSE : TRUE;
}

bool IsTitleReachable(const RECT& screen, DWORD style, DWORD exStyle)
{
    ReachSearch search = {TitleRowOf(screen, style, exStyle), kReachableTitleWidth, false};
    const LONG width = search.row.right - search.row.left;
    if (width < search.needed)
        search.needed = width > 1 ? width : 1;
    EnumDisplayMonitors(nullptr, nullptr, LookAtMonitor, reinterpret_cast<LPARAM>(&search));
    return search.reachable;
}

LONG Clamped(LONG value, LONG low, LONG high)
{
    return value < low ? low : (value > high ? high : value);
}

RECT IntoNearestWorkArea(const RECT& screen)
{
    MONITORINFO info;
    if (!ReadMonitorInfo(MonitorFromRect(&screen, MONITOR_DEFAULTTONEAREST), info))
        return screen;
    const RECT& work = info.rcWork;
    const LONG width = Clamped(screen.right - screen.left, 0, work.right - work.left);
    const LONG height = Clamped(screen.bottom - screen.top, 0, work.bottom - work.top);
    const LONG left = Clamped(screen.left, work.left, work.right - width);
    const LONG top = Clamped(screen.top, work.top, work.bottom - height);
    return {left, top, left + width, top + height};
}

}  // namespace

RECT WithReachableTitle(const RECT& screen, DWORD style, DWORD exStyle)
{
    return IsTitleReachable(screen, style, exStyle) ? screen : IntoNearestWorkArea(screen);
}

RECT WithReachableTitle(HWND window, const RECT& workspace)
{
    const DWORD style = static_cast<DWORD>(GetWindowLongA(window, GWL_STYLE));
    const DWORD exStyle = static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE));
    const RECT screen = WorkspaceToScreen(workspace, exStyle);
    const RECT reachable = WithReachableTitle(screen, style, exStyle);
    return EqualRect(&screen, &reachable) ? workspace : ScreenToWorkspace(reachable, exStyle);
}
