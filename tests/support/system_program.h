// A program of the system (Wine's own, of this build's bitness), started
// for a test and ended with it, as a program that nobody here wrote: from
// the system folder, or else the Windows folder (regedit.exe), as the
// system looks for programs.
#pragma once

#include <windows.h>

class SystemProgram {
public:
    explicit SystemProgram(const wchar_t* file);  // "notepad.exe", "regedit.exe"
    ~SystemProgram();                             // ends it, and waits for its end
    SystemProgram(const SystemProgram&) = delete;
    SystemProgram& operator=(const SystemProgram&) = delete;

    bool Started() const { return started_.hProcess != nullptr; }
    DWORD ProcessId() const { return started_.dwProcessId; }

private:
    PROCESS_INFORMATION started_ = {};
};
