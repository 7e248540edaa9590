// Start-up and shut-down by the host, and the four state accessors.
#include "quibra_exports.h"

#include "shared_block.h"
#include "../placements/placement_list.h"
#include "../placements/settings_store.h"

INT WINAPI InitQuibraDLL(HWND hostWindow, const char* loadProfile, const char* saveProfile)
{
    ZeroMemory(sharedBlock, kSharedBlockSize);
    ClearEntries();
    sharedBlock->hostWindow = HandleWord(hostWindow);
    lstrcpynA(sharedBlock->loadProfile, loadProfile != nullptr ? loadProfile : "", kTextCount);
    lstrcpynA(sharedBlock->saveProfile, saveProfile != nullptr ? saveProfile : "", kTextCount);
    LoadSettings();
    SaveSettings();
    return 1;
}

INT WINAPI CloseQuibraDLL()
{
    SaveSettings();
    return 1;
}

INT WINAPI GetActive() { return sharedBlock->Active; }
INT WINAPI GetFilter() { return sharedBlock->Filter; }
INT WINAPI GetMinimi() { return sharedBlock->Minimize; }
INT WINAPI GetWorkin() { return sharedBlock->Working; }
