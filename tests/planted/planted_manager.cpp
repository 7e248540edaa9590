// A QUIBRAPM.DLL as one might be planted beside a program: loaded, it sets
// the event that the test made, and does nothing else.
#include <windows.h>

#include "planted_manager.h"

BOOL WINAPI DllMain(HINSTANCE, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH) {
        if (HANDLE loaded = OpenEventA(EVENT_MODIFY_STATE, FALSE, kPlantedManagerLoaded)) {
            SetEvent(loaded);
            CloseHandle(loaded);
        }
    }
    return TRUE;
}
