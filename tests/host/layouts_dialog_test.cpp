// The Layouts dialog as people use it, over the host's layouts as they are
// (the profile's registry, the windows open now), with a window of the
// test's own in the host's place (its hot keys are registered there, and it reads the
// layouts again when the dialog tells it they changed): saving, saving in
// place of a layout, renaming, deleting, bringing back, the hot key with
// its refusals, and the tie to the monitors; then the notification area's
// menu with the layouts to bring back. Screenshots: layouts.bmp,
// layouts-menu.bmp.
#include <gtest/gtest.h>

#include <windows.h>
#include <commctrl.h>

#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "host/base/host_text.h"
#include "host/binding/commands.h"
#include "host/binding/library_binding.h"
#include "host/exchange/transfer_commands.h"
#include "host/layouts/layout_store.h"
#include "host/resources/host_resource.h"
#include "host/window/layout_hot_keys.h"
#include "host/window/layouts_dialog.h"
#include "host/window/tray_menu.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/keyboard.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

constexpr char kProfile[] = "Test.Layouts";
constexpr char kCaption[] = "Layouts";
constexpr char kHostClass[] = "Quibra Layouts Test Host";
constexpr int  kTextBuffer = 256;
constexpr DWORD kScreenSettleMs = 300;

WORD Key(BYTE modifiers, BYTE key) { return MAKEWORD(key, modifiers); }
constexpr BYTE kCtrlAlt = HOTKEYF_CONTROL | HOTKEYF_ALT;

// A layout of windows of a program that is not running.
Layout MakeLayout(const wchar_t* name, WORD hotKey = 0, bool withMonitors = false, size_t windows = 1)
{
    Layout layout;
    layout.name = name;
    layout.hotKey = hotKey;
    layout.withMonitors = withMonitors;
    for (size_t i = 0; i < windows; ++i) {
        SavedWindow window;
        window.program = L"C:\\Programs\\Gone\\gone.exe";
        window.windowClass = L"Gone";
        window.title = L"Gone " + std::to_wstring(i + 1);
        window.normal = {100, 100, 500, 400};
        layout.windows.push_back(window);
    }
    return layout;
}

constexpr char kHelperTitle[] = "Layouts test: notes";

bool HoldsTitle(const Layout& layout, const std::string& title)
{
    for (const SavedWindow& window : layout.windows) {
        if (window.title == Widened(CP_UTF8, title))
            return true;
    }
    return false;
}

// The host's window as far as layouts go: it registers their hot keys at
// start and whenever it hears they changed, and keeps the hot keys struck.
struct StandInHost {
    HWND window = nullptr;
    std::vector<Layout> layouts;
    std::vector<std::wstring> struck;  // the layouts whose hot key came, in order
};
StandInHost standIn;

LRESULT CALLBACK StandInHostProc(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == RegisterWindowMessageA(kLayoutsChangedMessageName)) {
        standIn.layouts = ReadLayouts(kProfile);
        RegisterLayoutHotKeys(window, standIn.layouts);
        ReadLayoutsDialogAgain();
        return 0;
    }
    if (message == WM_HOTKEY) {
        if (const Layout* layout = LayoutOfHotKey(standIn.layouts, wParam))
            standIn.struck.push_back(layout->name);
        return 0;
    }
    return DefWindowProcW(window, message, wParam, lParam);
}

std::string Utf8(const std::wstring& text) { return Narrowed(CP_UTF8, text); }

class LayoutsDialogTest : public testing::Test {
protected:
    void SetUp() override
    {
        DeleteProfile(kProfile);
        standIn = {};
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = StandInHostProc;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        const std::wstring className = Widened(CP_UTF8, kHostClass);
        windowClass.lpszClassName = className.c_str();
        RegisterClassW(&windowClass);
    }
    void TearDown() override { DeleteProfile(kProfile); }

    static void Seed(const std::vector<Layout>& layouts) { ASSERT_TRUE(WriteLayouts(kProfile, layouts)); }

