// The tests of placements in the placements file: Program and Window class
// lines, written only for the tests a placement has, read back whole (a
// program in any script), refused when they cannot be kept; a file without
// them is the file it always was.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "host/exchange/placement_file.h"
#include "shared/shared_block.h"
#include "support/placement_records.h"

namespace {

// Builds placement settings in memory or as literal text, passes them through WritePlacementFile
// and ReadPlacementFile, and compares the outcome with what went in. The first test goes from
// settings to text and back to settings, then writes again to compare the two texts. The others
// start from text that opens with kHeader and kNamed, so that a line appended next belongs to the
// placement named "a". Nothing is shared between tests but these two constants, and no file on
// disk is touched.
const char kHeader[] = "Quibra placements, version 1\r\n";
const std::string kNamed = "[Placement]\r\nName = \"a\"\r\n";

PlacementTests Tests(const wchar_t* program, const char* windowClass)
{
    // Zeroed first, so an empty argument leaves that test empty; lstrcpyn cuts a longer text to
    // fit and still ends it with a null.
    PlacementTests tests = {};
    lstrcpynW(tests.program, program, kProgramBuffer);
    lstrcpynA(tests.windowClass, windowClass, kClassBuffer);
    return tests;
}

bool SameTests(const PlacementTests& a, const PlacementTests& b)
{
    return lstrcmpW(a.program, b.program) == 0 && lstrcmpA(a.windowClass, b.windowClass) == 0;
}

PlacementSettings Read(const std::string& text)
{
    PlacementSettings settings;
    FileProblem problem;
    // A refusal is reported here but does not stop the caller, which must check the sizes before
    // it indexes the result.
    EXPECT_TRUE(ReadPlacementFile(text, settings, problem)) << "line " << problem.line << ": " << problem.reason;
    return settings;
}

TEST(PlacementFileTestsTest, TestsAreWrittenOnlyWhereTheyAreAndReadBackWhole)
{
    PlacementSettings settings;
    settings.placements = {BlankRecord("", SW_SHOW, 0, 0), BlankRecord("Mail", SW_SHOW, 0, 0),
                           BlankRecord("Plain", SW_SHOW, 0, 0)};
    // Two tests for three placements: "Plain" has no entry of its own, and TestsOf must still give
    // empty tests for index 2.
    settings.tests = {Tests(L"C:\\\x041f\x043e\x0447\x0442\x0430\\\"mail\".exe", "MailFrame"),
                      Tests(L"firefox.exe", "")};
    const std::string text = WritePlacementFile(settings);
    EXPECT_NE(text.find("Flags = 0\r\nProgram = \"C:\\\\\xD0\x9F\xD0\xBE\xD1\x87\xD1\x82\xD0\xB0\\\\\\\"mail\\\".exe\"\r\n"
                        "Window class = \"MailFrame\"\r\n"),
              std::string::npos)
        << text;
    // The blank line right after Program shows that an empty class writes no line.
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

TEST(PlacementFileTestsTest, AFileWithoutTestsReadsAsPlacementsWithNone)
{
    const PlacementSettings read = Read(kHeader + kNamed + "[placement]\r\nname = \"b\"\r\nWINDOW CLASS = \"Notepad\"\r\n");
    ASSERT_EQ(read.tests.size(), 2u);
    EXPECT_TRUE(SameTests(read.tests[0], Tests(L"", "")));
    EXPECT_TRUE(SameTests(read.tests[1], Tests(L"", "Notepad")));
}

TEST(PlacementFileTestsTest, TestsThatCannotBeKeptAreRefusedWithTheirLine)
{
    struct BadTest {
        const char* what;
        std::string line;
        const char* says;
    };
    // The program is kProgramBuffer characters long, one too many once the ending null is counted.
    // The class with three escaped bytes is valid UTF-8 for one character, U+2603, so it is the
    // conversion that refuses it.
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
    // Copying wide characters to narrow ones by iterator is lossless here because each is an ASCII
    // 'p'.
    const PlacementSettings read =
        Read(kHeader + kNamed + "Program = \"" + std::string(longest.begin(), longest.end()) + "\"\r\n");
    EXPECT_EQ(std::wstring(read.tests.at(0).program), longest);
}

}  // namespace
