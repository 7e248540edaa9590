// The hook procedures. They run inside every program of the desktop, so
// each decides from the code or message number alone whether there is
// anything to do, works in fixed stack buffers and allocates nothing.
#pragma once

#include <windows.h>

// Alt+CapsLock, Alt+0, Alt+1 to Alt+9 and Alt+grave accent, everywhere.
LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam);

// New top-level windows take the placement of the first entry whose name
// occurs in their title (never the host's own window), once: a window shown
// again keeps its place.
LRESULT CALLBACK ShellHookProc(int code, WPARAM wParam, LPARAM lParam);

// Explorer windows are placed again when their title changes; system menus
// of parentless windows carry the Hide item while they are open; windows
// placed at creation are at their place when first shown.
LRESULT CALLBACK CallWndHookProc(int code, WPARAM wParam, LPARAM lParam);

// New visible top-level windows whose creation title matches an entry are
// created at its normal rectangle; the Hide item chosen from a system menu
// hides the foreground window.
LRESULT CALLBACK CbtHookProc(int code, WPARAM wParam, LPARAM lParam);
