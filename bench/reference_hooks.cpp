#include "reference_hooks.h"

#include "shared/shared_block.h"

namespace {

enum HookKind { Keyboard, Shell, CallWnd, Cbt, kHookKinds };

// Set in the installing process only. Elsewhere the handles stay null, which
// CallNextHookEx accepts: it has ignored its first argument since Windows NT.
HHOOK hooks[kHookKinds] = {};
HINSTANCE module = nullptr;

struct HookRow {
    int      type;
    HOOKPROC procedure;
};

const HookRow kHooks[kHookKinds] = {
    {WH_KEYBOARD,    ReferenceKeyboardProc},
    {WH_SHELL,       ReferenceShellProc},
    {WH_CALLWNDPROC, ReferenceCallWndProc},
    {WH_CBT,         ReferenceCbtProc},
};

#ifdef REFERENCE_HOOKS_MAP_A_BLOCK
// This process's view of the block, mapped with the library's own function.
void*  block        = nullptr;
HANDLE blockMapping = nullptr;

bool AttachBlock()
{
    block = MapNamedMemory(kReferenceBlockName, kSharedBlockSize, blockMapping);
    return block != nullptr;
}

void DetachBlock()
{
    UnmapNamedMemory(block, blockMapping);
}
#else
bool AttachBlock()
{
    return true;
}

void DetachBlock() {}
#endif

}  // namespace

LRESULT CALLBACK ReferenceKeyboardProc(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(hooks[Keyboard], code, wParam, lParam);
}

LRESULT CALLBACK ReferenceShellProc(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(hooks[Shell], code, wParam, lParam);
}

LRESULT CALLBACK ReferenceCallWndProc(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(hooks[CallWnd], code, wParam, lParam);
}

LRESULT CALLBACK ReferenceCbtProc(int code, WPARAM wParam, LPARAM lParam)
{
    return CallNextHookEx(hooks[Cbt], code, wParam, lParam);
}

void WINAPI InstallReferenceHooks()
{
    for (int kind = 0; kind < kHookKinds; ++kind)
        hooks[kind] = SetWindowsHookExA(kHooks[kind].type, kHooks[kind].procedure, module, 0);
}

void WINAPI RemoveReferenceHooks()
{
    for (HHOOK& hook : hooks) {
        UnhookWindowsHookEx(hook);
        hook = nullptr;
    }
}

BOOL WINAPI DllMain(HINSTANCE instance, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        module = instance;
        DisableThreadLibraryCalls(instance);
        return AttachBlock();
    case DLL_PROCESS_DETACH:
        DetachBlock();
        return TRUE;
    }
    return TRUE;
}
