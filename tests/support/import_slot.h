// The slot of an image's import table through which its code calls a
// function of another DLL, found by name: a test or a benchmark puts a
// function of its own there to answer for the platform, for that image's
// calls alone.
#pragma once

#include <windows.h>

// `image`'s slot for `function` of `dll` (the DLL's name compared without
// regard to case); null when the image imports no function of that name
// from it.
ULONG_PTR* ImportSlot(HMODULE image, const char* dll, const char* function);
// Writes `value` into `slot`, keeping what the slot held in `held`; false,
// with nothing written, when the slot's page cannot be made writable.
bool ReplaceImport(ULONG_PTR* slot, ULONG_PTR value, ULONG_PTR* held = nullptr);

// The library loads its modules beside it (the manager's) with the
// LoadLibraryExW that it looks up at run time. Once `image`'s lookups (its
// GetProcAddress slot) are watched, each module loaded through the
// LoadLibraryExW they return is handed to `loaded` before its code runs,
// for its own slots to be replaced too. Once per process: later calls
// change nothing. False when the slot cannot be replaced.
bool WatchRunTimeLoads(HMODULE image, void (*loaded)(HMODULE module));
