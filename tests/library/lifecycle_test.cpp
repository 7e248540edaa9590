// The library as a host loads it: its exports, its version resource, start-up
// and shut-down, the accessors, and the block seen from a second process.
#include <gtest/gtest.h>

#include <aclapi.h>
#include <algorithm>
#include <stddef.h>
#include <string>
#include <vector>

#include "placements/placement_list.h"
#include "commands/command_frame.h"
#include "shared/fixed_texts.h"
#include "support/elevation.h"
#include "support/helper_process.h"
#include "support/library.h"
#include "support/placement_checks.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

const char kProfile[] = "Test.Lifecycle";
const char kOther[]   = "Test.Lifecycle.New";

class LifecycleTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Library().module, nullptr);
        DeleteProfile(kProfile);
        DeleteProfile(kOther);
    }
    void TearDown() override
    {
        DeleteProfile(kProfile);
        DeleteProfile(kOther);
    }
};

struct ExportRow {
    std::string name;
    int ordinal;
    bool operator==(const ExportRow& other) const { return name == other.name && ordinal == other.ordinal; }
};

// The export directory of a loaded module: its file name and its named
// exports, in name order, each with its ordinal.
std::vector<ExportRow> ExportDirectory(HMODULE module, std::string& fileName, DWORD& functions)
{
    const BYTE* base = reinterpret_cast<const BYTE*>(module);
    const auto* dos = reinterpret_cast<const IMAGE_DOS_HEADER*>(base);
    const auto* nt = reinterpret_cast<const IMAGE_NT_HEADERS*>(base + dos->e_lfanew);
    const IMAGE_DATA_DIRECTORY& entry = nt->OptionalHeader.DataDirectory[IMAGE_DIRECTORY_ENTRY_EXPORT];
    const auto* directory = reinterpret_cast<const IMAGE_EXPORT_DIRECTORY*>(base + entry.VirtualAddress);
    fileName = reinterpret_cast<const char*>(base + directory->Name);
    functions = directory->NumberOfFunctions;
    const auto* names = reinterpret_cast<const DWORD*>(base + directory->AddressOfNames);
    const auto* ordinals = reinterpret_cast<const WORD*>(base + directory->AddressOfNameOrdinals);
    std::vector<ExportRow> rows;
    for (DWORD i = 0; i < directory->NumberOfNames; ++i)
        rows.push_back({reinterpret_cast<const char*>(base + names[i]), static_cast<int>(directory->Base + ordinals[i])});
    return rows;
}

TEST_F(LifecycleTest, ExportsCarryTheirNamesAndOrdinals)
{
    // The eleven in alphabetical order, then the two companion exports and
    // the start of a host that takes over, the settings' exchange from 15 on,
    // with the placements' tests from 18, the displays' changes from 20 on,
    // the exchange with every option from 22, and its desktops from 24;
    // undecorated, and nothing else.
    const std::vector<ExportRow> expected = {
        {"About", 1}, {"Activate", 2}, {"CloseCompanionHooks", 13}, {"CloseQuibraDLL", 3},
        {"DisplaysChanging", 20}, {"DisplaysSettled", 21}, {"ExchangeDesktops", 24},
        {"GetActive", 4}, {"GetFilter", 5}, {"GetMinimi", 6}, {"GetWorkin", 7},
        {"InitCompanionHooks", 12}, {"InitQuibraDLL", 8}, {"LoadProfileSettings", 17},
        {"ManagePos", 9}, {"Options", 10}, {"ReadPlacements", 15}, {"ReadPlacementsAndTests", 18},
        {"ReadSettings", 22}, {"TakeOverQuibraDLL", 14}, {"Unhide", 11}, {"WritePlacements", 16},
        {"WritePlacementsAndTests", 19}, {"WriteSettings", 23}};
    std::string fileName;
    DWORD functions = 0;
    const std::vector<ExportRow> rows = ExportDirectory(Library().module, fileName, functions);
    ASSERT_EQ(rows.size(), expected.size());
    for (size_t i = 0; i < rows.size(); ++i) {
        EXPECT_EQ(rows[i].name, expected[i].name);
        EXPECT_EQ(rows[i].ordinal, expected[i].ordinal) << rows[i].name;
        EXPECT_EQ(Export(rows[i].name.c_str()), Export(rows[i].ordinal)) << rows[i].name;
    }
    // The table runs up to the highest ordinal.
    int highest = 0;
    for (const ExportRow& row : expected)
        highest = std::max(highest, row.ordinal);
    EXPECT_EQ(functions, static_cast<DWORD>(highest));
    // Each build names its own file.
    EXPECT_STREQ(fileName.c_str(), kLibraryFile);
}

