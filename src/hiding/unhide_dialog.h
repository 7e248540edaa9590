// The Unhide command: a modal dialog that lists the hidden, parentless
// top-level windows of the desktop that a person can show again, by title,
// whoever hid them, and shows again the ones the user picks; the helper
// windows that the platform and frameworks keep hidden in programs are
// never listed. The list is filled once, when the dialog
// opens; each row keeps its window's handle as its item data. It runs as a
// Unicode dialog, and its rows hold the titles as the windows have them, in
// any script.
#pragma once

#include <windows.h>

// The enumeration callback; `dialog` is the Unhide dialog, to which every
// hidden window without a parent or owner is offered as WM_USER.
BOOL CALLBACK UnhideEnumProc(HWND window, LPARAM dialog);
// The procedure of the Unhide dialog (template IDD_UNHIDE). Ends with 1
// after Unhide, OK or a double-click, with 0 after Cancel.
INT_PTR CALLBACK UnhideDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
