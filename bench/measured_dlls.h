// The two DLLs under measurement: QUIBRA.DLL, started and closed as a host
// starts and closes it, with the benchmarks' own profile (removed again on
// closing), and the reference hook DLL, bound by name.
#pragma once

#include <windows.h>

constexpr char kBenchProfile[] = "Bench";

void StartLibrary();
void CloseLibrary();

struct ReferenceHookDll {
    void (WINAPI* install)();
    void (WINAPI* remove)();
    HOOKPROC keyboardProc;
    HOOKPROC callWndProc;
};

// Loaded from the program's directory on first use; stays loaded.
const ReferenceHookDll& ReferenceHooks();
