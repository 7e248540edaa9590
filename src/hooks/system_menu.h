// The Hide item of system menus. While the system menu of a parentless
// top-level window is open it holds "&Hide" (IDM_HIDE) beside Close; the
// first menu-closed notice in the process takes it out again, so the
// window's own menu is the same after each use as before. At most one menu
// per process is patched at a time. Choosing it hides the foreground window
// (usable_windows.h: an app's frame is minimised instead), marked for the
// Unhide list. Below Hide goes "Move to desktop", the desktops module's
// submenu of the person's desktops, while they have more than one; it is
// taken out with Hide, and its commands go to the module in the window's
// own thread.
#pragma once

#include <windows.h>

#include "../shared/whole_program.h"

constexpr UINT IDM_HIDE = 0xEFF0;

HOOK_HANDLER void OnInitMenuPopup(HWND window, HMENU menu, bool isSystemMenu);
HOOK_HANDLER void OnMenuSelect(UINT itemFlags, HMENU menu);
// HCBT_SYSCOMMAND: IDM_HIDE, whichever window it was sent to.
HOOK_HANDLER void OnSystemCommand(WPARAM command);
