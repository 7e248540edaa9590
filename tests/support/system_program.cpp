#include "system_program.h"

SystemProgram::SystemProgram(const wchar_t* file)
{
    wchar_t path[MAX_PATH] = L"";
    GetSystemDirectoryW(path, MAX_PATH);
    lstrcatW(path, L"\\");
    lstrcatW(path, file);
    STARTUPINFOW startup = {};
    startup.cb = sizeof(startup);
    if (!CreateProcessW(path, nullptr, nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &started_))
        started_ = {};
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
