// The shell hook: places every new top-level window by its title, the
// authority over what creation placement did before.
#include "hook_procedures.h"
#include "hook_context.h"
#include "hook_table.h"

#include "automatic_placement.h"
#include "creation_placement.h"
#include "../shared/shared_block.h"

namespace {

void OnWindowCreated(HWND window)
{
    if (!IsWindowOfThisProcess(window))
        return;
    if (IsOfHostClass(window))
        return;
    char title[kTextBuffer] = "";
    GetWindowTextA(window, title, kTextCount);
    PlaceAnnouncedWindow(window, title);
}

}  // namespace

LRESULT CALLBACK ShellHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK next = HookToPassOn(ShellHook);
    if (code == HSHELL_WINDOWCREATED && next != nullptr)
        OnWindowCreated(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(next, code, wParam, lParam);
}
