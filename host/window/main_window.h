// The host's main window, of class "Quibra", made from its template. It
// starts the library when it is made (InitQuibraDLL with the two profiles,
// then on a 64-bit Windows its companions) and closes them when it goes;
// meanwhile it shows the desktop's state and whether the programs of the
// other machines are covered, offers the library's commands as buttons and in the
// notification area's menu, and follows the library's state by polling its
// accessors. It says whether Quibra runs as administrator, tells of programs
// run as administrator that are out of its reach, and restarts Quibra as
// administrator, handing over to the new one. Closing the window puts the
// program in the notification area; Exit ends it.
#pragma once

#include <windows.h>

#include "../binding/library_binding.h"
#include "../startup/profile_choice.h"

// The window, hidden, with the library started; null when it cannot be made.
// `takesOver`: the Quibra before this one has left the windows that hide-all
// holds hidden to it.
HWND CreateHostWindow(HINSTANCE instance, const QuibraLibrary& library, const ProfileChoice& profile,
                      bool takesOver);

// Shows the window as the program starts: as `showCommand` says, or, when
// `inTray`, not at all while the notification area holds the icon, and
// minimised, without taking the foreground, when it could not take it.
void ShowAtStart(HWND window, int showCommand, bool inTray);
