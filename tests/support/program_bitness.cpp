#include "program_bitness.h"

#include <windows.h>

bool Runs32BitPrograms()
{
    char value[8] = "";
    const DWORD length = GetEnvironmentVariableA("QUIBRA_RUNS_32BIT", value, sizeof(value));
    return !(length == 1 && value[0] == '0');
}
