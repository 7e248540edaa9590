#include "companion_process.h"

#include <stdio.h>

#include "companion_protocol.h"
#include "machines.h"
#include "../base/beside_program.h"
#include "../base/host_texts.h"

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

// The machine whose programs each companion serves, and its file, by
// CompanionKind.
struct CompanionRow {
    WORD        machine;
    const char* file;
};
constexpr CompanionRow kCompanionRows[kCompanionKinds] = {
    {IMAGE_FILE_MACHINE_AMD64, companion::kFile},
    {IMAGE_FILE_MACHINE_ARM64, companion::kFileArm64},
};

Companion companions[kCompanionKinds] = {};

void CloseCompanionHandles(Companion& c)
{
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
bool Launch(Companion& c, const char* path)
{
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
        CloseCompanionHandles(c);
    c.startedAt = GetTickCount();
    return started;
}

void StartOrGiveUp(Companion& c, const CompanionRow& row)
{
    char path[MAX_PATH];
    if (!PathBesideProgram(row.file, path) || GetFileAttributesA(path) == INVALID_FILE_ATTRIBUTES) {
        c.coverage = Coverage::Missing;
        return;
    }
    // A start that fails counts as a run that ended at once.
    while (!Launch(c, path)) {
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

// How much each state needs telling, by Coverage: the line tells the most.
constexpr int kCoverageUrgency[] = {-1, 1, 0, 2, 3};

// The programs a companion serves, as the user knows them: on an ARM64
// Windows x64 programs are named apart from the 64-bit ARM64 ones.
const char* ProgramsOf(CompanionKind kind, WORD native)
{
    if (kind == Arm64Companion)
        return kArm64ProgramsName;
    return native == IMAGE_FILE_MACHINE_ARM64 ? kX64ProgramsName : k64BitProgramsName;
}

void Append(char (&text)[kCoverageLineBuffer], const char* part)
{
    if (text[0] != '\0')
        lstrcatA(text, kCoverageNamesJoin);
    lstrcatA(text, part);
}

}  // namespace

bool IsWindows64()
{
    return NativeMachine() != IMAGE_FILE_MACHINE_I386;
}

void StartCompanion()
{
    const bool windows64 = IsWindows64();
    for (int kind = 0; kind < kCompanionKinds; ++kind) {
        Companion& c = companions[kind];
        c.coverage = Coverage::NotNeeded;
        c.restarts = 0;
        if (windows64 && RunsProgramsOf(kCompanionRows[kind].machine))
            StartOrGiveUp(c, kCompanionRows[kind]);
    }
}

void WatchCompanion()
{
    for (int kind = 0; kind < kCompanionKinds; ++kind) {
        Companion& c = companions[kind];
        if (c.process.hProcess == nullptr)
            continue;
        if (WaitForSingleObject(c.process.hProcess, 0) == WAIT_TIMEOUT) {
            // Idle once it has installed its hooks and waits for messages.
            if (c.coverage == Coverage::Starting && WaitForInputIdle(c.process.hProcess, 0) != WAIT_TIMEOUT)
                c.coverage = Coverage::Covered;
            continue;
        }
        const bool steady = GetTickCount() - c.startedAt >= kSteadyRunMs;
        CloseCompanionHandles(c);
        if (steady)
            c.restarts = 0;
        if (c.restarts >= kCompanionRestarts) {
            c.coverage = Coverage::GaveUp;
            continue;
        }
        ++c.restarts;
        StartOrGiveUp(c, kCompanionRows[kind]);
    }
}

Coverage CompanionCoverage(CompanionKind kind)
{
    return companions[kind].coverage;
}

void StopCompanion()
{
    for (Companion& c : companions) {
        if (c.process.hProcess != nullptr)
            SetEvent(c.stopEvent);
    }
    for (Companion& c : companions) {
        if (c.process.hProcess == nullptr)
            continue;
        if (!WaitDeliveringSentMessages(c.process.hProcess, kStopWaitMs)) {
            TerminateProcess(c.process.hProcess, companion::kEndedByHost);
            WaitDeliveringSentMessages(c.process.hProcess, kStopWaitMs);
        }
        CloseCompanionHandles(c);
    }
}

void FormatCoverageLine(char (&line)[kCoverageLineBuffer])
{
    Coverage told = Coverage::NotNeeded;
    for (const Companion& c : companions) {
        if (kCoverageUrgency[static_cast<int>(c.coverage)] > kCoverageUrgency[static_cast<int>(told)])
            told = c.coverage;
    }
    line[0] = '\0';
    if (told == Coverage::NotNeeded)
        return;
    const WORD native = NativeMachine();
    char programs[kCoverageLineBuffer] = "";
    char files[kCoverageLineBuffer] = "";
    for (int kind = 0; kind < kCompanionKinds; ++kind) {
        if (companions[kind].coverage != told)
            continue;
        Append(programs, ProgramsOf(static_cast<CompanionKind>(kind), native));
        Append(files, kCompanionRows[kind].file);
    }
    snprintf(line, sizeof(line), kCoverageTexts[static_cast<int>(told)], programs, files);
}
