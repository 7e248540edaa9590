// The shell hook: places every new top-level window by its title.
#include "hook_procedures.h"
#include "hook_context.h"
#include "hook_table.h"

#include "automatic_placement.h"
#include "../shared/fixed_texts.h"
#include "../shared/shared_block.h"

namespace {

void OnWindowCreated(HWND window)
{
    if (!IsWindowOfThisProcess(window))
        return;
    char text[kTextBuffer] = "";
    GetClassNameA(window, text, kTextCount);
    if (lstrcmpA(text, kHostClassName) == 0)
        return;
    text[0] = '\0';
    GetWindowTextA(window, text, kTextCount);
    PlaceByTitle(window, text);
}

}  // namespace

LRESULT CALLBACK ShellHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code == HSHELL_WINDOWCREATED)
        OnWindowCreated(reinterpret_cast<HWND>(wParam));
    return CallNextHookEx(HookToPassOn(ShellHook), code, wParam, lParam);
}