TEST_F(LifecycleTest, VersionResourceNamesTheLibrary)
{
    char path[MAX_PATH];
    GetModuleFileNameA(Library().module, path, MAX_PATH);
    DWORD handle = 0;
    const DWORD size = GetFileVersionInfoSizeA(path, &handle);
    ASSERT_GT(size, 0u);
    std::vector<BYTE> data(size);
    ASSERT_TRUE(GetFileVersionInfoA(path, handle, size, data.data()));

    VS_FIXEDFILEINFO* fixed = nullptr;
    UINT length = 0;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\", reinterpret_cast<void**>(&fixed), &length));
    EXPECT_EQ(fixed->dwFileVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwFileVersionLS, 0x00000005u);
    EXPECT_EQ(fixed->dwProductVersionMS, 0x00010000u);
    EXPECT_EQ(fixed->dwProductVersionLS, 0x00000005u);
    EXPECT_EQ(fixed->dwFileType, static_cast<DWORD>(VFT_DLL));
    EXPECT_EQ(fixed->dwFileOS, static_cast<DWORD>(VOS__WINDOWS32));

    WORD* translation = nullptr;
    ASSERT_TRUE(VerQueryValueA(data.data(), "\\VarFileInfo\\Translation",
                               reinterpret_cast<void**>(&translation), &length));
    ASSERT_EQ(length, 4u);
    EXPECT_EQ(translation[0], 0x0409);
    EXPECT_EQ(translation[1], 0x04E4);

    struct Row { const char* key; const char* value; };
    const Row rows[] = {{"ProductName", "Quibra"}, {"ProductVersion", "1.00.005"},
                        {"FileVersion", "1.00.005"}, {"FileDescription", "Quibra: Supporting DLL"},
                        {"InternalName", "QUIBRA"}, {"OriginalFilename", "QUIBRA.DLL"},
                        {"CompanyName", nullptr}, {"LegalCopyright", nullptr},
                        {"LegalTrademarks", nullptr}, {"Comments", nullptr}};
    for (const Row& row : rows) {
        char* value = nullptr;
        const std::string query = std::string("\\StringFileInfo\\040904e4\\") + row.key;
        ASSERT_TRUE(VerQueryValueA(data.data(), query.c_str(), reinterpret_cast<void**>(&value), &length))
            << row.key;
        if (row.value != nullptr)
            EXPECT_STREQ(value, row.value) << row.key;
        else
            EXPECT_GT(length, 1u) << row.key;
    }
}

// "Put windows back when displays change" is on unless the profile says
// otherwise: a profile from before the option, or none at all, has it on.
TEST_F(LifecycleTest, PuttingWindowsBackIsOnUnlessTheProfileTurnedItOff)
{
    struct Case { const char* what; LONG stored; LONG expected; };  // stored -1: no value
    const Case cases[] = {{"no value", -1, 1}, {"off", 0, 0}, {"on", 1, 1}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        DeleteProfile(kProfile);
        WriteDword(ProfileKey(kProfile, kGeneralKey), kFilterValue, 0);
        if (c.stored >= 0)
            WriteDword(ProfileKey(kProfile, kGeneralKey), kPutWindowsBackValue, static_cast<DWORD>(c.stored));
        sharedBlock->displayWatch.putWindowsBack = 1 - c.expected;
        Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
        EXPECT_EQ(sharedBlock->displayWatch.putWindowsBack, c.expected);
        Library().CloseQuibraDLL();
        std::vector<BYTE> data;
        DWORD type = 0;
        ASSERT_TRUE(ReadRegistryValue(ProfileKey(kProfile, kGeneralKey), kPutWindowsBackValue, data, type));
        EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD));
        ASSERT_EQ(data.size(), 4u);
        EXPECT_EQ(*reinterpret_cast<LONG*>(data.data()), c.expected);
    }
    DeleteProfile(kOther);
    // The windows of programs that kept the library loaded count the
    // restores they have taken part in: a new start goes on counting.
    sharedBlock->displayWatch.restores = 7;
    Library().InitQuibraDLL(HostWindow(), "", kOther);
    EXPECT_EQ(sharedBlock->displayWatch.putWindowsBack, 1) << "a new profile";
    EXPECT_EQ(sharedBlock->displayWatch.restores, 7);
    Library().CloseQuibraDLL();
}

