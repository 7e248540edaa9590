// Quibra.exe's main window and notification area icon: what they show, the
// commands they run, and how they follow the library's state.
#include "host_process.h"

#include <map>
#include <memory>

#include "host/binding/commands.h"
#include "host/resources/host_resource.h"
#include "host/base/host_texts.h"
#include "host/window/tray_icon.h"
#include "host/exchange/transfer_commands.h"
#include "placements/placement_list.h"
#include "shared/fixed_texts.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/elevation.h"
#include "support/helper_process.h"
#include "support/hook_probe.h"
#include "support/library.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

bool Enabled(HWND window, UINT id)
{
    return IsWindowEnabled(GetDlgItem(window, id)) != FALSE;
}

const CommandRow& Row(UINT id)
{
    for (const CommandRow& command : kCommands) {
        if (command.id == id)
            return command;
    }
    return kCommands[0];
}

bool Exported(const CommandRow& command)
{
    return Export(command.exportName) != nullptr;
}

// Export and import, with a library that has the exchange's exports.
bool TransfersExported()
{
    return Export("ReadPlacements") != nullptr && Export("WritePlacements") != nullptr;
}

// Every command the library has is enabled (or, with `enabled` false, none
// is), export and import among them.
bool CommandsEnabled(HWND window, bool enabled)
{
    for (const CommandRow& command : kCommands) {
        if (Enabled(window, command.id) != (enabled && Exported(command)))
            return false;
    }
    for (const TransferRow& transfer : kTransferCommands) {
        if (Enabled(window, transfer.id) != (enabled && TransfersExported()))
            return false;
    }
    return true;
}

class HostWindowTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ASSERT_NE(Library().module, nullptr);
        // As Windows starts it for the user: without administrator rights.
        host = std::make_unique<HostProcess>(std::string("/profile ") + kProfile, "", LimitedToken());
        window = host->Window();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        sharedBlock->Working = 0;
        host.reset();
        HostTest::TearDown();
    }

    std::string Status() { return Text(GetDlgItem(window, IDC_STATUS_BAR)); }

    // Opens the notification area's menu as a right click on the icon does.
    HWND OpenTrayMenu()
    {
        PostMessageA(window, kTrayMessage, kTrayIconId, WM_RBUTTONUP);
        return host->WaitForWindow("#32768", "");
    }
    // The open menu's items, enabled or not, as the menu tells its owner
    // (WM_MENUSELECT) while the arrow key takes the selection down it once:
    // the menu lives in the host's process, where the tests cannot read it.
    static std::map<UINT, bool> EnabledItems(HWND menu, HookProbe& probe)
    {
        // Open, the commands, export and import, Restart as administrator, Exit.
        const int items = 3 + sizeof(kCommands) / sizeof(kCommands[0])
            + sizeof(kTransferCommands) / sizeof(kTransferCommands[0]);
        probe.Mark();
        for (int i = 0; i < items; ++i)
            PostMessageA(menu, WM_KEYDOWN, VK_DOWN, 0);
        std::map<UINT, bool> enabled;
        EXPECT_TRUE(probe.Saw([&](const probe::Event& e) {
            if (e.hook == probe::CallWndProcHook && e.message == WM_MENUSELECT)
                enabled[LOWORD(e.wParam)] = (HIWORD(e.wParam) & (MF_GRAYED | MF_DISABLED)) == 0;
            return enabled.count(IDC_EXIT) != 0;
        }, 10000)) << "the selection did not reach Exit";
        return enabled;
    }

    std::unique_ptr<HostProcess> host;
    HWND window = nullptr;
};

TEST_F(HostWindowTest, StartsTheLibraryWithItsWindowAndShowsItsIcon)
{
    EXPECT_EQ(Text(window), "Quibra");
    EXPECT_EQ(WindowFromWord(sharedBlock->hostWindow), window);
    EXPECT_STREQ(sharedBlock->loadProfile, kProfile);
    EXPECT_STREQ(sharedBlock->saveProfile, kProfile);
    EXPECT_NE(sharedBlock->keyboardHook, 0u);
    EXPECT_TRUE(WaitUntil([&] { return TrayIconShown(window); }));
    EXPECT_EQ(ControlText(window, IDC_DESKTOP_STATE), "Your windows are shown.");
    EXPECT_EQ(Status(), kReadyText);
    EXPECT_TRUE(CommandsEnabled(window, true));
    for (const CommandRow& command : kCommands) {
        if (command.hotKeyText != 0) {
            EXPECT_EQ(ControlText(window, command.hotKeyText), command.hotKey);
        }
    }
    // Wine activates a program's first window before making it the
    // foreground one and so draws its caption inactive: have it drawn as
    // the active window it is.
    SendMessageA(window, WM_NCACTIVATE, GetForegroundWindow() == window, 0);
    SaveHostScreenshot(window, "host-window");
}

