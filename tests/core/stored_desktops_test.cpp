// The virtual desktop a placement names, in the registry: two values beside
// the entry's others, "Desktop" as Windows writes GUIDs and "Desktop Name"
// in Unicode, written only for an entry that names one; profiles without
// them load as placements on any desktop. Writing an entry's tests keeps
// its desktop; clearing them, or capturing a window, clears it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "placements/placement_list.h"
#include "placements/placement_tests.h"
#include "placements/settings_store.h"
#include "shared/fixed_texts.h"
#include "shared/guid_text.h"
#include "support/desktop_choices.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"
#include "support/stored_profile_test.h"

namespace {

const char kProfile[] = "Test.StoredDesktops";
// The form the store writes: braces, hyphens and capital digits. Parsing also takes small ones.
const char kMusicId[] = "{4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}";
// A name in a script no Western code page holds.
const wchar_t kCyrillicName[] = L"\x041c\x0443\x0437\x044b\x043a\x0430";

std::string SubkeyOf(int number)
{
    return ProfileKey(kProfile, std::string(kPlacementsKey) + "\\" + std::to_string(number));
}

// Starts from an empty choice, so an entry that names no desktop compares equal to
// DesktopChoice{}.
DesktopChoice DesktopOfEntry(int slot)
{
    DesktopChoice desktop;
    ReadEntryDesktop(slot, desktop);
    return desktop;
}

// The value as the registry holds it: its type and its text in Unicode.
bool StoredText(int number, const char* name, DWORD& type, std::wstring& text)
{
    // Widening character by character is right only for ASCII, which the profile, key and value
    // names used here are.
    const std::string path = SubkeyOf(number);
    const std::wstring widePath(path.begin(), path.end());
    const std::wstring wideName(name, name + lstrlenA(name));
    wchar_t data[256] = L"";
    DWORD size = sizeof(data);
    // Any type is accepted, so that a value stored with the wrong one reaches the test's own
    // check. The size goes in as bytes, not characters, and the value must fit the 256 characters
    // of the buffer.
    if (RegGetValueW(HKEY_CURRENT_USER, widePath.c_str(), wideName.c_str(), RRF_RT_ANY, &type, data, &size)
        != ERROR_SUCCESS)
        return false;
    text = data;
    return true;
}

bool HasValue(int number, const char* name)
{
    DWORD type = 0;
    std::wstring text;
    return StoredText(number, name, type, text);
}

// Writes past the settings store, so a test can plant texts that the store itself would not
// produce.
void WriteStoredText(int number, const char* name, const wchar_t* text)
{
    const std::string path = SubkeyOf(number);
    const std::wstring widePath(path.begin(), path.end());
    const std::wstring wideName(name, name + lstrlenA(name));
    HKEY key = nullptr;
    // Opens the key and does not create it: the entry must already be stored, or the test fails
    // here.
    ASSERT_EQ(RegOpenKeyExW(HKEY_CURRENT_USER, widePath.c_str(), 0, KEY_SET_VALUE, &key), ERROR_SUCCESS);
    // The size is in bytes and includes the zero: "Work" is stored as 10 bytes.
    EXPECT_EQ(RegSetValueExW(key, wideName.c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(text),
                             (lstrlenW(text) + 1) * sizeof(wchar_t)),
              ERROR_SUCCESS);
    RegCloseKey(key);
}

class StoredDesktopsTest : public StoredProfileTest {
protected:
    StoredDesktopsTest() : StoredProfileTest(kProfile) {}

