#include "machines.h"

#include "../base/bind_export.h"

namespace {

// processthreadsapi.h's MACHINE_ATTRIBUTES, which the headers of an older
// Windows lack.
constexpr int kUserEnabled = 1;

HMODULE Kernel32()
{
    return GetModuleHandleA("kernel32.dll");
}

}  // namespace

WORD NativeMachine()
{
    BOOL (WINAPI* isWow64Process2)(HANDLE, USHORT*, USHORT*) = nullptr;
    USHORT process = IMAGE_FILE_MACHINE_UNKNOWN;
    USHORT native = IMAGE_FILE_MACHINE_UNKNOWN;
    if (BindExport(Kernel32(), "IsWow64Process2", isWow64Process2)
        && isWow64Process2(GetCurrentProcess(), &process, &native))
        return native;
#ifdef _WIN64
    return IMAGE_FILE_MACHINE_AMD64;
#else
    BOOL (WINAPI* isWow64Process)(HANDLE, BOOL*) = nullptr;
    BOOL wow64 = FALSE;
    return BindExport(Kernel32(), "IsWow64Process", isWow64Process) && isWow64Process(GetCurrentProcess(), &wow64)
            && wow64
        ? IMAGE_FILE_MACHINE_AMD64 : IMAGE_FILE_MACHINE_I386;
#endif
}

bool RunsProgramsOf(WORD machine)
{
    HRESULT (WINAPI* machineAttributes)(USHORT, int*) = nullptr;
    int attributes = 0;
    if (BindExport(Kernel32(), "GetMachineTypeAttributes", machineAttributes))
        return SUCCEEDED(machineAttributes(machine, &attributes)) && (attributes & kUserEnabled) != 0;
    return machine == NativeMachine();
}
