/*
 * Looks up the desktops module's functions, keeping its handle for later calls.
 */
#include "desktops_module.h"

#include "beside_library.h"
#include "fixed_texts.h"

namespace {

HMODULE volatile desktopsModule = nullptr;

}  // namespace

FARPROC DesktopsFunction(int ordinal)
{
    return KeptModuleFunction(desktopsModule, kDesktopsFile, ordinal);
}
