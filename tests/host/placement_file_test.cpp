// The placements file as text: what the writer writes, what the reader
// takes from a file written by hand, and the faults it refuses, each with
// the line that holds it; the Program and Window class lines, those of the
// title mode and the rules, and the desktop's, written only for the tests,
// rules and desktop a placement has, so that a file without them is the
// file it always was.
#include <gtest/gtest.h>
#include <windows.h>

#include <stddef.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/exchange/placement_file.h"
#include "shared/shared_block.h"
#include "support/desktop_choices.h"
#include "support/placement_records.h"

namespace {

const char kHeader[] = "Quibra placements, version 1\r\n";

// `wide` in the system's code page; false when it cannot hold it.
bool InCodePage(const std::wstring& wide, std::string& ansi)
{
    char text[kTextBuffer * 2] = "";
    const int size = WideCharToMultiByte(CP_ACP, 0, wide.c_str(), -1, text, sizeof(text), nullptr, nullptr);
    wchar_t back[kTextBuffer * 2] = L"";
    MultiByteToWideChar(CP_ACP, 0, text, -1, back, kTextBuffer * 2);
    ansi = text;
    return size > 0 && wide == back;
}

// Every kind of field, each position either in force or as an entry holds
// it when it is not.
PlacementSettings Sample()
{
    PlacementSettings s;
    PlacementRecord notepad = BlankRecord("Untitled - Notepad", SW_SHOWNORMAL, NormalPositionSet | MaxPositionSet, 3);
    notepad.position.rcNormalPosition = {100, 80, 900, 700};
    s.placements.push_back(notepad);
    PlacementRecord quoted = BlankRecord("Say \"hi\" \\ to\tall", SW_SHOWMAXIMIZED, MinPositionSet | 0x80, 0);
    quoted.position.ptMinPosition = {10, 20};
    s.placements.push_back(quoted);
    PlacementRecord odd = BlankRecord("Left screen", 7, NormalPositionSet | 0x80000000u, 9);
    odd.position.rcNormalPosition = {-1920, -8, 0, 1080};
    s.placements.push_back(odd);
    s.placements.push_back(BlankRecord("", SW_HIDE, 0, 0));
    std::string accented;
    if (InCodePage(L"Caf\u00e9 \u00bb Men\u00fc", accented))
        s.placements.push_back(BlankRecord(accented, SW_SHOW, 0, 1));
    for (int mode = TitleIsExactly; mode <= TitleMatchesPattern; ++mode)
        s.placements.push_back(BlankRecord("Ticket*", SW_SHOW, WithOpacity(WithTitleMode(AlwaysOnTopSet, mode), 20 + mode), 0));
    s.placements.push_back(BlankRecord("Picture-in-Picture", SW_SHOW, WithTitleMode(LeaveAloneSet, TitleIsExactly), 0));
    s.hasOptions = true;
    s.options = {sizeof(SettingsOptions), 1, 0, 1};
    return s;
}

void ExpectSameSettings(const PlacementSettings& a, const PlacementSettings& b)
{
    ASSERT_EQ(a.placements.size(), b.placements.size());
    for (size_t i = 0; i < a.placements.size(); ++i)
        EXPECT_TRUE(SameRecord(a.placements[i], b.placements[i])) << "placement " << i << ": " << a.placements[i].name;
    EXPECT_EQ(a.hasOptions, b.hasOptions);
    if (a.hasOptions && b.hasOptions) {
        EXPECT_EQ(a.options.filter != 0, b.options.filter != 0);
        EXPECT_EQ(a.options.minimize != 0, b.options.minimize != 0);
        EXPECT_EQ(a.options.size, b.options.size);
        if (a.options.size == sizeof(SettingsOptions)) {
            EXPECT_EQ(a.options.putWindowsBack != 0, b.options.putWindowsBack != 0);
        }
    }
}

PlacementSettings Read(const std::string& text)
{
    PlacementSettings settings;
    FileProblem problem;
    EXPECT_TRUE(ReadPlacementFile(text, settings, problem)) << "line " << problem.line << ": " << problem.reason;
    return settings;
}

TEST(PlacementFileTest, AWrittenFileReadsBackToEveryFieldAndWritesTheSameText)
{
    const PlacementSettings sample = Sample();
    const std::string text = WritePlacementFile(sample);
    const PlacementSettings read = Read(text);
    ExpectSameSettings(read, sample);
    EXPECT_EQ(WritePlacementFile(read), text);
}

// The file is an interface of its own: people read it, edit it, and keep it.
TEST(PlacementFileTest, APlacementIsWrittenInTheWordsOfTheDialogs)
{
    PlacementSettings settings;
    settings.placements.push_back(Sample().placements[0]);
    settings.placements.push_back(Sample().placements[1]);
    settings.placements.push_back(
        BlankRecord("Ticket", SW_SHOW, WithOpacity(WithTitleMode(AlwaysOnTopSet | LeaveAloneSet, TitleStartsWith), 80), 0));
    settings.hasOptions = true;
    settings.options = {sizeof(SettingsOptions), 0, 5, 0};
    EXPECT_EQ(WritePlacementFile(settings),
              std::string(kHeader)
                  + "# One [Placement] section per window placement, in the order Quibra tries\r\n"
                    "# them, then the [Options]. Lines that begin with # are notes.\r\n"
                    "\r\n"
                    "[Placement]\r\n"
                    "Name = \"Untitled - Notepad\"\r\n"
                    "Orientation = Normal window\r\n"
                    "Normal window = 100, 80, 900, 700\r\n"
                    "Minimized = None\r\n"
                    "Maximized = -1, -1\r\n"
                    "Shortcut key = Alt+3\r\n"
                    "Flags = 0\r\n"
                    "\r\n"
                    "[Placement]\r\n"
                    "Name = \"Say \\\"hi\\\" \\\\ to\\x09all\"\r\n"
                    "Orientation = Maximized\r\n"
                    "Normal window = None\r\n"
                    "Minimized = 10, 20\r\n"
                    "Maximized = None\r\n"
                    "Shortcut key = None\r\n"
                    "Flags = 0x00000080\r\n"
                    "\r\n"
                    "[Placement]\r\n"
                    "Name = \"Ticket\"\r\n"
                    "Orientation = Don't affect\r\n"
                    "Normal window = None\r\n"
                    "Minimized = None\r\n"
                    "Maximized = None\r\n"
                    "Shortcut key = None\r\n"
                    "Flags = 0\r\n"
                    "Title = starts with the name\r\n"
                    "Always on top = Yes\r\n"
                    "Opacity = 80 %\r\n"
                    "Leave these windows alone = Yes\r\n"
                    "\r\n"
                    "[Options]\r\n"
                    "Default behavior = Minimize all windows\r\n"
                    "Don't affect Explorer windows = No\r\n"
                    "Put windows back when displays change = No\r\n");
}

TEST(PlacementFileTest, AHandWrittenFileKeepsEveryFieldThroughAnotherWriting)
{
    const std::string text =
        "\xEF\xBB\xBF" "quibra placements, version 1\n"
        "# written by hand\n"
        "\n"
        "  [placement]  \n"
        "name=\"Word\"\n"
        "NORMAL WINDOW = 0 0 1024 768\n"
        "  # a note inside a section\n"
        "shortcut key = alt+2\n"
        "flags = 0x10\n"
        "[Placement]\n"
        "Name = \"  spaced \\x7F \"\t\n"
        "Orientation = 2\n"
        "Minimized=-5,+6\n"
        "Maximized = none\n"
        "Orientation is given once only = but this line is no key\n";
    PlacementSettings settings;
    FileProblem problem;
    ASSERT_FALSE(ReadPlacementFile(text, settings, problem));
    EXPECT_EQ(problem.line, 15);

    const std::string good = text.substr(0, text.rfind("Orientation is"));
    const PlacementSettings read = Read(good);
    ASSERT_EQ(read.placements.size(), 2u);
    EXPECT_FALSE(read.hasOptions);
    PlacementRecord word = BlankRecord("Word", SW_SHOW, NormalPositionSet | 0x10, 2);
    word.position.rcNormalPosition = {0, 0, 1024, 768};
    PlacementRecord spaced = BlankRecord("  spaced \x7F ", SW_SHOWMINIMIZED, MinPositionSet, 0);
    spaced.position.ptMinPosition = {-5, 6};
    PlacementSettings expected;
    expected.placements = {word, spaced};
    ExpectSameSettings(read, expected);
    ExpectSameSettings(Read(WritePlacementFile(read)), expected);
}

struct BadFile {
    const char* what;
    std::string text;
    int         line;
    const char* says;  // a part of the reason
};

std::string File(const std::string& body)
{
    return kHeader + body;
}

const std::string kNamed = "[Placement]\r\nName = \"a\"\r\n";
const std::string kBothOptions = "Default behavior = Hide all windows\r\nDon't affect Explorer windows = Yes\r\n";

const BadFile kBadFiles[] = {
    {"an empty file", "", 1, "first line"},
    {"another format", "Window placements\r\n[Placement]\r\n", 1, "first line"},
    {"a later version", "Quibra placements, version 2\r\n", 1, "version 2"},
    {"a rectangle short of a number", File(kNamed + "Normal window = 1, 2, 3\r\n"), 4, "4 numbers"},
    {"a rectangle of five", File(kNamed + "Normal window = 1 2 3 4 5\r\n"), 4, "4 numbers"},
    {"a coordinate above the range", File(kNamed + "Normal window = 1, 2, 3, 2147483648\r\n"), 4, "2147483648"},
    {"a coordinate below the range", File(kNamed + "Minimized = -2147483649, 0\r\n"), 4, "-2147483649"},
    {"a coordinate left out", File(kNamed + "Maximized = 1,,2\r\n"), 4, "2 numbers"},
    {"a coordinate that is no number", File(kNamed + "Maximized = 1, 2px\r\n"), 4, "2px"},
    {"an orientation above the range", File(kNamed + "Orientation = 12\r\n"), 4, "Orientation"},
    {"an orientation not known", File(kNamed + "Orientation = sideways\r\n"), 4, "Orientation"},
    {"Alt+0", File(kNamed + "Shortcut key = Alt+0\r\n"), 4, "Alt+1 to Alt+9"},
    {"Alt+10", File(kNamed + "Shortcut key = Alt+10\r\n"), 4, "Alt+1 to Alt+9"},
    {"flags of a position", File(kNamed + "Flags = 1\r\n"), 4, "cannot hold"},
    {"flags of a rule", File(kNamed + "Flags = 0x10000\r\n"), 4, "cannot hold"},
    {"a title mode not known", File(kNamed + "Title = ends with the name\r\n"), 4, "starts with the name"},
    {"an opacity below the least", File(kNamed + "Opacity = 19 %\r\n"), 4, "from 20 to 100"},
    {"an opacity above the full", File(kNamed + "Opacity = 101\r\n"), 4, "from 20 to 100"},
    {"an opacity that is no number", File(kNamed + "Opacity = half\r\n"), 4, "from 20 to 100"},
    {"always on top neither yes nor no", File(kNamed + "Always on top = sometimes\r\n"), 4, "Yes or No"},
    {"left alone and placed", File(kNamed + "Leave these windows alone = Yes\r\nMinimized = 1, 2\r\n"), 2,
     "leaves its windows alone"},
    {"left alone with a shortcut", File(kNamed + "Shortcut key = Alt+4\r\nLeave these windows alone = yes\r\n"), 2,
     "leaves its windows alone"},
    {"put back neither yes nor no",
     File("[Options]\r\n" + kBothOptions + "Put windows back when displays change = often\r\n"), 5, "Yes or No"},
    {"flags above the range", File(kNamed + "Flags = 0x100000000\r\n"), 4, "0xFFFFFFFF"},
    {"flags below zero", File(kNamed + "Flags = -1\r\n"), 4, "0xFFFFFFFF"},
    {"a name without quotes", File("[Placement]\r\nName = Notepad\r\n"), 3, "double quotes"},
    {"a name not closed", File("[Placement]\r\nName = \"Notepad\r\n"), 3, "double quotes"},
    {"a quote inside a name", File("[Placement]\r\nName = \"a\"b\"\r\n"), 3, "\\\""},
    {"an escape not known", File("[Placement]\r\nName = \"a\\q\"\r\n"), 3, "\\x01"},
    {"an escape of zero", File("[Placement]\r\nName = \"a\\x00\"\r\n"), 3, "\\x01"},
    {"a name given twice", File(kNamed + "Name = \"b\"\r\n"), 4, "twice"},
    {"a placement without a name", File(kNamed + "\r\n[Placement]\r\nOrientation = Hidden\r\n"), 5, "no Name"},
    {"a line outside any section", File("Name = \"a\"\r\n"), 2, "outside"},
    {"a section not known", File("[Placements]\r\n"), 2, "no section"},
    {"a key not known", File(kNamed + "Color = red\r\n"), 4, "no key"},
    {"a line without =", File(kNamed + "just text\r\n"), 4, "\"=\""},
    {"options short of one", File("[Options]\r\nDefault behavior = Hide all windows\r\n"), 2, "both"},
    {"options given twice", File("[Options]\r\n" + kBothOptions + "[Options]\r\n"), 5, "twice"},
    {"a behavior not known", File("[Options]\r\nDefault behavior = Hide\r\n"), 3, "Minimize all windows"},
    {"a yes or no not known", File("[Options]\r\nDon't affect Explorer windows = maybe\r\n"), 3, "Yes or No"},
    {"text that is not UTF-8", File("[Placement]\r\nName = \"caf\xC3\x28\"\r\n"), 3, "UTF-8"},
    {"a zero byte", File(std::string("[Placement]\r\nName = \"a") + '\0' + "b\"\r\n"), 3, "UTF-8"},
};

TEST(PlacementFileTest, EachBadFileIsRefusedWithItsLine)
{
    for (const BadFile& bad : kBadFiles) {
        SCOPED_TRACE(bad.what);
        PlacementSettings settings;
        settings.placements.resize(1);
        FileProblem problem;
        EXPECT_FALSE(ReadPlacementFile(bad.text, settings, problem));
        EXPECT_EQ(problem.line, bad.line) << problem.reason;
        EXPECT_NE(problem.reason.find(bad.says), std::string::npos) << problem.reason;
        EXPECT_EQ(settings.placements.size(), 1u) << "the settings were touched";
    }
}

TEST(PlacementFileTest, ANameMustFitTheListAndTheCodePage)
{
    const std::string longest(kTextCount, 'n');
    EXPECT_STREQ(Read(File("[Placement]\r\nName = \"" + longest + "\"\r\n")).placements.at(0).name,
                 longest.c_str());
    PlacementSettings settings;
    FileProblem problem;
    EXPECT_FALSE(ReadPlacementFile(File(kNamed + "[Placement]\r\nName = \"" + longest + "n\"\r\n"), settings,
                                   problem));
    EXPECT_EQ(problem.line, 5);
    EXPECT_NE(problem.reason.find("too long"), std::string::npos) << problem.reason;

    std::string ansi;
    if (InCodePage(L"\u2603\u65e5", ansi))
        GTEST_SKIP() << "this system's code page holds every character";
    EXPECT_FALSE(ReadPlacementFile(File(kNamed + "[Placement]\r\nName = \"Snow \xE2\x98\x83\"\r\n"), settings,
                                   problem));
    EXPECT_EQ(problem.line, 5);
    EXPECT_NE(problem.reason.find("code page"), std::string::npos) << problem.reason;
}

TEST(PlacementFileTest, AFileHoldsNoMorePlacementsThanTheList)
{
    std::string text = kHeader;
    for (int i = 0; i < kPlacementSlots; ++i)
        text += "[Placement]\r\nName = \"p" + std::to_string(i) + "\"\r\n";
    EXPECT_EQ(Read(text).placements.size(), static_cast<size_t>(kPlacementSlots));
    text += "[Placement]\r\nName = \"one too many\"\r\n";
    PlacementSettings settings;
    FileProblem problem;
    EXPECT_FALSE(ReadPlacementFile(text, settings, problem));
    EXPECT_EQ(problem.line, 2 + 2 * kPlacementSlots);
    EXPECT_NE(problem.reason.find("more than 454"), std::string::npos) << problem.reason;
}

// The tests of placements besides their names.
PlacementTests Tests(const wchar_t* program, const char* windowClass)
{
    PlacementTests tests = {};
    lstrcpynW(tests.program, program, kProgramBuffer);
    lstrcpynA(tests.windowClass, windowClass, kClassBuffer);
    return tests;
}

bool SameTests(const PlacementTests& a, const PlacementTests& b)
{
    return lstrcmpW(a.program, b.program) == 0 && lstrcmpA(a.windowClass, b.windowClass) == 0;
}

TEST(PlacementFileTest, TestsAreWrittenOnlyWhereTheyAreAndReadBackWhole)
{
    PlacementSettings settings;
    settings.placements = {BlankRecord("", SW_SHOW, 0, 0), BlankRecord("Mail", SW_SHOW, 0, 0),
                           BlankRecord("Plain", SW_SHOW, 0, 0)};
    settings.tests = {Tests(L"C:\\\x041f\x043e\x0447\x0442\x0430\\\"mail\".exe", "MailFrame"),
                      Tests(L"firefox.exe", "")};
    const std::string text = WritePlacementFile(settings);
    EXPECT_NE(text.find("Flags = 0\r\nProgram = \"C:\\\\\xD0\x9F\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0\\\\\\\"mail\\\".exe\"\r\n"
                        "Window class = \"MailFrame\"\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Flags = 0\r\nProgram = \"firefox.exe\"\r\n\r\n"), std::string::npos) << text;
    const std::string plain = "Name = \"Plain\"\r\nOrientation = Don't affect\r\nNormal window = None\r\n"
                              "Minimized = None\r\nMaximized = None\r\nShortcut key = None\r\nFlags = 0\r\n";
    EXPECT_EQ(text.substr(text.size() - plain.size()), plain) << "a placement without tests is written as always";

    const PlacementSettings read = Read(text);
    ASSERT_EQ(read.placements.size(), 3u);
    ASSERT_EQ(read.tests.size(), 3u);
    for (size_t i = 0; i < 3; ++i)
        EXPECT_TRUE(SameTests(read.tests[i], TestsOf(settings, i))) << i;
    EXPECT_EQ(WritePlacementFile(read), text);
}

TEST(PlacementFileTest, AFileWithoutTestsReadsAsPlacementsWithNone)
{
    const PlacementSettings read = Read(kHeader + kNamed + "[placement]\r\nname = \"b\"\r\nWINDOW CLASS = \"Notepad\"\r\n");
    ASSERT_EQ(read.tests.size(), 2u);
    EXPECT_TRUE(SameTests(read.tests[0], Tests(L"", "")));
    EXPECT_TRUE(SameTests(read.tests[1], Tests(L"", "Notepad")));
}

TEST(PlacementFileTest, TestsThatCannotBeKeptAreRefusedWithTheirLine)
{
    struct BadTest {
        const char* what;
        std::string line;
        const char* says;
    };
    const BadTest cases[] = {
        {"a program without quotes", "Program = notepad.exe", "double quotes"},
        {"a program too long", "Program = \"" + std::string(kProgramBuffer, 'p') + "\"", "too long"},
        {"a class too long", "Window class = \"" + std::string(257, 'c') + "\"", "too long"},
        {"a class the code page cannot hold", "Window class = \"\xE2\x98\x83\"", "code page"},
        {"a program given twice", "Program = \"a.exe\"\r\nProgram = \"b.exe\"", "twice"},
    };
    for (const BadTest& bad : cases) {
        SCOPED_TRACE(bad.what);
        PlacementSettings settings;
        FileProblem problem;
        EXPECT_FALSE(ReadPlacementFile(kHeader + kNamed + bad.line + "\r\n", settings, problem));
        EXPECT_NE(problem.reason.find(bad.says), std::string::npos) << problem.reason;
    }
    // The longest that fit are kept.
    const std::wstring longest(kProgramBuffer - 1, L'p');
    const PlacementSettings read =
        Read(kHeader + kNamed + "Program = \"" + std::string(longest.begin(), longest.end()) + "\"\r\n");
    EXPECT_EQ(std::wstring(read.tests.at(0).program), longest);
}

const char kMusicId[] = "{4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}";

TEST(PlacementFileTest, ADesktopIsWrittenOnlyWhereThereIsOneAndReadBackWhole)
{
    PlacementSettings settings;
    settings.placements = {BlankRecord("Player", SW_SHOW, 0, 0), BlankRecord("Chat", SW_SHOW, 0, 0),
                           BlankRecord("Gone", SW_SHOW, 0, 0), BlankRecord("Plain", SW_SHOW, 0, 0)};
    settings.tests = {Tests(L"player.exe", "")};
    // A name in a script no Western code page holds; a name alone; an
    // identifier alone.
    settings.desktops = {Desktop(kMusicId, L"\x041c\x0443\x0437\x044b\x043a\x0430 \"2\""),
                         Desktop("", L"Chat"), Desktop("{0000000A-000B-000C-0D0E-0F1011121314}", L"")};
    const std::string text = WritePlacementFile(settings);
    EXPECT_NE(text.find("Flags = 0\r\nProgram = \"player.exe\"\r\nDesktop = {4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}\r\n"
                        "Desktop name = \"\xD0\x9C\xD1\x83\xD0\xB7\xD1\x8B\xD0\xBA\xD0\xB0 \\\"2\\\"\"\r\n"),
              std::string::npos)
        << text;
    EXPECT_NE(text.find("Flags = 0\r\nDesktop name = \"Chat\"\r\n\r\n"), std::string::npos) << text;
    EXPECT_NE(text.find("Flags = 0\r\nDesktop = {0000000A-000B-000C-0D0E-0F1011121314}\r\n\r\n"), std::string::npos)
        << text;
    const std::string plain = "Name = \"Plain\"\r\nOrientation = Don't affect\r\nNormal window = None\r\n"
                              "Minimized = None\r\nMaximized = None\r\nShortcut key = None\r\nFlags = 0\r\n";
    EXPECT_EQ(text.substr(text.size() - plain.size()), plain) << "a placement without a desktop is written as always";

    const PlacementSettings read = Read(text);
    ASSERT_EQ(read.desktops.size(), 4u);
    for (size_t i = 0; i < 4; ++i)
        EXPECT_TRUE(SameDesktop(read.desktops[i], DesktopOf(settings, i))) << i;
    EXPECT_EQ(WritePlacementFile(read), text);
}

TEST(PlacementFileTest, AFileWithoutDesktopsReadsAsPlacementsOnAnyDesktop)
{
    const PlacementSettings read =
        Read(kHeader + kNamed + "[placement]\r\nname = \"b\"\r\nDESKTOP NAME = \"Work\"\r\n"
             "desktop = {4c8e8b3a-5e57-4a44-9c43-2f1b1c3a7d10}\r\n");
    ASSERT_EQ(read.desktops.size(), 2u);
    EXPECT_TRUE(SameDesktop(read.desktops[0], DesktopChoice{}));
    EXPECT_TRUE(SameDesktop(read.desktops[1], Desktop(kMusicId, L"Work"))) << "keys and digits in any case";
}

TEST(PlacementFileTest, DesktopsThatCannotBeKeptAreRefusedWithTheirLine)
{
    struct BadDesktop {
        const char* what;
        std::string line;
        const char* says;
    };
    const BadDesktop cases[] = {
        {"an identifier without braces", "Desktop = 4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10", "identifier"},
        {"an identifier in quotes", "Desktop = \"{4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}\"", "identifier"},
        {"an identifier a digit short", "Desktop = {4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D1}", "identifier"},
        {"an identifier a digit long", "Desktop = {4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D100}", "identifier"},
        {"an identifier with a dash out of place", "Desktop = {4C8E8B3A5-E57-4A44-9C43-2F1B1C3A7D10}", "identifier"},
        {"an identifier with a letter past F", "Desktop = {4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D1G}", "identifier"},
        {"a name without quotes", "Desktop name = Music", "double quotes"},
        {"a name too long", "Desktop name = \"" + std::string(kDesktopNameBuffer, 'd') + "\"", "too long"},
        {"a desktop given twice", std::string("Desktop = ") + kMusicId + "\r\nDesktop = " + kMusicId, "twice"},
    };
    for (const BadDesktop& bad : cases) {
        SCOPED_TRACE(bad.what);
        PlacementSettings settings;
        FileProblem problem;
        EXPECT_FALSE(ReadPlacementFile(kHeader + kNamed + bad.line + "\r\n", settings, problem));
        EXPECT_EQ(problem.line, 4 + static_cast<int>(std::count(bad.line.begin(), bad.line.end(), '\n')));
        EXPECT_NE(problem.reason.find(bad.says), std::string::npos) << problem.reason;
    }
    const std::wstring longest(kDesktopNameBuffer - 1, L'd');
    const PlacementSettings read =
        Read(kHeader + kNamed + "Desktop name = \"" + std::string(longest.begin(), longest.end()) + "\"\r\n");
    EXPECT_EQ(std::wstring(read.desktops.at(0).name), longest);
}

// Every option the profile keeps travels in the file; a file without the
// later ones leaves them as they are.
TEST(PlacementFileTest, TheOptionToPutWindowsBackTravelsAndMayBeLeftOut)
{
    for (const char* word : {"Yes", "No"}) {
        const PlacementSettings read = Read(File("[Options]\r\n" + kBothOptions
                                                 + "put windows back when displays change = " + word + "\r\n"));
        ASSERT_TRUE(read.hasOptions);
        EXPECT_EQ(read.options.size, sizeof(SettingsOptions)) << word;
        EXPECT_EQ(read.options.putWindowsBack, word[0] == 'Y' ? 1 : 0);
        EXPECT_NE(WritePlacementFile(read).find(std::string("Put windows back when displays change = ") + word),
                  std::string::npos);
    }
    const PlacementSettings without = Read(File("[Options]\r\n" + kBothOptions));
    EXPECT_EQ(without.options.size, offsetof(SettingsOptions, putWindowsBack)) << "the option is to stay as it is";
    EXPECT_EQ(WritePlacementFile(without).find("Put windows back"), std::string::npos);
}

}  // namespace
