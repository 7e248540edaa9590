// Capture and apply: between placement entries and live windows.
// Both accept kNoSlot and then return 0 without any system call, so a lookup
// that found nothing can be passed straight on.
//
// Positions are read and set as a per-monitor aware program sees them, in
// physical pixels, whatever the awareness of the calling thread.
//
// Placements hold workspace coordinates (workspace_coordinates.h).
#pragma once

#include <windows.h>

// Fills the entry in `slot` (not yet linked) from `window`: title as name,
// the window's placement, NormalPositionSet on, MinPositionSet off,
// MaxPositionSet unless both maximised coordinates are defaults, no rules,
// title mode or leaving alone, no shortcut,
// and as its tests the file name of the window's program (none when it
// cannot be read) and the window's class.
// kCaptured when filled; kCapturedWithoutName when filled but for the name,
// left empty because the title has characters that the ANSI code page cannot
// hold; 0 when the placement cannot be read (the name and the placement's
// length have been written by then).
constexpr int kCaptured            = 1;
constexpr int kCapturedWithoutName = 2;
int CapturePlacement(HWND window, int slot);

// TRUE when both coordinates of a maximised position are the system's
// default: -1, or the negative frame size GetWindowPlacement reports instead.
bool IsDefaultMaxPosition(POINT position);

// Gives `window` the show state of the entry in `slot` and the positions whose
// flags are on (the normal rectangle with its title bar within reach, see
// reachable_title.h); the rest keeps what the window has. The result of the
// last SetWindowPlacement, or 0 when the window's placement cannot be read
// or the entry leaves the windows it matches alone (it is never applied);
// 1, with no change, when a visible window has that placement already.
int ApplyPlacement(HWND window, int slot);
