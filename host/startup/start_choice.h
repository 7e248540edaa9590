// How Quibra starts: with its window open, or with only its icon in the
// notification area when the command line holds "/tray" (or "-tray", in any
// case), as the start at sign-in does. Without a notification area to take
// the icon the window starts minimised, where the taskbar keeps it in reach.
// And whether it takes over from a running Quibra ("/takeover"). With
// "/export FILE" or "/import FILE" it opens no window at all
// (host/exchange/file_command.h), and "/quiet" has it show no message.
#pragma once

// A letter of a switch in lower case; the switches' names are ASCII, and
// only ASCII letters fold.
constexpr unsigned SwitchLetter(unsigned c)
{
    return c >= 'A' && c <= 'Z' ? c + ('a' - 'A') : c;
}

// The text after "/NAME" or "-NAME" (any case) that `argument` begins with;
// null when it does not. For arguments as the C runtime gives them and as
// the system gives them wide (host/exchange/file_command.h).
template <typename Char>
const Char* AfterSwitch(const Char* argument, const char* name)
{
    if (argument[0] != '/' && argument[0] != '-')
        return nullptr;
    const Char* at = argument + 1;
    for (; *name != '\0'; ++name, ++at) {
        if (SwitchLetter(static_cast<unsigned>(*at)) != SwitchLetter(static_cast<unsigned char>(*name)))
            return nullptr;
    }
    return at;
}

// Whether `argument` is "/NAME" or "-NAME" (any case) and nothing more.
template <typename Char>
bool IsSwitch(const Char* argument, const char* name)
{
    const Char* rest = AfterSwitch(argument, name);
    return rest != nullptr && rest[0] == 0;
}

// Whether `argument` is the switch that starts Quibra in the notification area.
bool IsTraySwitch(const char* argument);

// Whether the arguments (without the program's name) hold that switch.
bool StartsInTray(int count, char* const* arguments);

// Whether `argument` is the switch of a Quibra that takes over from the
// running one ("/takeover"), as Quibra restarting as administrator starts it.
bool IsTakeOverSwitch(const char* argument);
bool TakesOver(int count, char* const* arguments);

// Whether `argument` is "/quiet", with which an export or import run with
// no console shows no message box (host/exchange/command_line_report.h).
bool IsQuietSwitch(const char* argument);

// Any of these switches.
bool IsStartSwitch(const char* argument);

// Whether `argument` is "/export" or "/import" (any case, or with "-"),
// alone or with ":FILE" attached (`attached` then true).
bool IsFileCommandSwitch(const char* argument, bool* attached = nullptr);
