#include "hook_context.h"

#include "../shared/system_records.h"

bool IsWindowOfThisProcess(HWND window)
{
    return ProcessOfWindow(window) == GetCurrentProcessId();
}

bool IsInputOfThisProcess()
{
    return IsWindowOfThisProcess(GetForegroundWindow());
}
