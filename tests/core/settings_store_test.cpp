// The settings store against the real registry: loading, saving, moving
// between profiles, and stored data of the wrong shape.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "placements/placement_list.h"
#include "placements/settings_store.h"
#include "shared/fixed_texts.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"

namespace {

const char kLoad[] = "Test.Load";
const char kSave[] = "Test.Save";

WINDOWPLACEMENT Placement(int seed)
{
    WINDOWPLACEMENT p = {sizeof(WINDOWPLACEMENT), 0, static_cast<UINT>(seed % 4),
                         {seed, seed + 1}, {seed + 2, seed + 3},
                         {seed + 10, seed + 20, seed + 300, seed + 400}};
    return p;
}

StoredEntry Stored(const std::string& name, int seed, DWORD flags, BYTE key)
{
    return {name, Placement(seed), flags, key};
}

class SettingsStoreTest : public testing::Test {
protected:
    void SetUp() override
    {
        for (const char* profile : {kLoad, kSave, "test.load", "Test.Load\\Inner", "Test.Long"})
            DeleteProfile(profile);
        ZeroMemory(sharedBlock, kSharedBlockSize);
        ClearEntries();
    }
    void TearDown() override { SetUp(); }

    static void UseProfiles(const std::string& load, const std::string& save)
    {
        lstrcpynA(sharedBlock->loadProfile, load.c_str(), kTextCount);
        lstrcpynA(sharedBlock->saveProfile, save.c_str(), kTextCount);
    }

    static int Append(const std::string& name, int seed, uint32_t flags, uint8_t key)
    {
        const int slot = sharedBlock->slotCount;
        PlacementEntry& e = Entry(slot);
        lstrcpynA(e.name, name.c_str(), kTextBuffer);
        e.position = Placement(seed);
        e.flags = flags;
        e.shortcutKey = key;
        AppendEntry();
        return slot;
    }

    static std::string PlacementKey(const std::string& profile, int number)
    {
        return ProfileKey(profile, std::string(kPlacementsKey) + "\\" + std::to_string(number));
    }
};

TEST_F(SettingsStoreTest, LoadsOptionsAndEntriesInNumberOrder)
{
    WriteDword(ProfileKey(kLoad, kGeneralKey), kFilterValue, 1);
    WriteDword(ProfileKey(kLoad, kGeneralKey), kMinimizeValue, 7);
    WriteStoredEntry(kLoad, 0, Stored("Editor", 5, NormalPositionSet | 0x80, 3));
    WriteStoredEntry(kLoad, 1, Stored("Mail", 9, MaxPositionSet, 0));
    WriteStoredEntry(kLoad, 2, Stored("", 2, 0, 9));
    UseProfiles(kLoad, kLoad);
    LoadSettings();

    EXPECT_EQ(sharedBlock->Filter, 1);
    EXPECT_EQ(sharedBlock->Minimize, 7);
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Editor", "Mail", ""}));
    EXPECT_EQ(sharedBlock->slotCount, 3);
    const PlacementEntry& first = Entry(0);
    const WINDOWPLACEMENT expected = Placement(5);
    EXPECT_EQ(memcmp(&first.position, &expected, sizeof(expected)), 0);
    EXPECT_EQ(first.flags, NormalPositionSet | 0x80);  // an unknown bit is kept
    EXPECT_EQ(first.shortcutKey, 3);
    EXPECT_EQ(FindEntryByShortcut(9), 2);
}

TEST_F(SettingsStoreTest, MissingKeysAndValuesLeaveTheirFieldsAlone)
{
    // No "General": options stay; an entry with only a name loads zeroed.
    WriteString(PlacementKey(kLoad, 0), kNameValue, "Only a name");
    UseProfiles(kLoad, kLoad);
    LoadSettings();
    EXPECT_EQ(sharedBlock->Filter, 0);
    EXPECT_EQ(sharedBlock->Minimize, 0);
    ASSERT_EQ(ListedNames(), std::vector<std::string>{"Only a name"});
    const WINDOWPLACEMENT zero = {};
    EXPECT_EQ(memcmp(&Entry(0).position, &zero, sizeof(zero)), 0);
    EXPECT_EQ(Entry(0).flags, 0u);
    EXPECT_EQ(Entry(0).shortcutKey, 0);

    // No "Window Placements": the list stays as it is.
    SetUp();
    WriteDword(ProfileKey(kLoad, kGeneralKey), kMinimizeValue, 1);
    Append("kept", 1, 0, 0);
    UseProfiles(kLoad, kLoad);
    LoadSettings();
    EXPECT_EQ(sharedBlock->Minimize, 1);
    EXPECT_EQ(ListedNames(), std::vector<std::string>{"kept"});

    // No load profile at all: nothing is read.
    SetUp();
    WriteDword(ProfileKey(kLoad, kGeneralKey), kFilterValue, 1);
    UseProfiles("", kSave);
    LoadSettings();
    EXPECT_EQ(sharedBlock->Filter, 0);
}

TEST_F(SettingsStoreTest, NumberingEndsAtTheFirstGapAndTheSaveLeavesWhatLiesBeyond)
{
    for (int n : {0, 1, 3})
        WriteStoredEntry(kLoad, n, Stored("entry " + std::to_string(n), n, 0, 0));
    UseProfiles(kLoad, kLoad);
    LoadSettings();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"entry 0", "entry 1"}));
    SaveSettings();
    EXPECT_TRUE(KeyExists(PlacementKey(kLoad, 1)));
    EXPECT_FALSE(KeyExists(PlacementKey(kLoad, 2)));
    EXPECT_TRUE(KeyExists(PlacementKey(kLoad, 3)));
}

