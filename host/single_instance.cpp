#include "single_instance.h"

#include "host_texts.h"

namespace {

constexpr DWORD kStartWaitMs  = 5000;
constexpr DWORD kRetryMs      = 100;
constexpr UINT  kAnswerWaitMs = 2000;
// A Quibra that is starting or ending holds the session a few seconds at most.
constexpr DWORD kSettleWaitMs = 10000;

bool Answers(HWND window, UINT message, LRESULT reply)
{
    DWORD_PTR answer = 0;
    return SendMessageTimeoutA(window, message, 0, 0, SMTO_ABORTIFHUNG, kAnswerWaitMs, &answer)
        && answer == static_cast<DWORD_PTR>(reply);
}

// Asks a window of the host's class to show itself; true when it answered
// as Quibra does.
bool AskToShow(HWND window)
{
    // The user started this process: let the running one take the foreground.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    AllowSetForegroundWindow(processId);
    return Answers(window, ShowWindowRequest(), kShownReply);
}

bool AskLibraryStarted(HWND window)
{
    return Answers(window, LibraryStartedRequest(), kLibraryStartedReply);
}

bool AskEachHostWindow(bool (*ask)(HWND window))
{
    for (HWND window = FindWindowExA(nullptr, nullptr, kHostClassName, nullptr); window != nullptr;
         window = FindWindowExA(nullptr, window, kHostClassName, nullptr)) {
        if (ask(window))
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
    while (!AskEachHostWindow(AskToShow) && GetTickCount() - start < kStartWaitMs)
        Sleep(kRetryMs);
}

UINT LibraryStartedRequest()
{
    static const UINT message = RegisterWindowMessageA(kLibraryStartedMessage);
    return message;
}

Instance AwaitSettledInstance(HANDLE& lock)
{
    const DWORD start = GetTickCount();
    for (;;) {
        // Without the lock (the session cannot tell) only a Quibra's answer settles it.
        if (TakeInstanceLock(lock) && lock != nullptr)
            return Instance::Alone;
        if (AskEachHostWindow(AskLibraryStarted))
            return Instance::Running;
        if (GetTickCount() - start >= kSettleWaitMs)
            return Instance::Unsettled;
        Sleep(kRetryMs);
    }
}
