#include "command_line.h"

#include <windows.h>
#include <shellapi.h>
#include <string.h>

#include <algorithm>

#include "../base/host_text.h"
#include "../base/host_texts.h"
#include "../base/layout_texts.h"

namespace {

// An argument quoted in a message is cut to this many characters.
constexpr int kQuotedArgument = 200;

enum class Switch { Help, Profile, Tray, TakeOver, Quiet, Export, Import, Layout, SaveLayout };

struct SwitchRow {
    const char* name;   // after "/" or "-"
    Switch      which;
    const char* value;  // what it takes, in words; null when it takes nothing
};

constexpr SwitchRow kSwitches[] = {
    {kHelpOption, Switch::Help, nullptr},
    {kHelpWordOption, Switch::Help, nullptr},
    {kProfileOption, Switch::Profile, kProfileNameWord},
    {kTrayOption, Switch::Tray, nullptr},
    {kTakeOverOption, Switch::TakeOver, nullptr},
    {kQuietOption, Switch::Quiet, nullptr},
    {kExportOption, Switch::Export, kFileNameWord},
    {kImportOption, Switch::Import, kFileNameWord},
    {kLayoutOption, Switch::Layout, kLayoutNameWord},
    {kSaveLayoutOption, Switch::SaveLayout, kLayoutNameWord},
};

// The command each switch of one asks for.
struct CommandRow {
    Switch          which;
    FileCommandKind kind;
};

constexpr CommandRow kCommands[] = {
    {Switch::Export, FileCommandKind::Export},
    {Switch::Import, FileCommandKind::Import},
    {Switch::Layout, FileCommandKind::BringBackLayout},
    {Switch::SaveLayout, FileCommandKind::SaveLayout},
};

struct FaultRow {
    ArgumentFault fault;
    const char*   format;  // %.*s: the argument; %s: what is missing
};

constexpr FaultRow kFaultTexts[] = {
    {ArgumentFault::Unknown, kUnknownArgumentText},
    {ArgumentFault::ValueMissing, kValueMissingText},
    {ArgumentFault::SecondFile, kFileCommandTwiceText},
};

// A letter of a switch in lower case; the switches' names are ASCII, and
// only ASCII letters fold.
unsigned SwitchLetter(unsigned c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// The text after "/NAME" or "-NAME" (any case) that `argument` begins with;
// null when it does not.
const wchar_t* AfterSwitch(const wchar_t* argument, const char* name)
{
    if (argument[0] != L'/' && argument[0] != L'-')
        return nullptr;
    const wchar_t* at = argument + 1;
    for (; *name != '\0'; ++name, ++at) {
        if (SwitchLetter(*at) != SwitchLetter(static_cast<unsigned char>(*name)))
            return nullptr;
    }
    return at;
}

// The switch `argument` is: alone, or, for one that takes a value, with
// ":VALUE" attached (then `attached` is the value). Null when it is none.
const SwitchRow* SwitchOf(const wchar_t* argument, const wchar_t** attached = nullptr)
{
    for (const SwitchRow& row : kSwitches) {
        const wchar_t* rest = AfterSwitch(argument, row.name);
        if (rest == nullptr)
            continue;
        if (rest[0] == L'\0')
            return &row;
        if (rest[0] == L':' && row.value != nullptr) {
            if (attached != nullptr)
                *attached = rest + 1;
            return &row;
        }
    }
    return nullptr;
}

// The first fault is the one told.
void Fault(CommandLine& line, ArgumentFault fault, const wchar_t* argument, const char* missing = nullptr)
{
    if (line.fault != ArgumentFault::None)
        return;
    line.fault = fault;
    line.faulty = argument;
    line.missing = missing;
}

// An export, an import or a layout command: one a run.
void TakeCommand(CommandLine& line, Switch which, const wchar_t* argument, const wchar_t* value)
{
    if (line.fileCommand.kind != FileCommandKind::None) {
        Fault(line, ArgumentFault::SecondFile, argument);
        return;
    }
    for (const CommandRow& row : kCommands) {
        if (row.which == which)
            line.fileCommand.kind = row.kind;
    }
    const bool isLayout = which == Switch::Layout || which == Switch::SaveLayout;
    (isLayout ? line.fileCommand.layout : line.fileCommand.file) = value;
}

void Take(CommandLine& line, const SwitchRow& row, const wchar_t* argument, const wchar_t* value)
{
    switch (row.which) {
    case Switch::Help:
        line.help = true;
        break;
    case Switch::Tray:
        line.tray = true;
        break;
    case Switch::TakeOver:
        line.takeOver = true;
        break;
    case Switch::Quiet:
        line.quiet = true;
        break;
    case Switch::Profile:
        line.profileNamed = true;
        line.profile = value;
        break;
    default:
        TakeCommand(line, row.which, argument, value);
        break;
    }
}

}  // namespace

CommandLine ReadCommandLine(int count, const wchar_t* const* arguments)
{
    CommandLine line;
    for (int i = 0; i < count; ++i) {
        const wchar_t* argument = arguments[i];
        const wchar_t* value = nullptr;
        const SwitchRow* row = SwitchOf(argument, &value);
        if (row == nullptr) {
            Fault(line, ArgumentFault::Unknown, argument);
            continue;
        }
        if (row->value != nullptr && value == nullptr && i + 1 < count && SwitchOf(arguments[i + 1]) == nullptr)
            value = arguments[++i];
        if (row->value != nullptr && (value == nullptr || value[0] == L'\0')) {
            Fault(line, ArgumentFault::ValueMissing, argument, row->value);
            continue;
        }
        Take(line, *row, argument, value);
    }
    return line;
}

CommandLine ProgramCommandLine()
{
    int count = 0;
    wchar_t** arguments = CommandLineToArgvW(GetCommandLineW(), &count);
    if (arguments == nullptr)
        return CommandLine();
    const CommandLine line = ReadCommandLine(count - 1, arguments + 1);
    LocalFree(arguments);
    return line;
}

RunKind RunOf(const CommandLine& line)
{
    if (line.help)
        return RunKind::Help;
    if (line.fault != ArgumentFault::None)
        return RunKind::Refused;
    return line.fileCommand.kind != FileCommandKind::None ? RunKind::FileCommand : RunKind::Window;
}

std::string HelpText()
{
    int width = 0;
    for (const SwitchText& row : kSwitchTexts)
        width = std::max(width, static_cast<int>(strlen(row.form)));
    std::string text = std::string(kUsageText) + "\n\n" + kSwitchesHeading;
    for (const SwitchText& row : kSwitchTexts)
        text += Formatted("\n  %-*s  %s", width, row.form, row.meaning);
    text += std::string("\n\n") + kExitCodesHeading;
    for (const ExitCodeText& row : kExitCodeTexts)
        text += Formatted("\n  %d  %s", row.code, row.meaning);
    return text;
}

std::string RefusalText(const CommandLine& line)
{
    const std::string argument = Narrowed(CP_ACP, line.faulty);
    for (const FaultRow& row : kFaultTexts) {
        if (row.fault == line.fault)
            return Formatted(kRefusedText,
                             Formatted(row.format, kQuotedArgument, argument.c_str(), line.missing).c_str());
    }
    return "";
}