    // Opens the dialog over the stand-in host, on a thread of its own as the
    // host's is, and drives it; `drive` leaves it open, and it is closed
    // with its Close button.
    static void OpenLayouts(const std::function<void(HWND dialog)>& drive)
    {
        RunWithDriver(
            [] {
                standIn.window = CreateWindowExW(0, Widened(CP_UTF8, kHostClass).c_str(), L"", WS_POPUP, 0, 0, 0, 0,
                                                 nullptr, nullptr, GetModuleHandleW(nullptr), nullptr);
                standIn.layouts = ReadLayouts(kProfile);
                RegisterLayoutHotKeys(standIn.window, standIn.layouts);
                ShowLayoutsDialog(standIn.window, kProfile);
                // The keys struck after the dialog closed come in too.
                MSG message;
                while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
                    DispatchMessageW(&message);
                UnregisterLayoutHotKeys(standIn.window);
                DestroyWindow(standIn.window);
            },
            [&] {
                HWND dialog = WaitForDialog(kCaption);
                ASSERT_NE(dialog, nullptr);
                drive(dialog);
                Click(dialog, IDCANCEL);
                EXPECT_TRUE(WaitUntilClosed(dialog));
            });
    }

    // The list's rows: "name | hot key | with its monitors".
    static std::vector<std::string> Rows(HWND dialog)
    {
        HWND list = GetDlgItem(dialog, IDC_LAYOUT_LIST);
        std::vector<std::string> rows;
        const int count = static_cast<int>(SendMessageW(list, LVM_GETITEMCOUNT, 0, 0));
        for (int row = 0; row < count; ++row) {
            std::string text;
            for (int column = 0; column < 3; ++column) {
                wchar_t cell[kTextBuffer] = L"";
                LVITEMW item = {};
                item.iSubItem = column;
                item.pszText = cell;
                item.cchTextMax = kTextBuffer;
                SendMessageW(list, LVM_GETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
                text += (column == 0 ? "" : " | ") + Utf8(cell);
            }
            rows.push_back(text);
        }
        return rows;
    }

    static bool RowsAre(HWND dialog, const std::vector<std::string>& rows)
    {
        return WaitUntil([&] { return Rows(dialog) == rows; });
    }

    // Clicks a row of the list.
    static void Choose(HWND dialog, int row)
    {
        LVITEMW item = {};
        item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendDlgItemMessageW(dialog, IDC_LAYOUT_LIST, LVM_SETITEMSTATE, row, reinterpret_cast<LPARAM>(&item));
    }

    // Answers the name dialog that `button` opens (caption `caption`) with
    // `name`; returns the name it offered.
    static std::string AnswerName(HWND dialog, int button, const char* caption, const std::string& name)
    {
        Click(dialog, button);
        HWND question = WaitForDialog(caption);
        EXPECT_NE(question, nullptr) << caption;
        if (question == nullptr)
            return "";
        const std::string offered = ControlText(question, IDC_LAYOUT_NAME);
        SetDlgItemTextW(question, IDC_LAYOUT_NAME, Widened(CP_UTF8, name).c_str());
        Click(question, IDOK);
        EXPECT_TRUE(WaitUntilClosed(question));
        return offered;
    }

    // A key struck in the hot-key control: the control takes it and tells
    // its dialog, as it does on each key a person strikes there.
    static void StrikeHotKey(HWND dialog, WORD key)
    {
        HWND control = GetDlgItem(dialog, IDC_LAYOUT_HOT_KEY);
        SendMessageW(control, HKM_SETHOTKEY, key, 0);
        PostMessageW(dialog, WM_COMMAND, MAKEWPARAM(IDC_LAYOUT_HOT_KEY, EN_CHANGE), reinterpret_cast<LPARAM>(control));
    }

    static WORD ShownHotKey(HWND dialog)
    {
        return static_cast<WORD>(SendDlgItemMessageW(dialog, IDC_LAYOUT_HOT_KEY, HKM_GETHOTKEY, 0, 0));
    }

    static std::vector<std::wstring> StoredNames()
    {
        std::vector<std::wstring> names;
        for (const Layout& layout : ReadLayouts(kProfile))
            names.push_back(layout.name);
        return names;
    }

    static void WaitUntilDrawn(HWND dialog)
    {
        SendMessageW(dialog, WM_NULL, 0, 0);
        RedrawWindow(dialog, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
        Sleep(kScreenSettleMs);
    }
};

// Save makes a new layout of the windows open now; Rename and Delete change
// the list and the profile; a name another layout has is refused.
TEST_F(LayoutsDialogTest, SaveRenameAndDeleteChangeTheListAndTheProfile)
{
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    ASSERT_NE(helper.CreateWindowTitled(kHelperTitle), nullptr);
    OpenLayouts([&](HWND dialog) {
        EXPECT_TRUE(RowsAre(dialog, {}));
        EXPECT_FALSE(IsEnabled(dialog, IDC_LAYOUT_BRING_BACK));
        EXPECT_FALSE(IsEnabled(dialog, IDC_LAYOUT_HOT_KEY));
        EXPECT_EQ(AnswerName(dialog, IDC_LAYOUT_SAVE, "Save layout", "Work"), "");
        EXPECT_TRUE(RowsAre(dialog, {"Work | None | No"}));
        EXPECT_EQ(StoredNames(), std::vector<std::wstring>({L"Work"}));
        // The windows open now, the helper's among them.
        const std::vector<Layout> saved = ReadLayouts(kProfile);
        ASSERT_EQ(saved.size(), 1u);
        EXPECT_TRUE(HoldsTitle(saved[0], kHelperTitle));
        const size_t count = saved[0].windows.size();
        EXPECT_TRUE(WaitUntil([&] {
            return ControlText(dialog, IDC_LAYOUT_RESULT)
                == "The layout \"Work\" holds the places of " + std::to_string(count)
                       + (count == 1 ? " window." : " windows.");
        }));
        EXPECT_TRUE(IsEnabled(dialog, IDC_LAYOUT_BRING_BACK));

        // A second one, under a new name while Work is chosen.
        EXPECT_EQ(AnswerName(dialog, IDC_LAYOUT_SAVE, "Save layout", "Home"), "Work");
        EXPECT_TRUE(RowsAre(dialog, {"Work | None | No", "Home | None | No"}));

        Choose(dialog, 1);
        EXPECT_EQ(AnswerName(dialog, IDC_LAYOUT_RENAME, "Rename layout", "Travel"), "Home");
        EXPECT_TRUE(RowsAre(dialog, {"Work | None | No", "Travel | None | No"}));
        EXPECT_EQ(StoredNames(), std::vector<std::wstring>({L"Work", L"Travel"}));

        // Another layout's name, in any case, is refused.
        AnswerName(dialog, IDC_LAYOUT_RENAME, "Rename layout", "WORK");
        EXPECT_EQ(AnswerMessageBox("Quibra", IDOK), "There is a layout named \"Work\" already. Choose another name.");
        EXPECT_EQ(StoredNames(), std::vector<std::wstring>({L"Work", L"Travel"}));

        // Delete asks first; No keeps the layout.
        Choose(dialog, 0);
        Click(dialog, IDC_LAYOUT_DELETE);
        EXPECT_EQ(AnswerMessageBox("Quibra", IDNO), "Delete the layout \"Work\"?\n\nThe windows stay where they are.");
        Click(dialog, IDC_LAYOUT_DELETE);
        AnswerMessageBox("Quibra", IDYES);
        EXPECT_TRUE(RowsAre(dialog, {"Travel | None | No"}));
        EXPECT_EQ(StoredNames(), std::vector<std::wstring>({L"Travel"}));
    });
}

// Saving under the name of a layout puts the windows open now in its place;
// it keeps its hot key and its tie to its monitors.
TEST_F(LayoutsDialogTest, SavingInPlaceOfALayoutKeepsItsHotKeyAndItsTie)
{
    Seed({MakeLayout(L"Work", Key(kCtrlAlt, 'W'), true, 5), MakeLayout(L"Home")});
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    ASSERT_NE(helper.CreateWindowTitled(kHelperTitle), nullptr);
    OpenLayouts([&](HWND dialog) {
        EXPECT_TRUE(RowsAre(dialog, {"Work | Ctrl+Alt+W | Yes", "Home | None | No"}));
        Choose(dialog, 0);
        EXPECT_EQ(AnswerName(dialog, IDC_LAYOUT_SAVE, "Save layout", "Work"), "Work");
        EXPECT_TRUE(WaitUntil([&] { return HoldsTitle(ReadLayouts(kProfile)[0], kHelperTitle); }));
        EXPECT_TRUE(RowsAre(dialog, {"Work | Ctrl+Alt+W | Yes", "Home | None | No"}));
    });
    const std::vector<Layout> stored = ReadLayouts(kProfile);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_EQ(stored[0].name, L"Work");
    EXPECT_TRUE(HoldsTitle(stored[0], kHelperTitle));  // the windows open now
    EXPECT_FALSE(HoldsTitle(stored[0], "Gone 1"));
    EXPECT_EQ(stored[0].hotKey, Key(kCtrlAlt, 'W'));
    EXPECT_TRUE(stored[0].withMonitors);
}

// Bring back brings back the chosen layout and shows what came of it:
// here, that none of its windows is open, and no program was started.
TEST_F(LayoutsDialogTest, BringBackBringsBackTheChosenLayoutAndTellsWhatCameOfIt)
{
    Seed({MakeLayout(L"Work"), MakeLayout(L"Home")});
    OpenLayouts([&](HWND dialog) {
        Choose(dialog, 1);
        Click(dialog, IDC_LAYOUT_BRING_BACK);
        std::string result;
        EXPECT_TRUE(WaitUntil([&] { return !(result = ControlText(dialog, IDC_LAYOUT_RESULT)).empty(); }));
        EXPECT_EQ(result.rfind("No window of the layout \"Home\" is open", 0), 0u) << result;
        EXPECT_NE(result.find("Gone 1 (gone.exe)"), std::string::npos) << result;
    });
}

// Layouts changed by another program while the dialog is open (a command
// line's /save-layout) show at once, the chosen one still chosen; a change
// in the dialog then keeps them, and goes to the layout it was asked for.
TEST_F(LayoutsDialogTest, LayoutsSavedElsewhereMeanwhileShowAndStay)
{
    Seed({MakeLayout(L"Work"), MakeLayout(L"Home")});
    OpenLayouts([&](HWND dialog) {
        Choose(dialog, 1);
        ASSERT_TRUE(WriteLayouts(kProfile, {MakeLayout(L"Travel"), MakeLayout(L"Work"), MakeLayout(L"Home")}));
        PostMessageW(standIn.window, RegisterWindowMessageA(kLayoutsChangedMessageName), 0, 0);
        EXPECT_TRUE(RowsAre(dialog, {"Travel | None | No", "Work | None | No", "Home | None | No"}));
        Click(dialog, IDC_LAYOUT_WITH_MONITORS);
        EXPECT_TRUE(RowsAre(dialog, {"Travel | None | No", "Work | None | No", "Home | None | Yes"}));

        // While Rename asks for the new name of Home.
        Click(dialog, IDC_LAYOUT_RENAME);
        HWND question = WaitForDialog("Rename layout");
        ASSERT_NE(question, nullptr);
        ASSERT_TRUE(WriteLayouts(kProfile, {MakeLayout(L"Home"), MakeLayout(L"Work")}));
        PostMessageW(standIn.window, RegisterWindowMessageA(kLayoutsChangedMessageName), 0, 0);
        EXPECT_TRUE(RowsAre(dialog, {"Home | None | No", "Work | None | No"}));
        SetDlgItemTextW(question, IDC_LAYOUT_NAME, L"Away");
        Click(question, IDOK);
        EXPECT_TRUE(RowsAre(dialog, {"Away | None | No", "Work | None | No"}));
    });
    EXPECT_EQ(StoredNames(), std::vector<std::wstring>({L"Away", L"Work"}));
}

// The tie to the monitors follows the check box, for the chosen layout.
TEST_F(LayoutsDialogTest, TheCheckBoxTiesTheChosenLayoutToItsMonitors)
{
    Seed({MakeLayout(L"Work"), MakeLayout(L"Home", 0, true)});
    OpenLayouts([&](HWND dialog) {
        Choose(dialog, 1);
        EXPECT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(dialog, IDC_LAYOUT_WITH_MONITORS) == BST_CHECKED; }));
        Choose(dialog, 0);
        EXPECT_TRUE(WaitUntil([&] { return IsDlgButtonChecked(dialog, IDC_LAYOUT_WITH_MONITORS) == BST_UNCHECKED; }));
        Click(dialog, IDC_LAYOUT_WITH_MONITORS);
        EXPECT_TRUE(RowsAre(dialog, {"Work | None | Yes", "Home | None | Yes"}));
        Choose(dialog, 1);
        Click(dialog, IDC_LAYOUT_WITH_MONITORS);
        EXPECT_TRUE(RowsAre(dialog, {"Work | None | Yes", "Home | None | No"}));
    });
    const std::vector<Layout> stored = ReadLayouts(kProfile);
    ASSERT_EQ(stored.size(), 2u);
    EXPECT_TRUE(stored[0].withMonitors);
    EXPECT_FALSE(stored[1].withMonitors);
}

