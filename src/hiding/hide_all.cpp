#include "hide_all.h"

#include "../commands/command_frame.h"
#include "../commands/quibra_exports.h"
#include "../shared/fixed_texts.h"
#include "../shared/kept_last_error.h"
#include "../shared/shared_block.h"

namespace {

BOOL OnShellWindow(HWND window)
{
    char title[kTextBuffer];
    title[0] = '\0';
    GetWindowTextA(window, title, kTextCount);
    if (lstrcmpA(title, kProgramManagerTitle) != 0)
        return TRUE;
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    sharedBlock->programManagerProcessId = process;
    return FALSE;
}

bool IsEligible(HWND window)
{
    const SharedBlock& b = *sharedBlock;
    if ((b.Minimize && IsIconic(window)) || !IsWindowVisible(window) || window == GetDesktopWindow()
        || window == WindowFromWord(b.hostWindow))
        return false;
    char title[kTextBuffer];
    title[0] = '\0';
    GetWindowTextA(window, title, kTextCount);
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    if (title[0] == '\0' || lstrcmpA(title, kProgramManagerTitle) == 0)
        return false;
    return !(b.Filter && process == b.programManagerProcessId);
}

// Windows past the table's last slot are left alone: what is hidden is
// always what the next call brings back.
void OnHidingPass(HWND window)
{
    SharedBlock& b = *sharedBlock;
    if (b.hiddenCount < 0 || b.hiddenCount >= kHiddenWindowSlots || !IsEligible(window))
        return;
    b.HiddenWindowTable[b.hiddenCount] = HandleWord(window);
    ++b.hiddenCount;
    ShowWindow(window, b.Minimize ? SW_MINIMIZE : SW_HIDE);
}

void HideAll()
{
    sharedBlock->hiddenCount = 0;
    EnumWindows(HideEnumProc, kHidingPass);
    sharedBlock->Active = 1;
}

// The Minimize option is read anew for every window: what counts is its
// value now, not when the windows were hidden.
void ShowAll()
{
    SharedBlock& b = *sharedBlock;
    if (b.hiddenCount > kHiddenWindowSlots)
        b.hiddenCount = kHiddenWindowSlots;
    while (b.hiddenCount > 0) {
        --b.hiddenCount;
        ShowWindow(WindowFromWord(b.HiddenWindowTable[b.hiddenCount]), b.Minimize ? SW_RESTORE : SW_SHOW);
    }
    b.Active = 0;
}

}  // namespace

BOOL CALLBACK HideEnumProc(HWND window, LPARAM mode)
{
    if (mode == kFindShellProcess)
        return OnShellWindow(window);
    OnHidingPass(window);
    return TRUE;
}

void FindShellProcess()
{
    EnumWindows(HideEnumProc, kFindShellProcess);
}

void WINAPI Activate()
{
    const KeptLastError lastError;
    if (!BeginCommand())
        return;
    if (sharedBlock->Active == 0)
        HideAll();
    else
        ShowAll();
    EndCommand();
}
