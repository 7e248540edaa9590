// The Hide item in the system menus of another process's windows, while the
// menu is open, and the Hide command itself.
#include "running_library.h"

#include <algorithm>
#include <vector>

#include "hooks/system_menu.h"
#include "support/dialog_driver.h"
#include "virtual_desktops/stand_in_desktops.h"

namespace {

using Items = std::vector<std::pair<UINT, UINT>>;

constexpr UINT kGreyed = MF_GRAYED | MF_DISABLED;
constexpr UINT kRestore = SC_RESTORE;
constexpr UINT kMove = SC_MOVE;

// The identifiers alone: opening a system menu updates its items' states.
std::vector<UINT> Ids(const Items& items)
{
    std::vector<UINT> ids;
    for (const auto& item : items)
        ids.push_back(item.first);
    return ids;
}

int PositionOf(const Items& items, UINT id)
{
    for (size_t i = 0; i < items.size(); ++i) {
        if (items[i].first == id)
            return static_cast<int>(i);
    }
    return -1;
}

class SystemMenuTest : public RunningLibrary {
protected:
    static void SetUpTestSuite() { process = new HelperProcess; }
    static void TearDownTestSuite() { delete process; }

    // The window's thread is in a menu that the window owns.
    static bool InSystemMenu(HWND window)
    {
        GUITHREADINFO info = {};
        info.cbSize = sizeof(info);
        return GetGUIThreadInfo(GetWindowThreadProcessId(window, nullptr), &info)
            && (info.flags & GUI_INMENUMODE) != 0 && info.hwndMenuOwner == window;
    }

    // Opens the window's system menu and reads it while it is open, once
    // the window has been told that it opens: the call-window hook has seen
    // that notice before the window did.
    static Items OpenAndRead(HWND window)
    {
        SetForegroundWindow(window);
        const int notices = process->MenuPopups();
        process->OpenSystemMenu(window);
        EXPECT_TRUE(WaitUntil([&] { return InSystemMenu(window); })) << "the system menu did not open";
        EXPECT_TRUE(WaitUntil([&] { return process->MenuPopups() > notices; })) << "no WM_INITMENUPOPUP came";
        return process->SystemMenu(window);
    }

    // Ends the open menu and waits until the window's thread is out of it
    // and back at its messages: the menu-closed notice has then passed the
    // hook. A window destroyed, or hooks removed, before that would leave
    // the helper's library holding the menu as patched into the next test.
    static void CloseMenuOf(HWND window)
    {
        process->CloseMenu();
        EXPECT_TRUE(WaitUntil([&] { return !InSystemMenu(window); })) << "the system menu did not close";
        process->MenuPopups();
    }

    static HelperProcess* process;
};

HelperProcess* SystemMenuTest::process = nullptr;

TEST_F(SystemMenuTest, HideGoesBesideTheLastCloseWhileTheMenuIsOpen)
{
    const UINT separator = MF_SEPARATOR | kGreyed;
    struct Case { const char* what; Items layout; int hidePosition; };
    const Case cases[] = {
        {"greyed separator above Close", {{kRestore, 0}, {0xF00, separator}, {SC_CLOSE, 0}}, 1},
        {"enabled item above Close", {{kRestore, 0}, {kMove, 0}, {SC_CLOSE, 0}}, 2},
        {"only greyed above Close", {{kRestore, 0}, {kMove, MF_GRAYED}, {SC_CLOSE, 0}}, 2},
        {"Close twice", {{SC_CLOSE, 0}, {kRestore, 0}, {0xF00, separator}, {SC_CLOSE, 0}}, 2},
        {"Close first", {{SC_CLOSE, 0}, {kRestore, 0}}, 0},
        {"no Close", {{kRestore, 0}, {kMove, 0}}, -1},
    };
    HWND window = process->CreateWindowTitled("System menu");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(process->SetSystemMenu(window, c.layout));
        const Items before = process->SystemMenu(window);
        const Items open = OpenAndRead(window);
        EXPECT_EQ(PositionOf(open, IDM_HIDE), c.hidePosition);
        if (c.hidePosition >= 0) {
            EXPECT_EQ(open.size(), before.size() + 1);
            EXPECT_EQ(open[c.hidePosition].second & kGreyed, 0u);  // an ordinary enabled item
        }
        CloseMenuOf(window);
        EXPECT_EQ(Ids(process->SystemMenu(window)), Ids(before));
    }
    process->Destroy(window);
}

