// Start-up and shut-down by the host, the start for a host that takes over
// from another, the companion hooks of the other bitness, the settings of a
// profile for a program run while no host runs, and the four state
// accessors.
#include "../commands/quibra_exports.h"

#include "../commands/command_frame.h"
#include "../hiding/hide_all.h"
#include "../hooks/announced_windows.h"
#include "../hooks/hook_table.h"
#include "../placements/placement_list.h"
#include "../placements/placement_tests.h"
#include "../placements/settings_store.h"
#include "../shared/shared_block.h"

namespace {

// The block begun anew: all zero but, with `keepHideAll`, the hide-all
// record (Active, and the hidden windows with their count); the two
// profiles named, and the settings loaded from the first into an empty list.
void StartBlock(const char* loadProfile, const char* saveProfile, bool keepHideAll)
{
    BYTE* const block = reinterpret_cast<BYTE*>(sharedBlock);
    if (keepHideAll) {
        ZeroMemory(block, offsetof(SharedBlock, Active));
        ZeroMemory(block + offsetof(SharedBlock, Working),
                   offsetof(SharedBlock, hiddenCount) - offsetof(SharedBlock, Working));
        ZeroMemory(block + offsetof(SharedBlock, head), kSharedBlockSize - offsetof(SharedBlock, head));
    } else {
        ZeroMemory(block, kSharedBlockSize);
    }
    ClearEntries();
    // The tests' texts live as long as a process maps them: the host's keeps
    // them for its whole run, whichever process writes them.
    MapPlacementTests();
    lstrcpynA(sharedBlock->loadProfile, loadProfile != nullptr ? loadProfile : "", kTextCount);
    lstrcpynA(sharedBlock->saveProfile, saveProfile != nullptr ? saveProfile : "", kTextCount);
    LoadSettings();
}

// Starts the library anew for `hostWindow`. The hide-all record is in place
// before the hooks come.
void StartLibrary(HWND hostWindow, const char* loadProfile, const char* saveProfile, bool keepHideAll)
{
    // A second start-up begins anew: the hooks of the first would otherwise
    // be lost with their handles.
    RemoveHooks();
    StartBlock(loadProfile, saveProfile, keepHideAll);
    FindShellProcess();
    sharedBlock->hostWindow = HandleWord(hostWindow);
    SaveSettings();
    // The windows on the screen now were shown before: none is placed when
    // it is shown again.
    MarkShownWindows();
    InstallHooks();
}

}  // namespace

INT WINAPI InitQuibraDLL(HWND hostWindow, const char* loadProfile, const char* saveProfile)
{
    StartLibrary(hostWindow, loadProfile, saveProfile, false);
    return 1;
}

INT WINAPI TakeOverQuibraDLL(HWND hostWindow, const char* loadProfile, const char* saveProfile)
{
    StartLibrary(hostWindow, loadProfile, saveProfile, true);
    return 1;
}

INT WINAPI LoadProfileSettings(const char* profile)
{
    StartBlock(profile, profile, false);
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