// A hot key typed into the dialog is stored and registered, with its own
// modifiers, on the host's window; striking it brings that layout back, and
// None takes it away.
TEST_F(LayoutsDialogTest, AHotKeySetIsRegisteredAndBringsItsLayoutBack)
{
    Seed({MakeLayout(L"Work"), MakeLayout(L"Home")});
    OpenLayouts([&](HWND dialog) {
        Choose(dialog, 1);
        // Typed into the control: it has no key while the modifiers alone are held.
        SetForegroundWindow(dialog);
        PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_LAYOUT_HOT_KEY)), TRUE);
        EXPECT_TRUE(WaitUntil([&] { return Focused(dialog) == GetDlgItem(dialog, IDC_LAYOUT_HOT_KEY); }));
        SendStrokes({{VK_CONTROL, false}, {VK_SHIFT, false}, {'K', false}, {'K', true}, {VK_SHIFT, true},
                     {VK_CONTROL, true}});
        EXPECT_TRUE(RowsAre(dialog, {"Work | None | No", "Home | Ctrl+Shift+K | No"}));
        // Held by the host's window now, with those modifiers and no others.
        EXPECT_FALSE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_SHIFT, 'K'));
        ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'K'));
        UnregisterHotKey(nullptr, 1);
        ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_SHIFT | MOD_ALT, 'K'));
        UnregisterHotKey(nullptr, 1);

        // Struck as a person strikes it.
        SetForegroundWindow(dialog);
        SendStrokes({{VK_CONTROL, false}, {VK_SHIFT, false}, {'K', false}, {'K', true}, {VK_SHIFT, true},
                     {VK_CONTROL, true}});
        EXPECT_TRUE(WaitUntil([&] { return standIn.struck.size() == 1; }));

        // Let go again: None.
        StrikeHotKey(dialog, 0);
        EXPECT_TRUE(RowsAre(dialog, {"Work | None | No", "Home | None | No"}));
        ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_SHIFT, 'K'));
        UnregisterHotKey(nullptr, 1);
    });
    EXPECT_EQ(standIn.struck, std::vector<std::wstring>({L"Home"}));
    EXPECT_EQ(ReadLayouts(kProfile)[1].hotKey, 0);
}

