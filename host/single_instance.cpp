#include "single_instance.h"

#include "host_texts.h"
#include "shared/text.h"

namespace {

constexpr DWORD kStartWaitMs  = 5000;
constexpr DWORD kRetryMs      = 100;
constexpr UINT  kAnswerWaitMs = 2000;

// Asks each window of the host's class until one answers as Quibra does.
BOOL CALLBACK AskToShow(HWND window, LPARAM shown)
{
    char className[kTextBuffer] = "";
    GetClassNameA(window, className, kTextCount);
    if (lstrcmpA(className, kHostClassName) != 0)
        return TRUE;
    // The user started this process: let the running one take the foreground.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    AllowSetForegroundWindow(processId);
    DWORD_PTR answer = 0;
    if (SendMessageTimeoutA(window, ShowWindowRequest(), 0, 0, SMTO_ABORTIFHUNG, kAnswerWaitMs, &answer)
        && answer == static_cast<DWORD_PTR>(kShownReply)) {
        *reinterpret_cast<bool*>(shown) = true;
        return FALSE;
    }
    return TRUE;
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
    do {
        bool shown = false;
        EnumWindows(AskToShow, reinterpret_cast<LPARAM>(&shown));
        if (shown)
            return;
        Sleep(kRetryMs);
    } while (GetTickCount() - start < kStartWaitMs);
}
