// The library's exported functions, as the host calls them, the same in both
// builds. The export list (src/resources/quibra.def) gives each its
// undecorated name and ordinal.
#pragma once

#include <windows.h>

extern "C" {
INT  WINAPI About();                      // ordinal 1
void WINAPI Activate();                   // ordinal 2
INT  WINAPI CloseQuibraDLL();             // ordinal 3
INT  WINAPI GetActive();                  // ordinal 4
INT  WINAPI GetFilter();                  // ordinal 5
INT  WINAPI GetMinimi();                  // ordinal 6
INT  WINAPI GetWorkin();                  // ordinal 7
INT  WINAPI InitQuibraDLL(HWND hostWindow, const char* loadProfile,
                          const char* saveProfile);  // ordinal 8
void WINAPI ManagePos();                  // ordinal 9
void WINAPI Options();                    // ordinal 10
void WINAPI Unhide();                     // ordinal 11

// This build's four hooks for a block that a host of the other bitness has
// started: nothing is zeroed, loaded or saved. 1 when all four are installed.
INT  WINAPI InitCompanionHooks();         // ordinal 12
INT  WINAPI CloseCompanionHooks();        // ordinal 13, always 1

// InitQuibraDLL for a host that takes over from the one before it, which
// has closed the library: the hide-all toggle keeps the windows it holds
// hidden, to bring them back as before. Always 1.
INT  WINAPI TakeOverQuibraDLL(HWND hostWindow, const char* loadProfile,
                              const char* saveProfile);  // ordinal 14
}