// A key that another program, Quibra itself or another layout holds is
// refused with a message that names it and its holder; the layout keeps
// the key it had.
TEST_F(LayoutsDialogTest, AKeyHeldElsewhereIsRefusedWithItsHolder)
{
    struct Case {
        WORD        key;
        const char* message;
    };
    const Case cases[] = {
        {Key(kCtrlAlt, 'Q'), "Ctrl+Alt+Q is taken by another program."},
        {Key(HOTKEYF_ALT, '1'), "Alt+1 is one of Quibra's own keys."},
        {Key(kCtrlAlt, VK_CAPITAL), "Ctrl+Alt+CapsLock is one of Quibra's own keys."},
        {Key(HOTKEYF_ALT, VK_OEM_3), "Alt+` is one of Quibra's own keys."},
        {Key(kCtrlAlt, 'H'), "Ctrl+Alt+H belongs to the layout \"Home\"."},
    };
    Seed({MakeLayout(L"Work", Key(kCtrlAlt, 'W')), MakeLayout(L"Home", Key(kCtrlAlt, 'H'))});
    // Another program's key: a thread that holds it as one would.
    ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'Q'));
    OpenLayouts([&](HWND dialog) {
        Choose(dialog, 0);
        // Typed: while Alt alone is held the control has no key, and the
        // layout keeps its own.
        SetForegroundWindow(dialog);
        PostMessageW(dialog, WM_NEXTDLGCTL, reinterpret_cast<WPARAM>(GetDlgItem(dialog, IDC_LAYOUT_HOT_KEY)), TRUE);
        EXPECT_TRUE(WaitUntil([&] { return Focused(dialog) == GetDlgItem(dialog, IDC_LAYOUT_HOT_KEY); }));
        SendStrokes({{VK_MENU, false}, {'1', false}, {'1', true}, {VK_MENU, true}});
        EXPECT_EQ(AnswerMessageBox("Quibra", IDOK), "Alt+1 is one of Quibra's own keys.");
        EXPECT_TRUE(WaitUntil([&] { return ShownHotKey(dialog) == Key(kCtrlAlt, 'W'); }));
        EXPECT_EQ(ReadLayouts(kProfile)[0].hotKey, Key(kCtrlAlt, 'W'));
        for (const Case& c : cases) {
            SCOPED_TRACE(c.message);
            StrikeHotKey(dialog, c.key);
            EXPECT_EQ(AnswerMessageBox("Quibra", IDOK), c.message);
            EXPECT_TRUE(WaitUntil([&] { return ShownHotKey(dialog) == Key(kCtrlAlt, 'W'); }));
        }
        EXPECT_TRUE(RowsAre(dialog, {"Work | Ctrl+Alt+W | No", "Home | Ctrl+Alt+H | No"}));
    });
    UnregisterHotKey(nullptr, 1);
    EXPECT_EQ(ReadLayouts(kProfile)[0].hotKey, Key(kCtrlAlt, 'W'));
}

