// Start-up and shut-down by the host, the companion hooks of the other
// bitness, and the four state accessors.
#include "../commands/quibra_exports.h"

#include "../commands/command_frame.h"
#include "../hiding/hide_all.h"
#include "../hooks/announced_windows.h"
#include "../hooks/hook_table.h"
#include "../placements/placement_list.h"
#include "../placements/settings_store.h"
#include "../shared/shared_block.h"

INT WINAPI InitQuibraDLL(HWND hostWindow, const char* loadProfile, const char* saveProfile)
{
    // A second start-up begins anew: the hooks of the first would otherwise
    // be lost with their handles.
    RemoveHooks();
    ZeroMemory(sharedBlock, kSharedBlockSize);
    FindShellProcess();
    ClearEntries();
    sharedBlock->hostWindow = HandleWord(hostWindow);
    lstrcpynA(sharedBlock->loadProfile, loadProfile != nullptr ? loadProfile : "", kTextCount);
    lstrcpynA(sharedBlock->saveProfile, saveProfile != nullptr ? saveProfile : "", kTextCount);
    LoadSettings();
    SaveSettings();
    // The windows on the screen now were shown before: none is placed when
    // it is shown again.
    MarkShownWindows();
    InstallHooks();
    return 1;
}

INT WINAPI CloseQuibraDLL()
{
    RemoveHooks();
    SaveSettings();
    return 1;
}

INT WINAPI InitCompanionHooks()
{
    return InstallCompanionHooks() ? 1 : 0;
}

INT WINAPI CloseCompanionHooks()
{
    RemoveCompanionHooks();
    return 1;
}

INT WINAPI GetActive() { return sharedBlock->Active; }
INT WINAPI GetFilter() { return sharedBlock->Filter; }
INT WINAPI GetMinimi() { return sharedBlock->Minimize; }
// Working held by a process that has ended is free: the next command takes
// it over, so the host need not wait for it.
INT WINAPI GetWorkin() { return sharedBlock->Working != 0 && !CommandCanStart(); }
