// The placement manager's module: the manager and its Add and Edit dialogs,
// with their templates, are a DLL of their own beside the library
// (QUIBRAPM.DLL, QUIBRAPM64.DLL,
// QUIBRAPMA64.DLL), which only a process whose person opens
// the manager loads, and only while it is open. It is built from the
// library's sources and works on the same named mappings; the hooks' records
// of the process's windows stay the library's, which hands the module its
// apply. Its one function is bound by ordinal.
#pragma once

#include <windows.h>

#include "../shared/whole_program.h"

// Applies the placement in `slot` to `window` as the library does
// (ApplyAndRemember), with the library's records of this process's windows.
using ApplyPlacementFunction = int (*)(HWND window, int slot);

// Runs the manager modally, owned by `owner`, applying through `apply`;
// the dialog's result. The caller runs it as a command (the guard, and
// saving afterwards).
constexpr int kRunManagerOrdinal = 1;
using RunManagerFunction = INT_PTR(WINAPI*)(HWND owner, ApplyPlacementFunction apply);
extern "C" INT_PTR CALLED_FROM_OUTSIDE WINAPI RunManager(HWND owner, ApplyPlacementFunction apply);
