// The Unhide command: a modal dialog that lists the hidden top-level windows
// of the desktop that a person can show again, by title, and shows again the
// ones the user picks: every window Quibra hid, owned ones too (an untitled
// one under its owner's title, usable_windows.h and kOwnersWindowWords), and
// the parentless ones that others hid and that would be application windows
// if shown; the helper windows that the platform and frameworks keep hidden
// in programs are never listed. The list is filled once, when the dialog
// opens; each row keeps its window's handle as its item data. It runs as a
// Unicode dialog, and its rows hold the titles as the windows have them, in
// any script.
#pragma once

#include <windows.h>

// The enumeration callback; `dialog` is the Unhide dialog, to which every
// hidden window is offered as WM_USER.
BOOL CALLBACK UnhideEnumProc(HWND window, LPARAM dialog);
// The procedure of the Unhide dialog (template IDD_UNHIDE). Ends with 1
// after Unhide, OK or a double-click, with 0 after Cancel.
INT_PTR CALLBACK UnhideDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
