// The Add placement dialog, opened from the manager's Add over windows of a
// helper process (a replica of a desktop of Windows 10 and 11 among them):
// which windows it offers and in what order, what it preselects, and what
// its choice gives the manager.
#include "placement_dialog_fixture.h"

#include <algorithm>

#include "dialogs/placement_texts.h"
#include "shared/fixed_texts.h"
#include "support/library.h"
#include "support/replica_desktop.h"
#include "support/top_level_windows.h"

namespace {

class AddDialogTest : public PlacementDialogTest {
protected:
    // Opens the manager and its Add dialog, and hands both to `drive`.
    void RunAdd(const std::function<void(HWND manager, HWND add)>& drive)
    {
        RunManager([&](HWND manager) {
            Click(manager, IDC_ADD_PLACEMENT);
            HWND add = WaitForAddDialog();
            ASSERT_NE(add, nullptr);
            drive(manager, add);
        });
    }

    HWND Window(const std::string& title, DWORD style = 0, HWND owner = nullptr)
    {
        HWND window = helper->CreateWindowTitled(title, 100, 100, 300, 200, style, owner);
        EXPECT_NE(window, nullptr) << title;
        windows_.push_back(window);
        return window;
    }
};

// The windows of the combo box's items, in order.
std::vector<HWND> ItemWindows(HWND add)
{
    std::vector<HWND> windows;
    for (LRESULT data : ItemData(add, IDC_ADD_WINDOWS))
        windows.push_back(reinterpret_cast<HWND>(data));
    return windows;
}

// Whether the edit dialog that follows the Add dialog starts blank or
// captured from `window`; it is cancelled, so nothing is added.
void ExpectEditFor(const std::string& name)
{
    HWND edit = WaitForEditDialog("Add Window Placement");
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(ControlText(edit, IDC_EDIT_NAME), name);
    Click(edit, IDCANCEL);
    EXPECT_TRUE(WaitUntilClosed(edit));
}

TEST_F(AddDialogTest, OffersTheVisibleTitledWindowsInZOrder)
{
    const std::string longTitle(600, 'L');
    HWND owner = OpenOwner("Owner window");
    HWND offered[] = {
        Window("Twin"), Window("Twin"),
        Window("program manager"), Window("Program Manager 2"), Window("Quibra notes"),
        Window(longTitle),
        Window("Owned pop-up", WS_POPUP | WS_CAPTION | WS_VISIBLE, owner),
    };
    HWND host = Window("Host main window");
    sharedBlock->hostWindow = HandleWord(host);
    HWND notOffered[] = {
        host, Window("Hidden one", WS_OVERLAPPEDWINDOW), Window(""),
        Window("Quibra"), Window("Program Manager"),
    };
    SetForegroundWindow(owner);
    ASSERT_TRUE(Eventually([&] { return GetForegroundWindow() == owner; }));

    RunAdd([&](HWND, HWND add) {
        const std::vector<HWND> items = ItemWindows(add);
        const std::vector<std::string> texts = ComboItems(add, IDC_ADD_WINDOWS);
        ASSERT_EQ(items.size(), texts.size());
        const auto indexOf = [&](HWND window) {
            return std::find(items.begin(), items.end(), window) - items.begin();
        };
        for (HWND window : offered) {
            const size_t at = static_cast<size_t>(indexOf(window));
            ASSERT_LT(at, items.size()) << helper->Title(window);
            EXPECT_EQ(texts[at], helper->Title(window).substr(0, kTextCount - 1));
        }
        for (HWND window : notOffered)
            EXPECT_EQ(indexOf(window), static_cast<long>(items.size())) << helper->Title(window);
        EXPECT_EQ(std::count(texts.begin(), texts.end(), std::string(kTextCount - 1, 'L')), 1);

        // In Z order, topmost first.
        std::vector<HWND> zOrder = TopLevelWindows();
        std::vector<HWND> expected;
        for (HWND window : zOrder) {
            if (std::find(items.begin(), items.end(), window) != items.end())
                expected.push_back(window);
        }
        EXPECT_EQ(items, expected);

        // The owner is current and capture the choice, with the focus.
        EXPECT_EQ(ComboSelection(add, IDC_ADD_WINDOWS), indexOf(owner));
        EXPECT_EQ(IsDlgButtonChecked(add, IDC_ADD_CAPTURE), BST_CHECKED);
        EXPECT_EQ(IsDlgButtonChecked(add, IDC_ADD_NEW), BST_UNCHECKED);
        EXPECT_EQ(FocusedId(add), IDC_ADD_CAPTURE);

        // Each twin is its own window.
        SendDlgItemMessageA(add, IDC_ADD_WINDOWS, CB_SETCURSEL, indexOf(offered[1]), 0);
        Click(add, IDOK);
        ASSERT_TRUE(WaitUntilClosed(add));
        ExpectEditFor("Twin");
    });
}

TEST_F(AddDialogTest, AnOwnerNotOfferedLeavesTheFirstWindowCurrentAndNewChosen)
{
    Window("Some window");
    HWND owner = OpenOwner("Host as owner");
    sharedBlock->hostWindow = HandleWord(owner);
    RunAdd([&](HWND, HWND add) {
        ASSERT_FALSE(ComboItems(add, IDC_ADD_WINDOWS).empty());
        EXPECT_EQ(ComboSelection(add, IDC_ADD_WINDOWS), 0);
        EXPECT_EQ(IsDlgButtonChecked(add, IDC_ADD_NEW), BST_CHECKED);
        EXPECT_EQ(FocusedId(add), IDC_ADD_NEW);

        // Tabbing into the list chooses capture; clicking New chooses New
        // again, whatever the list shows.
        PressKey(Focused(add), VK_TAB);
        ASSERT_TRUE(Eventually([&] { return FocusedId(add) == IDC_ADD_WINDOWS; }));
        EXPECT_EQ(IsDlgButtonChecked(add, IDC_ADD_CAPTURE), BST_CHECKED);
        Click(add, IDC_ADD_NEW);
        ASSERT_TRUE(Eventually([&] { return IsDlgButtonChecked(add, IDC_ADD_NEW) == BST_CHECKED; }));
        Click(add, IDOK);
        ASSERT_TRUE(WaitUntilClosed(add));
        ExpectEditFor("");
    });
    EXPECT_EQ(sharedBlock->slotCount, 0);
}

TEST_F(AddDialogTest, EnterActsAsOk)
{
    OpenOwner("Enter owner");
    RunAdd([&](HWND, HWND add) {
        // WM_USER, the hand-over of windows, is also DM_GETDEFID.
        EXPECT_EQ(SendMessageA(add, DM_GETDEFID, 0, 0), MAKELRESULT(IDOK, DC_HASDEFID));
        PressKey(Focused(add), VK_RETURN);
        ASSERT_TRUE(WaitUntilClosed(add));
        ExpectEditFor("Enter owner");
    });
}

TEST_F(AddDialogTest, CancelEscAndTheCloseBoxAddNothing)
{
    OpenOwner("Cancelled owner");
    struct Way { const char* name; std::function<void(HWND)> close; };
    const Way ways[] = {
        {"Cancel", [](HWND add) { Click(add, IDCANCEL); }},
        {"Esc", [](HWND add) { PressKey(Focused(add), VK_ESCAPE); }},
        {"close box", [](HWND add) { CloseBox(add); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        RunAdd([&](HWND manager, HWND add) {
            way.close(add);
            ASSERT_TRUE(WaitUntilClosed(add));
            EXPECT_TRUE(NoBoxOpens(manager, "Add Window Placement"));
            EXPECT_TRUE(ListItems(manager, IDC_PLACEMENT_LIST).empty());
        });
        EXPECT_EQ(sharedBlock->slotCount, 0);
    }
}

BOOL CALLBACK HideTitledWindow(HWND window, LPARAM hidden)
{
    char title[kTextBuffer] = "";
    // The shell's own window is never offered, and stays.
    if (IsWindowVisible(window) && GetWindowTextA(window, title, kTextCount) > 0
        && lstrcmpA(title, kProgramManagerTitle) != 0) {
        ShowWindow(window, SW_HIDE);
        reinterpret_cast<std::vector<HWND>*>(hidden)->push_back(window);
    }
    return TRUE;
}

// A desktop on which no window has a title, so that the Add dialog offers
// none: every titled window is hidden for the test and shown afterwards.
class EmptyDesktopAddTest : public AddDialogTest {
protected:
    void SetUp() override
    {
        AddDialogTest::SetUp();
        EnumWindows(HideTitledWindow, reinterpret_cast<LPARAM>(&hidden_));
    }
    void TearDown() override
    {
        for (HWND window : hidden_)
            ShowWindow(window, SW_SHOWNA);
        AddDialogTest::TearDown();
    }

private:
    std::vector<HWND> hidden_;
};

TEST_F(EmptyDesktopAddTest, CaptureFromAnEmptyListWarns)
{
    RunAdd([&](HWND manager, HWND add) {
        ASSERT_EQ(ComboItems(add, IDC_ADD_WINDOWS), std::vector<std::string>());
        EXPECT_EQ(IsDlgButtonChecked(add, IDC_ADD_NEW), BST_CHECKED);
        PressKey(Focused(add), VK_TAB);
        ASSERT_TRUE(Eventually([&] { return IsDlgButtonChecked(add, IDC_ADD_CAPTURE) == BST_CHECKED; }));
        Click(add, IDOK);
        ASSERT_TRUE(WaitUntilClosed(add));
        EXPECT_EQ(AnswerBox("Add Window Placement", IDOK), kCaptureFailedText);
        EXPECT_TRUE(ListItems(manager, IDC_PLACEMENT_LIST).empty());
    });
    EXPECT_EQ(sharedBlock->slotCount, 0);
}

// A desktop of Windows 10 and 11: the list offers what a person works in,
// tool palettes and a running app's frame included, and none of the cloaked
// windows, overlays or hidden helpers.
TEST_F(AddDialogTest, OnAWindows10DesktopOffersOnlyThePersonsWindows)
{
    const ReplicaDesktop desktop(*helper);
    ASSERT_TRUE(desktop.Made());
    OpenOwner("Replica owner");
    RunAdd([&](HWND, HWND add) {
        const std::vector<HWND> items = ItemWindows(add);
        for (int row = 0; row < replica::RowCount; ++row) {
            const replica::Kind kind = desktop.Row(row).kind;
            const bool offered = std::find(items.begin(), items.end(), desktop.Window(row)) != items.end();
            EXPECT_EQ(offered, kind == replica::PersonsWindow || kind == replica::RunningFrame)
                << desktop.Row(row).title;
        }
        Shoot(add, "add-replica");
        HWND windows = GetDlgItem(add, IDC_ADD_WINDOWS);
        SendMessageA(windows, CB_SHOWDROPDOWN, TRUE, 0);
        COMBOBOXINFO combo = {};
        combo.cbSize = sizeof(combo);
        ASSERT_TRUE(GetComboBoxInfo(windows, &combo));
        Shoot(combo.hwndList, "add-replica-list");
        SendMessageA(windows, CB_SHOWDROPDOWN, FALSE, 0);
        Click(add, IDCANCEL);
        EXPECT_TRUE(WaitUntilClosed(add));
    });
}

}  // namespace
