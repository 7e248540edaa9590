#include "system_program.h"

#include <initializer_list>

SystemProgram::SystemProgram(const wchar_t* file)
{
    for (UINT (WINAPI* folderOf)(LPWSTR, UINT) : {GetSystemDirectoryW, GetWindowsDirectoryW}) {
        wchar_t path[MAX_PATH] = L"";
        folderOf(path, MAX_PATH);
        lstrcatW(path, L"\\");
        lstrcatW(path, file);
        STARTUPINFOW startup = {};
        startup.cb = sizeof(startup);
        if (GetFileAttributesW(path) != INVALID_FILE_ATTRIBUTES
            && CreateProcessW(path, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started_))
            return;
        started_ = {};
    }
}

SystemProgram::~SystemProgram()
{
    if (!Started())
        return;
    TerminateProcess(started_.hProcess, 0);
    WaitForSingleObject(started_.hProcess, 10000);
    CloseHandle(started_.hThread);
    CloseHandle(started_.hProcess);
}
