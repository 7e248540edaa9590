#include "library_binding.h"

namespace {

template <typename Function>
bool Bind(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

}  // namespace

BOOL LoadQuibraLibrary(QuibraLibrary& library)
{
    library = {};
    library.module = LoadLibraryA("QUIBRA.DLL");
    if (library.module == nullptr)
        return FALSE;
    const HMODULE m = library.module;
    if (Bind(m, "InitQuibraDLL", library.InitQuibraDLL) && Bind(m, "CloseQuibraDLL", library.CloseQuibraDLL)
        && Bind(m, "GetActive", library.GetActive) && Bind(m, "GetFilter", library.GetFilter)
        && Bind(m, "GetMinimi", library.GetMinimi) && Bind(m, "GetWorkin", library.GetWorkin))
        return TRUE;
    FreeQuibraLibrary(library);
    return FALSE;
}

void FreeQuibraLibrary(QuibraLibrary& library)
{
    if (library.module != nullptr)
        FreeLibrary(library.module);
    library = {};
}
