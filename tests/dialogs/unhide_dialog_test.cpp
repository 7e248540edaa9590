// The Unhide dialog on real hidden windows of a helper process (a replica of
// a desktop of Windows 10 and 11 among them), driven with the mouse and the
// keyboard while the command runs on the host's thread.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <thread>
#include <vector>

#include "commands/center_dialog.h"
#include "hiding/unhide_dialog.h"
#include "hooks/system_menu.h"
#include "resources/resource.h"
#include "shared/fixed_texts.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/program_bitness.h"
#include "support/library.h"
#include "support/replica_desktop.h"
#include "support/wait.h"
#include "support/watchdog.h"
#include "window_dialog_fixture.h"

namespace {

constexpr DWORD kHidden  = WS_OVERLAPPEDWINDOW;             // top-level, not visible
constexpr DWORD kShown   = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
constexpr DWORD kPopup   = WS_POPUP | WS_CAPTION;           // hidden
constexpr char  kCaption[] = "Quibra";

class UnhideDialogTest : public WindowDialogTest {
protected:
    UnhideDialogTest() : WindowDialogTest("Test.Unhide") {}
    static void SetUpTestSuite() { process = new HelperProcess; }
    static void TearDownTestSuite() { delete process; process = nullptr; }

    void SetUp() override
    {
        ASSERT_TRUE(process->Ready());
        WindowDialogTest::SetUp();
    }
    void TearDown() override
    {
        if (sharedBlock->Active)
            LibraryCommands().Activate();
        for (HWND window : made)
            process->Destroy(window);
        made.clear();
        WindowDialogTest::TearDown();
    }

    // A top-level window of the helper; "" for the helper's own class.
    HWND Make(const std::string& title, DWORD style = kHidden, const std::string& className = "",
              HWND owner = nullptr)
    {
        HWND window = className.empty()
                          ? process->CreateWindowTitled(title, 100, 100, 300, 200, style, owner)
                          : process->CreateWindowOfClass(className, title, style, owner);
        EXPECT_NE(window, nullptr) << title;
        made.push_back(window);
        return window;
    }

    void OpenUnhide(const std::function<void(HWND dialog)>& drive)
    {
        RunDialog([] { LibraryCommands().Unhide(); }, kCaption, drive);
    }

    // Opens the dialog and hands `drive` the row that lists `window`.
    void OpenUnhideAt(HWND window, const std::function<void(HWND dialog, int row)>& drive)
    {
        OpenUnhide([&](HWND dialog) {
            const int row = RowOf(dialog, window);
            ASSERT_NE(row, -1) << "not listed";
            drive(dialog, row);
        });
    }

    static HWND RowWindow(HWND dialog, int row)
    {
        return reinterpret_cast<HWND>(
            SendDlgItemMessageA(dialog, IDC_UNHIDE_LIST, LB_GETITEMDATA, row, 0));
    }
    // The rows bound to `window`.
    static std::vector<int> RowsOf(HWND dialog, HWND window)
    {
        std::vector<int> rows;
        const int count = static_cast<int>(ListItems(dialog, IDC_UNHIDE_LIST).size());
        for (int row = 0; row < count; ++row) {
            if (RowWindow(dialog, row) == window)
                rows.push_back(row);
        }
        return rows;
    }
    static int RowOf(HWND dialog, HWND window)
    {
        const std::vector<int> rows = RowsOf(dialog, window);
        return rows.size() == 1 ? rows[0] : -1;
    }

    // Clicks `row`, which then is the only one selected.
    static void SelectOnly(HWND dialog, int row)
    {
        ClickListRow(dialog, IDC_UNHIDE_LIST, row);
        ASSERT_TRUE(WaitUntil(
            [&] { return SelectedListItems(dialog, IDC_UNHIDE_LIST) == std::vector<int>{row}; }));
    }