TEST_F(SettingsStoreTest, SavingWritesEveryValueWithItsTypeAndSize)
{
    sharedBlock->Filter = 1;
    sharedBlock->Minimize = 0;
    Append("Notepad", 4, NormalPositionSet | MaxPositionSet, 5);
    UseProfiles(kSave, kSave);
    SaveSettings();

    struct Expected { std::string key; const char* value; DWORD type; DWORD size; };
    const Expected values[] = {
        {ProfileKey(kSave, kGeneralKey), kFilterValue, REG_DWORD, 4},
        {ProfileKey(kSave, kGeneralKey), kMinimizeValue, REG_DWORD, 4},
        {ProfileKey(kSave, kGeneralKey), kPutWindowsBackValue, REG_DWORD, 4},
        {PlacementKey(kSave, 0), kNameValue, REG_SZ, 8},
        {PlacementKey(kSave, 0), kPositionValue, REG_BINARY, 44},
        {PlacementKey(kSave, 0), kFlagsValue, REG_BINARY, 4},
        {PlacementKey(kSave, 0), kShortcutKeyValue, REG_BINARY, 1},
    };
    for (const Expected& e : values) {
        std::vector<BYTE> data;
        DWORD type = 0;
        ASSERT_TRUE(ReadRegistryValue(e.key, e.value, data, type)) << e.value;
        EXPECT_EQ(type, e.type) << e.value;
        EXPECT_EQ(data.size(), e.size) << e.value;
    }
    std::vector<BYTE> data;
    DWORD type;
    ReadRegistryValue(PlacementKey(kSave, 0), kPositionValue, data, type);
    const WINDOWPLACEMENT expected = Placement(4);
    EXPECT_EQ(memcmp(data.data(), &expected, sizeof(expected)), 0);
    ReadRegistryValue(PlacementKey(kSave, 0), kShortcutKeyValue, data, type);
    EXPECT_EQ(data[0], 5);
}

TEST_F(SettingsStoreTest, SavingFewerEntriesDeletesLeftoversUpToTheFirstGap)
{
    for (int n : {0, 1, 2, 3, 4, 6})
        WriteStoredEntry(kSave, n, Stored("old", n, 0, 0));
    Append("a", 1, 0, 0);
    Append("b", 2, 0, 0);
    UseProfiles(kSave, kSave);
    SaveSettings();
    std::vector<BYTE> data;
    DWORD type;
    ASSERT_TRUE(ReadRegistryValue(PlacementKey(kSave, 1), kNameValue, data, type));
    EXPECT_STREQ(reinterpret_cast<char*>(data.data()), "b");
    for (int n : {2, 3, 4})
        EXPECT_FALSE(KeyExists(PlacementKey(kSave, n))) << n;
    EXPECT_TRUE(KeyExists(PlacementKey(kSave, 6)));

    // An empty list keeps the key and deletes its entries.
    ClearEntries();
    SaveSettings();
    EXPECT_TRUE(KeyExists(ProfileKey(kSave, kPlacementsKey)));
    EXPECT_FALSE(KeyExists(PlacementKey(kSave, 0)));
    EXPECT_FALSE(KeyExists(PlacementKey(kSave, 1)));
}

