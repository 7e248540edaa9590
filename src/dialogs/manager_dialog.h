// The placement manager: lists the entries in list order over the window it
// was opened for, and applies, adds, edits, deletes, clears and reorders
// them. Every change goes into the shared list at once; ManagePos (an export
// of the library) runs the dialog from its module as a command and saves the
// settings when it closes.
#pragma once

#include <windows.h>

#include "manager_module.h"

// The dialog parameter: the library's apply (ApplyPlacementFunction).
INT_PTR CALLBACK ManagerDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
