// A function of a system DLL, looked up by name at run time where the
// library does not import it, as the type it is called through; null when
// the DLL lacks it.
#pragma once

#include <windows.h>

template <typename Function>
Function ModuleFunction(HMODULE module, const char* name)
{
    // Through void*: one function pointer type does not convert to another.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// The same for a DLL that the process has loaded already (the library's own
// imports: kernel32, user32, advapi32).
template <typename Function>
Function LoadedFunction(const char* module, const char* name)
{
    const HMODULE loaded = GetModuleHandleA(module);
    return loaded != nullptr ? ModuleFunction<Function>(loaded, name) : nullptr;
}

// A DLL of the system folder, loaded by its file name: never a DLL of that
// name found beside the program, which may have been planted there, since
// the library runs inside every program. Null where the system lacks it, or
// does not know LOAD_LIBRARY_SEARCH_SYSTEM32 (Windows 7 without update
// KB2533623, and older); free it with FreeLibrary.
inline HMODULE LoadSystemLibrary(const char* file)
{
    return LoadLibraryExA(file, nullptr, LOAD_LIBRARY_SEARCH_SYSTEM32);
}
