// The two monitors of the display of Xorg's dummy driver that the program
// runs on (xorg.conf here):
// DISPLAY1 at (0,0)-(1280,1024), primary, with a work area 40 pixels short
// at its foot, and DISPLAY2 right of it at (1280,0)-(2304,768), whose work
// area starts 30 pixels down. The tests detach, attach and resize them as
// a laptop leaving its desk and coming back, or a resolution change, do:
// through ChangeDisplaySettingsEx, which every program then sees at once
// and after which every top-level window is sent WM_DISPLAYCHANGE.
// The changes are stored in the Wine prefix: each test gives the layout
// back as it found it.
#pragma once

#include <windows.h>

constexpr RECT kFirstMonitor  = {0, 0, 1280, 1024};
constexpr RECT kSecondMonitor = {1280, 0, 2304, 768};
// The strips the work areas leave out (the taskbars of the session).
constexpr LONG kFirstFoot  = 40;
constexpr LONG kSecondTop  = 30;

// Whether this program runs on a display of two monitors of its own
// (cmake/wine-monitors-run.sh says so): nowhere else may the tests change
// the displays.
bool OnTheSessionsMonitors();

bool DetachSecondMonitor();
bool AttachSecondMonitor();
bool ResizeFirstMonitor(LONG width, LONG height);
// Both monitors as the configuration has them, whatever a test left.
bool RestoreMonitors();

// The monitor rectangle and work area of the monitor that `point` lies on;
// false when it lies on none.
bool MonitorAt(POINT point, RECT& monitor, RECT& work);
int  MonitorCount();

// `rect` moved by `dx`, `dy`: where the system puts the windows of a
// monitor that goes away, on a monitor that is left.
RECT Shifted(const RECT& rect, LONG dx, LONG dy = 0);
