// The host watches the displays for the library, which then puts every
// program's windows back where they belong (src/hooks/remembered_places.h).
// Windows tells every top-level window when the displays change
// (WM_DISPLAYCHANGE), when a work area changes (WM_SETTINGCHANGE with
// SPI_SETWORKAREA), when the session is unlocked or connected to again
// (WM_WTSSESSION_CHANGE, to a window registered for it) and when the machine
// resumes (WM_POWERBROADCAST). A hidden top-level window of the host hears
// them. At the first, the library is told that a change has begun; then the
// monitor list is read again (GetMonitorInfo) every kDisplayPollMs until it
// has stayed the same for kDisplaySettleMs since the last event or
// difference, and the library is told that the displays have settled. A
// change that flaps (a monitor gone, back, gone and back within the settle
// time) thus gives one restore, at its end. Nothing is done with a library
// that lacks the two exports. A moment after the library was told, once it
// has put the windows back, the layouts of the profile that are tied to the
// monitors attached now come back (host/layouts/monitor_layouts.h).
#pragma once

#include <windows.h>

#include "../binding/library_binding.h"

// How long the monitor list must stay the same after a change before the
// windows go back, and how often it is read meanwhile.
constexpr DWORD kDisplaySettleMs = 1500;
constexpr UINT  kDisplayPollMs   = 100;
// How long after the settling the tied layouts come back.
constexpr UINT  kTiedLayoutsDelayMs = 1000;

// Starts watching, for `library`, which has started, and the layouts of
// `profile`, which outlives the watch; stops before the library closes.
void StartDisplayWatch(HINSTANCE instance, const QuibraLibrary& library, const char* profile);
void StopDisplayWatch();
