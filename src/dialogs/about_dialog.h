// The About command: a modal box with the library's picture and its own
// version strings, read when the box opens from the version resource of the
// library's file, through VERSION.DLL, which the box loads for that and
// frees again. Each version field's template text is the name of the key it
// shows, and stays in place when the value cannot be read.
#pragma once

#include <windows.h>

// What About returns when another command holds Working and no box opens:
// neither 1 (the user closed the box) nor -1 (the box could not be made).
constexpr INT kAboutBusy = 0;

// The procedure of the About box (template IDD_ABOUT). Ends with 1 after OK,
// Esc or the close box.
INT_PTR CALLBACK AboutDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