TEST_F(HostWindowTest, ClosingTheWindowKeepsQuibraInTheNotificationArea)
{
    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
    EXPECT_FALSE(host->WaitForExit(0));
    EXPECT_TRUE(TrayIconShown(window));

    // A click on the icon, or "Open Quibra" in its menu, brings it back.
    PostMessageA(window, kTrayMessage, kTrayIconId, WM_LBUTTONUP);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));
    PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
    host->Command(IDC_OPEN);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));
}

TEST_F(HostWindowTest, TheIconComesBackWhenTheTaskbarRestarts)
{
    ASSERT_TRUE(WaitUntil([&] { return TrayIconShown(window); }));
    ForgetTrayIcon(window);
    ASSERT_FALSE(TrayIconShown(window));
    SendMessageA(window, RegisterWindowMessageA(kTaskbarCreatedMessage), 0, 0);
    EXPECT_TRUE(TrayIconShown(window));
}

TEST_F(HostWindowTest, HideAllHidesOtherWindowsAndItsLabelFollowsTheDesktop)
{
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    HWND other = helper.CreateWindowTitled("Host test window");
    // The label and the text above it, once the window shows them both.
    auto shows = [&](const char* label, const char* desktop) {
        return WaitUntil([&] {
            return ControlText(window, IDC_ACTIVATE) == label && ControlText(window, IDC_DESKTOP_STATE) == desktop;
        });
    };
    ASSERT_TRUE(shows("&Hide all windows", "Your windows are shown."));

    Click(window, IDC_ACTIVATE);
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(other); }));
    EXPECT_TRUE(shows("&Show all windows", "Quibra has hidden your windows."));
    EXPECT_TRUE(IsWindowVisible(window));  // the library never hides its host

    Click(window, IDC_ACTIVATE);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(other) != FALSE; }));
    EXPECT_TRUE(shows("&Hide all windows", "Your windows are shown."));

    // With the Minimize option the command minimises, and says so.
    sharedBlock->Minimize = 1;
    EXPECT_TRUE(shows("&Minimize all windows", "Your windows are shown."));
    Click(window, IDC_ACTIVATE);
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(other) != FALSE; }));
    EXPECT_TRUE(shows("&Restore all windows", "Quibra has minimized your windows."));
    Click(window, IDC_ACTIVATE);
    EXPECT_TRUE(WaitUntil([&] { return !IsIconic(other); }));
    sharedBlock->Minimize = 0;
}

TEST_F(HostWindowTest, CommandsWaitWhileACommandOfTheLibraryRuns)
{
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    HWND other = helper.CreateWindowTitled("Host test window");
    ASSERT_TRUE(CommandsEnabled(window, true));

    sharedBlock->Working = 1;  // as while a hot key's dialog is open in another program
    // The window changes its controls one after the other: wait for the last.
    EXPECT_TRUE(WaitUntil([&] { return CommandsEnabled(window, false) && Status() == kWorkingText; }));
    EXPECT_TRUE(Enabled(window, IDC_EXIT));
    host->Command(IDC_ACTIVATE);
    host->Command(IDC_OPTIONS);
    SendMessageA(window, WM_NULL, 0, 0);  // both posted commands have been handled
    EXPECT_TRUE(IsWindowVisible(other));
    EXPECT_EQ(sharedBlock->Active, 0);
    EXPECT_EQ(host->WaitForWindow("#32770", "Quibra", 0), nullptr);

    sharedBlock->Working = 0;
    EXPECT_TRUE(WaitUntil([&] { return CommandsEnabled(window, true) && Status() == kReadyText; }));
}

// While a command runs elsewhere the menu offers only Open and Exit; while
// one the host started runs, not Exit either.
TEST_F(HostWindowTest, TheIconsMenuHoldsTheCommandsWhileACommandRuns)
{
    HookProbe probe(host->Id());
    ASSERT_TRUE(probe.Installed());
    struct Case {
        const char* what;
        bool hostsOwn;  // the host's About box is open, rather than Working held elsewhere
    };
    for (const Case& c : {Case{"another program's command", false}, Case{"the host's own command", true}}) {
        SCOPED_TRACE(c.what);
        HWND about = nullptr;
        if (c.hostsOwn) {
            Click(window, IDC_ABOUT);
            about = host->WaitForWindow("#32770", "About Quibra");
            ASSERT_NE(about, nullptr);
        } else {
            sharedBlock->Working = 1;
        }
        ASSERT_TRUE(WaitUntil([&] { return CommandsEnabled(window, false); }));
        HWND menu = OpenTrayMenu();
        ASSERT_NE(menu, nullptr);
        std::map<UINT, bool> enabled = EnabledItems(menu, probe);
        EXPECT_TRUE(enabled[IDC_OPEN]);
        for (const CommandRow& command : kCommands)
            EXPECT_FALSE(enabled[command.id]) << command.exportName;
        for (const TransferRow& transfer : kTransferCommands)
            EXPECT_FALSE(enabled[transfer.id]) << transfer.label;
        EXPECT_FALSE(enabled[IDC_RESTART_ELEVATED]);
        EXPECT_EQ(enabled[IDC_EXIT], !c.hostsOwn);
        PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        ASSERT_TRUE(WaitUntilClosed(menu));
        if (about != nullptr) {
            PostMessageA(about, WM_COMMAND, IDCANCEL, 0);
            ASSERT_TRUE(WaitUntilClosed(about));
        }
        sharedBlock->Working = 0;
        ASSERT_TRUE(WaitUntil([&] { return CommandsEnabled(window, true); }));

        // And every command again once it has ended.
        menu = OpenTrayMenu();
        ASSERT_NE(menu, nullptr);
        enabled = EnabledItems(menu, probe);
        for (const CommandRow& command : kCommands)
            EXPECT_TRUE(enabled[command.id]) << command.exportName;
        for (const TransferRow& transfer : kTransferCommands)
            EXPECT_TRUE(enabled[transfer.id]) << transfer.label;
        EXPECT_TRUE(enabled[IDC_RESTART_ELEVATED]);
        EXPECT_TRUE(enabled[IDC_EXIT]);
        PostMessageA(menu, WM_KEYDOWN, VK_ESCAPE, 0);
        ASSERT_TRUE(WaitUntilClosed(menu));
    }
}

