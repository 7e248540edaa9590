// Hook procedures called directly, as the platform calls them, through a
// pointer the compiler cannot see through: neither the call nor the loop
// around it can be optimised away.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

struct HookCall {
    int    code;
    WPARAM wParam;
    LPARAM lParam;
};

// Adds two rows for `subject`, a hook procedure of the library linked into
// this program: called with each of `calls` in turn, next to `reference`, a
// procedure that only passes them on; and its own work, with CallNextHookEx
// answered at once, next to an empty procedure.
void CompareDirectCalls(const std::string& subject, HOOKPROC procedure, HOOKPROC reference,
                        const std::vector<HookCall>& calls, const std::string& unit);
