#include "single_instance.h"

#include "../base/host_texts.h"

namespace {

constexpr DWORD kStartWaitMs  = 5000;
constexpr DWORD kRetryMs      = 100;
constexpr UINT  kAnswerWaitMs = 2000;
// The running Quibra stops its companion and closes the library as it
// leaves: each of them has a few seconds for it.
constexpr DWORD kLeaveWaitMs  = 20000;
// A Quibra that is starting or ending holds the session a few seconds at most.
constexpr DWORD kSettleWaitMs = 10000;

// The window's answer to `message`; 0 when none comes in time, and then
// `answered` false.
LRESULT Ask(HWND window, UINT message, bool* answered = nullptr)
{
    DWORD_PTR answer = 0;
    const bool inTime = SendMessageTimeoutA(window, message, 0, 0, SMTO_ABORTIFHUNG, kAnswerWaitMs, &answer) != 0;
    if (answered != nullptr)
        *answered = inTime;
    return inTime ? static_cast<LRESULT>(answer) : 0;
}

// Each of these asks one window of the host's class, and gives its answer
// when it is one that Quibra gives, else 0.

// To show itself.
LRESULT AskToShow(HWND window)
{
    // The user started this process: let the running one take the foreground.
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    AllowSetForegroundWindow(processId);
    const LRESULT answer = Ask(window, ShowWindowRequest());
    return answer == kShownReply ? answer : 0;
}

// Whether its library has started.
LRESULT AskLibraryStarted(HWND window)
{
    const LRESULT answer = Ask(window, LibraryStartedRequest());
    return answer == kLibraryStartedReply ? answer : 0;
}

// To leave, handing over; once its process has ended if it leaves. The
// process of a window that does not answer in time, or that says it leaves
// and does not end, is kept in `hung` (in place of one kept before), so
// that the user may have it ended.
LRESULT AskToLeave(HWND window, HANDLE& hung)
{
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_TERMINATE, FALSE, processId);
    bool answered = false;
    const LRESULT answer = Ask(window, HandOverRequest(), &answered);
    if (process != nullptr) {
        // Its end frees the lock.
        const bool ended = answer == kLeavingReply && WaitForSingleObject(process, kLeaveWaitMs) == WAIT_OBJECT_0;
        if ((!answered || answer == kLeavingReply) && !ended && processId != GetCurrentProcessId()) {
            if (hung != nullptr)
                CloseHandle(hung);
            hung = process;
        } else {
            CloseHandle(process);
        }
    }
    return answer == kLeavingReply || answer == kBusyReply ? answer : 0;
}

// The answer of the first window of the host's class that answers `ask` as
// Quibra does; 0 when none does.
template <typename Ask>
LRESULT FirstAnswer(Ask ask)
{
    for (HWND window = FindWindowExA(nullptr, nullptr, kHostClassName, nullptr); window != nullptr;
         window = FindWindowExA(nullptr, window, kHostClassName, nullptr)) {
        const LRESULT answer = ask(window);
        if (answer != 0)
            return answer;
    }
    return 0;
}

bool TakeLockWithin(HANDLE& lock, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    while (!TakeInstanceLock(lock)) {
        if (GetTickCount() - start >= limitMs)
            return false;
        Sleep(kRetryMs);
    }
    return true;
}

}  // namespace

UINT ShowWindowRequest()
{
    static const UINT message = RegisterWindowMessageA(kShowWindowMessage);
    return message;
}

UINT HandOverRequest()
{
    static const UINT message = RegisterWindowMessageA(kHandOverMessage);
    return message;
}

bool TakeInstanceLock(HANDLE& lock)
{
    lock = CreateMutexA(nullptr, FALSE, kInstanceMutex);
    // An elevated Quibra's mutex is not open to this one: it runs too.
    if (lock == nullptr && GetLastError() == ERROR_ACCESS_DENIED)
        return false;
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
    while (FirstAnswer(AskToShow) == 0 && GetTickCount() - start < kStartWaitMs)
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
        if (FirstAnswer(AskLibraryStarted) != 0)
            return Instance::Running;
        if (GetTickCount() - start >= kSettleWaitMs)
            return Instance::Unsettled;
        Sleep(kRetryMs);
    }
}

HandOver TakeOverRunningInstance(HANDLE& lock, HANDLE& hung)
{
    hung = nullptr;
    const DWORD start = GetTickCount();
    HandOver outcome = HandOver::NoAnswer;
    for (;;) {
        const LRESULT answer = FirstAnswer([&hung](HWND window) { return AskToLeave(window, hung); });
        if (answer == kLeavingReply && hung == nullptr) {
            outcome = TakeLockWithin(lock, kStartWaitMs) ? HandOver::Taken : HandOver::NoAnswer;
            break;
        }
        if (answer != kLeavingReply && TakeInstanceLock(lock)) {
            outcome = HandOver::Alone;
            break;
        }
        if (answer == kLeavingReply || GetTickCount() - start >= kStartWaitMs) {
            outcome = answer == kBusyReply ? HandOver::Busy : HandOver::NoAnswer;
            break;
        }
        Sleep(kRetryMs);
    }
    if (outcome == HandOver::NoAnswer && hung != nullptr)
        return HandOver::Hung;
    if (hung != nullptr)
        CloseHandle(hung);
    hung = nullptr;
    return outcome;
}

bool EndHungInstance(HANDLE hung, HANDLE& lock)
{
    // One that has ended meanwhile is not ended again.
    if (WaitForSingleObject(hung, 0) == WAIT_TIMEOUT)
        TerminateProcess(hung, kEndedExitCode);
    const bool ended = WaitForSingleObject(hung, kLeaveWaitMs) == WAIT_OBJECT_0;
    CloseHandle(hung);
    return ended && TakeLockWithin(lock, kStartWaitMs);
}