TEST_F(SettingsStoreTest, ValuesOfTheWrongSizeNeverWritePastTheirField)
{
    const std::string general = ProfileKey(kLoad, kGeneralKey);
    const BYTE one = 0x01;
    WriteRegistryValue(general, kFilterValue, REG_BINARY, &one, 1);
    const BYTE eight[8] = {1, 2, 3, 4, 5, 6, 7, 8};
    WriteRegistryValue(general, kMinimizeValue, REG_BINARY, eight, sizeof(eight));

    const std::string longest(511, 'x');       // 511 characters and the zero: fits
    const std::string tooLong(600, 'y');       // longer than the field: not taken
    const std::vector<BYTE> unterminated(512, 'z');
    WriteString(PlacementKey(kLoad, 0), kNameValue, longest);
    WriteString(PlacementKey(kLoad, 1), kNameValue, tooLong);
    WriteRegistryValue(PlacementKey(kLoad, 2), kNameValue, REG_BINARY, unterminated.data(), 512);
    const BYTE big[60] = {7};
    WriteRegistryValue(PlacementKey(kLoad, 3), kPositionValue, REG_BINARY, big, sizeof(big));
    WriteRegistryValue(PlacementKey(kLoad, 3), kFlagsValue, REG_BINARY, big, 2);
    WriteRegistryValue(PlacementKey(kLoad, 3), kShortcutKeyValue, REG_BINARY, big, 4);

    sharedBlock->Filter = 0x11223344;
    sharedBlock->Minimize = 0x55;
    Entry(3).flags = 0xAABBCCDD;
    UseProfiles(kLoad, kLoad);
    LoadSettings();

    EXPECT_EQ(static_cast<uint32_t>(sharedBlock->Filter), 0x11223301u);  // only the low byte
    EXPECT_EQ(sharedBlock->Minimize, 0x55);                               // too long: kept
    ASSERT_EQ(sharedBlock->slotCount, 4);
    EXPECT_EQ(std::string(Entry(0).name), longest);
    EXPECT_STREQ(Entry(1).name, "");
    EXPECT_EQ(std::string(Entry(2).name), std::string(511, 'z'));
    const WINDOWPLACEMENT zero = {};
    EXPECT_EQ(memcmp(&Entry(3).position, &zero, sizeof(zero)), 0);
    EXPECT_EQ(Entry(3).flags, 0xAABB0007u);
    EXPECT_EQ(Entry(3).shortcutKey, 0);
    EXPECT_EQ(Entry(3).prev, 2);  // the links after the fields are whole

    // What was loaded is what the next save writes.
    SaveSettings();
    std::vector<BYTE> data;
    DWORD type;
    ASSERT_TRUE(ReadRegistryValue(PlacementKey(kLoad, 2), kNameValue, data, type));
    EXPECT_EQ(data.size(), 512u);
    EXPECT_EQ(type, static_cast<DWORD>(REG_SZ));
}

TEST_F(SettingsStoreTest, LoadingStopsAtTheLastSlot)
{
    for (int n = 0; n < kPlacementSlots + 3; ++n)
        WriteString(PlacementKey(kLoad, n), kNameValue, "n" + std::to_string(n));
    UseProfiles(kLoad, kLoad);
    LoadSettings();
    EXPECT_EQ(sharedBlock->slotCount, kPlacementSlots);
    EXPECT_EQ(ListedNames().size(), static_cast<size_t>(kPlacementSlots));
    EXPECT_STREQ(Entry(kPlacementSlots - 1).name, "n453");
}

TEST_F(SettingsStoreTest, SavingToANewProfileMovesTheSettings)
{
    WriteDword(ProfileKey(kLoad, kGeneralKey), kFilterValue, 1);
    WriteStoredEntry(kLoad, 0, Stored("Moved", 3, NormalPositionSet, 2));
    WriteString(ProfileKey(kLoad, "Deeper\\Still"), "Other", "left behind");
    UseProfiles(kLoad, kSave);
    LoadSettings();
    SaveSettings();
    EXPECT_FALSE(KeyExists(ProfileKey(kLoad)));
    std::vector<BYTE> data;
    DWORD type;
    ASSERT_TRUE(ReadRegistryValue(PlacementKey(kSave, 0), kNameValue, data, type));
    EXPECT_STREQ(reinterpret_cast<char*>(data.data()), "Moved");
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kSave, kGeneralKey), kFilterValue, data, type));
    EXPECT_EQ(data[0], 1);

    // The same name for both: written back, nothing removed.
    UseProfiles(kSave, kSave);
    SaveSettings();
    EXPECT_TRUE(KeyExists(PlacementKey(kSave, 0)));
}