TEST_F(LifecycleTest, StartUpResetsTheBlockAndLoadsTheProfile)
{
    // Leftovers of an earlier run, which start-up must clear.
    sharedBlock->Active = 1;
    sharedBlock->hiddenCount = 3;
    sharedBlock->HiddenWindowTable[0] = 0x1234;
    WriteDword(ProfileKey(kProfile, kGeneralKey), kFilterValue, 1);
    WriteDword(ProfileKey(kProfile, kGeneralKey), kMinimizeValue, 1);
    WriteString(ProfileKey(kProfile, std::string(kPlacementsKey) + "\\0"), kNameValue, "Seen everywhere");

    EXPECT_EQ(Library().InitQuibraDLL(HostWindow(), kProfile, kProfile), 1);
    EXPECT_EQ(Library().GetActive(), 0);
    EXPECT_EQ(Library().GetWorkin(), 0);
    EXPECT_EQ(Library().GetFilter(), 1);
    EXPECT_EQ(Library().GetMinimi(), 1);
    EXPECT_EQ(sharedBlock->hiddenCount, 0);
    EXPECT_EQ(sharedBlock->HiddenWindowTable[0], 0u);
    EXPECT_EQ(WindowFromWord(sharedBlock->hostWindow), HostWindow());
    EXPECT_STREQ(sharedBlock->loadProfile, kProfile);
    EXPECT_STREQ(sharedBlock->saveProfile, kProfile);
    EXPECT_EQ(sharedBlock->slotCount, 1);
    EXPECT_STREQ(Entry(sharedBlock->head).name, "Seen everywhere");

    // A process that loads the library later sees it all at once, without
    // the registry.
    DeleteProfile(kProfile);
    HelperProcess other;
    ASSERT_TRUE(other.Ready());
    int state[4];
    ASSERT_TRUE(other.LibraryState(state));
    EXPECT_EQ(state[0], 0);
    EXPECT_EQ(state[1], 0);
    EXPECT_EQ(state[2], 1);
    EXPECT_EQ(state[3], 1);

    // And a change made here is seen there at once.
    ASSERT_TRUE(BeginCommand());
    ASSERT_TRUE(other.LibraryState(state));
    EXPECT_EQ(state[1], 1);
    EXPECT_FALSE(BeginCommand());
    EndCommand();
    EXPECT_EQ(Library().GetWorkin(), 0);
    EXPECT_EQ(Library().CloseQuibraDLL(), 1);
}

TEST_F(LifecycleTest, SecondProcessSeesTheHostsPlacements)
{
    WriteString(ProfileKey(kProfile, std::string(kPlacementsKey) + "\\0"), kNameValue, "First");
    WriteString(ProfileKey(kProfile, std::string(kPlacementsKey) + "\\1"), kNameValue, "Second");
    Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
    DeleteProfile(kProfile);
    HelperProcess other;
    helper::Request request = {};
    request.command = helper::LoadLibraryState;
    helper::Reply reply;
    ASSERT_TRUE(other.Call(request, reply));
    EXPECT_EQ(reply.values[4], 0);
    EXPECT_EQ(reply.values[5], 2);
    EXPECT_STREQ(reply.text, "First");
    Library().CloseQuibraDLL();
}

