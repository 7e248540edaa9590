#include "elevation.h"

namespace {

Elevation ElevationOf(HANDLE process)
{
    HANDLE token = nullptr;
    if (!OpenProcessToken(process, TOKEN_QUERY, &token))
        return Elevation::Unknown;
    TOKEN_ELEVATION elevation = {};
    DWORD size = 0;
    const BOOL read = GetTokenInformation(token, TokenElevation, &elevation, sizeof(elevation), &size);
    CloseHandle(token);
    if (!read)
        return Elevation::Unknown;
    return elevation.TokenIsElevated != 0 ? Elevation::Full : Elevation::Limited;
}

}  // namespace

bool ProcessRunsElevated(DWORD processId)
{
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr)
        return true;
    const Elevation elevation = ElevationOf(process);
    CloseHandle(process);
    return elevation != Elevation::Limited;
}

Elevation QuibraElevation()
{
    static const Elevation elevation = ElevationOf(GetCurrentProcess());
    return elevation;
}
