// "Quibra.exe /export FILE" and "Quibra.exe /import FILE" (also
// "/export:FILE"), for scripts and backups: the placements and options
// written to a file, or a file's in place of the list and the options. No
// window opens: the program tells what came of it (command_line_report.h)
// and ends with an exit code that says it. A running Quibra's list is the
// one exported or replaced; without one, the profile that Quibra would
// start with is loaded, and a change saved back to it.
#pragma once

#include <windows.h>
#include <string>

#include "../startup/profile_choice.h"

enum class FileCommandKind { None, Export, Import };

// The exit codes, as the user guide lists them.
constexpr int kExitDone       = 0;
constexpr int kExitBadFile    = 1;  // no good placements file (the report names the line)
constexpr int kExitBusy       = 2;  // a command of Quibra runs, or Quibra is starting or ending
constexpr int kExitFileAccess = 3;  // the file cannot be read or written
constexpr int kExitOther      = 4;  // the command line, the library, the profile, a full list

struct FileCommand {
    FileCommandKind kind = FileCommandKind::None;
    std::wstring    file;
    const char*     switchName = nullptr;  // as the user gave it, for messages
    bool            fileMissing = false;
    bool            twice = false;          // more than one file command
    bool            quiet = false;          // "/quiet": no message box
};

// The file command among the arguments (without the program's name).
FileCommand FindFileCommand(int count, wchar_t* const* arguments);

// Carries the command out with the profile chosen as a start would choose
// it; the program's exit code.
int RunFileCommand(const FileCommand& command, const ProfileChoice& profile);
