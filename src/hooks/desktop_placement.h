// A window opens on the virtual desktop its placement names. Its own
// process moves its root owner there, on its own thread, through the
// desktops module (desktops_module.h), whose call Windows allows for the
// calling process's windows only; the person's current desktop never
// changes. The move is made as early as Windows takes it: at the window's
// first show (WM_SHOWWINDOW, before it is drawn), and, where that did not
// move it, when the shell announces it. A window that was placed while
// still hidden (Wine announces windows at their creation) goes at its first
// show. Alt+1 to Alt+9 and the manager's Apply move it too, each time, in
// the window's own process (remembered_places.h). Where the desktop has
// gone and none has its name, or Windows refuses, the window stays where
// it is. A window shown again after its announcement stays on the desktop
// it is on.
//
// Until an entry first names a desktop (SharedBlock::desktopsNamed) a
// window's first show costs one read; a window whose placement names none
// never loads the module.
#pragma once

#include <windows.h>

#include "../shared/whole_program.h"

struct WindowRecord;

// The placement in `slot` has been applied to `window` of this thread,
// whose record is `record` (null: none): it goes to the entry's desktop.
void GoToPlacementDesktop(HWND window, WindowRecord* record, int slot);
// The shell announces `window`, still hidden, and its placement in `slot`
// is about to be applied, which may show it: at that show it goes to the
// entry's desktop, before it is drawn.
void BeforeAnnouncedPlacement(HWND window, WindowRecord* record, int slot);
// WM_SHOWWINDOW with wParam TRUE, for any window of this thread.
HOOK_HANDLER void OnShownForDesktop(HWND window, WindowRecord* record);