TEST_F(LifecycleTest, ProfilesMoveAndShutDownSaves)
{
    WriteDword(ProfileKey(kProfile, kGeneralKey), kFilterValue, 1);
    Library().InitQuibraDLL(HostWindow(), kProfile, kOther);
    EXPECT_FALSE(KeyExists(ProfileKey(kProfile)));
    EXPECT_TRUE(KeyExists(ProfileKey(kOther, kGeneralKey)));

    // Shut-down saves what is in the block, even while a command runs.
    const int slot = sharedBlock->slotCount;
    lstrcpynA(Entry(slot).name, "Added later", kTextBuffer);
    AppendEntry();
    ASSERT_TRUE(BeginCommand());
    EXPECT_EQ(Library().CloseQuibraDLL(), 1);
    EXPECT_EQ(Library().GetWorkin(), 1);
    EndCommand();
    std::vector<BYTE> data;
    DWORD type;
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kOther, std::string(kPlacementsKey) + "\\0"), kNameValue,
                                  data, type));
    EXPECT_STREQ(reinterpret_cast<char*>(data.data()), "Added later");
}

TEST_F(LifecycleTest, AnEmptyLoadProfileStartsEmptyAndReplacesTheSaveProfile)
{
    WriteDword(ProfileKey(kOther, kGeneralKey), kMinimizeValue, 1);
    WriteString(ProfileKey(kOther, std::string(kPlacementsKey) + "\\0"), kNameValue, "Replaced");
    Library().InitQuibraDLL(HostWindow(), "", kOther);
    EXPECT_EQ(Library().GetMinimi(), 0);
    EXPECT_EQ(sharedBlock->head, kNoSlot);
    EXPECT_FALSE(KeyExists(ProfileKey(kOther, std::string(kPlacementsKey) + "\\0")));
    std::vector<BYTE> data;
    DWORD type;
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kOther, kGeneralKey), kMinimizeValue, data, type));
    EXPECT_EQ(data[0], 0);
    Library().CloseQuibraDLL();
}

TEST_F(LifecycleTest, ASecondStartRemovesTheHooksOfTheFirst)
{
    Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
    const uint32_t first[] = {sharedBlock->keyboardHook, sharedBlock->shellHook,
                              sharedBlock->callWndProcHook, sharedBlock->cbtHook};
    Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
    AppendNormalEntry("Placed by a hook", {210, 160, 610, 460});
    Library().CloseQuibraDLL();

    // Closed, the library has no hook left: a hook of the first start would
    // still place this window by the entry in the block.
    HelperProcess other;
    ASSERT_TRUE(other.Ready());
    HWND window = other.CreateWindowTitled("Placed by a hook");
    ASSERT_TRUE(WaitUntil([&] { return other.Painted(window); }));
    WINDOWPLACEMENT placement = {};
    ASSERT_TRUE(other.Placement(window, placement));
    EXPECT_EQ(placement.rcNormalPosition.left, 100) << "a hook of the first start is still there";
    EXPECT_EQ(placement.rcNormalPosition.top, 100);
    for (uint32_t handle : first)
        EXPECT_FALSE(UnhookWindowsHookEx(HookFromWord(handle))) << "a hook of the first start is still there";
}

TEST_F(LifecycleTest, ProfileNamesAreCutTo510Characters)
{
    const std::string longName(600, 'n');
    Library().InitQuibraDLL(HostWindow(), longName.c_str(), longName.c_str());
    EXPECT_EQ(std::string(sharedBlock->loadProfile), longName.substr(0, 510));
    EXPECT_EQ(std::string(sharedBlock->saveProfile), longName.substr(0, 510));
    Library().CloseQuibraDLL();
}

// Every byte of the block but this build's companion record, which the
// companion exports alone may change.
std::vector<BYTE> BlockBesideOwnCompanionRecord()
{
    std::vector<BYTE> copy(sizeof(SharedBlock));
    CopyMemory(copy.data(), sharedBlock, copy.size());
    ZeroMemory(copy.data() + offsetof(SharedBlock, companionHooks) + kThisBuild * sizeof(CompanionHooks),
               sizeof(CompanionHooks));
    return copy;
}

