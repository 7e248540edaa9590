// The library's own modules: DLLs of its bitness that lie in its folder
// (the desktops module, the placement manager), loaded by their full path
// there at their first use. Never a DLL of that name beside the program or
// on the search path: the library runs inside every program, and a DLL
// could be planted beside one.
#pragma once

#include <windows.h>

// Loads `file` from the library's folder by its full path in Unicode (a
// folder whose name the code page cannot spell is found too); null when it
// is missing or does not load. Free it with FreeLibrary.
HMODULE LoadBesideLibrary(const wchar_t* file);

// The function at `ordinal` of the module beside the library kept in
// `module`, which loads it once and keeps it until the process ends; null
// where the module or the function is missing.
FARPROC KeptModuleFunction(HMODULE volatile& module, const wchar_t* file, int ordinal);
