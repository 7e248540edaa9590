// Waiting for what another process does, without timing assertions: polls
// until the condition holds or a generous limit passes.
#pragma once

#include <windows.h>
#include <functional>

inline bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition())
            return true;
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(10);
    }
}
