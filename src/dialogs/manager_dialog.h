// The placement manager: lists the entries in list order over the window it
// was opened for, and applies, adds, edits, deletes, clears and reorders
// them. Every change goes into the shared list at once; ManagePos (an export)
// runs the dialog as a command and saves the settings when it closes.
#pragma once

#include <windows.h>

INT_PTR CALLBACK ManagerDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
