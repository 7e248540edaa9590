#include "companion_run.h"

#include <stdio.h>

#include "host/companion/companion_protocol.h"
#include "support/helper_process.h"

namespace {

constexpr int   kStartAttempts = 3;
constexpr DWORD kStartRetryMs  = 200;

std::string ProgramPath()
{
    return ProgramDirectory() + companion::kFile;
}

HANDLE Inheritable(HANDLE handle)
{
    HANDLE copy = nullptr;
    DuplicateHandle(GetCurrentProcess(), handle, GetCurrentProcess(), &copy, 0, TRUE, DUPLICATE_SAME_ACCESS);
    return copy;
}

struct WindowCount {
    DWORD processId;
    int visible;
};

BOOL CALLBACK CountVisible(HWND window, LPARAM context)
{
    WindowCount& count = *reinterpret_cast<WindowCount*>(context);
    DWORD owner = 0;
    GetWindowThreadProcessId(window, &owner);
    if (owner == count.processId && IsWindowVisible(window))
        ++count.visible;
    return TRUE;
}

}  // namespace

CompanionRun::CompanionRun() : CompanionRun(GetCurrentProcess()) {}

CompanionRun::CompanionRun(HANDLE host)
{
    SECURITY_ATTRIBUTES inherited = {sizeof(inherited), nullptr, TRUE};
    stop_ = CreateEventA(&inherited, TRUE, FALSE, nullptr);
    HANDLE hostCopy = Inheritable(host);
    char line[companion::kCommandLineBuffer];
    if (companion::FormatCommandLine(line, ProgramPath().c_str(), hostCopy, stop_))
        Start(line);
    CloseHandle(hostCopy);
}

CompanionRun::CompanionRun(const std::string& arguments)
{
    Start("\"" + ProgramPath() + "\" " + arguments);
}

void CompanionRun::Start(const std::string& commandLine)
{
    // Wine now and then fails to start a 64-bit program from a 32-bit one
    // while other programs start and end (seen in a full run); a few tries.
    DWORD error = 0;
    for (int attempt = 0; attempt < kStartAttempts; ++attempt) {
        std::string line = commandLine;
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        if (CreateProcessA(nullptr, &line[0], nullptr, nullptr, TRUE, 0, nullptr, nullptr, &startup, &process_))
            return;
        error = GetLastError();
        process_ = {};
        Sleep(kStartRetryMs);
    }
    fprintf(stderr, "Quibra64.exe did not start (error %lu): %s\n", error, commandLine.c_str());
}

CompanionRun::~CompanionRun()
{
    if (Started()) {
        AskToStop();
        if (!EndsWithin(5000))
            TerminateProcess(process_.hProcess, 1);
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    if (stop_ != nullptr)
        CloseHandle(stop_);
}

void CompanionRun::AskToStop() const
{
    if (stop_ != nullptr)
        SetEvent(stop_);
}

bool CompanionRun::EndsWithin(DWORD limitMs, DWORD* exitCode) const
{
    if (!Started() || WaitForSingleObject(process_.hProcess, limitMs) != WAIT_OBJECT_0)
        return false;
    if (exitCode != nullptr)
        GetExitCodeProcess(process_.hProcess, exitCode);
    return true;
}

int VisibleWindowsOf(DWORD processId)
{
    WindowCount count = {processId, 0};
    EnumWindows(CountVisible, reinterpret_cast<LPARAM>(&count));
    return count.visible;
}