TEST_F(SystemMenuTest, OwnedPopupsAndChildWindowsNeverGetTheItem)
{
    HWND owner = process->CreateWindowTitled("Owner");
    const DWORD captioned = WS_CAPTION | WS_SYSMENU | WS_VISIBLE;
    HWND popup = process->CreateWindowTitled("Owned", 150, 150, 200, 150, WS_POPUP | captioned, owner);
    const Items open = OpenAndRead(popup);
    EXPECT_EQ(PositionOf(open, IDM_HIDE), -1);
    CloseMenuOf(popup);

    // A child window's system menu opens inside its parent; its notice
    // comes to the child all the same.
    HWND child = process->CreateWindowTitled("Child", 10, 10, 150, 100, WS_CHILD | captioned, owner);
    helper::Request request = {};
    request.command = helper::NotifySystemMenu;
    request.window = HandleWord(child);
    request.values[0] = 1;
    helper::Reply reply;
    ASSERT_TRUE(process->Call(request, reply));
    EXPECT_EQ(PositionOf(process->SystemMenu(child), IDM_HIDE), -1);
    request.values[0] = 0;
    ASSERT_TRUE(process->Call(request, reply));
    // The owner still gets it afterwards.
    EXPECT_GE(PositionOf(OpenAndRead(owner), IDM_HIDE), 0);
    CloseMenuOf(owner);
    process->Destroy(popup);
    process->Destroy(owner);
}

// Keys pressed and let go one after another, as typed while a menu is open.
void TypeKeys(std::initializer_list<WORD> virtualKeys)
{
    for (WORD key : virtualKeys) {
        INPUT keys[2] = {};
        keys[0].type = keys[1].type = INPUT_KEYBOARD;
        keys[0].ki.wVk = keys[1].ki.wVk = key;
        keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
        SendInput(2, keys, sizeof(INPUT));
        Sleep(50);
    }
}

// The window's rectangle and those of the menus open on the screen.
RECT WithOpenMenus(HWND window)
{
    RECT area;
    GetWindowRect(window, &area);
    for (HWND menu = FindWindowExA(nullptr, nullptr, "#32768", nullptr); menu != nullptr;
         menu = FindWindowExA(nullptr, menu, "#32768", nullptr)) {
        RECT r;
        if (IsWindowVisible(menu) && GetWindowRect(menu, &r))
            UnionRect(&area, &area, &r);
    }
    return area;
}

// The item's access key, typed while the menu is open.
void TypeHideKey()
{
    TypeKeys({'H'});
}

TEST_F(SystemMenuTest, ChoosingHideHidesTheForegroundWindow)
{
    HWND window = process->CreateWindowTitled("To be hidden");
    ASSERT_GE(PositionOf(OpenAndRead(window), IDM_HIDE), 0);
    TypeHideKey();
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
    EXPECT_TRUE(WaitUntil([&] { return !InSystemMenu(window); })) << "the system menu did not close";
    EXPECT_EQ(sharedBlock->hiddenCount, 0);  // not the toggle's: Activate will not bring it back
    EXPECT_EQ(PositionOf(process->SystemMenu(window), IDM_HIDE), -1);
    process->Destroy(window);
}

// A running app's frame that is hidden leaves a dead button on the taskbar
// and a black thumbnail: Hide minimises it.
TEST_F(SystemMenuTest, HideMinimisesARunningAppFrame)
{
    HWND frame = process->CreateWindowOfClass("ApplicationFrameWindow", "Calculator");
    ASSERT_GE(PositionOf(OpenAndRead(frame), IDM_HIDE), 0);
    TypeHideKey();
    EXPECT_TRUE(WaitUntil([&] { return IsIconic(frame); }));
    EXPECT_TRUE(IsWindowVisible(frame));
    EXPECT_TRUE(WaitUntil([&] { return !InSystemMenu(frame); })) << "the system menu did not close";
    process->Destroy(frame);
}

