// The desktops module's entry point: nothing to set up or to take down. The
// loader holds its lock here, so COM, which may load DLLs and wait on other
// threads, is used only in the exports.
#include <windows.h>

#include "../shared/whole_program.h"

CALLED_FROM_OUTSIDE BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    if (reason == DLL_PROCESS_ATTACH)
        DisableThreadLibraryCalls(module);
    return TRUE;
}
