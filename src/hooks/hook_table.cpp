#include "hook_table.h"

#include <windows.h>

#include "hook_procedures.h"
#include "../shared/shared_block.h"

namespace {

struct HookRow {
    int                    type;
    HOOKPROC               procedure;
    uint32_t SharedBlock::*handle;
};

// In the order of installation.
constexpr HookRow kHooks[] = {
    {WH_KEYBOARD,    KeyboardHookProc, &SharedBlock::keyboardHook},
    {WH_SHELL,       ShellHookProc,    &SharedBlock::shellHook},
    {WH_CALLWNDPROC, CallWndHookProc,  &SharedBlock::callWndProcHook},
    {WH_CBT,         CbtHookProc,      &SharedBlock::cbtHook},
};

}  // namespace

void InstallHooks()
{
    for (const HookRow& row : kHooks)
        sharedBlock->*row.handle = HandleWord(SetWindowsHookExA(row.type, row.procedure, moduleHandle, 0));
}

void RemoveHooks()
{
    for (const HookRow& row : kHooks)
        UnhookWindowsHookEx(HookFromWord(sharedBlock->*row.handle));
}
