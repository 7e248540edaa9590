#include "measured_dlls.h"

#include "reference_hooks.h"
#include "support/helper_process.h"
#include "support/library.h"
#include "support/registry_fixture.h"

namespace {

template <typename Function>
void Bind(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

}  // namespace

void StartLibrary()
{
    DeleteProfile(kBenchProfile);
    Library().InitQuibraDLL(HostWindow(), kBenchProfile, kBenchProfile);
}

void CloseLibrary()
{
    Library().CloseQuibraDLL();
    DeleteProfile(kBenchProfile);
}

const ReferenceHookDll& ReferenceHooks()
{
    static ReferenceHookDll dll = {};
    if (dll.install == nullptr) {
        HMODULE module = LoadLibraryA((ProgramDirectory() + kReferenceHooksFile).c_str());
        Bind(module, kInstallReferenceHooks, dll.install);
        Bind(module, kRemoveReferenceHooks, dll.remove);
        Bind(module, kReferenceKeyboardProcName, dll.keyboardProc);
        Bind(module, kReferenceCallWndProcName, dll.callWndProc);
    }
    return dll;
}
