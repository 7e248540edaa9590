// The hide-all toggle. Activate hides (or, with the Minimize option,
// minimises) every eligible visible top-level window and records it; called
// again it shows the recorded windows, the last recorded first. Eligible: a
// window a person sees and works in (usable_windows.h: titled, not the
// host's window, not "Program Manager", not cloaked, no overlay), not the
// desktop, and with the Filter option not of the shell's process. A running
// app's frame is minimised instead of hidden, and restored on the way back.
#pragma once

#include <windows.h>

// Enumeration modes of HideEnumProc.
constexpr LPARAM kFindShellProcess = 0;
constexpr LPARAM kHidingPass       = 1;

// The callback of both passes: with kFindShellProcess it stores the process
// of the window titled "Program Manager" and stops at it; with kHidingPass
// it hides and records each eligible window, up to the table's 256 slots.
BOOL CALLBACK HideEnumProc(HWND window, LPARAM mode);

// Looks up the shell's process once, at start-up.
void FindShellProcess();
