// The tests of placements in the registry: two values beside an entry's
// four, written only for the tests it has, a program in Unicode; profiles
// of older builds, which have none, load and save as they always did.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "placements/placement_list.h"
#include "placements/placement_tests.h"
#include "placements/settings_store.h"
#include "shared/fixed_texts.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"
#include "support/stored_profile_test.h"

namespace {

const char kProfile[] = "Test.StoredTests";
// A folder in Cyrillic, which no Western code page holds.
const wchar_t kUnicodeProgram[] = L"C:\\\x041f\x0440\x043e\x0433\x0440\x0430\x043c\x043c\x044b\\Mail.exe";

// Subkeys are numbered from 0 in list order, so the first entry appended in a test is found under
// number 0.
std::string SubkeyOf(int number)
{
    return ProfileKey(kProfile, std::string(kPlacementsKey) + "\\" + std::to_string(number));
}

// The names of a subkey's values, in no particular order.
std::vector<std::string> ValueNames(int number)
{
    // A key that cannot be opened gives an empty list, so a comparison with kFourValues fails in
    // the test instead of passing unnoticed.
    std::vector<std::string> names;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, SubkeyOf(number).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return names;
    for (DWORD i = 0;; ++i) {
        char name[256];
        // RegEnumValueA overwrites the length with that of the name it read, so it has to be set
        // to the full buffer size again for each value.
        DWORD length = sizeof(name);
        if (RegEnumValueA(key, i, name, &length, nullptr, nullptr, nullptr, nullptr) != ERROR_SUCCESS)
            break;
        names.push_back(name);
    }
    RegCloseKey(key);
    // The registry promises no order of enumeration; sorting lets the tests compare whole lists
    // with kFourValues, which is sorted too.
    std::sort(names.begin(), names.end());
    return names;
}

std::wstring StoredProgram(int number)
{
    wchar_t program[MAX_PATH] = L"";
    DWORD size = sizeof(program);
    const std::string path = SubkeyOf(number);
    // Widening character by character is right only for ASCII, which the profile's name and the
    // subkey's number are.
    const std::wstring widePath(path.begin(), path.end());
    // Read through the wide call, so that the Cyrillic path comes back without passing through a
    // code page. A missing value leaves the empty string set above.
    RegGetValueW(HKEY_CURRENT_USER, widePath.c_str(), L"Program", RRF_RT_REG_SZ, nullptr, program, &size);
    return program;
}

PlacementTests Tests(const wchar_t* program, const char* windowClass)
{
    PlacementTests tests = {};
    lstrcpynW(tests.program, program, kProgramBuffer);
    lstrcpynA(tests.windowClass, windowClass, kClassBuffer);
    return tests;
}

class StoredTestsTest : public StoredProfileTest {
protected:
    StoredTestsTest() : StoredProfileTest(kProfile) {}

    // Gives the entry its tests after it has joined the list. A failed write is recorded by
    // EXPECT_TRUE and the test goes on.
    static int Append(const char* name, const PlacementTests& tests)
    {
        const int slot = AppendNormalEntry(name, {1, 2, 3, 4});
        EXPECT_TRUE(WriteEntryTests(slot, tests));
        return slot;
    }
};

// Kept in sorted order, as ValueNames returns its names.
const std::vector<std::string> kFourValues = {"Flags", "Name", "Position", "Shortcut Key"};

TEST_F(StoredTestsTest, TestsAreSavedBesideTheFourValuesAndLoadBack)
{
    Append("Both", Tests(kUnicodeProgram, "MailFrame"));
    Append("", Tests(L"firefox.exe", ""));
    Append("Class", Tests(L"", "Chrome_WidgetWin_1"));
    Append("None", Tests(L"", ""));
    SaveSettings();

    std::vector<std::string> withBoth = kFourValues;
    // Index 3 keeps the list sorted: "Program" follows "Position" and precedes "Shortcut Key",
    // while "Window Class" comes after them all.
    withBoth.insert(withBoth.begin() + 3, "Program");
    withBoth.push_back("Window Class");
    EXPECT_EQ(ValueNames(0), withBoth);
    EXPECT_EQ(StoredProgram(0), kUnicodeProgram);
    std::vector<BYTE> data;
    DWORD type = 0;
    ASSERT_TRUE(ReadRegistryValue(SubkeyOf(0), kWindowClassValue, data, type));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_STREQ(reinterpret_cast<const char*>(data.data()), "MailFrame");
    EXPECT_EQ(StoredProgram(1), L"firefox.exe");
    // The entry with neither test gets no empty "Program" or "Window Class" value.
    EXPECT_EQ(ValueNames(3), kFourValues);

    Reload();
    // Has to hold before the loop below, which takes slots 0 to 3 to be these entries in this
    // order.
    ASSERT_EQ(ListedNames(), (std::vector<std::string>{"Both", "", "Class", "None"}));
    const PlacementTests expected[] = {Tests(kUnicodeProgram, "MailFrame"), Tests(L"firefox.exe", ""),
                                       Tests(L"", "Chrome_WidgetWin_1"), Tests(L"", "")};
    // One bit for each test that is set: both for the first entry, none for the last.
    const uint8_t marks[] = {ProgramTestSet | ClassTestSet, ProgramTestSet, ClassTestSet, 0};
    for (int slot = 0; slot < 4; ++slot) {
        SCOPED_TRACE(slot);
        PlacementTests read;
        ReadEntryTests(slot, read);
        EXPECT_STREQ(read.program, expected[slot].program);
        EXPECT_STREQ(read.windowClass, expected[slot].windowClass);
        EXPECT_EQ(Entry(slot).tests, marks[slot]);
    }
}

TEST_F(StoredTestsTest, AnOlderProfileLoadsAsItWasAndKeepsItsFourValues)
{
    const RECT normal = {10, 20, 300, 400};
    WriteStoredEntry(kProfile, 0, NormalStoredEntry("Untitled - Notepad", normal));
    WriteStoredEntry(kProfile, 1, NormalStoredEntry("", normal));
    std::vector<BYTE> before;
    DWORD type = 0;
    // Taken before anything is loaded, because SaveSettings writes the same subkey; the bytes must
    // come out equal after the round trip.
    ASSERT_TRUE(ReadRegistryValue(SubkeyOf(0), kPositionValue, before, type));
    LoadSettings();
    ASSERT_EQ(ListedNames(), (std::vector<std::string>{"Untitled - Notepad", ""}));
    for (int slot : ListedSlots())
        EXPECT_EQ(Entry(slot).tests, 0) << slot;

    SaveSettings();
    for (int number : {0, 1})
        EXPECT_EQ(ValueNames(number), kFourValues) << number;
    std::vector<BYTE> after;
    ASSERT_TRUE(ReadRegistryValue(SubkeyOf(0), kPositionValue, after, type));
    EXPECT_EQ(after, before);
}

TEST_F(StoredTestsTest, AnEntryWithoutTestsLeavesNoneOfItsSubkeysEarlierOnes)
{
    Append("Tested", Tests(L"notepad.exe", "Notepad"));
    SaveSettings();
    // The next entry is saved to subkey 0 again, over the tested one. Were the old "Program" and
    // "Window Class" left there, ValueNames would return six names and the reloaded entry would
    // carry tests it never had.
    ClearEntries();
    Append("Untested", Tests(L"", ""));
    SaveSettings();
    EXPECT_EQ(ValueNames(0), kFourValues);
    Reload();
    ASSERT_EQ(ListedNames(), std::vector<std::string>{"Untested"});
    EXPECT_EQ(Entry(0).tests, 0);
}

}  // namespace
