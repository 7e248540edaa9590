// Quibra.exe with layouts: the hot keys of the profile's layouts are its own
// from its start and follow the layouts when another program changes them,
// and the window's Layouts... button opens the Layouts dialog over it.
#include "host_process.h"

#include <commctrl.h>

#include "host/layouts/layout_store.h"
#include "host/resources/host_resource.h"
#include "support/dialog_driver.h"
#include "support/wait.h"

namespace {

constexpr BYTE kCtrlAlt = HOTKEYF_CONTROL | HOTKEYF_ALT;

Layout Named(const wchar_t* name, BYTE key)
{
    Layout layout;
    layout.name = name;
    layout.hotKey = key != 0 ? MAKEWORD(key, kCtrlAlt) : 0;
    return layout;
}

// Whether a program holds Ctrl+Alt with `key`: the test cannot take it.
bool Held(BYTE key)
{
    if (!RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, key))
        return true;
    UnregisterHotKey(nullptr, 1);
    return false;
}

using HostLayoutsTest = HostTest;

TEST_F(HostLayoutsTest, TheProfilesHotKeysAreQuibrasAndFollowItsLayouts)
{
    ASSERT_TRUE(WriteLayouts(kProfile, {Named(L"Work", 'W')}));
    HostProcess host(std::string("/profile ") + kProfile);
    ASSERT_NE(host.Window(), nullptr);
    EXPECT_TRUE(WaitUntil([] { return Held('W'); }));
    EXPECT_FALSE(Held('H'));

    // Another program's /save-layout, which tells the running Quibra.
    ASSERT_TRUE(WriteLayouts(kProfile, {Named(L"Work", 0), Named(L"Home", 'H')}));
    TellLayoutsChanged();
    EXPECT_TRUE(WaitUntil([] { return Held('H') && !Held('W'); }));
}

TEST_F(HostLayoutsTest, TheLayoutsButtonOpensTheDialog)
{
    HostProcess host(std::string("/profile ") + kProfile);
    HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(ControlText(window, IDC_LAYOUTS), "&Layouts...");
    host.Command(IDC_LAYOUTS);
    HWND dialog = host.WaitForWindow("#32770", "Layouts");
    ASSERT_NE(dialog, nullptr);
    EXPECT_FALSE(IsWindowEnabled(window));  // modal over the window
    PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
    EXPECT_TRUE(WaitUntilClosed(dialog));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowEnabled(window) != FALSE; }));
}

}  // namespace
