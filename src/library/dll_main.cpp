// The library's entry point: map the shared block on process attach, unmap it
// (and the placements' tests, where they were mapped) on detach. Thread
// attach and detach change nothing. The loader calls it directly: no C
// runtime starts before it or ends after it.
#include "../commands/command_frame.h"
#include "../placements/placement_tests.h"
#include "../shared/shared_block.h"
#include "../shared/whole_program.h"

CALLED_FROM_OUTSIDE BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        DisableThreadLibraryCalls(module);
        return AttachSharedBlock(module);
    case DLL_PROCESS_DETACH:
        ReleaseCommandOfThisProcess();
        UnmapPlacementTests();
        DetachSharedBlock();
        return TRUE;
    }
    return TRUE;
}
