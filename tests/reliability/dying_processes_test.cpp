// Processes that die in the middle of things: a program killed while a hot
// key's dialog holds Working in it, and Quibra.exe itself killed with
// windows hidden and settings just saved.
#include "reliability_fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "host/resources/host_resource.h"
#include "host/host_process.h"
#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/keyboard.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

using Command = void(WINAPI*)();

using DyingCommandTest = ReliabilityTest;

TEST_F(DyingCommandTest, AProgramKilledInTheManagerLeavesWorkingToTheNextCommand)
{
    AddEntry("Kept", {10, 20, 310, 220});
    auto victim = std::make_unique<HelperProcess>();
    ASSERT_TRUE(victim->Ready());
    EXPECT_NE(victim->TakeForeground(), nullptr);
    SendAltChord('0');
    ASSERT_NE(WaitForDialogOf(victim->ProcessId(), IDC_PLACEMENT_LIST), nullptr) << "Alt+0 opened no manager";
    EXPECT_EQ(Library().GetWorkin(), 1);
    victim->Kill();
    victim.reset();

    // Alt+CapsLock typed into another program takes Working over and toggles.
    HelperProcess survivor;
    ASSERT_TRUE(survivor.Ready());
    HWND shown = survivor.CreateWindowTitled("Hidden and shown again");
    EXPECT_NE(survivor.TakeForeground(), nullptr);
    SendAltChord(VK_CAPITAL);
    EXPECT_TRUE(WaitUntil([] { return Library().GetActive() == 1; })) << "the hot key found Working held";
    EXPECT_FALSE(IsWindowVisible(shown));
    SendAltChord(VK_CAPITAL);
    EXPECT_TRUE(WaitUntil([] { return Library().GetActive() == 0; }));
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_EQ(Library().GetWorkin(), 0);

    // A command of this process runs, and saves the list the manager had.
    const Command options = reinterpret_cast<Command>(Export("Options"));
    bool opened = false;
    host->Run([options] { options(); }, [&] {
        HWND dialog = WaitForDialog("Quibra");
        opened = dialog != nullptr && GetDlgItem(dialog, IDC_OPTIONS_HIDE_ALL) != nullptr;
        if (dialog == nullptr)
            return;
        Click(dialog, IDOK);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_TRUE(opened) << "Options found Working held";
    EXPECT_EQ(Library().GetWorkin(), 0);
    ExpectListWhole();
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(StoredNames(), ListedNames());
}

TEST_F(DyingCommandTest, AProgramKilledInTheManagerLeavesWorkingToTheNextHotKeysDialog)
{
    auto victim = std::make_unique<HelperProcess>();
    ASSERT_TRUE(victim->Ready());
    EXPECT_NE(victim->TakeForeground(), nullptr);
    SendAltChord('0');
    ASSERT_NE(WaitForDialogOf(victim->ProcessId(), IDC_PLACEMENT_LIST), nullptr);
    victim->Kill();
    victim.reset();

    HelperProcess survivor;
    ASSERT_TRUE(survivor.Ready());
    EXPECT_NE(survivor.TakeForeground(), nullptr);
    SendAltChord('0');
    HWND manager = WaitForDialogOf(survivor.ProcessId(), IDC_PLACEMENT_LIST);
    ASSERT_NE(manager, nullptr) << "the hot key found Working held";
    EXPECT_EQ(Library().GetWorkin(), 1);
    PostMessageA(manager, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntil([] { return Library().GetWorkin() == 0; }));
    HWND later = survivor.CreateWindowTitled("Made after the manager");
    EXPECT_EQ(survivor.Title(later), "Made after the manager") << "the survivor stopped answering";
}

// Quibra.exe killed and started again.
class DyingHostTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        DeleteProfile(kReliabilityProfile);
    }
    void TearDown() override
    {
        DeleteProfile(kReliabilityProfile);
        HostTest::TearDown();
    }
    static std::string Arguments() { return std::string("/profile ") + kReliabilityProfile; }

    static void Kill(HostProcess& host)
    {
        ASSERT_TRUE(KillProcess(host.Id()));
        ASSERT_TRUE(host.WaitForExit());
    }
};

