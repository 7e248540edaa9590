// The desktops module: what the library does with the person's virtual
// desktops lives in a DLL of its own beside the library (QUIBRAVD.DLL,
// QUIBRAVD64.DLL, QUIBRAVDA64.DLL), so that a program none of whose windows
// goes to a desktop, and whose system menu never opens, never loads it, nor
// the COM it uses. It is loaded from the library's own folder at its first use,
// never from the program's, and stays until the process ends. Its
// functions are bound by ordinal.
#pragma once

#include <windows.h>

#include "desktop_choice.h"

enum DesktopsOrdinal {
    kMoveToChosenDesktop = 1,  // BOOL (HWND, const DesktopChoice*)
    kReadWindowDesktop   = 2,  // BOOL (HWND, DesktopChoice*)
    kListDesktops        = 3,  // int (DesktopChoice*, int capacity)
    kAddDesktopMenu      = 4,  // HMENU (HMENU systemMenu, HWND window, UINT position)
    kMoveToMenuDesktop   = 5,  // BOOL (HWND, UINT command)
};

// The module's function at `ordinal`; null where the module or the
// function is missing.
FARPROC DesktopsFunction(int ordinal);
