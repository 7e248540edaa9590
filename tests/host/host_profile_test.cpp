// The profile Quibra.exe runs with: chosen from the command line or the last
// used one, remembered in the registry, with the settings moved from the
// last used profile when the choice changes it.
#include "host_process.h"

#include <string>
#include <vector>

#include "host/base/host_texts.h"
#include "host/startup/profile_choice.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

const std::string kLongest(kProfileNameLimit, 'p');
const std::string kTooLong(kProfileNameLimit + 1, 'p');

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

TEST_F(HostProfileTest, ANameTooLongIsToldAndTheLastUsedProfileKept)
{
    SeedProfile(kProfile);
    HostProcess host("/profile:" + kTooLong);
    HWND box = host.WaitForWindow("#32770", kProgramTitle);
    ASSERT_NE(box, nullptr);
    EXPECT_NE(MessageBoxText(box).find("is too long"), std::string::npos) << MessageBoxText(box);
    Click(box, IDOK);
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_STREQ(sharedBlock->saveProfile, kProfile);
    EXPECT_EQ(StoredName(kProfile), "Seeded entry");
    EXPECT_EQ(RememberedProfile(), kProfile);
}

}  // namespace
