// Start-up and shut-down by the host, the start for a host that takes over
// from another, the companion hooks of the other
// bitness, and the four state accessors.
#include "../commands/quibra_exports.h"

#include "../commands/command_frame.h"
#include "../hiding/hide_all.h"
#include "../hooks/hook_table.h"
#include "../placements/placement_list.h"
#include "../placements/settings_store.h"
#include "../shared/shared_block.h"

namespace {

// What the hide-all toggle holds: whether it is in force, and the windows
// it hid, to bring back.
struct HideAllRecord {
    LONG     active;
    int32_t  hiddenCount;
    uint32_t windows[kHiddenWindowSlots];
};

// Starts the library anew for `hostWindow`, with a hide-all record kept
// from before when `kept` is given; the hooks come last, once the record is
// back in place.
void StartLibrary(HWND hostWindow, const char* loadProfile, const char* saveProfile, const HideAllRecord* kept)
{
    // A second start-up begins anew: the hooks of the first would otherwise
    // be lost with their handles.
    RemoveHooks();
    ZeroMemory(sharedBlock, kSharedBlockSize);
    if (kept != nullptr) {
        sharedBlock->Active = kept->active;
        sharedBlock->hiddenCount = kept->hiddenCount;
        CopyMemory(sharedBlock->HiddenWindowTable, kept->windows, sizeof(kept->windows));
    }
    FindShellProcess();
    ClearEntries();
    sharedBlock->hostWindow = HandleWord(hostWindow);
    lstrcpynA(sharedBlock->loadProfile, loadProfile != nullptr ? loadProfile : "", kTextCount);
    lstrcpynA(sharedBlock->saveProfile, saveProfile != nullptr ? saveProfile : "", kTextCount);
    LoadSettings();
    SaveSettings();
    InstallHooks();
}

}  // namespace

INT WINAPI InitQuibraDLL(HWND hostWindow, const char* loadProfile, const char* saveProfile)
{
    StartLibrary(hostWindow, loadProfile, saveProfile, nullptr);
    return 1;
}

INT WINAPI TakeOverQuibraDLL(HWND hostWindow, const char* loadProfile, const char* saveProfile)
{
    HideAllRecord kept;
    kept.active = sharedBlock->Active;
    kept.hiddenCount = sharedBlock->hiddenCount;
    CopyMemory(kept.windows, sharedBlock->HiddenWindowTable, sizeof(kept.windows));
    StartLibrary(hostWindow, loadProfile, saveProfile, &kept);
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
