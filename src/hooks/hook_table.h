// The library's system-wide hooks, installed for every thread of the desktop
// with the library's module handle. The host's build installs them with
// InitQuibraDLL and removes them with CloseQuibraDLL; a build of the other
// bitness installs its own as companion hooks for the same block. Their
// handles live in the shared block, where each hook procedure, in whatever
// process it runs, finds its own build's handle for CallNextHookEx.
#pragma once

#include <windows.h>

enum HookKind { KeyboardHook, ShellHook, CallWndProcHook, CbtHook };

void InstallHooks();
void RemoveHooks();

// This build's hooks for a block that a host of the other bitness started.
// InstallCompanionHooks is TRUE when all four are installed.
BOOL InstallCompanionHooks();
void RemoveCompanionHooks();

// The handle a hook procedure of this build passes calls on with: the
// companion hook's while this build runs as the companion, the host's
// otherwise. Null once the block records no hooks in force: a hook that an
// installer left behind when it ended without removing it (Wine keeps the
// hooks of a killed process) then only passes calls on.
HHOOK HookToPassOn(HookKind kind);