// Windows ends the session: the library saves and closes, and the windows
// it hid stay as they are (their programs are ending too).
TEST_F(HostWindowTest, TheEndOfTheSessionSavesAndClosesTheLibrary)
{
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    HWND other = helper.CreateWindowTitled("Host test window");
    Click(window, IDC_ACTIVATE);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(other); }));
    sharedBlock->Filter = 1;

    AppendNormalEntry("Placed by a hook", {210, 160, 610, 460});

    ASSERT_NE(SendMessageA(window, WM_QUERYENDSESSION, 0, 0), 0);
    SendMessageA(window, WM_ENDSESSION, TRUE, 0);
    // The hooks are gone: a new window keeps the place its program gave it.
    HWND later = helper.CreateWindowTitled("Placed by a hook");
    ASSERT_TRUE(WaitUntil([&] { return helper.Painted(later); }));
    WINDOWPLACEMENT placement = {};
    ASSERT_TRUE(helper.Placement(later, placement));
    EXPECT_EQ(placement.rcNormalPosition.left, 100) << "the library is still started";
    EXPECT_TRUE(KeyExists(ProfileKey(kProfile, "Window Placements\\0")));
    std::vector<BYTE> filter;
    DWORD type = 0;
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kProfile, "General"), "Filter", filter, type));
    EXPECT_EQ(filter, std::vector<BYTE>({1, 0, 0, 0}));
    EXPECT_FALSE(IsWindowVisible(other));
    helper.Destroy(other);
    helper.Destroy(later);
}

// Without an icon in the notification area (the shell refused it) the
// window would be out of reach once hidden: closing it minimises it.
TEST_F(HostWindowTest, WithoutItsIconClosingTheWindowMinimisesIt)
{
    ASSERT_TRUE(WaitUntil([&] { return TrayIconShown(window); }));
    // The shell's restart notice while the icon is still there: the shell
    // refuses to add it twice, and the host is left without one of its own.
    SendMessageA(window, RegisterWindowMessageA(kTaskbarCreatedMessage), 0, 0);
    PostMessageA(window, WM_CLOSE, 0, 0);
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(window) != FALSE; }));
    EXPECT_TRUE(IsWindowVisible(window));
    ShowWindow(window, SW_RESTORE);
}

struct DialogCommand {
    UINT        id;
    const char* caption;
};

const DialogCommand kDialogCommands[] = {
    {IDC_UNHIDE,     "Quibra"},
    {IDC_PLACEMENTS, "Quibra"},
    {IDC_OPTIONS,    "Quibra"},
    {IDC_ABOUT,      "About Quibra"},
};

// A command the library lacks is offered disabled; one it has opens its
// dialog, and while that is open no other command (nor Exit) can start.
TEST_F(HostWindowTest, EachDialogCommandOpensItsDialogAndHoldsTheOthers)
{
    for (const DialogCommand& row : kDialogCommands) {
        const CommandRow& command = Row(row.id);
        SCOPED_TRACE(command.exportName);
        if (!Exported(command)) {
            EXPECT_FALSE(Enabled(window, row.id));
            continue;
        }
        ASSERT_TRUE(Enabled(window, row.id));
        Click(window, row.id);
        HWND dialog = host->WaitForWindow("#32770", row.caption);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(sharedBlock->Working, 1);
        EXPECT_TRUE(WaitUntil([&] { return CommandsEnabled(window, false) && !Enabled(window, IDC_EXIT); }));
        if (row.id == IDC_ABOUT)
            SaveHostScreenshot(dialog, "host-about");
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitUntilClosed(dialog));
        EXPECT_TRUE(WaitUntil([&] { return CommandsEnabled(window, true) && Enabled(window, IDC_EXIT); }));
        EXPECT_EQ(sharedBlock->Working, 0);
    }
}

}  // namespace
