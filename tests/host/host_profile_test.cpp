// The profile Quibra.exe runs with: chosen from the command line or the last
// used one, remembered in the registry, with the settings moved from the
// last used profile when the choice changes it.
#include "host_process.h"

#include <vector>

#include "host/base/host_texts.h"
#include "host/startup/profile_choice.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

std::vector<std::string> told;

void Collect(const char* message)
{
    told.push_back(message);
}

const std::string kLongest(kProfileNameLimit, 'p');
const std::string kTooLong(kProfileNameLimit + 1, 'p');

struct ChoiceCase {
    std::vector<std::string> arguments;
    std::string chosen;
    size_t told;
};

const ChoiceCase kChoiceCases[] = {
    {{}, "Last", 0},
    {{"/profile", "Work"}, "Work", 0},
    {{"/profile:Work"}, "Work", 0},
    {{"-PROFILE:Work"}, "Work", 0},
    {{"/Profile", "My Work"}, "My Work", 0},
    {{"/profile:A", "/profile", "B"}, "B", 0},
    {{"/profile:" + kLongest}, kLongest, 0},
    {{"/profile"}, "Last", 1},
    {{"/profile", ""}, "Last", 1},
    {{"/profile:"}, "Last", 1},
    {{"/profile:" + kTooLong}, "Last", 1},
    {{"/profile:A", "/profile:"}, "A", 1},
    {{"/profiles:Work"}, "Last", 1},
    {{"Work", "/x"}, "Last", 2},
    // The switch that starts in the notification area is known, and no name.
    {{"/tray"}, "Last", 0},
    {{"-TRAY", "/profile", "Work"}, "Work", 0},
    {{"/profile", "/tray"}, "Last", 1},
    {{"/trays"}, "Last", 1},
    // Export and import are known too, and their file is no name.
    {{"/export", "Work"}, "Last", 0},
    {{"-IMPORT:in.txt", "/profile", "Work"}, "Work", 0},
    {{"/import", "in.txt", "/profile:Work"}, "Work", 0},
    {{"/profile", "/export", "out.txt"}, "Last", 1},
    {{"/exports", "out.txt"}, "Last", 2},
    // So is /quiet, which is no name either.
    {{"/export", "out.txt", "-Quiet"}, "Last", 0},
    {{"/profile", "/quiet"}, "Last", 1},
};

TEST(ProfileChoiceTest, TheCommandLineNamesTheProfileOrLeavesTheLastUsedOne)
{
    for (const ChoiceCase& c : kChoiceCases) {
        std::string shown;
        for (const std::string& a : c.arguments)
            shown += "[" + a.substr(0, 20) + "] ";
        SCOPED_TRACE(shown);
        std::vector<char*> arguments;
        std::vector<std::string> copies = c.arguments;
        for (std::string& a : copies)
            arguments.push_back(&a[0]);
        told.clear();
        ProfileChoice choice;
        ChooseProfile(static_cast<int>(arguments.size()), arguments.data(), "Last", choice, Collect);
        EXPECT_STREQ(choice.lastUsed, "Last");
        EXPECT_EQ(choice.chosen, c.chosen);
        EXPECT_EQ(told.size(), c.told);
    }
}

TEST(ProfileChoiceTest, TheMessageSaysWhatIsWrongAndWhichProfileStays)
{
    std::string argument = "/profile:" + kTooLong;
    char* tooLong[] = {&argument[0]};
    told.clear();
    ProfileChoice choice;
    ChooseProfile(1, tooLong, "Last", choice, Collect);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("469 characters"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("at most 468"), std::string::npos) << told[0];
    EXPECT_NE(told[0].find("\"Last\""), std::string::npos) << told[0];

    char empty[] = "/profile:";
    char* arguments[] = {empty};
    told.clear();
    ChooseProfile(1, arguments, "Last", choice, Collect);
    ASSERT_EQ(told.size(), 1u);
    EXPECT_NE(told[0].find("empty"), std::string::npos) << told[0];

    // An unknown argument is quoted, beside the usage with every switch.
    char unknown[] = "/minimized";
    char* others[] = {unknown};
    told.clear();
    ChooseProfile(1, others, "Last", choice, Collect);
    ASSERT_EQ(told.size(), 1u);
    for (const char* said : {"\"/minimized\"", "/profile NAME", "/tray"})
        EXPECT_NE(told[0].find(said), std::string::npos) << told[0];
}

