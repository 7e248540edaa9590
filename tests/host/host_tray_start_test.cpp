// Quibra.exe started with "/tray", as the start at sign-in starts it: only
// its icon in the notification area, its window opened from there or by a
// second start, and a window in reach where no notification area takes the
// icon.
#include "host_process.h"

#include <string>
#include <vector>

#include "host/base/host_texts.h"
#include "host/window/tray_icon.h"
#include "shared/shared_block.h"
#include "support/helper_process.h"
#include "support/library.h"
#include "support/wait.h"

namespace {

// What must not happen has a moment to show: the program shows its window,
// if at all, right after it has added its icon.
constexpr DWORD kSettleMs = 500;

class HostTrayStartTest : public HostTest {
protected:
    static std::string Arguments(const char* more)
    {
        return std::string("/profile ") + kProfile + " " + more;
    }
};

TEST_F(HostTrayStartTest, OnlyItsIconShowsUntilItIsOpenedFromThereOrStartedAgain)
{
    HostProcess host(Arguments("/tray"));
    HWND window = host.WindowWithIcon();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(WindowFromWord(sharedBlock->hostWindow), window);
    EXPECT_NE(sharedBlock->keyboardHook, 0u);
    Sleep(kSettleMs);
    EXPECT_FALSE(IsWindowVisible(window));

    // A click on the icon opens the window; closing it goes back there.
    PostMessageA(window, kTrayMessage, kTrayIconId, WM_LBUTTONUP);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window) && GetForegroundWindow() == window; }));
    PostMessageA(window, WM_CLOSE, 0, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));

    // Another start in the notification area leaves it there; a plain
    // start brings the window forward.
    {
        HostProcess again(Arguments("/tray"));
        DWORD exitCode = 1;
        ASSERT_TRUE(again.WaitForExit(20000, &exitCode));
        EXPECT_EQ(exitCode, 0u);
    }
    Sleep(kSettleMs);
    EXPECT_FALSE(IsWindowVisible(window));
    HostProcess plain(std::string("/profile ") + kProfile);
    ASSERT_TRUE(plain.WaitForExit());
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window) && GetForegroundWindow() == window; }));
    EXPECT_EQ(RunningHosts(), 1);
}

// A shell whose notification area refuses every icon: Shell_NotifyIcon
// hands its icons to the first window of the taskbar's class, which this
// one, made last, is.
TEST_F(HostTrayStartTest, WithoutANotificationAreaTheWindowStartsMinimised)
{
    HelperProcess shell;
    ASSERT_TRUE(shell.Ready());
    HWND refusing = shell.CreateWindowOfClass("Shell_TrayWnd", "", WS_POPUP);
    ASSERT_NE(refusing, nullptr);

    HostProcess host(Arguments("/tray"));
    HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(window) != FALSE; }));
    EXPECT_FALSE(TrayIconShown(window));
}

}  // namespace
