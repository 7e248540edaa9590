#include "module_function.h"

FARPROC LoadedAddress(const char* module, const char* name)
{
    // GetProcAddress of no module would search the program's own exports.
    const HMODULE loaded = GetModuleHandleA(module);
    return loaded != nullptr ? GetProcAddress(loaded, name) : nullptr;
}
