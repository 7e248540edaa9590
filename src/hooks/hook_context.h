// Whether a hook call is for this process. On 64-bit Windows the system
// calls a hook of the other bitness on the thread that installed it (the
// host's or the companion's) for the windows and input of the programs it
// cannot be loaded into; such a call is only passed on, never acted on.
// Asked only once a call is known to be one the hook would act on.
#pragma once

#include <windows.h>

bool IsWindowOfThisProcess(HWND window);

// Keystrokes and system commands go to the thread of the foreground window.
bool IsInputOfThisProcess();

// The host's own window (class "Quibra"), which is never placed
// automatically nor sent to a desktop.
bool IsOfHostClass(HWND window);
