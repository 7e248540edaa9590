// Window positions in physical pixels on every thread. The platform scales
// the positions a thread reads and sets (window rectangles and placements,
// monitor rectangles, a new window's CREATESTRUCT) to the thread's view when
// the thread is not per-monitor DPI aware. Placements are physical pixels, as
// a per-monitor aware program sees them, in whatever program they are read or
// set, so every read and write of a position runs inside a
// PerMonitorPositions: it switches the calling thread to per-monitor
// awareness (the second version where the system takes it, else the first)
// and, when it ends, gives the thread its own context and its last error
// back, whichever way the function that holds it returns. Where the system
// lacks SetThreadDpiAwarenessContext nothing is switched. The functions are
// looked up once per process, at the first scope.
//
// A scope costs two calls into the system: construct one only where a
// position is actually read or set, never on a path that every message or
// every window takes.
#pragma once

#include <windows.h>

#include "kept_last_error.h"

class PerMonitorPositions {
public:
    PerMonitorPositions();
    ~PerMonitorPositions();
    PerMonitorPositions(const PerMonitorPositions&) = delete;
    PerMonitorPositions& operator=(const PerMonitorPositions&) = delete;

    // Whether the thread saw positions scaled before the scope switched it:
    // its own context is not per-monitor aware. False where nothing was
    // switched.
    bool ThreadScalesPositions() const;

private:
    KeptLastError lastError_;    // given back after the context
    DPI_AWARENESS_CONTEXT own_;  // null: nothing switched
};
