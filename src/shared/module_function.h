// A function of a system DLL, looked up by name at run time where the
// library does not import it, as the type it is called through; null when
// the DLL lacks it.
#pragma once

#include <windows.h>

// The system DLLs that the library imports from, by the names it looks
// their further functions up under: each stored once.
inline constexpr char kKernel32Library[] = "kernel32.dll";
inline constexpr char kUser32Library[]   = "user32.dll";
inline constexpr char kAdvapi32Library[] = "advapi32.dll";

template <typename Function>
Function FunctionAt(FARPROC address)
{
    // Through void*: one function pointer type does not convert to another.
    return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

template <typename Function>
Function ModuleFunction(HMODULE module, const char* name)
{
    return FunctionAt<Function>(GetProcAddress(module, name));
}

// The address of `name` in a DLL that the process has loaded already (one
// of the library's own imports, above); null when either is missing.
FARPROC LoadedAddress(const char* module, const char* name);

template <typename Function>
Function LoadedFunction(const char* module, const char* name)
{
    return FunctionAt<Function>(LoadedAddress(module, name));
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
