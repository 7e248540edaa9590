// The desktops module's exports, as the library calls them in the programs
// it is loaded into, the same in every build. The export list
// (desktops.def) gives each its undecorated name and ordinal. Each runs on
// the calling thread, keeps that thread's COM apartment and last error as
// they were, and fails by returning FALSE or 0, never by ending the program.
#pragma once

#include <windows.h>

#include "../shared/desktop_choice.h"
#include "../shared/desktops_module.h"
#include "../shared/whole_program.h"

#define DESKTOPS_EXPORT CALLED_FROM_OUTSIDE WINAPI

extern "C" {
// Moves the root owner of `window`, a window of the calling process, to
// the desktop that `choice` means: the one of its identifier, else the
// first of its name, among the person's desktops; FALSE, nothing moved,
// when there is none such or Windows refuses. The person's current desktop
// never changes.
BOOL DESKTOPS_EXPORT MoveToChosenDesktop(HWND window, const DesktopChoice* choice);  // ordinal 1

// The desktop of `window`'s root owner, of any process, as a choice with
// the name the person sees; FALSE, with the choice of any desktop, when it
// is none of the person's desktops or cannot be read.
BOOL DESKTOPS_EXPORT ReadWindowDesktop(HWND window, DesktopChoice* choice);  // ordinal 2

// The person's desktops in Task View's order, each with its identifier and
// its name (the person's, or "Desktop N"), at most `capacity`; their
// count, 0 where the system keeps no list of them.
int  DESKTOPS_EXPORT ListDesktops(DesktopChoice* desktops, int capacity);  // ordinal 3

// The system commands of "Move to desktop" are those of desktops_module.h.

// Inserts "Move to desktop" at `position` of `systemMenu`, the system menu
// of `window`, while it is open: a submenu of the person's desktops with the
// window's own checked. The submenu, which goes with its item; null, and
// nothing inserted, while the person has fewer than two desktops.
HMENU DESKTOPS_EXPORT AddDesktopMenu(HMENU systemMenu, HWND window, UINT position);  // ordinal 4

// Moves the root owner of `window`, a window of the calling process, to the
// desktop of the system command `command` of that submenu; FALSE, nothing
// moved, for any other command, a desktop that has gone, or a refusal.
BOOL DESKTOPS_EXPORT MoveToMenuDesktop(HWND window, UINT command);  // ordinal 5
}
