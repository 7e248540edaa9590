// The CBT hook: called for every window created and destroyed on the
// desktop, child controls included, and for every system command. A created
// window is looked at further only when its style makes it a visible
// top-level window, a destroyed one only while this process keeps records
// of windows.
#include "hook_procedures.h"
#include "hook_table.h"

#include "creation_placement.h"
#include "system_menu.h"
#include "window_records.h"
#include "../shared/kept_last_error.h"

LRESULT CALLBACK CbtHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK next = HookToPassOn(CbtHook);
    if (next != nullptr) {
        const KeptLastError lastError;
        switch (code) {
        case HCBT_CREATEWND:
            PlaceAtCreation(reinterpret_cast<HWND>(wParam), *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs);
            break;
        case HCBT_DESTROYWND:
            ForgetWindow(reinterpret_cast<HWND>(wParam));
            break;
        case HCBT_SYSCOMMAND:
            OnSystemCommand(wParam);
            break;
        }
    }
    // The hook never asks for anything to be prevented.
    return CallNextHookEx(next, code, wParam, lParam);
}
