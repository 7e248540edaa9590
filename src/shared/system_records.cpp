#include "system_records.h"

bool ReadPlacement(HWND window, WINDOWPLACEMENT& placement)
{
    placement = {};
    placement.length = sizeof(placement);
    return GetWindowPlacement(window, &placement) != FALSE;
}

DWORD ProcessOfWindow(HWND window)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    return processId;
}

bool ReadMonitorInfo(HMONITOR monitor, MONITORINFO& info, DWORD size)
{
    ZeroMemory(&info, size);
    info.cbSize = size;
    return GetMonitorInfoA(monitor, &info) != FALSE;
}