    // A null desktop gives an entry that may go on any desktop.
    static int Append(const char* name, const DesktopChoice* desktop)
    {
        const int slot = AppendNormalEntry(name, {1, 2, 3, 4});
        EXPECT_TRUE(WriteEntryDesktop(slot, desktop));
        return slot;
    }
};

TEST(GuidTextTest, AGuidIsWrittenAsWindowsWritesItAndReadBackInEitherCase)
{
    // The first three fields are written as numbers and the last eight bytes in their order, the
    // first two of them, 9C and 43, before the last hyphen.
    const GUID id = {0x4C8E8B3A, 0x5E57, 0x4A44, {0x9C, 0x43, 0x2F, 0x1B, 0x1C, 0x3A, 0x7D, 0x10}};
    char text[kGuidTextBuffer];
    FormatGuid(id, text);
    EXPECT_STREQ(text, kMusicId);
    GUID read = {};
    ASSERT_TRUE(ParseGuid("{4c8e8b3a-5e57-4a44-9c43-2f1b1c3a7d10}", read));
    EXPECT_TRUE(IsEqualGUID(read, id));

    // Each text breaks one rule, such as missing braces, a digit too few, a character after the
    // end or a G among the digits. The one with the moved hyphen has the right length and the
    // right characters, so only a check of each position refuses it.
    const char* const notGuids[] = {
        "", "{", "4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10", "{4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D1}",
        "{4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}x", "{4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D1G}",
        "{4C8E8B3A-5E57-4A44-9C432F1B1C3A7D10-}", "(4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10)",
    };
    for (const char* text : notGuids) {
        // Set to a real identifier first, so the check below proves that a failed parse clears its
        // result and does not merely leave it alone.
        read = id;
        EXPECT_FALSE(ParseGuid(text, read)) << text;
        EXPECT_TRUE(IsEqualGUID(read, GUID{})) << text;
    }
}

TEST_F(StoredDesktopsTest, ADesktopIsSavedBesideTheOtherValuesAndLoadsBack)
{
    // The three entries cover an identifier with a name, a name alone, and no desktop.
    const DesktopChoice music = Desktop(kMusicId, kCyrillicName);
    const DesktopChoice byName = Desktop("", L"Chat");
    Append("Player", &music);
    Append("Chat", &byName);
    Append("Anywhere", nullptr);
    SaveSettings();

    DWORD type = 0;
    std::wstring text;
    ASSERT_TRUE(StoredText(0, kDesktopValue, type, text));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    EXPECT_EQ(text, L"{4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}");
    ASSERT_TRUE(StoredText(0, kDesktopNameValue, type, text));
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
    // Equal only if the name was stored through the Unicode calls; the ANSI ones would lose these
    // letters under a Western code page.
    EXPECT_EQ(text, kCyrillicName);
    EXPECT_FALSE(HasValue(2, kDesktopValue));
    EXPECT_FALSE(HasValue(2, kDesktopNameValue));

    Reload();
    ASSERT_EQ(ListedNames(), (std::vector<std::string>{"Player", "Chat", "Anywhere"}));
    EXPECT_TRUE(SameDesktop(DesktopOfEntry(0), music));
    EXPECT_TRUE(SameDesktop(DesktopOfEntry(1), byName));
    EXPECT_TRUE(SameDesktop(DesktopOfEntry(2), DesktopChoice{}));
    // Having a desktop is one bit among the entry's tests. The third entry has no bit, and
    // EntryDesktop gives null for it.
    EXPECT_EQ(Entry(0).tests, DesktopSet);
    EXPECT_EQ(Entry(1).tests, DesktopSet);
    EXPECT_EQ(Entry(2).tests, 0);
    EXPECT_EQ(EntryDesktop(2), nullptr);
}

// A profile of an earlier build, or one whose desktop values a person has
// edited: no values, any desktop; a damaged identifier beside a name, the
// name alone; digits in lower case, taken.
TEST_F(StoredDesktopsTest, OlderAndEditedProfilesLoadAsTheirValuesSay)
{
    const RECT normal = {10, 20, 300, 400};
    for (int n = 0; n < 4; ++n)
        WriteStoredEntry(kProfile, n, NormalStoredEntry("Entry", normal));
    // The last group is cut off, so this is no identifier and the name written next is all that
    // remains.
    WriteStoredText(1, kDesktopValue, L"{4C8E8B3A-5E57-4A44-9C43}");
    WriteStoredText(1, kDesktopNameValue, L"Work");
    WriteStoredText(2, kDesktopValue, L"{4c8e8b3a-5e57-4a44-9c43-2f1b1c3a7d10}");
    // Damaged like the first but with no name beside it, so nothing is left to go by and the entry
    // loads with no desktop at all.
    WriteStoredText(3, kDesktopValue, L"not a desktop");
    LoadSettings();
    ASSERT_EQ(ListedSlots(), (std::vector<int>{0, 1, 2, 3}));
    EXPECT_EQ(Entry(0).tests, 0) << "an older profile names no desktop";
    EXPECT_TRUE(SameDesktop(DesktopOfEntry(1), Desktop("", L"Work")));
    EXPECT_TRUE(SameDesktop(DesktopOfEntry(2), Desktop(kMusicId, L"")));
    EXPECT_EQ(Entry(3).tests, 0);

    // Saved again, the older entry keeps the values it had.
    SaveSettings();
    EXPECT_FALSE(HasValue(0, kDesktopValue));
    EXPECT_FALSE(HasValue(0, kDesktopNameValue));
    DWORD type = 0;
    std::wstring text;
    ASSERT_TRUE(StoredText(2, kDesktopValue, type, text));
    // Planted in small letters, saved in capitals: the identifier is parsed on loading and written
    // afresh on saving.
    EXPECT_EQ(text, L"{4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}");
}

TEST_F(StoredDesktopsTest, AnEntryWithoutADesktopLeavesNoneOfItsSubkeysEarlierValues)
{
    const DesktopChoice music = Desktop(kMusicId, L"Music");
    Append("Player", &music);
    SaveSettings();
    // Empties the list in memory only. The subkey 0 still holds both desktop values, and the
    // second save, which writes to the same number, has to delete them.
    ClearEntries();
    Append("Player", nullptr);
    SaveSettings();
    EXPECT_FALSE(HasValue(0, kDesktopValue));
    EXPECT_FALSE(HasValue(0, kDesktopNameValue));
    Reload();
    EXPECT_EQ(Entry(0).tests, 0);
}

TEST_F(StoredDesktopsTest, WritingTestsKeepsTheDesktopAndClearingThemClearsIt)
{
    const DesktopChoice music = Desktop(kMusicId, L"Music");
    const int slot = Append("Player", &music);
    PlacementTests tests = {};
    lstrcpynW(tests.program, L"player.exe", kProgramBuffer);
    ASSERT_TRUE(WriteEntryTests(slot, tests));
    // WriteEntryTests sets the bits of the tests it is given and carries the desktop's bit over.
    EXPECT_EQ(Entry(slot).tests, ProgramTestSet | DesktopSet);
    EXPECT_TRUE(SameDesktop(DesktopOfEntry(slot), music));
    // Writing empty tests takes away the program test but not the desktop. ClearEntryTests,
    // further down, takes away both.
    ASSERT_TRUE(WriteEntryTests(slot, PlacementTests{}));
    EXPECT_EQ(Entry(slot).tests, DesktopSet);

    // A desktop given as all zero, or taken away, leaves the tests.
    ASSERT_TRUE(WriteEntryTests(slot, tests));
    // An all-zero choice means the same as no choice: the desktop's bit goes and the program test
    // stays.
    const DesktopChoice none = {};
    ASSERT_TRUE(WriteEntryDesktop(slot, &none));
    EXPECT_EQ(Entry(slot).tests, ProgramTestSet);
    ASSERT_TRUE(WriteEntryDesktop(slot, &music));
    ClearEntryTests(slot);
    EXPECT_EQ(Entry(slot).tests, 0);
    EXPECT_EQ(EntryDesktop(slot), nullptr);
}

}  // namespace
