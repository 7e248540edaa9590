#include "elevation.h"

namespace {

bool TokenElevated(HANDLE token)
{
    TOKEN_ELEVATION elevation = {};
    DWORD size = 0;
    return GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size)
        && elevation.TokenIsElevated != 0;
}

HANDLE FindLimitedToken()
{
    HANDLE own = nullptr;
    if (!OpenProcessToken(GetCurrentProcess(), TOKEN_ALL_ACCESS, &own))
        return nullptr;
    if (!TokenElevated(own))
        return own;
    TOKEN_LINKED_TOKEN linked = {};
    DWORD size = 0;
    const BOOL found = GetTokenInformation(own, TokenLinkedToken, &linked, sizeof(linked), &size);
    CloseHandle(own);
    return found && !TokenElevated(linked.LinkedToken) ? linked.LinkedToken : nullptr;
}

}  // namespace

HANDLE LimitedToken()
{
    static const HANDLE token = FindLimitedToken();
    return token;
}

bool TestRunsElevated()
{
    return RunsElevated(GetCurrentProcess());
}

bool RunsElevated(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return false;
    const bool elevated = TokenElevated(token);
    CloseHandle(token);
    return elevated;
}

bool StartProcess(HANDLE token, char* commandLine, PROCESS_INFORMATION& process)
{
    STARTUPINFOA startup = {};
    startup.cb = sizeof(startup);
    if (token != nullptr)
        return CreateProcessAsUserA(token, nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr,
                                    &startup, &process) != FALSE;
    return CreateProcessA(nullptr, commandLine, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup,
                          &process) != FALSE;
}
