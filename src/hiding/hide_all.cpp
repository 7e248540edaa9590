#include "hide_all.h"

#include "../commands/command_frame.h"
#include "../commands/quibra_exports.h"
#include "../commands/usable_windows.h"
#include "../shared/fixed_texts.h"
#include "../shared/kept_last_error.h"
#include "../shared/shared_block.h"
#include "../shared/system_records.h"

namespace {

BOOL OnShellWindow(HWND window)
{
    wchar_t title[kTextBuffer];
    if (ReadTitle(window, title) == 0 || !TitleIs(title, kProgramManagerTitle))
        return TRUE;
    sharedBlock->programManagerProcessId = ProcessOfWindow(window);
    return FALSE;
}

// A minimised window is out of the way already where hiding would minimise
// it: with the Minimize option, and an app's frame always.
bool IsEligible(HWND window)
{
    const SharedBlock& b = *sharedBlock;
    if (IsIconic(window) && (b.Minimize || IsAppFrame(window)))
        return false;
    wchar_t title[kTextBuffer];
    if (window == GetDesktopWindow() || !IsPersonsWindow(window, title))
        return false;
    return !(b.Filter && ProcessOfWindow(window) == b.programManagerProcessId);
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
    ShowWindow(window, PutAwayCommand(window, b.Minimize != 0));
}

void HideAll()
{
    sharedBlock->hiddenCount = 0;
    const CloakQuery cloaking;
    EnumWindows(HideEnumProc, kHidingPass);
    sharedBlock->Active = 1;
}

// The Minimize option is read anew for every window: what counts is its
// value now, not when the windows were hidden. An app's frame, minimised
// either way, is restored either way, in its turn.
void ShowAll()
{
    SharedBlock& b = *sharedBlock;
    if (b.hiddenCount > kHiddenWindowSlots)
        b.hiddenCount = kHiddenWindowSlots;
    while (b.hiddenCount > 0) {
        --b.hiddenCount;
        HWND window = WindowFromWord(b.HiddenWindowTable[b.hiddenCount]);
        ShowWindow(window, BringBackCommand(window, b.Minimize != 0));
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