std::vector<uint32_t> OwnCompanionRecord()
{
    const CompanionHooks& hooks = sharedBlock->companionHooks[kThisBuild];
    return {hooks.keyboardHook, hooks.shellHook, hooks.callWndProcHook, hooks.cbtHook};
}

TEST_F(LifecycleTest, CompanionHooksWorkOnTheBlockAsItIsAndLeaveTheRegistryAlone)
{
    const RECT placed = {210, 160, 610, 460};
    WriteStoredEntry(kProfile, 0, NormalStoredEntry("Placed by the companion", placed));
    Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
    // Only the companion's hooks at work from here on.
    Library().CloseQuibraDLL();
    const uint32_t hostHook = sharedBlock->keyboardHook;
    // The profile now differs from the block: a load or a save would show.
    DeleteProfile(kProfile);
    WriteDword(ProfileKey(kProfile, kGeneralKey), kMinimizeValue, 1);
    sharedBlock->Active = 1;
    sharedBlock->hiddenCount = 1;
    sharedBlock->HiddenWindowTable[0] = 0x1234;
    const std::vector<BYTE> before = BlockBesideOwnCompanionRecord();

    ASSERT_EQ(Library().InitCompanionHooks(), 1);
    EXPECT_TRUE(BlockBesideOwnCompanionRecord() == before) << "the companion changed the block";
    EXPECT_EQ(sharedBlock->keyboardHook, hostHook);
    for (uint32_t hook : OwnCompanionRecord())
        EXPECT_NE(hook, 0u);
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    HWND first = helper.CreateWindowTitled("Placed by the companion: first");
    EXPECT_TRUE(PlacedAt(helper, first, placed)) << "the companion's hooks do not place windows";

    EXPECT_EQ(Library().CloseCompanionHooks(), 1);
    EXPECT_EQ(OwnCompanionRecord(), std::vector<uint32_t>(4, 0u));
    EXPECT_TRUE(BlockBesideOwnCompanionRecord() == before) << "the companion changed the block";
    HWND second = helper.CreateWindowTitled("Placed by the companion: second");
    EXPECT_TRUE(StaysAt(helper, second, kHelperPlace)) << "the companion's hooks outlived their removal";

    EXPECT_FALSE(KeyExists(ProfileKey(kProfile, kPlacementsKey)));
    std::vector<BYTE> data;
    DWORD type = 0;
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kProfile, kGeneralKey), kMinimizeValue, data, type));
    EXPECT_EQ(data[0], 1);
    EXPECT_FALSE(ReadRegistryValue(ProfileKey(kProfile, kGeneralKey), kFilterValue, data, type));
    sharedBlock->Active = 0;
    sharedBlock->hiddenCount = 0;
}

// A host that restarts as administrator hands over to the new one: the old
// closes the library, the new one starts it for its own window. The list and
// the options come back from the profile the old one saved, and the windows
// hidden by hide-all stay the toggle's own, to come back with the next call.
TEST_F(LifecycleTest, AHostTakingOverKeepsTheHiddenWindowsTheListAndTheOptions)
{
    const auto activate = reinterpret_cast<void(WINAPI*)()>(Export("Activate"));
    ASSERT_NE(Library().TakeOverQuibraDLL, nullptr);
    Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
    AppendNormalEntry("Kept across hosts", {210, 160, 610, 460});
    sharedBlock->Filter = 1;
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    HWND hidden = helper.CreateWindowTitled("Hidden across hosts");
    activate();
    ASSERT_FALSE(IsWindowVisible(hidden));
    const int hiddenCount = sharedBlock->hiddenCount;
    Library().CloseQuibraDLL();

    EXPECT_EQ(Library().TakeOverQuibraDLL(HostWindow(), kProfile, kProfile), 1);
    EXPECT_EQ(Library().GetActive(), 1);
    EXPECT_EQ(sharedBlock->hiddenCount, hiddenCount);
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_EQ(Library().GetFilter(), 1);
    EXPECT_EQ(sharedBlock->slotCount, 1);
    EXPECT_STREQ(Entry(sharedBlock->head).name, "Kept across hosts");
    EXPECT_NE(sharedBlock->keyboardHook, 0u);

    activate();
    EXPECT_TRUE(IsWindowVisible(hidden)) << "the hidden window did not come back with the next toggle";
    EXPECT_EQ(Library().GetActive(), 0);
    Library().CloseQuibraDLL();
}

