#include "beside_library.h"

#include "module_function.h"
#include "shared_block.h"

namespace {

// Both looked up at run time: the library imports no more than it must.
using ModuleNameFunction = DWORD(WINAPI*)(HMODULE, LPWSTR, DWORD);
using LoadFunction = HMODULE(WINAPI*)(LPCWSTR, HANDLE, DWORD);

}  // namespace

HMODULE LoadBesideLibrary(const wchar_t* file)
{
    const auto moduleName = LoadedFunction<ModuleNameFunction>(kKernel32Library, "GetModuleFileNameW");
    const auto load = LoadedFunction<LoadFunction>(kKernel32Library, "LoadLibraryExW");
    wchar_t path[MAX_PATH];
    const DWORD length = moduleName != nullptr ? moduleName(moduleHandle, path, MAX_PATH) : 0;
    if (load == nullptr || length == 0 || length >= MAX_PATH)
        return nullptr;
    DWORD folder = length;
    while (folder > 0 && path[folder - 1] != L'\\')
        --folder;
    const DWORD fileLength = static_cast<DWORD>(lstrlenW(file)) + 1;
    if (folder + fileLength > MAX_PATH)
        return nullptr;
    CopyMemory(path + folder, file, fileLength * sizeof(wchar_t));
    // The module's own imports are found beside it, then in the system's folders.
    return load(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

FARPROC KeptModuleFunction(HMODULE volatile& module, const wchar_t* file, int ordinal)
{
    if (module == nullptr) {
        const HMODULE loaded = LoadBesideLibrary(file);
        if (loaded == nullptr)
            return nullptr;
        // Two threads that load at once hold two references: one is given back.
        if (InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&module), loaded, nullptr)
            != nullptr)
            FreeLibrary(loaded);
    }
    return GetProcAddress(module, MAKEINTRESOURCEA(ordinal));
}
