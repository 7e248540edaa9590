// The host's binding to QUIBRA.DLL: the library is loaded from beside the
// program and its exports are bound by name, so a missing or damaged library
// is reported to the user instead of stopping the program at load. The
// start-up, shut-down and state exports must all be there; each command is
// bound on its own, and one the library lacks is simply not offered.
#pragma once

#include <windows.h>

// A command export: About, Activate, ManagePos, Options, Unhide. About's
// result (its dialog's) is of no use to the host, so all five are called
// alike.
using CommandExport = void (WINAPI*)();

struct QuibraLibrary {
    HMODULE module;
    INT (WINAPI* InitQuibraDLL)(HWND, const char*, const char*);
    INT (WINAPI* CloseQuibraDLL)();
    INT (WINAPI* GetActive)();
    INT (WINAPI* GetMinimi)();
    INT (WINAPI* GetWorkin)();
    // Not required: without it a Quibra that takes over starts the library
    // as InitQuibraDLL does.
    INT (WINAPI* TakeOverQuibraDLL)(HWND, const char*, const char*);
};

// Loads the library and binds the exports above. FALSE, with nothing loaded,
// when the library or one of them is missing.
BOOL LoadQuibraLibrary(QuibraLibrary& library);
void FreeQuibraLibrary(QuibraLibrary& library);

// A command export by name; null when the library has none of that name.
CommandExport BindCommand(const QuibraLibrary& library, const char* name);