    static HelperProcess* process;
    std::vector<HWND> made;
};

HelperProcess* UnhideDialogTest::process = nullptr;

TEST_F(UnhideDialogTest, TemplateMatchesItsTable)
{
    DialogTemplate expected = LibraryDialog(
        WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU | DS_MODALFRAME | DS_SETFONT | DS_SYSMODAL, 278, 156,
        "Quibra");
    expected.controls = {
        {-1, "Static", "&Hidden windows:", 10, 5, 200, 10, kChild | WS_GROUP | SS_LEFT},
        {IDC_UNHIDE_LIST, "ListBox", "", 10, 15, 200, 132,
         kChild | WS_BORDER | WS_VSCROLL | WS_TABSTOP | LBS_NOTIFY | LBS_EXTENDEDSEL},
        {IDC_UNHIDE_BUTTON, "Button", "&Unhide", 220, 15, 50, 14, kChild | WS_TABSTOP | BS_DEFPUSHBUTTON},
        {IDCANCEL, "Button", "Cancel", 220, 30, 50, 14, kChild | WS_TABSTOP | BS_PUSHBUTTON},
    };
    ExpectTemplate(IDD_UNHIDE, expected);
}

TEST_F(UnhideDialogTest, ListsHiddenParentlessTitledWindowsOfOtherClasses)
{
    const std::string long510(510, 'L');
    struct Case {
        const char* title;
        DWORD       style;
        std::string className;
        bool        listed;
    };
    const Case cases[] = {
        {"Unhide: plain hidden", kHidden, "", true},
        {"", kHidden, "", false},
        {"Unhide: visible", kShown, "", false},
        {"Unhide: host class", kHidden, kHostClassName, false},
        {"Unhide: OLE", kHidden, "OleMainThreadWndClass 0x######## ", false},
        {"Unhide: DDE", kHidden, "DdeCommonWindowClass 0x######## ", false},
        {"Unhide: RPC", kHidden, "WIN95 RPC Wmsg", false},
        {"Unhide: RPC inside", kHidden, "Old WIN95 RPC Wmsg 2", false},
        {"Unhide: COM apartment", kHidden, "OleMainThreadWndClass", false},
        {"Unhide: OLE DDE", kHidden, "OleDdeWndClass", false},
        {"Unhide: text services", kHidden, "MSCTFIME UI", false},
        {"Unhide: text services marshalling", kHidden, "CicMarshalWndClass", false},
        {"Unhide: language bar", kHidden, "CiceroUIWndFrame", false},
        {"Unhide: GDI+", kHidden, "GDI+ Hook Window Class", false},
        {"Unhide: .NET", kHidden, ".NET-BroadcastEventWindow.4.0.0.0.2bf8098.0", false},
        {"Unhide: fader", kHidden, "SysFader", false},
        // Classes that only look like excluded ones.
        {"Unhide: OLE prefix", kHidden, "OleMainThreadWndClass ", true},
        {"Unhide: IME longer", kHidden, "IME Window", true},
        {"Unhide: GDI+ shorter", kHidden, "GDI+ Hook Window", true},
        {"Unhide: fader longer", kHidden, "SysFader2", true},
        {"Unhide: .NET other", kHidden, ".NET-BroadcastEvent", true},
        {"Unhide: OLE no space", kHidden, "OleMainThreadWndClass 0x########", true},
        {"Unhide: OLE digits", kHidden, "OleMainThreadWndClass 0x0012ABCD ", true},
        {"Unhide: OLE inside", kHidden, "My OleMainThreadWndClass 0x######## ", true},
        {"Unhide: DDE longer", kHidden, "DdeCommonWindowClass 0x######## 2", true},
        {"Unhide: RPC lower case", kHidden, "old win95 rpc wmsg", true},
        {"Unhide: host class longer", kHidden, "QuibraHost", true},
    };
    std::vector<HWND> windows;
    for (const Case& c : cases)
        windows.push_back(Make(c.title, c.style, c.className));
    // An owned pop-up that its program hid is not listed; its owner is.
    HWND owner = Make("Unhide: owner");
    HWND popup = Make("Unhide: owned pop-up", kPopup, "", owner);
    HWND twins[] = {Make("Unhide: twin"), Make("Unhide: twin")};
    HWND at510 = Make(long510);
    HWND at511 = Make(long510 + "X");

    HWND foreground = GetForegroundWindow();
    OpenUnhide([&](HWND dialog) {
        for (size_t i = 0; i < windows.size(); ++i) {
            const std::vector<int> rows = RowsOf(dialog, windows[i]);
            if (!cases[i].listed) {
                EXPECT_TRUE(rows.empty()) << "listed: \"" << cases[i].title << "\"";
                continue;
            }
            ASSERT_EQ(rows.size(), 1u) << "not listed: \"" << cases[i].title << "\"";
            EXPECT_EQ(ListItems(dialog, IDC_UNHIDE_LIST)[rows[0]], cases[i].title);
        }
        EXPECT_NE(RowOf(dialog, owner), -1);
        EXPECT_EQ(RowOf(dialog, popup), -1);
        const std::vector<std::string> items = ListItems(dialog, IDC_UNHIDE_LIST);
        ASSERT_NE(RowOf(dialog, twins[0]), -1);
        ASSERT_NE(RowOf(dialog, twins[1]), -1);
        EXPECT_NE(RowOf(dialog, twins[0]), RowOf(dialog, twins[1]));
        EXPECT_EQ(items[RowOf(dialog, twins[0])], "Unhide: twin");
        EXPECT_EQ(items[RowOf(dialog, twins[1])], "Unhide: twin");
        ASSERT_NE(RowOf(dialog, at510), -1);
        ASSERT_NE(RowOf(dialog, at511), -1);
        EXPECT_EQ(items[RowOf(dialog, at510)], long510);
        EXPECT_EQ(items[RowOf(dialog, at511)], long510);

        // Rows come in the order of the desktop's windows.
        const std::vector<HWND> order = TopLevelWindows();
        std::vector<size_t> positions;
        for (int row = 0; row < static_cast<int>(items.size()); ++row)
            positions.push_back(std::find(order.begin(), order.end(), RowWindow(dialog, row)) - order.begin());
        EXPECT_TRUE(std::is_sorted(positions.begin(), positions.end()));

        // The first row starts selected: Unhide is enabled and the default.
        EXPECT_EQ(SelectedListItems(dialog, IDC_UNHIDE_LIST), std::vector<int>{0});
        EXPECT_TRUE(IsEnabled(dialog, IDC_UNHIDE_BUTTON));
        EXPECT_TRUE(IsDefaultButton(dialog, IDC_UNHIDE_BUTTON));
        EXPECT_FALSE(IsDefaultButton(dialog, IDCANCEL));
        EXPECT_EQ(Focused(dialog), GetDlgItem(dialog, IDC_UNHIDE_LIST));
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), foreground);
        ExpectCentred(dialog);
        Click(dialog, IDCANCEL);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    for (HWND window : windows)
        EXPECT_EQ(IsWindowVisible(window) != FALSE, window == windows[2]) << "Cancel showed a window";
    EXPECT_TRUE(ProfileSaved()) << "Unhide saves after Cancel too";
}

struct DesktopWindow {
    HWND        window;
    std::string className;
    std::string title;
};

// The desktop's hidden, parentless, titled top-level windows: what the list
// would hold without its excluded classes.
std::vector<DesktopWindow> HiddenTitledWindows()
{
    std::vector<DesktopWindow> found;
    for (HWND window : TopLevelWindows()) {
        char title[kTextBuffer] = "";
        char className[kTextBuffer] = "";
        if (IsWindowVisible(window) || GetParent(window) != nullptr
            || GetWindowTextA(window, title, kTextCount) == 0)
            continue;
        GetClassNameA(window, className, kTextCount);
        found.push_back({window, className, title});
    }
    return found;
}

// The desktop as it is: every GUI thread of every program keeps hidden,
// titled helper windows of the platform (the input method's on Windows and
// on Wine; COM's, OLE's, DDE's and GDI+'s on Windows). With programs that
// use OLE, GDI+ and DDE running beside two windows a person hid, the list
// holds those two and nothing else.
TEST_F(UnhideDialogTest, OnARealDesktopListsOnlyTheWindowsAPersonHid)
{
    HelperProcess busy;
    ASSERT_TRUE(busy.Ready());
    ASSERT_TRUE(busy.StartServices());
#ifdef _WIN64
    // 32-bit programs share the desktop of 64-bit Windows.
    SKIP_UNLESS_32BIT_PROGRAMS_RUN();
    HelperProcess other(helper::kHelperFile32);
    ASSERT_TRUE(other.Ready());
    ASSERT_TRUE(other.StartServices());
#else
    HelperProcess& other = busy;
#endif
    std::vector<HWND> hidden = {Make("Quarterly report.txt - Notepad"),
                                other.CreateWindowTitled("Calculator", 100, 100, 300, 200, kHidden)};
    ASSERT_NE(hidden[1], nullptr);
    std::sort(hidden.begin(), hidden.end());

    std::string helpers;
    for (const DesktopWindow& found : HiddenTitledWindows()) {
        if (!std::binary_search(hidden.begin(), hidden.end(), found.window) && found.className != kHostClassName)
            helpers += "[" + found.className + "] \"" + found.title + "\"\n";
    }
    EXPECT_FALSE(helpers.empty()) << "the desktop has no helper windows to leave out";

    OpenUnhide([&](HWND dialog) {
        std::vector<HWND> listed;
        const std::vector<std::string> items = ListItems(dialog, IDC_UNHIDE_LIST);
        for (int row = 0; row < static_cast<int>(items.size()); ++row)
            listed.push_back(RowWindow(dialog, row));
        std::sort(listed.begin(), listed.end());
        EXPECT_EQ(listed, hidden) << "the desktop's other hidden titled windows:\n" << helpers;
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
}

TEST_F(UnhideDialogTest, UnhideShowsEverySelectedWindow)
{
    HWND first = Make("Quarterly report.txt - Notepad");
    HWND second = Make("Calculator");
    HWND third = Make("Downloads - File Manager");
    OpenUnhide([&](HWND dialog) {
        const int rows[] = {RowOf(dialog, first), RowOf(dialog, second), RowOf(dialog, third)};
        ASSERT_NE(rows[0], -1);
        ASSERT_NE(rows[2], -1);
        SelectOnly(dialog, rows[0]);
        ClickListRow(dialog, IDC_UNHIDE_LIST, rows[2], VK_CONTROL);
        std::vector<int> both = {rows[0], rows[2]};
        std::sort(both.begin(), both.end());
        EXPECT_TRUE(WaitUntil([&] { return SelectedListItems(dialog, IDC_UNHIDE_LIST) == both; }));
        SaveDialogScreenshot(dialog, "unhide");
        ExpectTextsFit(dialog);
        ExpectNoOverlaps(dialog);
        Click(dialog, IDC_UNHIDE_BUTTON);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_FALSE(IsWindowVisible(second));
    EXPECT_TRUE(IsWindowVisible(third));
    EXPECT_TRUE(ProfileSaved());
}

TEST_F(UnhideDialogTest, ButtonsFollowTheSelection)
{
    HWND window = Make("Unhide: only one");
    OpenUnhideAt(window, [&](HWND dialog, int row) {
        // A plain click selects that row alone; Ctrl+click takes it away.
        SelectOnly(dialog, row);
        ClickListRow(dialog, IDC_UNHIDE_LIST, row, VK_CONTROL);
        ASSERT_TRUE(WaitUntil([&] { return !IsEnabled(dialog, IDC_UNHIDE_BUTTON); }));
        EXPECT_TRUE(SelectedListItems(dialog, IDC_UNHIDE_LIST).empty());
        EXPECT_FALSE(IsDefaultButton(dialog, IDC_UNHIDE_BUTTON));
        EXPECT_TRUE(IsDefaultButton(dialog, IDCANCEL));

        ClickListRow(dialog, IDC_UNHIDE_LIST, row, VK_CONTROL);
        ASSERT_TRUE(WaitUntil([&] { return IsEnabled(dialog, IDC_UNHIDE_BUTTON); }));
        EXPECT_EQ(SelectedListItems(dialog, IDC_UNHIDE_LIST), std::vector<int>{row});
        EXPECT_TRUE(IsDefaultButton(dialog, IDC_UNHIDE_BUTTON));
        EXPECT_FALSE(IsDefaultButton(dialog, IDCANCEL));

        // Without a selection, Enter closes the dialog and shows nothing.
        ClickListRow(dialog, IDC_UNHIDE_LIST, row, VK_CONTROL);
        ASSERT_TRUE(WaitUntil([&] { return !IsEnabled(dialog, IDC_UNHIDE_BUTTON); }));
        PressKey(VK_RETURN);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_FALSE(IsWindowVisible(window));
}

TEST_F(UnhideDialogTest, EnterUnhidesTheSelection)
{
    HWND window = Make("Unhide: by Enter");
    OpenUnhideAt(window, [&](HWND dialog, int row) {
        SelectOnly(dialog, row);
        PressKey(VK_RETURN);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(UnhideDialogTest, DoubleClickUnhidesTheRowClicked)
{
    HWND left = Make("Unhide: double-click leaves this");
    HWND clicked = Make("Unhide: double-clicked");
    OpenUnhideAt(clicked, [&](HWND dialog, int row) {
        DoubleClickListRow(dialog, IDC_UNHIDE_LIST, row);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_TRUE(IsWindowVisible(clicked));
    EXPECT_FALSE(IsWindowVisible(left));
}

// The hide-all toggle minimises windows, which stay visible, or hides them;
// showing a hidden one here leaves it to the toggle, which shows it again.
TEST_F(UnhideDialogTest, WindowsMinimisedByHideAllAreNotListed)
{
    HWND window = Make("Unhide: minimised by hide-all", kShown);
    sharedBlock->Minimize = 1;
    LibraryCommands().Activate();
    ASSERT_EQ(Library().GetActive(), 1);
    OpenUnhide([&](HWND dialog) {
        EXPECT_EQ(RowOf(dialog, window), -1);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    LibraryCommands().Activate();
    EXPECT_EQ(Library().GetActive(), 0);
}

TEST_F(UnhideDialogTest, WindowsHiddenByHideAllAreListedAndStayItsOwn)
{
    HWND shown = Make("Unhide: shown again here", kShown);
    HWND left = Make("Unhide: left to hide-all", kShown);
    LibraryCommands().Activate();
    ASSERT_FALSE(IsWindowVisible(shown));
    ASSERT_FALSE(IsWindowVisible(left));
    const int recorded = sharedBlock->hiddenCount;
    OpenUnhideAt(shown, [&](HWND dialog, int row) {
        EXPECT_NE(RowOf(dialog, left), -1);
        SelectOnly(dialog, row);
        PressKey(VK_RETURN);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_FALSE(IsWindowVisible(left));
    EXPECT_EQ(Library().GetActive(), 1);
    EXPECT_EQ(sharedBlock->hiddenCount, recorded);
    LibraryCommands().Activate();
    EXPECT_EQ(Library().GetActive(), 0);
    EXPECT_TRUE(IsWindowVisible(shown));
    EXPECT_TRUE(IsWindowVisible(left));
}

// Quibra hides owned windows as well: hide-all a find dialog and a palette
// (whose program then takes its title away), the Hide item an untitled
// window. Unhide lists each, an untitled one by its owner's title, and
// shows the ones picked again; an owned window that its program hid is not
// listed.
TEST_F(UnhideDialogTest, OwnedWindowsQuibraHidAreListedAndShownAgain)
{
    const std::string titles[] = {"Quarterly report.txt - Notepad", "Holiday.png - Paint"};
    const HWND owners[] = {Make(titles[0], kShown), Make(titles[1], kShown)};
    enum HiddenBy { HideAll, HideItem, ItsProgram };
    struct Case {
        const char* title;
        DWORD       style;
        int         owner;  // in owners
        HiddenBy    hiddenBy;
        bool        titleTakenAway;
        std::string row;  // "": not listed
    };
    const Case cases[] = {
        {"Find", kPopup | WS_SYSMENU | WS_VISIBLE, 0, HideAll, false, "Find"},
        {"Brushes", kPopup | WS_VISIBLE, 1, HideAll, true, "Window of " + titles[1]},
        {"", kShown, 0, HideItem, false, "Window of " + titles[0]},
        {"Replace", kPopup, 0, ItsProgram, false, ""},
    };
    std::vector<HWND> windows;
    for (const Case& c : cases)
        windows.push_back(Make(c.title, c.style, "", owners[c.owner]));
    for (size_t i = 0; i < windows.size(); ++i) {
        if (cases[i].hiddenBy != HideItem)
            continue;
        SetForegroundWindow(windows[i]);
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == windows[i]; }));
        PostMessageA(windows[i], WM_SYSCOMMAND, IDM_HIDE, 0);
        ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(windows[i]); }));
    }
    LibraryCommands().Activate();
    ASSERT_FALSE(IsWindowVisible(owners[0]));
    for (size_t i = 0; i < windows.size(); ++i) {
        ASSERT_FALSE(IsWindowVisible(windows[i])) << cases[i].title;
        if (cases[i].titleTakenAway) {
            ASSERT_TRUE(process->SetTitle(windows[i], ""));
        }
    }

    OpenUnhide([&](HWND dialog) {
        const std::vector<std::string> items = ListItems(dialog, IDC_UNHIDE_LIST);
        std::vector<int> picked;
        for (size_t i = 0; i < windows.size(); ++i) {
            SCOPED_TRACE(cases[i].row.empty() ? cases[i].title : cases[i].row);
            const std::vector<int> rows = RowsOf(dialog, windows[i]);
            if (cases[i].row.empty()) {
                EXPECT_TRUE(rows.empty()) << "listed";
                continue;
            }
            ASSERT_EQ(rows.size(), 1u) << "not listed";
            EXPECT_EQ(items[rows[0]], cases[i].row);
            picked.push_back(rows[0]);
        }
        EXPECT_NE(RowOf(dialog, owners[0]), -1);
        SelectOnly(dialog, picked[0]);
        for (size_t i = 1; i < picked.size(); ++i)
            ClickListRow(dialog, IDC_UNHIDE_LIST, picked[i], VK_CONTROL);
        std::sort(picked.begin(), picked.end());
        EXPECT_TRUE(WaitUntil([&] { return SelectedListItems(dialog, IDC_UNHIDE_LIST) == picked; }));
        SaveDialogScreenshot(dialog, "unhide-owned");
        Click(dialog, IDC_UNHIDE_BUTTON);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    for (size_t i = 0; i < windows.size(); ++i) {
        EXPECT_EQ(IsWindowVisible(windows[i]) != FALSE, !cases[i].row.empty()) << cases[i].title;
    }
    EXPECT_FALSE(IsWindowVisible(owners[0])) << "left to hide-all";
}

// With no foreground window to own it, the dialog is itself a hidden
// parentless window while it fills its list, and must not list itself.
TEST_F(UnhideDialogTest, WithoutAnOwnerTheDialogDoesNotListItself)
{
    RunDialog([&] {
        DialogBoxParamA(Library().module, MAKEINTRESOURCEA(IDD_UNHIDE), nullptr, UnhideDialog, 0);
    }, kCaption, [&](HWND dialog) {
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), nullptr);
        EXPECT_EQ(RowOf(dialog, dialog), -1);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
}

TEST_F(UnhideDialogTest, OtherCommandsWaitWhileItIsOpen)
{
    OpenUnhide([&](HWND dialog) {
        ExpectOtherCommandsRefused(dialog);
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_EQ(Library().GetWorkin(), 0);
    EXPECT_TRUE(ProfileSaved());
}

// The dialog's own result: Unhide is 1, even from a double-click that leaves
// nothing selected (the Unhide button is then disabled); Cancel is 0.
TEST_F(UnhideDialogTest, EndsWithOneForUnhideAndZeroForCancel)
{
    HWND window = Make("Unhide: results");
    struct Case {
        const char* action;
        INT_PTR     result;
        bool        shown;
    };
    const Case cases[] = {{"Ctrl+double-click", 1, false}, {"Esc", 0, false}, {"close box", 0, false},
                          {"Unhide", 1, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.action);
        INT_PTR result = -2;
        RunDialog([&] {
            result = DialogBoxParamA(Library().module, MAKEINTRESOURCEA(IDD_UNHIDE), host->Window(),
                                     UnhideDialog, 0);
        }, kCaption, [&](HWND dialog) {
            const int row = RowOf(dialog, window);
            ASSERT_NE(row, -1);
            const std::string action = c.action;
            HWND list = GetDlgItem(dialog, IDC_UNHIDE_LIST);
            SendMessageA(list, LB_SETSEL, FALSE, -1);
            SendMessageA(list, LB_SETSEL, TRUE, row);
            if (action == "Ctrl+double-click") {
                // The first click takes the only selection away.
                DoubleClickListRow(dialog, IDC_UNHIDE_LIST, row, VK_CONTROL);
            } else if (action == "Esc") {
                PressKey(VK_ESCAPE);
            } else if (action == "close box") {
                CloseWithCloseBox(dialog);
            } else {
                Click(dialog, IDC_UNHIDE_BUTTON);
            }
            EXPECT_TRUE(WaitUntilClosed(dialog));
        });
        EXPECT_EQ(result, c.result);
        EXPECT_EQ(IsWindowVisible(window) != FALSE, c.shown);
    }
}

// A window of this process, of a class with the default procedure, that
// answers only while its thread takes messages; destroyed with its thread.
HWND MakeOwnWindow(const char* title, DWORD style, const RECT& at)
{
    constexpr char kOwnClass[] = "QuibraTestOwnWindow";
    WNDCLASSA existing;
    if (!GetClassInfoA(GetModuleHandleA(nullptr), kOwnClass, &existing)) {
        WNDCLASSA ownClass = {};
        ownClass.lpfnWndProc = DefWindowProcA;
        ownClass.hInstance = GetModuleHandleA(nullptr);
        ownClass.lpszClassName = kOwnClass;
        RegisterClassA(&ownClass);
    }
    return CreateWindowExA(0, kOwnClass, title, style, at.left, at.top, at.right - at.left, at.bottom - at.top,
                           nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

// A desktop of Windows 10 and 11 keeps dozens of titled helper windows
// hidden; the list holds the windows that would be an application window if
// shown: the main windows of programs that hid themselves to the
// notification area. One of them was minimised before it hid, and is made in
// this process, where Wine reports a hidden minimised window's normal
// rectangle as Windows does for every process.
TEST_F(UnhideDialogTest, OnAWindows10DesktopListsWhatAPersonCanShowAgain)
{
    const ReplicaDesktop desktop(*process);
    ASSERT_TRUE(desktop.Made());
    HWND minimised = MakeOwnWindow("Chat - minimised to the tray", kShown, {100, 100, 700, 500});
    ShowWindow(minimised, SW_MINIMIZE);
    ShowWindow(minimised, SW_HIDE);

    OpenUnhide([&](HWND dialog) {
        const std::vector<std::string> items = ListItems(dialog, IDC_UNHIDE_LIST);
        for (int row = 0; row < replica::RowCount; ++row) {
            const replica::Row& r = desktop.Row(row);
            const int listed = RowOf(dialog, desktop.Window(row));
            EXPECT_EQ(listed != -1, r.kind == replica::ShownAgain) << r.title;
            if (listed != -1) {
                EXPECT_EQ(items[listed], r.title);
            }
        }
        EXPECT_NE(RowOf(dialog, minimised), -1);
        SaveDialogScreenshot(dialog, "unhide-replica");
        PressKey(VK_ESCAPE);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    DestroyWindow(minimised);
}

// What Quibra hid is listed whatever it is; a floating tool palette hidden
// by its own program is not, being no application window.
TEST_F(UnhideDialogTest, WindowsQuibraHidAreListedWhateverTheyAre)
{
    const ReplicaDesktop desktop(*process);
    ASSERT_TRUE(desktop.Made());
    HWND palette = desktop.Window(replica::Palette);
    const auto listed = [&] {
        bool found = false;
        OpenUnhide([&](HWND dialog) {
            found = RowOf(dialog, palette) != -1;
            PressKey(VK_ESCAPE);
            EXPECT_TRUE(WaitUntilClosed(dialog));
        });
        return found;
    };
    ASSERT_TRUE(process->Show(palette, SW_HIDE));
    EXPECT_FALSE(listed()) << "hidden by its program";
    process->Show(palette, SW_SHOW);

    LibraryCommands().Activate();
    ASSERT_FALSE(IsWindowVisible(palette));
    EXPECT_TRUE(listed()) << "hidden by hide-all";
    LibraryCommands().Activate();
    ASSERT_TRUE(IsWindowVisible(palette));

    // The Hide item, chosen in the palette's system menu.
    SetForegroundWindow(palette);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == palette; }));
    PostMessageA(palette, WM_SYSCOMMAND, IDM_HIDE, 0);
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(palette); }));
    OpenUnhideAt(palette, [&](HWND dialog, int row) {
        SelectOnly(dialog, row);
        PressKey(VK_RETURN);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_TRUE(IsWindowVisible(palette));
    // Shown again, it is the palette's own once more.
    ASSERT_TRUE(process->Show(palette, SW_HIDE));
    EXPECT_FALSE(listed()) << "hidden by its program after Unhide";
}

// GetWindowText sends WM_GETTEXT to a window of the caller's own process,
// and the Unhide dialog runs inside whatever program had the focus: a
// window there whose thread has stopped answering must not hold it up.
TEST_F(UnhideDialogTest, AHungWindowOfItsOwnProcessHoldsNothingUp)
{
    HANDLE made = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE release = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HWND hung = nullptr;
    std::thread hungThread([&] {
        hung = MakeOwnWindow("Hung program", kHidden, {100, 100, 500, 400});
        SetEvent(made);
        WaitForSingleObject(release, INFINITE);  // answers nothing meanwhile
        DestroyWindow(hung);
    });
    WaitForSingleObject(made, INFINITE);
    {
        const Watchdog watchdog("the Unhide dialog over a hung window of its process", 30000);
        OpenUnhide([&](HWND dialog) {
            EXPECT_NE(RowOf(dialog, hung), -1);
            PressKey(VK_ESCAPE);
            EXPECT_TRUE(WaitUntilClosed(dialog));
        });
    }
    SetEvent(release);
    hungThread.join();
    CloseHandle(made);
    CloseHandle(release);
}

}  // namespace
