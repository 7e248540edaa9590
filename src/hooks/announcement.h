// A window's announcement to the shell hook, and its placement by title.
// The platform announces a top-level unowned window each time it becomes
// visible, not only once: a window hidden and shown again (by hide-all,
// Unhide, the Hide item or its own program) is announced again. A window is
// placed automatically once in its life: its first announcement marks it
// (window_records.h), applies the first entry its title matches, gives back
// what creation placement did where that entry no longer says where the
// window goes, and has the window's places remembered from then on
// (remembered_places.h). At every later announcement it stays where it is.
//
// Windows already on the screen when the library starts were shown before:
// start-up marks them all, from the host's process. A window of another
// process gets its record at its next announcement; one destroyed before
// that loses its mark with the window, as the platform frees a window's
// properties.
#pragma once

#include <windows.h>

struct WindowRecord;

// HSHELL_WINDOWCREATED for a window of this process, not of the host's
// class: placed by its title at its first announcement.
void OnWindowAnnounced(HWND window);
// The placement of a window at its first announcement, by `title`; `record`
// is the window's (null: it has none).
void PlaceAnnouncedWindow(HWND window, WindowRecord* record, const char* title);
// InitQuibraDLL: marks every visible top-level unowned window.
void MarkShownWindows();
