#include "desktops_module.h"

#include "fixed_texts.h"
#include "module_function.h"
#include "shared_block.h"

namespace {

using ModuleNameFunction = DWORD(WINAPI*)(HMODULE, LPWSTR, DWORD);
using LoadFunction = HMODULE(WINAPI*)(LPCWSTR, HANDLE, DWORD);

HMODULE volatile desktopsModule = nullptr;

// The module beside the library, by its full path in Unicode: a folder
// whose name the code page cannot spell is found too.
HMODULE LoadDesktopsModule()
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
    constexpr DWORD fileLength = sizeof(kDesktopsFile) / sizeof(wchar_t);
    if (folder + fileLength > MAX_PATH)
        return nullptr;
    CopyMemory(path + folder, kDesktopsFile, sizeof(kDesktopsFile));
    return load(path, nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
}

}  // namespace

FARPROC DesktopsFunction(int ordinal)
{
    if (desktopsModule == nullptr) {
        const HMODULE loaded = LoadDesktopsModule();
        if (loaded == nullptr)
            return nullptr;
        // Two threads that load at once hold two references: one is given back.
        if (InterlockedCompareExchangePointer(reinterpret_cast<void* volatile*>(&desktopsModule), loaded, nullptr)
            != nullptr)
            FreeLibrary(loaded);
    }
    return GetProcAddress(desktopsModule, MAKEINTRESOURCEA(ordinal));
}
