#include "single_instance.h"

#include "host_texts.h"

namespace {

constexpr DWORD kStartWaitMs  = 5000;
constexpr DWORD kRetryMs      = 100;
constexpr UINT  kAnswerWaitMs = 2000;

// Asks a window of the host's class to show itself; true when it answered
// as Quibra does.
bool AskToShow(HWND window)
{
    // The user started this process: let the running one take the foreground.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    AllowSetForegroundWindow(processId);
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(window, ShowWindowRequest(), 0, 0, SMTO_ABORTIFHUNG, kAnswerWaitMs, &answer)
        && answer == static_cast<DWORD_PTR>(kShownReply);
}

bool AskEachHostWindow()
{
    for (HWND window = FindWindowExA(nullptr, nullptr, kHostClassName, nullptr); window != nullptr;
         window = FindWindowExA(nullptr, window, kHostClassName, nullptr)) {
        if (AskToShow(window))
            return true;
    }
    return false;
}

}  // namespace

UINT ShowWindowRequest()
{
    static const UINT message = RegisterWindowMessageA(kShowWindowMessage);
    return message;
}

bool TakeInstanceLock(HANDLE& lock)
{
    lock = CreateMutexA(nullptr, FALSE, kInstanceMutex);
    if (lock != nullptr && GetLastError() == ERROR_ALREADY_EXISTS) {
        CloseHandle(lock);
        lock = nullptr;
        return false;
    }
    return true;
}

void ShowRunningInstance()
{
    const DWORD start = GetTickCount();
    while (!AskEachHostWindow() && GetTickCount() - start < kStartWaitMs)
        Sleep(kRetryMs);
}
