// The windows of this process that the shell hook has been told about.
// The platform announces a top-level unowned window each time it becomes
// visible, not only once: a window hidden and shown again (by hide-all,
// Unhide, the Hide item or its own program) is announced again. A window
// is placed automatically once in its life, so it is marked at its first
// announcement and left where it is at every later one.
//
// The mark is a window property under a global atom added once: it stays
// with the window through every load of the library into its process, and
// goes with the window. The windows that carry it are kept in a fixed table
// of kAnnouncedRecords per process, so that a window being destroyed is
// looked up in memory and only a marked one costs a call (the removal of
// its mark). When the table is full, a newly announced window is not
// marked: it is placed at every announcement.
//
// Windows already on the screen when the library starts were shown before:
// start-up marks them all, from the host's process. A window of another
// process goes into that process's table at its next announcement; one
// destroyed before that loses its mark with the window, as the platform
// frees a window's properties.
#pragma once

#include <windows.h>

constexpr int kAnnouncedRecords = 64;

// HSHELL_WINDOWCREATED for a window of this process: true at its first
// announcement, which marks it; false when it was announced before.
bool IsFirstAnnouncement(HWND window);
// HCBT_DESTROYWND: a marked window loses its mark as it goes.
void ForgetAnnouncedWindow(HWND window);
// InitQuibraDLL: marks every visible top-level unowned window.
void MarkShownWindows();
