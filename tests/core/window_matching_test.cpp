// The matching rule over a window of this process: an entry's name, program
// and class, each alone and together, and the first matching entry in list
// order winning whatever its tests are.
#include <gtest/gtest.h>

#include <string>

#include "placements/placement_list.h"
#include "placements/placement_tests.h"
#include "placements/window_matching.h"
#include "placements/window_program.h"

namespace {

constexpr char kClass[] = "QuibraMatchingClass";
constexpr char kTitle[] = "Report - Editor";

// The test window belongs to this process, so the program test has to be met by the path of the
// test program itself.
std::wstring OwnPath()
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    return path;
}

std::wstring OwnFileName()
{
    const std::wstring path = OwnPath();
    // Were there no backslash, npos + 1 would wrap to 0 and the whole path would be returned.
    return path.substr(path.find_last_of(L'\\') + 1);
}

// Works on its own copy and changes one character at a time, so the caller's text stays as it was
// and the length is kept.
std::wstring Changed(std::wstring text, wchar_t (*change)(wchar_t))
{
    for (wchar_t& c : text)
        c = change(c);
    return text;
}
// towupper and towlower take and return wint_t, so they need these wrappers to fit the function
// pointer Changed takes.
wchar_t Upper(wchar_t c) { return static_cast<wchar_t>(towupper(c)); }
wchar_t Lower(wchar_t c) { return static_cast<wchar_t>(towlower(c)); }
wchar_t ForwardSlash(wchar_t c) { return c == L'\\' ? L'/' : c; }

// What an entry asks of a window. An empty program or class is no test, and an empty name fits any
// title.
struct Rule {
    const char*  name;
    std::wstring program;
    const char*  windowClass;
};

int AddRule(const Rule& rule)
{
    // The next free slot is the current count. Name and tests are filled in there first and
    // AppendEntry lists the entry last, so it is never in the list half written. The flags are
    // left alone; a test that needs another title mode sets it afterwards.
    const int slot = sharedBlock->slotCount;
    PlacementEntry& e = Entry(slot);
    lstrcpynA(e.name, rule.name, kTextBuffer);
    PlacementTests tests = {};
    lstrcpynW(tests.program, rule.program.c_str(), kProgramBuffer);
    lstrcpynA(tests.windowClass, rule.windowClass, kClassBuffer);
    EXPECT_TRUE(WriteEntryTests(slot, tests));
    AppendEntry();
    return slot;
}

