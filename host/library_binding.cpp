#include "library_binding.h"

namespace {

constexpr char kLibraryName[] = "QUIBRA.DLL";

template <typename Function>
bool Bind(HMODULE module, const char* name, Function& function)
{
    function = reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
    return function != nullptr;
}

// The library beside the program, whatever the current directory is.
HMODULE LoadBesideProgram()
{
    char path[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return nullptr;
    char* name = path + length;
    while (name > path && name[-1] != '\\' && name[-1] != '/')
        --name;
    const size_t room = static_cast<size_t>(MAX_PATH - (name - path));
    if (sizeof(kLibraryName) > room)
        return nullptr;
    lstrcpynA(name, kLibraryName, static_cast<int>(room));
    return LoadLibraryA(path);
}

}  // namespace

BOOL LoadQuibraLibrary(QuibraLibrary& library)
{
    library = {};
    library.module = LoadBesideProgram();
    if (library.module == nullptr)
        return FALSE;
    const HMODULE m = library.module;
    if (Bind(m, "InitQuibraDLL", library.InitQuibraDLL) && Bind(m, "CloseQuibraDLL", library.CloseQuibraDLL)
        && Bind(m, "GetActive", library.GetActive) && Bind(m, "GetMinimi", library.GetMinimi)
        && Bind(m, "GetWorkin", library.GetWorkin))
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

CommandExport BindCommand(const QuibraLibrary& library, const char* name)
{
    CommandExport command = nullptr;
    Bind(library.module, name, command);
    return command;
}
