// A title bar is never out of reach. A placement saved while another
// monitor was attached can put a window where its title bar is on no
// monitor once that monitor is gone; the platform moves only windows that
// would be wholly off every screen, so such a window could not be moved with
// the mouse. Wherever a placement is applied, the rectangle is first checked:
// when no stretch of its title bar kReachableTitleWidth wide (or the whole
// bar, if it is narrower) would lie in some monitor's work area, the window
// goes into the nearest monitor's work area instead, keeping its size, shrunk
// where it does not fit. A window placed partly off-screen with its title bar
// within reach is left as placed; the stored placement never changes.
//
// The title bar's stretch is the row through the middle of its caption,
// inside the side borders, found from the window's styles.
#pragma once

#include <windows.h>

constexpr LONG kReachableTitleWidth = 40;

// `screen`, a window rectangle in screen coordinates for a window of
// `style` and `exStyle`, or where the window goes instead.
RECT WithReachableTitle(const RECT& screen, DWORD style, DWORD exStyle);
// The same for a normal rectangle in workspace coordinates for `window`.
RECT WithReachableTitle(HWND window, const RECT& workspace);
