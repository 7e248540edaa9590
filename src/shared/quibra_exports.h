// The library's exported functions, as the host calls them. The export list
// (src/resources/quibra.def) gives each its undecorated name and ordinal.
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
}
