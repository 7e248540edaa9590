// The host's binding to QUIBRA.DLL: the library is loaded from beside the
// program and its exports are bound by name, so a missing or damaged library
// is reported to the user instead of stopping the program at load.
#pragma once

#include <windows.h>

struct QuibraLibrary {
    HMODULE module;
    INT  (WINAPI* InitQuibraDLL)(HWND, const char*, const char*);
    INT  (WINAPI* CloseQuibraDLL)();
    INT  (WINAPI* GetActive)();
    INT  (WINAPI* GetFilter)();
    INT  (WINAPI* GetMinimi)();
    INT  (WINAPI* GetWorkin)();
};

// Loads the library and binds every export. FALSE, with nothing loaded, when
// the library or one of its exports is missing.
BOOL LoadQuibraLibrary(QuibraLibrary& library);
void FreeQuibraLibrary(QuibraLibrary& library);
