#include "library_binding.h"

#include "../base/beside_program.h"
#include "../base/bind_export.h"
#include "shared/fixed_texts.h"

BOOL LoadQuibraLibrary(QuibraLibrary& library)
{
    library = {};
    char path[MAX_PATH];
    if (PathBesideProgram(kLibraryFile, path))
        library.module = LoadLibraryA(path);
    if (library.module == nullptr)
        return FALSE;
    const HMODULE m = library.module;
    if (BindExport(m, "InitQuibraDLL", library.InitQuibraDLL)
        && BindExport(m, "CloseQuibraDLL", library.CloseQuibraDLL)
        && BindExport(m, "GetActive", library.GetActive) && BindExport(m, "GetMinimi", library.GetMinimi)
        && BindExport(m, "GetWorkin", library.GetWorkin)) {
        BindExport(m, "TakeOverQuibraDLL", library.TakeOverQuibraDLL);
        return TRUE;
    }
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
    BindExport(library.module, name, command);
    return command;
}
