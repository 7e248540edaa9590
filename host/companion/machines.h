// The machines (IMAGE_FILE_MACHINE_*) of this Windows, as Windows reports
// them. A 32-bit program runs under WOW64 on an x64 and on an ARM64
// Windows alike; IsWow64Process2 tells the two apart by the native machine.
// An ARM64 Windows 11 runs x64 programs too, emulated, which an ARM64
// Windows 10 cannot: GetMachineTypeAttributes says which machines' programs
// run.
#pragma once

#include <windows.h>

// IsWow64Process2's native machine; where Windows lacks it (before
// Windows 10), AMD64 when this process runs under WOW64 or is 64-bit
// itself, and I386 otherwise.
WORD NativeMachine();

// Whether this Windows runs programs of `machine`: GetMachineTypeAttributes
// says so where Windows has it (Windows 11); elsewhere those of the native
// machine alone do.
bool RunsProgramsOf(WORD machine);
