// A function of a loaded module bound by name, so that a program still
// starts where the module lacks it.
#pragma once

#include <windows.h>

#include "shared/module_function.h"

// False, with `function` null, when the module has no export of that name.
template <typename Function>
bool BindExport(HMODULE module, const char* name, Function& function)
{
    function = module != nullptr ? ModuleFunction<Function>(module, name) : nullptr;
    return function != nullptr;
}