// A key another program took since it was chosen stays unregistered, and
// is named with its layout for the host to tell; Quibra's own keys are the
// library's, not registered and not named.
TEST(LayoutHotKeyRegistration, NamesTheKeysAnotherProgramHolds)
{
    HWND window = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    ASSERT_NE(window, nullptr);
    const std::vector<Layout> layouts = {MakeLayout(L"Work", Key(kCtrlAlt, 'W')), MakeLayout(L"Quiet", Key(kCtrlAlt, 'Q')),
                                         MakeLayout(L"None"), MakeLayout(L"Own", Key(HOTKEYF_ALT, '1')),
                                         MakeLayout(L"Pad", Key(kCtrlAlt, 'P'))};
    ASSERT_TRUE(RegisterHotKey(nullptr, 1, MOD_CONTROL | MOD_ALT, 'Q'));
    ASSERT_TRUE(RegisterHotKey(nullptr, 2, MOD_CONTROL | MOD_ALT, 'P'));
    EXPECT_EQ(RegisterLayoutHotKeys(window, layouts), "Ctrl+Alt+Q (\"Quiet\"), Ctrl+Alt+P (\"Pad\")");
    UnregisterHotKey(nullptr, 1);
    UnregisterHotKey(nullptr, 2);
    EXPECT_EQ(RegisterLayoutHotKeys(window, layouts), "");
    UnregisterLayoutHotKeys(window);
    DestroyWindow(window);
}

