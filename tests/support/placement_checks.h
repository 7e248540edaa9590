// Where a helper's window is, as its own process reports it, and the two
// ways a test waits for it: placed (soon) or left alone (looked at once the
// window has painted: the hooks of its creation and showing run before).
#pragma once

#include <windows.h>

#include "support/helper_process.h"

// Where the helper makes its windows unless told otherwise.
constexpr RECT kHelperPlace = {100, 100, 400, 300};

bool SameRect(const RECT& a, const RECT& b);
// A restored rectangle on the screen, as the platform reads it: from the
// top-left corner of its monitor's work area.
RECT OnScreen(const RECT& workspace);
RECT NormalRect(HelperProcess& helper, HWND window);
// The window's restored rectangle becomes `expected` within a few seconds.
bool PlacedAt(HelperProcess& helper, HWND window, const RECT& expected);
// Nothing is expected to happen: once the window has painted, the test looks.
bool StaysAt(HelperProcess& helper, HWND window, const RECT& expected);
