// The reference hook DLL of the benchmarks: the same four hook types that
// QUIBRA.DLL installs, with procedures that only pass each call on with
// CallNextHookEx and return its result, as the library itself does for
// everything it does not handle. What the library's hooks cost beyond these
// is the library's own. A second build of it (REFERENCE_HOOKS_MAP_A_BLOCK)
// also maps named memory of the library's block size when it attaches, as
// the library's DllMain maps its block: a hook DLL that keeps shared state.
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
constexpr char kReferenceHooksFile32[] = "reference_hooks.dll";
constexpr char kReferenceHooksFile64[] = "reference_hooks64.dll";
constexpr const char* kReferenceHooksFile = sizeof(void*) == 8 ? kReferenceHooksFile64 : kReferenceHooksFile32;
// The build that maps a block, and the name of its block.
constexpr const char* kBlockReferenceHooksFile =
    sizeof(void*) == 8 ? "reference_hooks_block64.dll" : "reference_hooks_block.dll";
constexpr char kReferenceBlockName[] = "Quibra Bench Reference Block";
constexpr char kInstallReferenceHooks[]     = "InstallReferenceHooks";
constexpr char kRemoveReferenceHooks[]      = "RemoveReferenceHooks";
constexpr char kReferenceKeyboardProcName[] = "ReferenceKeyboardProc";
constexpr char kReferenceCallWndProcName[]  = "ReferenceCallWndProc";
