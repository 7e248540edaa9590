// Quibra.exe from start to exit: one per session, and Exit closing the
// library and ending the program.
#include "host_process.h"

#include <vector>

#include "host/resources/host_resource.h"
#include "host/window/tray_icon.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/elevation.h"
#include "support/helper_process.h"
#include "support/keyboard.h"
#include "support/placement_checks.h"
#include "support/library.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

const RECT kPlace    = {210, 160, 610, 460};
const char kEntryName[] = "Placed by Quibra";

class HostLifetimeTest : public HostTest {
protected:
    static void SeedPlacement()
    {
        WriteStoredEntry(kProfile, 0, NormalStoredEntry(kEntryName, kPlace));
    }

    // Opens the notification area's menu as a right click on the icon does.
    static HWND OpenTrayMenu(HostProcess& host)
    {
        // Where the notification area is on the tests' screen; the cursor
        // gets there in its own time.
        const POINT icon = {1000, 750};
        SetCursorPos(icon.x, icon.y);
        WaitUntil([&] {
            POINT at = {};
            GetCursorPos(&at);
            return at.x == icon.x && at.y == icon.y;
        });
        PostMessageA(host.Window(), kTrayMessage, kTrayIconId, WM_RBUTTONUP);
        return host.WaitForWindow("#32768", "");
    }
};

TEST_F(HostLifetimeTest, ExitFromTheMenuClosesTheLibraryAndEndsTheProgram)
{
    SeedPlacement();
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    // As Windows starts it for the user: without administrator rights.
    HostProcess host(std::string("/profile ") + kProfile, "", LimitedToken());
    ASSERT_NE(host.Window(), nullptr);
    HWND before = helper.CreateWindowTitled(std::string(kEntryName) + ": before");
    ASSERT_TRUE(PlacedAt(helper, before, kPlace));

    // Living in the notification area, with its window closed.
    PostMessageA(host.Window(), WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(host.Window()); }));
    HWND menu = OpenTrayMenu(host);
    ASSERT_NE(menu, nullptr);
    SaveHostScreenshot(menu, "host-menu");
    sharedBlock->Filter = 1;  // to be saved by the library's close
    PostMessageA(menu, WM_CHAR, 'x', 0);  // E&xit
    DWORD exitCode = 1;
    ASSERT_TRUE(host.WaitForExit(20000, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_EQ(RunningHosts(), 0);

    // The hooks are gone: a new window keeps its own place.
    HWND after = helper.CreateWindowTitled(std::string(kEntryName) + ": after");
    EXPECT_TRUE(StaysAt(helper, after, kHelperPlace));
    // The library was closed, and saved on its way out.
    std::vector<BYTE> filter;
    DWORD type = 0;
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kProfile, "General"), "Filter", filter, type));
    EXPECT_EQ(filter, std::vector<BYTE>({1, 0, 0, 0}));
    EXPECT_TRUE(KeyExists(ProfileKey(kProfile, "Window Placements\\0")));
}

TEST_F(HostLifetimeTest, ExitBringsBackTheWindowsQuibraHid)
{
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    HWND other = helper.CreateWindowTitled("Host test window");
    HostProcess host(std::string("/profile ") + kProfile);
    ASSERT_NE(host.Window(), nullptr);
    host.Command(IDC_ACTIVATE);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(other); }));

    host.Command(IDC_EXIT);
    ASSERT_TRUE(host.WaitForExit());
    EXPECT_TRUE(IsWindowVisible(other));
    EXPECT_EQ(sharedBlock->Active, 0);
}

// Alt+0 pressed in Quibra's own window runs the placement manager inside
// the hook call on the window's thread: Exit must wait until it has closed.
TEST_F(HostLifetimeTest, ExitWaitsForAHotKeysDialogOnTheWindowsThread)
{
    if (Export("ManagePos") == nullptr)
        GTEST_SKIP() << "the library has no placement manager";
    HostProcess host(std::string("/profile ") + kProfile);
    HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    SetForegroundWindow(window);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
    SendAltChord('0');
    HWND manager = host.WaitForWindow("#32770", "Quibra");
    ASSERT_NE(manager, nullptr);

    SendMessageA(window, WM_COMMAND, IDC_EXIT, 0);
    EXPECT_FALSE(host.WaitForExit(0));
    EXPECT_TRUE(IsWindow(manager));

    PostMessageA(manager, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntilClosed(manager));
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }));
    host.Command(IDC_EXIT);
    EXPECT_TRUE(host.WaitForExit());
}

TEST_F(HostLifetimeTest, ASecondStartBringsTheRunningOneForwardAndEnds)
{
    HostProcess first(std::string("/profile ") + kProfile);
    HWND window = first.Window();
    ASSERT_NE(window, nullptr);
    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));

    HostProcess second(std::string("/profile ") + kOtherProfile);
    DWORD exitCode = 1;
    ASSERT_TRUE(second.WaitForExit(20000, &exitCode));
    EXPECT_EQ(exitCode, 0u);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window) && GetForegroundWindow() == window; }));
    // The second never started the library.
    EXPECT_EQ(WindowFromWord(sharedBlock->hostWindow), window);
    EXPECT_STREQ(sharedBlock->saveProfile, kProfile);
    EXPECT_FALSE(KeyExists(ProfileKey(kOtherProfile)));
}

}  // namespace
