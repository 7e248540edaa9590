// ManagePos: the placement manager, run from its module as a command.
#include "../commands/quibra_exports.h"

#include "manager_module.h"
#include "../commands/command_frame.h"
#include "../hooks/remembered_places.h"
#include "../placements/placement_tests.h"
#include "../shared/beside_library.h"
#include "../shared/fixed_texts.h"
#include "../shared/module_function.h"

namespace {

// The manager over `*owner` from its module, which is loaded for it and
// given back once it closes. 0, after a beep, where the module or its
// function is missing: nothing opens and nothing is saved.
INT_PTR RunManagerOfModule(void* owner)
{
    // The tests' texts that the manager writes outlive the module's view of
    // them, in this one, for the save after it (where no host keeps them).
    MapPlacementTests();
    const HMODULE module = LoadBesideLibrary(kManagerFile);
    const auto run = module != nullptr
        ? ModuleFunction<RunManagerFunction>(module, MAKEINTRESOURCEA(kRunManagerOrdinal))
        : nullptr;
    if (run != nullptr)
        run(*static_cast<HWND*>(owner), ApplyAndRemember);
    else
        MessageBeep(MB_OK);
    if (module != nullptr)
        FreeLibrary(module);
    return run != nullptr ? 1 : 0;
}

}  // namespace

void WINAPI ManagePos()
{
    HWND owner = GetForegroundWindow();
    RunCommand(RunManagerOfModule, &owner, SaveAfter::OnNonZeroResult, 0);
}
