// The shell hook: places a top-level window by its title when it is first
// announced, the authority over what creation placement did before; a
// window announced again stays where it is.
#include "hook_procedures.h"
#include "hook_context.h"
#include "hook_table.h"

#include "announcement.h"
#include "../shared/kept_last_error.h"
#include "../shared/whole_program.h"

namespace {

HOOK_HANDLER void OnWindowCreated(HWND window)
{
    if (IsWindowOfThisProcess(window) && !IsOfHostClass(window))
        OnWindowAnnounced(window);
}

}  // namespace

LRESULT CALLBACK ShellHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK next = HookToPassOn(ShellHook);
    if (code == HSHELL_WINDOWCREATED && next != nullptr) {
        const KeptLastError lastError;
        OnWindowCreated(reinterpret_cast<HWND>(wParam));
    }
    return CallNextHookEx(next, code, wParam, lParam);
}
