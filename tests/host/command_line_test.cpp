// Quibra.exe's command line as the program reads it: which switch, which
// value, which fault, and so what the run does; what a refusal says; the
// profile the command line chooses; and the user guide's tables, which
// list what "/?" lists.
#include <gtest/gtest.h>
#include <windows.h>

#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "host/base/host_text.h"
#include "host/base/host_texts.h"
#include "host/startup/command_line.h"
#include "host/startup/profile_choice.h"

namespace {

CommandLine Read(const std::vector<std::wstring>& arguments)
{
    std::vector<const wchar_t*> pointers;
    for (const std::wstring& argument : arguments)
        pointers.push_back(argument.c_str());
    return ReadCommandLine(static_cast<int>(pointers.size()), pointers.data());
}

// What the reading made of a command line, in a few words: the run, the
// fault with its argument, then each switch taken with its value.
std::wstring Summary(const CommandLine& line)
{
    static const wchar_t* const kRuns[] = {L"window", L"help", L"refused", L"file"};
    static const wchar_t* const kFaults[] = {L"", L"unknown", L"missing", L"second"};
    std::wstring said = kRuns[static_cast<int>(RunOf(line))];
    if (line.fault != ArgumentFault::None)
        said += std::wstring(L" ") + kFaults[static_cast<int>(line.fault)] + L"[" + line.faulty + L"]";
    if (line.profileNamed)
        said += L" profile[" + line.profile + L"]";
    if (line.tray)
        said += L" tray";
    if (line.takeOver)
        said += L" takeover";
    if (line.quiet)
        said += L" quiet";
    if (line.fileCommand.kind == FileCommandKind::Export)
        said += L" export[" + line.fileCommand.file + L"]";
    if (line.fileCommand.kind == FileCommandKind::Import)
        said += L" import[" + line.fileCommand.file + L"]";
    if (line.fileCommand.kind == FileCommandKind::BringBackLayout)
        said += L" layout[" + line.fileCommand.layout + L"]";
    if (line.fileCommand.kind == FileCommandKind::SaveLayout)
        said += L" save-layout[" + line.fileCommand.layout + L"]";
    return said;
}

std::string Shown(const std::vector<std::wstring>& arguments)
{
    std::string shown;
    for (const std::wstring& argument : arguments)
        shown += "[" + Narrowed(CP_UTF8, argument.substr(0, 30)) + "] ";
    return shown;
}

struct ReadCase {
    std::vector<std::wstring> arguments;
    std::wstring              read;
};

const ReadCase kReadCases[] = {
    {{}, L"window"},
    // Switches in any case, with "/" or "-".
    {{L"/tray"}, L"window tray"},
    {{L"-TRAY", L"/TakeOver", L"-Quiet"}, L"window tray takeover quiet"},
    {{L"/profile", L"Work"}, L"window profile[Work]"},
    {{L"-PROFILE:My Work"}, L"window profile[My Work]"},
    {{L"/profile:A", L"/Profile", L"B", L"/tray"}, L"window profile[B] tray"},
    // An attached value is the value, whatever it is; one that follows is
    // no switch of Quibra's.
    {{L"/profile:/tray"}, L"window profile[/tray]"},
    {{L"/profile", L"-x"}, L"window profile[-x]"},
    {{L"/export", L"out.txt"}, L"file export[out.txt]"},
    {{L"/export:C:\\My files\\out.txt"}, L"file export[C:\\My files\\out.txt]"},
    {{L"-IMPORT", L"-in.txt", L"/profile:Work", L"/quiet"}, L"file profile[Work] quiet import[-in.txt]"},
    {{L"/import", L"\u041f\u043e\u0447\u0442\u0430.txt"}, L"file import[\u041f\u043e\u0447\u0442\u0430.txt]"},
    // The list of switches, before everything else.
    {{L"/?"}, L"help"},
    {{L"-?"}, L"help"},
    {{L"/HELP"}, L"help"},
    {{L"-Help", L"/export", L"out.txt"}, L"help export[out.txt]"},
    {{L"/bogus", L"/?"}, L"help unknown[/bogus]"},
    // What Quibra does not know, a plain word too, as a path with a space
    // and no quotes leaves one.
    {{L"/bogus"}, L"refused unknown[/bogus]"},
    {{L"Work"}, L"refused unknown[Work]"},
    {{L"/export", L"C:\\My", L"files\\out.txt"}, L"refused unknown[files\\out.txt] export[C:\\My]"},
    {{L"tray"}, L"refused unknown[tray]"},
    {{L"/trays"}, L"refused unknown[/trays]"},
    {{L"/tray:yes"}, L"refused unknown[/tray:yes]"},
    {{L"/help:me"}, L"refused unknown[/help:me]"},
    {{L"/profiles:Work"}, L"refused unknown[/profiles:Work]"},
    {{L"/"}, L"refused unknown[/]"},
    {{L""}, L"refused unknown[]"},
    {{L"/takeover", L"/bogus"}, L"refused unknown[/bogus] takeover"},
    {{L"/x", L"/y", L"/profile"}, L"refused unknown[/x]"},
    // A switch without its value.
    {{L"/profile"}, L"refused missing[/profile]"},
    {{L"/profile", L""}, L"refused missing[/profile]"},
    {{L"/profile:"}, L"refused missing[/profile:]"},
    {{L"/profile", L"/tray"}, L"refused missing[/profile] tray"},
    {{L"/export"}, L"refused missing[/export]"},
    {{L"-EXPORT:"}, L"refused missing[-EXPORT:]"},
    {{L"/import", L"/quiet"}, L"refused missing[/import] quiet"},
    {{L"/export", L"/import:in.txt"}, L"refused missing[/export] import[in.txt]"},
    {{L"/profile", L"/?"}, L"help missing[/profile]"},
    // One export or import at a time.
    {{L"/export", L"a.txt", L"/import", L"b.txt"}, L"refused second[/import] export[a.txt]"},
    {{L"/import:a.txt", L"-import:a.txt"}, L"refused second[-import:a.txt] import[a.txt]"},
    // Layouts by name, a command like an export or import.
    {{L"/layout", L"Work"}, L"file layout[Work]"},
    {{L"-LAYOUT:At home", L"/quiet"}, L"file quiet layout[At home]"},
    {{L"/save-layout", L"\u0420\u0430\u0431\u043e\u0442\u0430"}, L"file save-layout[\u0420\u0430\u0431\u043e\u0442\u0430]"},
    {{L"/Save-Layout:Work", L"/profile", L"Home"}, L"file profile[Home] save-layout[Work]"},
    {{L"/layout"}, L"refused missing[/layout]"},
    {{L"/save-layout:"}, L"refused missing[/save-layout:]"},
    {{L"/layout", L"/tray"}, L"refused missing[/layout] tray"},
    {{L"/layouts:Work"}, L"refused unknown[/layouts:Work]"},
    {{L"/savelayout", L"Work"}, L"refused unknown[/savelayout]"},
    {{L"/layout", L"A", L"/layout", L"B"}, L"refused second[/layout] layout[A]"},
    {{L"/export", L"a.txt", L"/save-layout:B"}, L"refused second[/save-layout:B] export[a.txt]"},
    {{L"/layout:A", L"/import", L"b.txt"}, L"refused second[/import] layout[A]"},
};

TEST(CommandLineTest, EachArgumentIsASwitchOrItsValueOrTheRunIsRefused)
{
    for (const ReadCase& c : kReadCases) {
        SCOPED_TRACE(Shown(c.arguments));
        EXPECT_EQ(Summary(Read(c.arguments)), c.read);
    }
}

// Whether `text` has a line that begins, after its indent, with `first`
// and ends with `last`.
bool HasLine(const std::string& text, const std::string& first, const std::string& last)
{
    std::istringstream lines(text);
    for (std::string line; std::getline(lines, line);) {
        const size_t start = line.find_first_not_of(' ');
        if (start != std::string::npos && line.compare(start, first.size(), first) == 0
            && line.size() >= start + first.size() + last.size()
            && line.compare(line.size() - last.size(), last.size(), last) == 0)
            return true;
    }
    return false;
}

// Every switch "/?" lists is one the program reads, in the form listed and
// in the other forms its meaning names ("also /profile:NAME"); and it lists
// every exit code.
TEST(CommandLineTest, EverySwitchTheHelpListsIsReadAsListed)
{
    const std::string help = HelpText();
    for (const SwitchText& row : kSwitchTexts) {
        SCOPED_TRACE(row.form);
        EXPECT_TRUE(HasLine(help, std::string(row.form) + " ", row.meaning)) << help;
        std::vector<std::string> forms = {row.form};
        const std::string meaning = row.meaning;
        const size_t also = meaning.find("also /");
        if (also != std::string::npos)
            forms.push_back(meaning.substr(also + 5));
        for (const std::string& form : forms) {
            std::vector<std::wstring> arguments;
            std::istringstream words(form);
            for (std::string word; words >> word;)
                arguments.push_back(Widened(CP_ACP, word));
            const CommandLine line = Read(arguments);
            EXPECT_EQ(line.fault, ArgumentFault::None) << form;
        }
    }
    for (const ExitCodeText& row : kExitCodeTexts)
        EXPECT_TRUE(HasLine(help, std::to_string(row.code) + " ", row.meaning)) << help;
}

struct RefusalCase {
    std::vector<std::wstring> arguments;
    std::string               says;
};

TEST(CommandLineTest, ARefusalNamesTheArgumentAndPointsToTheList)
{
    const RefusalCase cases[] = {
        {{L"/bogus"}, "Quibra does not know the command-line argument \"/bogus\"."},
        {{L"Work", L"/x"}, "Quibra does not know the command-line argument \"Work\"."},
        {{L"/profile"}, "\"/profile\" needs a profile name after it."},
        {{L"-EXPORT:"}, "\"-EXPORT:\" needs a file name after it."},
        {{L"/import", L"a.txt", L"/export:b.txt"}, "\"/export:b.txt\" asks for a second command"},
        {{L"/layout:A", L"/save-layout", L"B"}, "\"/save-layout\" asks for a second command: give only one of "
                                                 "/export FILE, /import FILE, /layout NAME and /save-layout NAME."},
        {{L"/save-layout"}, "\"/save-layout\" needs a layout name after it."},
        {{L"/" + std::wstring(300, L'x')}, "argument \"/" + std::string(199, 'x') + "\"."},
    };
    for (const RefusalCase& c : cases) {
        SCOPED_TRACE(Shown(c.arguments));
        const std::string refusal = RefusalText(Read(c.arguments));
        EXPECT_NE(refusal.find(c.says), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("Run Quibra.exe /? to see the switches"), std::string::npos) << refusal;
        EXPECT_NE(refusal.find("Nothing was done."), std::string::npos) << refusal;
    }
    EXPECT_EQ(RefusalText(Read({L"/tray"})), "");
}

std::vector<std::string> told;

void Collect(const char* message)
{
    told.push_back(message);
}

struct ChoiceCase {
    std::vector<std::wstring> arguments;
    std::string               chosen;
};

TEST(CommandLineTest, TheProfileNamedIsChosenUnlessItsNameIsTooLong)
{
    const std::wstring longest(kProfileNameLimit, L'p');
    const ChoiceCase cases[] = {
        {{}, "Last"},
        {{L"/tray"}, "Last"},
        {{L"/profile", L"Work"}, "Work"},
        {{L"/export", L"out.txt", L"/profile:My Work"}, "My Work"},
        {{L"/profile:" + longest}, Narrowed(CP_ACP, longest)},
    };
    for (const ChoiceCase& c : cases) {
        SCOPED_TRACE(Shown(c.arguments));
        told.clear();
        ProfileChoice choice;
        ChooseProfile(Read(c.arguments), "Last", choice, Collect);
        EXPECT_STREQ(choice.lastUsed, "Last");
        EXPECT_EQ(choice.chosen, c.chosen);
        EXPECT_TRUE(told.empty());
    }

    told.clear();
    ProfileChoice choice;
    ChooseProfile(Read({L"/profile:" + longest + L"p"}), "Last", choice, Collect);
    EXPECT_STREQ(choice.chosen, "Last");
    ASSERT_EQ(told.size(), 1u);
    for (const char* said : {"469 characters", "at most 468", "\"Last\""})
        EXPECT_NE(told[0].find(said), std::string::npos) << told[0];
}

std::string Trimmed(const std::string& text)
{
    std::string kept;
    for (char c : text) {
        if (c != '`')
            kept += c;
    }
    const size_t first = kept.find_first_not_of(' ');
    return first == std::string::npos ? "" : kept.substr(first, kept.find_last_not_of(' ') - first + 1);
}

// The two cells of each row of the user guide's table under `header`.
std::vector<std::pair<std::string, std::string>> GuideTable(const std::string& header)
{
    // The guide in the source tree; Wine puts the Unix root on drive Z:.
    std::string path = QUIBRA_USER_GUIDE;
    if (path[0] == '/')
        path = "Z:" + path;
    std::ifstream guide(path);
    EXPECT_TRUE(guide.good()) << path;
    std::vector<std::pair<std::string, std::string>> rows;
    std::string line;
    while (std::getline(guide, line) && line != header) {
    }
    std::getline(guide, line);  // the row under the header
    while (std::getline(guide, line) && !line.empty() && line[0] == '|') {
        const size_t middle = line.find('|', 1);
        const size_t end = line.rfind('|');
        rows.emplace_back(Trimmed(line.substr(1, middle - 1)), Trimmed(line.substr(middle + 1, end - middle - 1)));
    }
    return rows;
}

TEST(CommandLineTest, TheUserGuideListsTheSwitchesAndExitCodesThatTheHelpLists)
{
    std::vector<std::pair<std::string, std::string>> switches, codes;
    for (const SwitchText& row : kSwitchTexts)
        switches.emplace_back(row.form, row.meaning);
    for (const ExitCodeText& row : kExitCodeTexts)
        codes.emplace_back(std::to_string(row.code), row.meaning);
    EXPECT_EQ(GuideTable("| Switch | Meaning |"), switches);
    EXPECT_EQ(GuideTable("| Exit code | Meaning |"), codes);
}

}  // namespace