// What the keys read as, in the list, the menu and the messages.
TEST(LayoutHotKeyNames, ReadAsPeopleWriteThem)
{
    struct Case {
        WORD        key;
        const char* name;
    };
    const Case cases[] = {
        {0, ""},
        {Key(kCtrlAlt, 'W'), "Ctrl+Alt+W"},
        {Key(HOTKEYF_CONTROL | HOTKEYF_SHIFT | HOTKEYF_ALT, '7'), "Ctrl+Shift+Alt+7"},
        {Key(HOTKEYF_CONTROL, VK_CAPITAL), "Ctrl+CapsLock"},
        {Key(HOTKEYF_CONTROL, VK_OEM_3), "Ctrl+`"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(HotKeyName(c.key), c.name);
}

// The notification area's menu: "Layouts..." and each layout to bring back,
// with its hot key, under the ids that name it.
TEST(LayoutsTrayMenu, ListsTheLayoutsToBringBack)
{
    QuibraLibrary library = {};
    ASSERT_TRUE(LoadQuibraLibrary(library));
    BindCommands(library);
    BindTransfers(library.module);
    const std::vector<Layout> layouts = {MakeLayout(L"Work", Key(kCtrlAlt, 'W')), MakeLayout(L"Films & music"),
                                         MakeLayout(L"Reading", Key(HOTKEYF_CONTROL | HOTKEYF_SHIFT, VK_F9))};
    HMENU menu = MakeTrayMenu({0, 0, 0}, true, MenuOffer::None, layouts);
    ASSERT_NE(menu, nullptr);
    std::vector<std::string> items;
    for (int i = 0; i < GetMenuItemCount(menu); ++i) {
        wchar_t text[kTextBuffer] = L"";
        GetMenuStringW(menu, i, text, kTextBuffer, MF_BYPOSITION);
        const UINT id = GetMenuItemID(menu, i);
        if (id == IDC_LAYOUTS || LayoutOfMenuItem(layouts, id) != nullptr)
            items.push_back(Utf8(text) + (id == IDC_LAYOUTS ? "" : " -> " + Utf8(LayoutOfMenuItem(layouts, id)->name)));
    }
    EXPECT_EQ(items, std::vector<std::string>({"&Layouts...", "Work\tCtrl+Alt+W -> Work",
                                               "Films && music -> Films & music",
                                               "Reading\tCtrl+Shift+F9 -> Reading"}));
    EXPECT_EQ(LayoutOfMenuItem(layouts, IDC_LAYOUT_ITEM_FIRST + 3), nullptr);
    EXPECT_EQ(LayoutOfMenuItem(layouts, IDC_LAYOUT_ITEM_FIRST - 1), nullptr);

    // As people see it, open over the icon's corner.
    HWND owner = CreateWindowExW(0, L"STATIC", L"", WS_POPUP, 0, 0, 0, 0, nullptr, nullptr, nullptr, nullptr);
    std::thread closer([&] {
        HWND shown = nullptr;
        WaitUntil([&] { return (shown = FindTopLevel(GetCurrentProcessId(), "#32768", nullptr, true)) != nullptr; });
        if (shown != nullptr) {
            Sleep(kScreenSettleMs);
            SaveScreenshot(shown, "layouts-menu");
        }
        PostMessageW(owner, WM_CANCELMODE, 0, 0);
    });
    SetForegroundWindow(owner);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | TPM_RIGHTALIGN | TPM_BOTTOMALIGN, 1000, 740, 0, owner, nullptr);
    closer.join();
    DestroyMenu(menu);
    DestroyWindow(owner);
    FreeQuibraLibrary(library);
}

TEST_F(LayoutsDialogTest, ShownAsPeopleSeeIt)
{
    Seed({MakeLayout(L"Work", Key(kCtrlAlt, 'W'), true), MakeLayout(L"Home", Key(kCtrlAlt, 'H'), true),
          MakeLayout(L"Writing", Key(HOTKEYF_CONTROL | HOTKEYF_SHIFT, VK_F9))});
    OpenLayouts([&](HWND dialog) {
        Choose(dialog, 0);
        EXPECT_TRUE(WaitUntil([&] { return ShownHotKey(dialog) == Key(kCtrlAlt, 'W'); }));
        WaitUntilDrawn(dialog);
        SaveScreenshot(dialog, "layouts");
    });
}

}  // namespace
