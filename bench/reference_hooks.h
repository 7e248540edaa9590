// The reference hook DLL of the benchmarks: the same four hook types that
// QUIBRA.DLL installs, with procedures that only pass each call on with
// CallNextHookEx and return its result, as the library itself does for
// everything it does not handle. What the library's hooks cost beyond these
// is the library's own.
#pragma once

#include <windows.h>

extern "C" {
// Installs the four hooks desktop-wide (keyboard, shell, call-window-
// procedure, CBT, the library's order); removes them again.
void WINAPI InstallReferenceHooks();
void WINAPI RemoveReferenceHooks();

LRESULT CALLBACK ReferenceKeyboardProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ReferenceShellProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ReferenceCallWndProc(int code, WPARAM wParam, LPARAM lParam);
LRESULT CALLBACK ReferenceCbtProc(int code, WPARAM wParam, LPARAM lParam);
}

// The names under which the benchmarks bind them. Each bitness has a build
// of its own, side by side with the other's, as the library has.
constexpr const char* kReferenceHooksFile =
    sizeof(void*) == 8 ? "reference_hooks64.dll" : "reference_hooks.dll";
constexpr char kInstallReferenceHooks[]     = "InstallReferenceHooks";
constexpr char kRemoveReferenceHooks[]      = "RemoveReferenceHooks";
constexpr char kReferenceKeyboardProcName[] = "ReferenceKeyboardProc";
constexpr char kReferenceCallWndProcName[]  = "ReferenceCallWndProc";
