#include "elevated_notice.h"

#include <set>
#include <string>
#include <vector>

#include "elevation.h"
#include "../base/bind_export.h"

namespace {

constexpr int kTitleBuffer = 256;

HWINEVENTHOOK foregroundHook = nullptr;
TellElevatedProgram tellUser = nullptr;
// The programs told about in this run, by file (or window class).
std::set<std::string> toldPrograms;

// The program file of a process, by a handle opened only to query it;
// empty when it cannot be told.
std::string ProgramFile(DWORD processId)
{
    BOOL (WINAPI* queryImageName)(HANDLE, DWORD, char*, DWORD*) = nullptr;
    if (!BindExport(GetModuleHandleA("kernel32.dll"), "QueryFullProcessImageNameA", queryImageName))
        return "";
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId);
    if (process == nullptr)
        return "";
    char path[MAX_PATH] = "";
    DWORD size = MAX_PATH;
    if (!queryImageName(process, 0, path, &size))
        path[0] = '\0';
    CloseHandle(process);
    return path;
}

// What the program calls itself ("Registry Editor"), or else its file's name.
std::string ProgramName(const std::string& file)
{
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(file.c_str(), &handle);
    std::vector<BYTE> data(size);
    WORD* translation = nullptr;
    UINT length = 0;
    if (size > 0 && GetFileVersionInfoA(file.c_str(), handle, size, data.data())
        && VerQueryValueA(data.data(), "\\VarFileInfo\\Translation", reinterpret_cast<void**>(&translation),
                          &length)
        && length >= 2 * sizeof(WORD)) {
        char query[64];
        wsprintfA(query, "\\StringFileInfo\\%04x%04x\\FileDescription", translation[0], translation[1]);
        char* description = nullptr;
        if (VerQueryValueA(data.data(), query, reinterpret_cast<void**>(&description), &length) && length > 1
            && description[0] != '\0')
            return description;
    }
    const size_t slash = file.find_last_of("\\/");
    return slash == std::string::npos ? file : file.substr(slash + 1);
}

std::string Lowered(std::string text)
{
    CharLowerBuffA(&text[0], static_cast<DWORD>(text.size()));
    return text;
}

void CALLBACK OnForeground(HWINEVENTHOOK, DWORD event, HWND window, LONG object, LONG, DWORD, DWORD)
{
    if (event != EVENT_SYSTEM_FOREGROUND || object != OBJID_WINDOW || window == nullptr)
        return;
    DWORD processId = 0;
    GetWindowThreadProcessId(window, &processId);
    if (processId == 0 || processId == GetCurrentProcessId() || !ProcessRunsElevated(processId))
        return;
    const std::string file = ProgramFile(processId);
    if (!file.empty()) {
        if (toldPrograms.insert(Lowered(file)).second)
            tellUser(ProgramName(file).c_str());
        return;
    }
    // A process that cannot be opened is known by its window's class, and
    // named by its title.
    char text[kTitleBuffer] = "";
    GetClassNameA(window, text, kTitleBuffer);
    if (!toldPrograms.insert(std::string("class:") + text).second)
        return;
    GetWindowTextA(window, text, kTitleBuffer);
    tellUser(text);
}

}  // namespace

bool FollowForeground(TellElevatedProgram tell)
{
    tellUser = tell;
    toldPrograms.clear();
    foregroundHook = SetWinEventHook(EVENT_SYSTEM_FOREGROUND, EVENT_SYSTEM_FOREGROUND, nullptr, OnForeground, 0, 0,
                                     WINEVENT_OUTOFCONTEXT | WINEVENT_SKIPOWNPROCESS);
    return foregroundHook != nullptr;
}

void StopFollowingForeground()
{
    if (foregroundHook != nullptr)
        UnhookWinEvent(foregroundHook);
    foregroundHook = nullptr;
}