TEST_F(SettingsStoreTest, TheProfileJustSavedIsNeverRemoved)
{
    struct Case { const char* load; const char* save; bool loadRemoved; };
    const Case cases[] = {
        {"Test.Load", "test.load", false},                     // one key to the registry
        {"Test.Load", "Test.Load\\Inner", false},              // the save profile lies inside the old one
        {"Test.Load\\Window Placements", "Test.Load", false},  // the old one inside the save profile
        {"Test.Load\\General", "Test.Load", false},
        {"TEST.LOAD\\window placements", "Test.Load", false},  // names ignore case
        {"Test.Load\\", "Test.Load", false},                   // separators make no key of their own
        {"Test.Load\\\\Inner", "Test.Load\\Inner", false},
        {"Test.Load\\Gen", "Test.Load\\General", true},      // a name that only begins the other
        {"Test.Load\\General", "Test.Load\\Gen", true},
    };
    for (const Case& c : cases) {
        SetUp();
        WriteDword(ProfileKey(c.load, kGeneralKey), kFilterValue, 1);
        WriteStoredEntry(c.load, 0, Stored("entry", 1, 0, 0));
        UseProfiles(c.load, c.save);
        LoadSettings();
        SaveSettings();
        SCOPED_TRACE(std::string(c.load) + " saved to " + c.save);
        std::vector<BYTE> data;
        DWORD type;
        EXPECT_TRUE(ReadRegistryValue(PlacementKey(c.save, 0), kNameValue, data, type)
                    && std::string(reinterpret_cast<char*>(data.data())) == "entry");
        EXPECT_TRUE(ReadRegistryValue(ProfileKey(c.save, kGeneralKey), kFilterValue, data, type)
                    && data[0] == 1);
        EXPECT_EQ(KeyExists(ProfileKey(c.load)), !c.loadRemoved);
    }
}

TEST_F(SettingsStoreTest, NothingIsRemovedAfterASaveThatFailedPartWay)
{
    WriteStoredEntry(kLoad, 0, Stored("first", 1, 0, 0));
    WriteStoredEntry(kLoad, 1, Stored("second", 2, 0, 0));
    DenyWriting(PlacementKey(kSave, 1));
    UseProfiles(kLoad, kSave);
    LoadSettings();
    SaveSettings();
    EXPECT_TRUE(KeyExists(PlacementKey(kSave, 0)));  // the save got under way
    EXPECT_TRUE(KeyExists(PlacementKey(kLoad, 0)));  // the only whole copy stays
    EXPECT_TRUE(KeyExists(PlacementKey(kLoad, 1)));

    // The failed entry's key went with the leftovers: the next save goes
    // through and moves the settings.
    SaveSettings();
    EXPECT_TRUE(KeyExists(PlacementKey(kSave, 1)));
    EXPECT_FALSE(KeyExists(ProfileKey(kLoad)));
}

TEST_F(SettingsStoreTest, AProfileNameTooLongForTheKeyPathIsNeitherLoadedNorSavedNorRemoved)
{
    // Key names hold at most 255 characters, so long profile names nest.
    auto nested = [](size_t length) {
        std::string name = "Test.Long\\";
        while (name.size() < length)
            name += name.size() % 100 == 99 ? '\\' : 'p';
        return name;
    };
    // 468 characters fit the key path, but the platform's ANSI registry
    // calls may refuse paths past 260 characters, so a shorter name shows
    // that nested profiles are saved at all.
    const std::string fits = nested(200);
    const std::string tooLong = nested(469);

    UseProfiles(fits, fits);
    Append("saved", 1, 0, 0);
    SaveSettings();
    EXPECT_TRUE(KeyExists(PlacementKey(fits, 0)));

    UseProfiles(kSave, tooLong);
    SaveSettings();
    EXPECT_FALSE(KeyExists(ProfileKey(tooLong)));

    ZeroMemory(sharedBlock, kSharedBlockSize);
    ClearEntries();
    WriteStoredEntry(tooLong, 0, Stored("stored", 1, 0, 0));
    UseProfiles(tooLong, kSave);
    LoadSettings();
    EXPECT_EQ(sharedBlock->slotCount, 0);
    SaveSettings();  // moving away from it must not delete what was never read
    EXPECT_TRUE(KeyExists(PlacementKey(tooLong, 0)));
}

TEST_F(SettingsStoreTest, DeletingATreeRemovesEveryLevel)
{
    WriteString(ProfileKey(kSave, "A\\B\\C"), "v", "1");
    WriteString(ProfileKey(kSave, "A\\D"), "v", "1");
    WriteString(ProfileKey(kSave, "E"), "v", "1");
    DeleteProfile(kSave);
    EXPECT_FALSE(KeyExists(ProfileKey(kSave)));
}

}  // namespace
