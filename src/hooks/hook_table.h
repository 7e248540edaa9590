// The library's system-wide hooks, installed by InitQuibraDLL for every
// thread of the desktop with the library's module handle, and removed by
// CloseQuibraDLL. Their handles live in the shared block, where each hook
// procedure, in whatever process it runs, finds its own for CallNextHookEx.
#pragma once

void InstallHooks();
void RemoveHooks();
