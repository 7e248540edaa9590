// The entry point of the placement manager's module: its copy of the
// library's code maps the shared block on process attach, with the module's
// own handle, from which its templates load, and unmaps it (and the
// placements' tests, where they were mapped) on detach. The Working guard
// stays the library's, which runs the manager as a command and frees the
// module before the command ends.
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
        UnmapPlacementTests();
        DetachSharedBlock();
        return TRUE;
    }
    return TRUE;
}