// "Move to desktop", below Hide while the person has more than one
// desktop: the window's own checked, and a choice that moves the window in
// its own process while the person stays where they are.
TEST_F(SystemMenuTest, MoveToDesktopListsTheDesktopsAndMovesTheWindowInItsOwnProcess)
{
    const StandInDesktops desktops({L"Work", L"Music", L""});
    if (!desktops.Installed())
        GTEST_SKIP() << "the system has a virtual desktop manager of its own";
    HWND window = process->CreateWindowTitled("Desktop menu");
    const Items before = process->SystemMenu(window);
    const Items open = OpenAndRead(window);
    const int hide = PositionOf(open, IDM_HIDE);
    ASSERT_GE(hide, 0);
    ASSERT_EQ(open.size(), before.size() + 2);
    EXPECT_NE(open[hide + 1].second & MF_POPUP, 0u) << "a submenu below Hide";
    const std::vector<HelperProcess::MenuItem> rows = process->SystemSubMenu(window, hide + 1);
    ASSERT_EQ(rows.size(), 3u);
    const char* names[] = {"Work", "Music", "Desktop 3"};
    for (int desktop = 0; desktop < 3; ++desktop) {
        SCOPED_TRACE(names[desktop]);
        EXPECT_EQ(rows[desktop].text, names[desktop]);
        EXPECT_EQ(rows[desktop].id, 0xE000u + 0x10u * desktop);
        EXPECT_EQ((rows[desktop].state & MF_CHECKED) != 0, desktop == 0) << "the window's own desktop";
    }
    // The submenu by its access key, its third desktop, Enter.
    TypeKeys({'D'});
    Sleep(300);
    SaveScreenshot(WithOpenMenus(window), "system-menu-desktops");
    TypeKeys({VK_DOWN, VK_DOWN, VK_RETURN});
    EXPECT_TRUE(WaitUntil([&] { return !InSystemMenu(window); })) << "the system menu did not close";
    // Windows posts the choice of a system menu's submenu as the system
    // command it is; Wine 8 posts a WM_COMMAND instead, which no window
    // handles. The test posts what Windows posts.
    if (desktops.DesktopOf(window) != 2)
        PostMessageA(window, WM_SYSCOMMAND, rows[2].id, 0);
    EXPECT_TRUE(WaitUntil([&] { return desktops.DesktopOf(window) == 2; })) << desktops.DesktopOf(window);
    EXPECT_EQ(desktops.Current(), 0) << "the person stays where they are";
    DWORD helperProcess = 0;
    const DWORD helperThread = GetWindowThreadProcessId(window, &helperProcess);
    EXPECT_EQ(desktops.LastMoverProcess(), helperProcess);
    EXPECT_EQ(desktops.LastMoverThread(), helperThread);
    EXPECT_EQ(desktops.Refusals(), 0);
    EXPECT_EQ(Ids(process->SystemMenu(window)), Ids(before)) << "the submenu went when the menu closed";
    process->Destroy(window);
}

TEST_F(SystemMenuTest, MoveToDesktopIsAbsentWithOneDesktop)
{
    const StandInDesktops desktops({L"Only"});
    if (!desktops.Installed())
        GTEST_SKIP() << "the system has a virtual desktop manager of its own";
    HWND window = process->CreateWindowTitled("One desktop");
    const Items before = process->SystemMenu(window);
    const Items open = OpenAndRead(window);
    EXPECT_GE(PositionOf(open, IDM_HIDE), 0);
    EXPECT_EQ(open.size(), before.size() + 1) << "Hide alone";
    CloseMenuOf(window);
    process->Destroy(window);
}

}  // namespace
