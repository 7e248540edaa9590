// The Hide item of system menus. While the system menu of a parentless
// top-level window is open it holds "&Hide" (IDM_HIDE) beside Close; the
// first menu-closed notice in the process takes it out again, so the
// window's own menu is the same after each use as before. At most one menu
// per process is patched at a time. Choosing it hides the foreground window
// (usable_windows.h: an app's frame is minimised instead), marked for the
// Unhide list.
#pragma once

#include <windows.h>

constexpr UINT IDM_HIDE = 0xEFF0;

void OnInitMenuPopup(HWND window, HMENU menu, bool isSystemMenu);
void OnMenuSelect(UINT itemFlags, HMENU menu);
// HCBT_SYSCOMMAND: IDM_HIDE, whichever window it was sent to.
void OnSystemCommand(WPARAM command);