class WindowMatchingTest : public testing::Test {
protected:
    void SetUp() override
    {
        // The block outlives a single test, so names, flags and tests left by an earlier one are
        // wiped before the list is emptied.
        ZeroMemory(sharedBlock, kSharedBlockSize);
        ClearEntries();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClass;
        // The result is not checked: from the second test on the class is already registered and
        // the call fails harmlessly. A real failure shows when the window cannot be created.
        RegisterClassA(&windowClass);
        window = CreateWindowExA(0, kClass, kTitle, WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override { DestroyWindow(window); }

    int Match() const { return FindEntryForWindow(window, kTitle); }

    HWND window = nullptr;
};

TEST_F(WindowMatchingTest, EachTestHoldsAloneAndTogetherWithAName)
{
    const std::wstring own = OwnFileName();
    // The right file name behind a wrong folder: once a rule gives a path, the file name alone is
    // not enough.
    const std::wstring elsewhere = L"C:\\Elsewhere\\" + own;
    struct Case {
        const char*  what;
        Rule         rule;
        bool         matches;
    };
    // Program names are compared without regard to case or the kind of slash, class names exactly
    // and in full. The last four cases show that all the tests an entry has must hold together.
    const Case cases[] = {
        {"the name alone", {"Editor", L"", ""}, true},
        {"another name", {"Mail", L"", ""}, false},
        {"the program's file name", {"", own, ""}, true},
        {"the file name in upper case", {"", Changed(own, Upper), ""}, true},
        {"the whole path, in other case and with /", {"", Changed(Changed(OwnPath(), Lower), ForwardSlash), ""},
         true},
        {"another program", {"", L"notepad.exe", ""}, false},
        {"the file name in another folder", {"", elsewhere, ""}, false},
        {"the file name without its extension", {"", own.substr(0, own.rfind(L'.')), ""}, false},
        {"the class", {"", L"", kClass}, true},
        {"the class in other case", {"", L"", "quibramatchingclass"}, false},
        {"a class that begins as the window's", {"", L"", "QuibraMatching"}, false},
        {"name, program and class", {"Editor", own, kClass}, true},
        {"all but the name", {"Mail", own, kClass}, false},
        {"all but the program", {"Editor", L"notepad.exe", kClass}, false},
        {"all but the class", {"Editor", own, "Notepad"}, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        // Leaves one rule in the list each round. Otherwise the first case, which matches, would
        // stay in front and win in the rounds that expect kNoSlot.
        ClearEntries();
        const int slot = AddRule(c.rule);
        EXPECT_EQ(Match(), c.matches ? slot : kNoSlot);
    }
}

TEST_F(WindowMatchingTest, TheFirstMatchingEntryWinsWhateverItTests)
{
    const std::wstring own = OwnFileName();
    // Two entries that fail come first, then three that match, each by a different test, so only
    // list order can decide between them.
    AddRule({"", L"", "Notepad"});
    AddRule({"", L"notepad.exe", ""});
    const int byProgram = AddRule({"", own, ""});
    const int byName = AddRule({"Report", L"", ""});
    const int byClass = AddRule({"", L"", kClass});
    EXPECT_EQ(Match(), byProgram);
    UnlinkEntry(byProgram);
    EXPECT_EQ(Match(), byName);
    // byClass starts behind byName and must end up in front of it to win. Its slot number stays
    // the same, since moving changes the order and not the slot.
    MoveEntry(byClass, 1);
    MoveEntry(byClass, 1);
    EXPECT_EQ(Match(), byClass);
}

// Entries of every title mode in one list: the first that matches wins,
// whatever its mode, and a mode never makes another entry match.
TEST_F(WindowMatchingTest, TheFirstMatchingEntryWinsAcrossTitleModes)
{
    const struct {
        const char* name;
        TitleMode   mode;
    } rules[] = {
        {"Report", TitleIsExactly},   // the title goes on after it
        {"Editor", TitleStartsWith},  // the title ends with it
        {"*Edit", TitleMatchesPattern},
        {"Rep*Ed?tor", TitleMatchesPattern},
        {"Report", TitleContains},
    };
    int slots[5];
    for (int i = 0; i < 5; ++i) {
        slots[i] = AddRule({rules[i].name, L"", ""});
        Entry(slots[i]).flags = WithTitleMode(Entry(slots[i]).flags, rules[i].mode);
    }
    // The title is "Report - Editor". "*Edit" fails because a pattern must cover the whole title
    // and "or" is left over; in "Rep*Ed?tor" the star takes "ort - " and the question mark takes
    // "i".
    EXPECT_EQ(Match(), slots[3]);
    UnlinkEntry(slots[3]);
    EXPECT_EQ(Match(), slots[4]);
    // The same name now matches, as the title begins with it, and its entry stands ahead of
    // slots[4].
    Entry(slots[0]).flags = WithTitleMode(Entry(slots[0]).flags, TitleStartsWith);
    EXPECT_EQ(Match(), slots[0]);
}

TEST_F(WindowMatchingTest, AnEntryLosesItsTestsWhenTheyAreWrittenEmpty)
{
    const int slot = AddRule({"Mail", OwnFileName(), kClass});
    EXPECT_EQ(Entry(slot).tests, ProgramTestSet | ClassTestSet);
    // While its tests are rewritten, an entry with no name matches nothing.
    lstrcpynA(Entry(slot).name, "", kTextBuffer);
    // The empty name, the program and the class all fit this window, so only this mark keeps the
    // entry from matching.
    Entry(slot).tests = TestsBeingWritten;
    EXPECT_EQ(Match(), kNoSlot);
    // Writing empty tests also replaces the mark with 0, after which the name alone decides again.
    ASSERT_TRUE(WriteEntryTests(slot, PlacementTests{}));
    EXPECT_EQ(Entry(slot).tests, 0);
    lstrcpynA(Entry(slot).name, "Editor", kTextBuffer);
    EXPECT_EQ(Match(), slot);
    // The stored texts must be gone too, not only the bits that announce them.
    PlacementTests read;
    ReadEntryTests(slot, read);
    EXPECT_STREQ(read.program, L"");
    EXPECT_STREQ(read.windowClass, "");
}

}  // namespace