// The block belongs to the user for every program of his at any integrity
// level, and to no one else: an elevated Quibra that makes it first (the
// start at sign-in as administrator) must not close it to the user's other
// programs. Windows enforces the list and the label; Wine keeps them, and
// lets a program started without elevation in.
TEST_F(LifecycleTest, TheBlockIsTheUsersAtEveryIntegrityLevelAndNoOneElses)
{
    HANDLE mapping = OpenFileMappingA(READ_CONTROL, FALSE, kMappingName);
    ASSERT_NE(mapping, nullptr);
    PACL access = nullptr;
    PACL label = nullptr;
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    ASSERT_EQ(GetSecurityInfo(mapping, SE_KERNEL_OBJECT, DACL_SECURITY_INFORMATION | LABEL_SECURITY_INFORMATION,
                              nullptr, nullptr, &access, &label, &descriptor),
              static_cast<DWORD>(ERROR_SUCCESS));
    CloseHandle(mapping);

    HANDLE token = nullptr;
    ASSERT_TRUE(OpenProcessToken(GetCurrentProcess(), TOKEN_QUERY, &token));
    BYTE user[sizeof(TOKEN_USER) + SECURITY_MAX_SID_SIZE];
    DWORD size = 0;
    ASSERT_TRUE(GetTokenInformation(token, TokenUser, user, sizeof(user), &size));
    CloseHandle(token);

    ASSERT_NE(access, nullptr) << "anyone may open the block";
    ASSERT_EQ(access->AceCount, 1);
    ACCESS_ALLOWED_ACE* allowed = nullptr;
    ASSERT_TRUE(GetAce(access, 0, reinterpret_cast<void**>(&allowed)));
    EXPECT_EQ(allowed->Header.AceType, ACCESS_ALLOWED_ACE_TYPE);
    EXPECT_EQ(allowed->Mask, static_cast<DWORD>(FILE_MAP_ALL_ACCESS));
    EXPECT_TRUE(EqualSid(&allowed->SidStart, reinterpret_cast<TOKEN_USER*>(user)->User.Sid)) << "not the user's";

    ASSERT_NE(label, nullptr) << "no integrity label: only programs at the maker's level may write";
    ASSERT_EQ(label->AceCount, 1);
    SYSTEM_MANDATORY_LABEL_ACE* level = nullptr;
    ASSERT_TRUE(GetAce(label, 0, reinterpret_cast<void**>(&level)));
    EXPECT_EQ(level->Header.AceType, SYSTEM_MANDATORY_LABEL_ACE_TYPE);
    EXPECT_EQ(level->Mask, static_cast<DWORD>(SYSTEM_MANDATORY_LABEL_NO_WRITE_UP));
    const PSID levelSid = &level->SidStart;
    ASSERT_EQ(*GetSidSubAuthorityCount(levelSid), 1);
    EXPECT_EQ(*GetSidSubAuthority(levelSid, 0), static_cast<DWORD>(SECURITY_MANDATORY_UNTRUSTED_RID));
    LocalFree(descriptor);

    if (LimitedToken() == nullptr)
        return;
    Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
    sharedBlock->Filter = 1;
    HelperProcess limited(helper::kHelperFile, LimitedToken());
    ASSERT_TRUE(limited.Ready());
    int state[4];
    ASSERT_TRUE(limited.LibraryState(state)) << "the library did not load without elevation";
    EXPECT_EQ(state[2], 1);
    Library().CloseQuibraDLL();
}

}  // namespace
