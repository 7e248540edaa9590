// The Hide item in the system menus of another process's windows, while the
// menu is open, and the Hide command itself.
#include "running_library.h"

#include <algorithm>
#include <vector>

#include "hooks/system_menu.h"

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

    // Opens the window's system menu and reads it while it is open.
    static Items OpenAndRead(HWND window)
    {
        SetForegroundWindow(window);
        process->OpenSystemMenu(window);
        Items items;
        WaitUntil([&] {
            items = process->SystemMenu(window);
            return PositionOf(items, IDM_HIDE) >= 0;
        }, 1500);
        return items;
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
        process->CloseMenu();
        EXPECT_TRUE(WaitUntil([&] { return Ids(process->SystemMenu(window)) == Ids(before); }));
    }
    process->Destroy(window);
}

TEST_F(SystemMenuTest, OwnedPopupsNeverGetTheItem)
{
    HWND owner = process->CreateWindowTitled("Owner");
    HWND popup = process->CreateWindowTitled("Owned", 150, 150, 200, 150,
                                             WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_VISIBLE, owner);
    const Items open = OpenAndRead(popup);
    EXPECT_EQ(PositionOf(open, IDM_HIDE), -1);
    process->CloseMenu();
    // The owner still gets it afterwards.
    WaitUntil([&] { return Ids(process->SystemMenu(popup)) == Ids(open); });
    EXPECT_GE(PositionOf(OpenAndRead(owner), IDM_HIDE), 0);
    process->CloseMenu();
    process->Destroy(popup);
    process->Destroy(owner);
}

TEST_F(SystemMenuTest, ChoosingHideHidesTheForegroundWindow)
{
    HWND window = process->CreateWindowTitled("To be hidden");
    ASSERT_GE(PositionOf(OpenAndRead(window), IDM_HIDE), 0);
    // The item's access key, typed while the menu is open.
    INPUT keys[2] = {};
    keys[0].type = keys[1].type = INPUT_KEYBOARD;
    keys[0].ki.wVk = keys[1].ki.wVk = 'H';
    keys[1].ki.dwFlags = KEYEVENTF_KEYUP;
    SendInput(2, keys, sizeof(INPUT));
    EXPECT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
    EXPECT_EQ(sharedBlock->hiddenCount, 0);  // not the toggle's: Activate will not bring it back
    EXPECT_EQ(PositionOf(process->SystemMenu(window), IDM_HIDE), -1);
    process->Destroy(window);
}

}  // namespace
