// Waiting for what another process does, without timing assertions: polls
// every `pollMs` until the condition holds or a generous limit passes. A
// benchmark that times the wait polls every millisecond.
#pragma once

#include <windows.h>
#include <functional>

inline bool WaitUntil(const std::function<bool()>& condition, DWORD timeoutMs = 5000, DWORD pollMs = 10)
{
    const DWORD start = GetTickCount();
    for (;;) {
        if (condition())
            return true;
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(pollMs);
    }
}
