// The shell hook: places a top-level window by its title when it is first
// announced, the authority over what creation placement did before; a
// window announced again stays where it is.
#include "hook_procedures.h"
#include "hook_context.h"
#include "hook_table.h"

#include "announced_windows.h"
#include "automatic_placement.h"
#include "creation_placement.h"
#include "../shared/kept_last_error.h"
#include "../shared/shared_block.h"

namespace {

void OnWindowCreated(HWND window)
{
    if (!IsWindowOfThisProcess(window))
        return;
    if (IsOfHostClass(window) || !IsFirstAnnouncement(window))
        return;
    char title[kTextBuffer];
    title[0] = '\0';
    GetWindowTextA(window, title, kTextCount);
    PlaceAnnouncedWindow(window, title);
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
