#include "hook_table.h"

#include "hook_procedures.h"
#include "../shared/shared_block.h"

namespace {

struct HookRow {
    int                       type;
    HOOKPROC                  procedure;
    uint32_t SharedBlock::*   handle;
    uint32_t CompanionHooks::*companionHandle;
};

// In the order of installation, by HookKind.
constexpr HookRow kHooks[] = {
    {WH_KEYBOARD,    KeyboardHookProc, &SharedBlock::keyboardHook,    &CompanionHooks::keyboardHook},
    {WH_SHELL,       ShellHookProc,    &SharedBlock::shellHook,       &CompanionHooks::shellHook},
    {WH_CALLWNDPROC, CallWndHookProc,  &SharedBlock::callWndProcHook, &CompanionHooks::callWndProcHook},
    {WH_CBT,         CbtHookProc,      &SharedBlock::cbtHook,         &CompanionHooks::cbtHook},
};

CompanionHooks& OwnCompanionHooks()
{
    return CompanionHooksOf(*sharedBlock, kThisBuild);
}

uint32_t Install(const HookRow& row)
{
    return HandleWord(SetWindowsHookExA(row.type, row.procedure, moduleHandle, 0));
}

}  // namespace

void InstallHooks()
{
    for (const HookRow& row : kHooks)
        sharedBlock->*row.handle = Install(row);
}

void RemoveHooks()
{
    for (const HookRow& row : kHooks) {
        UnhookWindowsHookEx(HookFromWord(sharedBlock->*row.handle));
        sharedBlock->*row.handle = 0;
    }
    // A companion that was killed never removed its hooks; with the host's
    // gone, none of them is in force any more.
    for (int build = 0; build < kBuildCount; ++build)
        CompanionHooksOf(*sharedBlock, build) = {};
}

BOOL InstallCompanionHooks()
{
    // Installed twice, the first set would be lost with its handles.
    RemoveCompanionHooks();
    BOOL all = TRUE;
    for (const HookRow& row : kHooks) {
        const uint32_t handle = Install(row);
        OwnCompanionHooks().*row.companionHandle = handle;
        all = all && handle != 0;
    }
    return all;
}

void RemoveCompanionHooks()
{
    CompanionHooks& hooks = OwnCompanionHooks();
    for (const HookRow& row : kHooks) {
        if (hooks.*row.companionHandle != 0)
            UnhookWindowsHookEx(HookFromWord(hooks.*row.companionHandle));
        hooks.*row.companionHandle = 0;
    }
}

HHOOK HookToPassOn(HookKind kind)
{
    const HookRow& row = kHooks[kind];
    const uint32_t companion = OwnCompanionHooks().*row.companionHandle;
    return HookFromWord(companion != 0 ? companion : sharedBlock->*row.handle);
}
