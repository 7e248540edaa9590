// What the system fills in for the library: records asked for with their
// size set and the rest zero, and a window's process; in one place each.
#pragma once

#include <windows.h>

// GetWindowPlacement of `window`; false when it fails.
bool ReadPlacement(HWND window, WINDOWPLACEMENT& placement);

// GetMonitorInfo of `monitor` into a record of `size` bytes: a MONITORINFO,
// or a MONITORINFOEX with the device's name; false when it fails.
bool ReadMonitorInfo(HMONITOR monitor, MONITORINFO& info, DWORD size = sizeof(MONITORINFO));

// The id of the process that `window` belongs to; 0 when it is no window.
DWORD ProcessOfWindow(HWND window);
