#include "hook_context.h"

#include "../shared/fixed_texts.h"
#include "../shared/system_records.h"
#include "../shared/text.h"

bool IsWindowOfThisProcess(HWND window)
{
    return ProcessOfWindow(window) == GetCurrentProcessId();
}

bool IsInputOfThisProcess()
{
    return IsWindowOfThisProcess(GetForegroundWindow());
}

bool IsOfHostClass(HWND window)
{
    return ClassIs(window, kHostClassName);
}
