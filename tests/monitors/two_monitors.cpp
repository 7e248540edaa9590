#include "two_monitors.h"

namespace {

constexpr char kFirstDevice[]  = "\\\\.\\DISPLAY1";
constexpr char kSecondDevice[] = "\\\\.\\DISPLAY2";

// Stores the monitor's position and size (0 by 0 detaches it), then
// applies every stored change at once, as the display settings do.
bool SetMonitor(const char* device, const RECT& rect)
{
    DEVMODEA mode = {};
    mode.dmSize = sizeof(mode);
    mode.dmFields = DM_POSITION | DM_PELSWIDTH | DM_PELSHEIGHT;
    mode.dmPosition.x = rect.left;
    mode.dmPosition.y = rect.top;
    mode.dmPelsWidth = static_cast<DWORD>(rect.right - rect.left);
    mode.dmPelsHeight = static_cast<DWORD>(rect.bottom - rect.top);
    return ChangeDisplaySettingsExA(device, &mode, nullptr, CDS_UPDATEREGISTRY | CDS_NORESET, nullptr)
               == DISP_CHANGE_SUCCESSFUL
        && ChangeDisplaySettingsExA(nullptr, nullptr, nullptr, 0, nullptr) == DISP_CHANGE_SUCCESSFUL;
}

BOOL CALLBACK CountMonitor(HMONITOR, HDC, LPRECT, LPARAM count)
{
    ++*reinterpret_cast<int*>(count);
    return TRUE;
}

bool MonitorIs(POINT point, const RECT& expected)
{
    RECT monitor, work;
    return MonitorAt(point, monitor, work) && EqualRect(&monitor, &expected);
}

}  // namespace

bool OnTheSessionsMonitors()
{
    char display[64] = "";
    return GetEnvironmentVariableA("QUIBRA_MONITORS_DISPLAY", display, sizeof(display)) > 0;
}

bool DetachSecondMonitor()
{
    return SetMonitor(kSecondDevice, {kSecondMonitor.left, 0, kSecondMonitor.left, 0}) && MonitorCount() == 1;
}

bool AttachSecondMonitor()
{
    return SetMonitor(kSecondDevice, kSecondMonitor) && MonitorCount() == 2;
}

bool ResizeFirstMonitor(LONG width, LONG height)
{
    return SetMonitor(kFirstDevice, {0, 0, width, height});
}

bool RestoreMonitors()
{
    if (MonitorCount() == 2 && MonitorIs({0, 0}, kFirstMonitor) && MonitorIs({kSecondMonitor.left, 0}, kSecondMonitor))
        return true;
    return SetMonitor(kFirstDevice, kFirstMonitor) && AttachSecondMonitor()
        && MonitorIs({kSecondMonitor.left, 0}, kSecondMonitor);
}

bool MonitorAt(POINT point, RECT& monitor, RECT& work)
{
    HMONITOR found = MonitorFromPoint(point, MONITOR_DEFAULTTONULL);
    MONITORINFO info = {};
    info.cbSize = sizeof(info);
    if (found == nullptr || !GetMonitorInfoA(found, &info))
        return false;
    monitor = info.rcMonitor;
    work = info.rcWork;
    return true;
}

int MonitorCount()
{
    int count = 0;
    EnumDisplayMonitors(nullptr, nullptr, CountMonitor, reinterpret_cast<LPARAM>(&count));
    return count;
}

RECT Shifted(const RECT& rect, LONG dx, LONG dy)
{
    return {rect.left + dx, rect.top + dy, rect.right + dx, rect.bottom + dy};
}
