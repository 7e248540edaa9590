// The Add placement dialog: the first step of the manager's Add command. It
// asks whether the new entry starts blank or is captured from one of the
// visible top-level windows, preselecting the window the manager was opened
// over, and returns the choice. It changes nothing itself; capture takes the
// window's desktop here too. It runs as a
// Unicode dialog, and its list holds the titles as the windows have them,
// in any script.
#pragma once

#include <windows.h>

// Results of the dialog besides a window handle to capture from.
constexpr INT_PTR kAddCancelled = 0;
constexpr INT_PTR kAddBlank     = 1;

// Runs the dialog owned by `owner`; `preselect` is the window to offer first.
// kAddCancelled, kAddBlank, or the chosen window's handle (-1 when "Capture"
// was chosen from an empty list).
INT_PTR RunAddDialog(HWND owner, HWND preselect);

// Gives the entry in `slot`, just captured from `window`, the desktop the
// window is on (any desktop for a window on none the person has, or where
// the desktops cannot be read), through the desktops module.
void CaptureDesktop(HWND window, int slot);

INT_PTR CALLBACK AddDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
