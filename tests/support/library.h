// QUIBRA.DLL loaded into the test process as a host loads it, with its
// exports bound by name, and a host window of class "Quibra".
#pragma once

#include <windows.h>

#include "placements/settings_records.h"

struct LoadedLibrary {
    HMODULE module = nullptr;
    INT (WINAPI* InitQuibraDLL)(HWND, const char*, const char*) = nullptr;
    INT (WINAPI* CloseQuibraDLL)() = nullptr;
    INT (WINAPI* GetActive)() = nullptr;
    INT (WINAPI* GetFilter)() = nullptr;
    INT (WINAPI* GetMinimi)() = nullptr;
    INT (WINAPI* GetWorkin)() = nullptr;
    INT (WINAPI* InitCompanionHooks)() = nullptr;
    INT (WINAPI* CloseCompanionHooks)() = nullptr;
    INT (WINAPI* TakeOverQuibraDLL)(HWND, const char*, const char*) = nullptr;
    INT (WINAPI* ReadPlacements)(PlacementRecord*, INT, OptionsRecord*, INT*, INT) = nullptr;
    INT (WINAPI* WritePlacements)(const PlacementRecord*, INT, const OptionsRecord*) = nullptr;
    INT (WINAPI* LoadProfileSettings)(const char*) = nullptr;
};

// Loads the library from the test program's directory; the module stays
// loaded for the rest of the run.
const LoadedLibrary& Library();

// The manager's module beside the library, loaded once as a data file for
// its resources (the templates): never run, nor counted among the modules
// the process has loaded.
HMODULE ManagerModuleData();

// The address of an export, by name or by ordinal.
FARPROC Export(const char* name);
FARPROC Export(int ordinal);

// A window of class "Quibra" owned by the test thread, made once.
HWND HostWindow();
