// Placement from the first frame. A top-level, unowned window created
// visible, not of the host's class, whose creation title matches an entry
// (the matching rule of automatic placement) that has its normal position
// set, is created at that entry's normal rectangle: it never appears, not
// even for one frame, where its program put it. A window whose creating
// thread sees positions scaled (it is not per-monitor aware) keeps the
// rectangle it was created with, which is in that thread's scaled view, and
// is moved to the entry's when it is first shown, before it appears.
//
// The shell hook stays the authority (announcement.h): when the window is
// announced it applies the entry the window's title matches by then, and a
// window whose title by then matches no entry, or an entry without a normal
// position, first gets back the rectangle its program asked for.
//
// The requested rectangle is kept in the window's record until the window
// is announced (window_records.h). A window that cannot get a record, as the
// table is full, is still created at the entry's rectangle, but nothing is
// kept: it is not moved at its first show (where the platform keeps the
// program's rectangle, or the thread sees positions scaled, the shell hook
// places it once it is announced), and it is not given back its program's
// rectangle when its title by then matches no entry.
#pragma once

#include <windows.h>

#include "../shared/whole_program.h"

struct WindowRecord;

// HCBT_CREATEWND: may set the rectangle in `create`.
HOOK_HANDLER void PlaceAtCreation(HWND window, CREATESTRUCTA& create);
// WM_SHOWWINDOW: a window placed at creation is at its place when it is
// first shown, also where the platform has not taken the rectangle from the
// creation hook.
// `record` is the window's record (null: none).
HOOK_HANDLER void OnCreatedWindowShown(HWND window, WindowRecord* record);