class RememberedProfileTest : public HostTest {};

TEST_F(RememberedProfileTest, OnlyAUsableStoredNameIsTaken)
{
    char profile[kTextBuffer];
    SetRememberedProfile("Work");
    ReadLastUsedProfile(profile);
    EXPECT_STREQ(profile, "Work");
    RememberProfile(kLongest.c_str());
    ReadLastUsedProfile(profile);
    EXPECT_EQ(profile, kLongest);

    ForgetRememberedProfile();
    ReadLastUsedProfile(profile);
    EXPECT_STREQ(profile, "Default");
    for (const std::string& stored : {std::string(), kTooLong, std::string(kTextBuffer + 10, 'q')}) {
        SetRememberedProfile(stored);
        ReadLastUsedProfile(profile);
        EXPECT_STREQ(profile, "Default") << stored.size() << " characters";
    }
    WriteDword(kSettingsRoot, kProfileValue, 7);
    ReadLastUsedProfile(profile);
    EXPECT_STREQ(profile, "Default");
}

class HostProfileTest : public HostTest {
protected:
    static void SeedProfile(const std::string& profile)
    {
        WriteDword(ProfileKey(profile, "General"), "Filter", 1);
        StoredEntry entry = {"Seeded entry", {}, 0, 3};
        entry.position.length = sizeof(WINDOWPLACEMENT);
        WriteStoredEntry(profile, 0, entry);
    }
    static std::string StoredName(const std::string& profile)
    {
        std::vector<BYTE> data;
        DWORD type = 0;
        if (!ReadRegistryValue(ProfileKey(profile, "Window Placements\\0"), "Name", data, type))
            return "";
        return std::string(data.begin(), data.end()).c_str();
    }
};

TEST_F(HostProfileTest, ANewProfileTakesTheSettingsOfTheLastUsedOne)
{
    SeedProfile(kProfile);
    HostProcess host(std::string("/profile:") + kOtherProfile);
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_STREQ(sharedBlock->loadProfile, kProfile);
    EXPECT_STREQ(sharedBlock->saveProfile, kOtherProfile);
    EXPECT_EQ(StoredName(kOtherProfile), "Seeded entry");
    EXPECT_FALSE(KeyExists(ProfileKey(kProfile)));
    EXPECT_EQ(RememberedProfile(), kOtherProfile);
}

TEST_F(HostProfileTest, WithoutTheOptionTheLastUsedProfileStays)
{
    SeedProfile(kOtherProfile);
    SetRememberedProfile(kOtherProfile);
    HostProcess host;
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_STREQ(sharedBlock->loadProfile, kOtherProfile);
    EXPECT_STREQ(sharedBlock->saveProfile, kOtherProfile);
    EXPECT_EQ(StoredName(kOtherProfile), "Seeded entry");
    EXPECT_EQ(RememberedProfile(), kOtherProfile);
}

TEST_F(HostProfileTest, BeforeAnyProfileWasRememberedItIsDefault)
{
    ForgetRememberedProfile();
    HostProcess host;
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_STREQ(sharedBlock->loadProfile, "Default");
    EXPECT_STREQ(sharedBlock->saveProfile, "Default");
    EXPECT_EQ(RememberedProfile(), "Default");
}

struct BadName {
    std::string arguments;
    const char* said;
};

TEST_F(HostProfileTest, ABadNameIsToldAndTheLastUsedProfileKept)
{
    SeedProfile(kProfile);
    const BadName kBadNames[] = {
        {"/profile", "is empty"},
        {"/profile:" + kTooLong, "is too long"},
    };
    for (const BadName& bad : kBadNames) {
        SCOPED_TRACE(bad.said);
        HostProcess host(bad.arguments);
        HWND box = host.WaitForWindow("#32770", kProgramTitle);
        ASSERT_NE(box, nullptr);
        EXPECT_NE(MessageBoxText(box).find(bad.said), std::string::npos) << MessageBoxText(box);
        Click(box, IDOK);
        ASSERT_NE(host.Window(), nullptr);
        EXPECT_STREQ(sharedBlock->saveProfile, kProfile);
        EXPECT_EQ(StoredName(kProfile), "Seeded entry");
        EXPECT_EQ(RememberedProfile(), kProfile);
    }
}

}  // namespace
