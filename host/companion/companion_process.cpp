#include "companion_process.h"

#include "companion_protocol.h"
#include "../base/beside_program.h"
#include "../base/bind_export.h"

namespace {

constexpr DWORD kSteadyRunMs = 60000;
// How long it may take to remove its hooks and end when asked, and then
// to end when it is made to.
constexpr DWORD kStopWaitMs  = 3000;

struct Companion {
    PROCESS_INFORMATION process;
    HANDLE   stopEvent;
    DWORD    startedAt;
    int      restarts;  // since the last steady run
    Coverage coverage;
};

Companion companionState = {{}, nullptr, 0, 0, Coverage::NotNeeded};

void CloseCompanionHandles()
{
    Companion& c = companionState;
    if (c.process.hProcess != nullptr) {
        CloseHandle(c.process.hThread);
        CloseHandle(c.process.hProcess);
    }
    if (c.stopEvent != nullptr)
        CloseHandle(c.stopEvent);
    c.process = {};
    c.stopEvent = nullptr;
}

// Inheritable handles of this process and of a new stop event, and the
// companion started with them; they are the only handles it inherits.
bool Launch(const char* path)
{
    Companion& c = companionState;
    SECURITY_ATTRIBUTES inherited = {sizeof(inherited), nullptr, TRUE};
    c.stopEvent = CreateEventA(&inherited, TRUE, FALSE, nullptr);
    HANDLE host = nullptr;
    DuplicateHandle(GetCurrentProcess(), GetCurrentProcess(), GetCurrentProcess(), &host,
                    SYNCHRONIZE | PROCESS_QUERY_INFORMATION, TRUE, 0);
    char line[companion::kCommandLineBuffer];
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    const bool started = c.stopEvent != nullptr && host != nullptr
        && companion::FormatCommandLine(line, path, host, c.stopEvent)
        && CreateProcessA(path, line, nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &c.process);
    if (host != nullptr)
        CloseHandle(host);
    if (!started)
        CloseCompanionHandles();
    c.startedAt = GetTickCount();
    return started;
}

void StartOrGiveUp()
{
    Companion& c = companionState;
    char path[MAX_PATH];
    if (!PathBesideProgram(companion::kFile, path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        c.coverage = Coverage::Missing;
        return;
    }
    // A start that fails counts as a run that ended at once.
    while (!Launch(path)) {
        if (c.restarts >= kCompanionRestarts) {
            c.coverage = Coverage::GaveUp;
            return;
        }
        ++c.restarts;
    }
    c.coverage = Coverage::Starting;
}

// Waits for `handle` at most `limitMs`, delivering sent messages meanwhile:
// on a 64-bit Windows the system calls this thread's hooks for the 64-bit
// programs through them. Posted messages wait for the message loop.
bool WaitDeliveringSentMessages(HANDLE handle, DWORD limitMs)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD elapsed = GetTickCount() - start;
        if (elapsed >= limitMs)
            return false;
        switch (MsgWaitForMultipleObjects(1, &handle, FALSE, limitMs - elapsed, QS_SENDMESSAGE)) {
        case WAIT_OBJECT_0:
            return true;
        case WAIT_OBJECT_0 + 1: {
            MSG message;
            PeekMessageA(&message, nullptr, 0, 0, PM_NOREMOVE | PM_QS_SENDMESSAGE);
            break;
        }
        default:
            return false;
        }
    }
}

}  // namespace

bool IsWindows64()
{
#ifdef _WIN64
    return true;
#else
    BOOL (WINAPI* isWow64Process)(HANDLE, BOOL*) = nullptr;
    BOOL wow64 = FALSE;
    return BindExport(GetModuleHandleA("kernel32.dll"), "IsWow64Process", isWow64Process)
        && isWow64Process(GetCurrentProcess(), &wow64) && wow64;
#endif
}

void StartCompanion()
{
    companionState.coverage = Coverage::NotNeeded;
    companionState.restarts = 0;
    if (IsWindows64())
        StartOrGiveUp();
}

void WatchCompanion()
{
    Companion& c = companionState;
    if (c.process.hProcess == nullptr)
        return;
    if (WaitForSingleObject(c.process.hProcess, 0) == WAIT_TIMEOUT) {
        // Idle once it has installed its hooks and waits for messages.
        if (c.coverage == Coverage::Starting && WaitForInputIdle(c.process.hProcess, 0) != WAIT_TIMEOUT)
            c.coverage = Coverage::Covered;
        return;
    }
    const bool steady = GetTickCount() - c.startedAt >= kSteadyRunMs;
    CloseCompanionHandles();
    if (steady)
        c.restarts = 0;
    if (c.restarts >= kCompanionRestarts) {
        c.coverage = Coverage::GaveUp;
        return;
    }
    ++c.restarts;
    StartOrGiveUp();
}

Coverage CompanionCoverage()
{
    return companionState.coverage;
}

void StopCompanion()
{
    Companion& c = companionState;
    if (c.process.hProcess == nullptr)
        return;
    SetEvent(c.stopEvent);
    if (!WaitDeliveringSentMessages(c.process.hProcess, kStopWaitMs)) {
        TerminateProcess(c.process.hProcess, companion::kEndedByHost);
        WaitDeliveringSentMessages(c.process.hProcess, kStopWaitMs);
    }
    CloseCompanionHandles();
}