TEST_F(DyingHostTest, AfterTheHostIsKilledTheNextOneOffersTheHiddenWindowsAndKeepsTheSettings)
{
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    const std::vector<std::string> titles = {"Hidden when Quibra died", "Also hidden when Quibra died"};
    std::vector<HWND> windows;
    for (const std::string& title : titles)
        windows.push_back(helper.CreateWindowTitled(title));

    auto host = std::make_unique<HostProcess>(Arguments());
    ASSERT_NE(host->Window(), nullptr);
    // A placement and an option set in the block, saved by the host's Unhide
    // closed with Cancel.
    const int slot = sharedBlock->slotCount;
    PlacementEntry& e = Entry(slot);
    ZeroMemory(&e, sizeof(e));
    lstrcpynA(e.name, "Saved before the crash", kTextBuffer);
    e.position.length = sizeof(WINDOWPLACEMENT);
    e.position.showCmd = SW_SHOWNORMAL;
    const RECT saved = {40, 50, 440, 350};
    e.position.rcNormalPosition = saved;
    e.flags = NormalPositionSet;
    ASSERT_EQ(AppendEntry(), 1);
    sharedBlock->Filter = 1;
    host->Command(IDC_UNHIDE);
    HWND unhide = host->WaitForWindow("#32770", "Quibra");
    ASSERT_NE(unhide, nullptr);
    PostMessageA(unhide, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([] { return sharedBlock->Working == 0; }));
    ASSERT_EQ(StoredNames(), (std::vector<std::string>{"Saved before the crash"}));

    int active = 0;
    ASSERT_TRUE(helper.CallExport("Activate", active));
    ASSERT_EQ(active, 1);
    for (HWND window : windows)
        ASSERT_FALSE(IsWindowVisible(window));
    Kill(*host);
    host.reset();
    for (HWND window : windows)
        EXPECT_FALSE(IsWindowVisible(window)) << "nobody shows them once Quibra is gone";

    host = std::make_unique<HostProcess>(Arguments());
    ASSERT_NE(host->Window(), nullptr) << "Quibra did not start again";
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Saved before the crash"}));
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Saved before the crash"}));
    const int loaded = sharedBlock->head;
    ASSERT_NE(loaded, kNoSlot);
    const RECT& reloaded = Entry(loaded).position.rcNormalPosition;
    EXPECT_EQ(reloaded.left, saved.left);
    EXPECT_EQ(reloaded.top, saved.top);
    EXPECT_EQ(reloaded.right, saved.right);
    EXPECT_EQ(reloaded.bottom, saved.bottom);
    EXPECT_EQ(Entry(loaded).flags, NormalPositionSet);
    EXPECT_EQ(sharedBlock->Filter, 1);
    ExpectListWhole();

    // The test's Unhide, over a window of the helper, lists the windows
    // still hidden and shows them.
    EXPECT_NE(helper.TakeForeground(), nullptr);
    const Command unhideCommand = reinterpret_cast<Command>(Export("Unhide"));
    std::vector<std::string> listed;
    HostThread caller;
    caller.Run([unhideCommand] { unhideCommand(); }, [&] {
        HWND dialog = WaitForDialog("Quibra");
        ASSERT_NE(dialog, nullptr);
        listed = ListItems(dialog, IDC_UNHIDE_LIST);
        for (size_t row = 0; row < listed.size(); ++row) {
            for (const std::string& title : titles) {
                if (listed[row] == title)
                    SelectListItem(dialog, IDC_UNHIDE_LIST, static_cast<int>(row));
            }
        }
        Click(dialog, IDC_UNHIDE_BUTTON);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    for (const std::string& title : titles)
        EXPECT_NE(std::find(listed.begin(), listed.end(), title), listed.end()) << title << " not offered";
    for (HWND window : windows)
        EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Saved before the crash"}));
    EXPECT_EQ(sharedBlock->Working, 0);
}

}  // namespace
