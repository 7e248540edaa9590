// What Quibra.exe's command line asks for, read once from the arguments as
// the system gives them (wide, so that any file name comes through). A
// switch begins with "/" or "-" and is read in any case; "/profile",
// "/export", "/import", "/layout" and "/save-layout" take a value, after a
// colon ("/export:FILE") or as the next argument, which is then no switch.
// An argument that is neither a switch nor a switch's value, a switch
// without its value, and a second export, import or layout command (one
// command a run) are faults: such a command line is refused
// whole, by a run that starts nothing and asks the running Quibra nothing.
// "/?" or "/help" anywhere asks for the list of switches alone.
#pragma once

#include <string>

enum class FileCommandKind { None, Export, Import, BringBackLayout, SaveLayout };

// "/export FILE" or "/import FILE" (host/exchange/file_command.h), or
// "/layout NAME" and "/save-layout NAME" (host/exchange/layout_command.h).
struct FileCommand {
    FileCommandKind kind = FileCommandKind::None;
    std::wstring    file;    // an export's or import's
    std::wstring    layout;  // the name of the layout to bring back or save
};

enum class ArgumentFault {
    None,
    Unknown,       // neither a switch nor a switch's value
    ValueMissing,  // a switch that takes a value, without one (or with an empty one)
    SecondFile,    // an export, import or layout command after the first
};

struct CommandLine {
    bool          help = false;
    ArgumentFault fault = ArgumentFault::None;  // the first argument's at fault
    std::wstring  faulty;                       // that argument, as given
    const char*   missing = nullptr;            // for ValueMissing: what the switch takes
    bool          tray = false;
    bool          takeOver = false;
    bool          quiet = false;
    FileCommand   fileCommand;
    bool          profileNamed = false;
    std::wstring  profile;                      // the last one named
};

// The arguments without the program's name.
CommandLine ReadCommandLine(int count, const wchar_t* const* arguments);
// This program's own.
CommandLine ProgramCommandLine();

// What a run does with its command line: "/?" wins over all, a fault over
// the rest; an export, an import or a layout command, like the list and a
// refusal, opens no window.
enum class RunKind { Window, Help, Refused, FileCommand };
RunKind RunOf(const CommandLine& line);

// What "/?" tells: the usage, every switch and every exit code.
std::string HelpText();
// Why the command line is refused, in words for the user; "" when it is not.
std::string RefusalText(const CommandLine& line);
