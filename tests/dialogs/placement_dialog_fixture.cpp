#include "placement_dialog_fixture.h"

#include "dialogs/placement_texts.h"
#include "support/library.h"
#include "support/placement_records.h"
#include "support/registry_fixture.h"

HelperProcess* PlacementDialogTest::helper = nullptr;

namespace {

constexpr DWORD kPollMs = 20;
// A bound for a dialog's thread to answer, never a speed target.
constexpr DWORD kAnswerMs = 10000;

using Command = void(WINAPI*)();

bool IsDialogOfThisProcess(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[16] = "";
    GetClassNameA(window, className, sizeof(className));
    return process == GetCurrentProcessId() && IsWindowVisible(window)
        && lstrcmpA(className, "#32770") == 0;
}

struct Search {
    std::string caption;
    std::function<bool(HWND)> accept;
    HWND found;
};

BOOL CALLBACK FindIn(HWND window, LPARAM context)
{
    Search& search = *reinterpret_cast<Search*>(context);
    if (IsDialogOfThisProcess(window) && Text(window) == search.caption && search.accept(window)) {
        search.found = window;
        return FALSE;
    }
    return TRUE;
}

HWND WaitFor(const std::string& caption, const std::function<bool(HWND)>& accept, DWORD timeoutMs)
{
    Search search = {caption, accept, nullptr};
    Eventually([&] {
        EnumWindows(FindIn, reinterpret_cast<LPARAM>(&search));
        return search.found != nullptr;
    }, timeoutMs);
    return search.found;
}

bool Has(HWND dialog, int id) { return GetDlgItem(dialog, id) != nullptr; }

bool IsMessageBox(HWND dialog)
{
    return !Has(dialog, IDC_PLACEMENT_LIST) && !Has(dialog, IDC_ADD_NEW) && !Has(dialog, IDC_EDIT_NAME);
}

BOOL CALLBACK CloseOne(HWND window, LPARAM closed)
{
    if (!IsDialogOfThisProcess(window))
        return TRUE;
    for (int button : {IDCANCEL, IDNO, IDOK}) {
        if (Has(window, button)) {
            Click(window, button);
            *reinterpret_cast<bool*>(closed) = true;
            return FALSE;
        }
    }
    return TRUE;
}

}  // namespace

void PlacementDialogTest::SetUpTestSuite()
{
    helper = new HelperProcess;
}

void PlacementDialogTest::TearDownTestSuite()
{
    delete helper;
    helper = nullptr;
}

void PlacementDialogTest::SetUp()
{
    ASSERT_NE(Library().module, nullptr);
    ASSERT_TRUE(helper->Ready());
    DeleteProfile(kTestProfile);
    ZeroMemory(sharedBlock, kSharedBlockSize);
    ClearEntries();
    lstrcpynA(sharedBlock->loadProfile, kTestProfile, kTextCount);
    lstrcpynA(sharedBlock->saveProfile, kTestProfile, kTextCount);
    sharedBlock->hostWindow = HandleWord(HostWindow());
}

void PlacementDialogTest::TearDown()
{
    for (HWND window : windows_)
        helper->Destroy(window);
    DeleteProfile(kTestProfile);
}

int PlacementDialogTest::AddEntry(const std::string& name, uint8_t shortcutKey, uint32_t flags)
{
    const int slot = sharedBlock->slotCount;
    FillEntry(Entry(slot), BlankRecord(name, SW_SHOW, flags, shortcutKey));
    EXPECT_EQ(AppendEntry(), 1);
    return slot;
}

int PlacementDialogTest::RowOf(int slot)
{
    struct RowSearch { int slot; int row; } search = {slot, 0};
    FindEntry([](int visited, void* context) {
        RowSearch& s = *static_cast<RowSearch*>(context);
        if (visited == s.slot)
            return true;
        ++s.row;
        return false;
    }, &search);
    return search.row;
}

HWND PlacementDialogTest::OpenOwner(const std::string& title)
{
    HWND window = helper->CreateWindowTitled(title);
    EXPECT_NE(window, nullptr);
    windows_.push_back(window);
    SetForegroundWindow(window);
    EXPECT_TRUE(Eventually([&] { return GetForegroundWindow() == window; })) << "foreground: " << title;
    return window;
}

void PlacementDialogTest::RunManager(const std::function<void(HWND manager)>& drive)
{
    const Command managePos = reinterpret_cast<Command>(Export("ManagePos"));
    ASSERT_NE(managePos, nullptr);
    RunWithDriver([managePos] { managePos(); }, [&] {
        HWND manager = WaitForManager();
        if (manager != nullptr)
            drive(manager);
        else
            ADD_FAILURE() << "the manager did not open";
        CloseCommandDialogs();
    });
    EXPECT_EQ(sharedBlock->Working, 0);
}

void PlacementDialogTest::RunEditor(int slot, const std::function<void(HWND manager, HWND edit)>& drive)
{
    RunManager([&](HWND manager) {
        const int row = RowOf(slot);
        ClickRow(manager, IDC_PLACEMENT_LIST, row);
        ASSERT_TRUE(Eventually([&] { return SelectedRow(manager) == row; }));
        Click(manager, IDC_EDIT_PLACEMENT);
        HWND edit = WaitForEditDialog();
        ASSERT_NE(edit, nullptr);
        drive(manager, edit);
    });
}

void CloseCommandDialogs()
{
    Eventually([] {
        if (sharedBlock->Working == 0)
            return true;
        bool closed = false;
        EnumWindows(CloseOne, reinterpret_cast<LPARAM>(&closed));
        Sleep(100);
        return false;
    }, 20000);
}

HWND WaitForManager()
{
    return WaitFor("Quibra", [](HWND d) { return Has(d, IDC_PLACEMENT_LIST); }, 10000);
}

HWND WaitForAddDialog()
{
    return WaitFor("Add Window Placement", [](HWND d) { return Has(d, IDC_ADD_NEW); }, 10000);
}

HWND WaitForEditDialog(const std::string& caption)
{
    return WaitFor(caption, [](HWND d) { return Has(d, IDC_EDIT_NAME); }, 10000);
}

std::string AnswerBox(const std::string& caption, int answer)
{
    HWND box = WaitFor(caption, IsMessageBox, 10000);
    if (box == nullptr)
        return "";
    const std::string text = ControlText(box, 0xFFFF);
    Click(box, answer);
    WaitUntilClosed(box);
    return text;
}

bool HandledAtOnce(HWND window, UINT message, WPARAM wParam)
{
    DWORD_PTR ignored = 0;
    return SendMessageTimeoutA(window, message, wParam, 0, SMTO_NORMAL, kAnswerMs, &ignored) != 0;
}

bool NoBoxOpens(HWND dialog, const std::string& caption)
{
    // What the dialog's thread was about to open is open by the time that
    // thread answers again.
    HandledAtOnce(dialog, WM_NULL, 0);
    return WaitFor(caption, [](HWND d) { return !Has(d, IDC_PLACEMENT_LIST); }, 0) == nullptr;
}

bool Eventually(const std::function<bool()>& condition, DWORD timeoutMs)
{
    const DWORD start = GetTickCount();
    while (!condition()) {
        if (GetTickCount() - start >= timeoutMs)
            return false;
        Sleep(kPollMs);
    }
    return true;
}

void ClickRow(HWND dialog, int listId, int row, bool doubleClick)
{
    HWND list = GetDlgItem(dialog, listId);
    RECT item = {};
    SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&item));
    const LPARAM at = MAKELPARAM(item.left + 5, (item.top + item.bottom) / 2);
    PostMessageA(list, WM_LBUTTONDOWN, MK_LBUTTON, at);
    PostMessageA(list, WM_LBUTTONUP, 0, at);
    if (doubleClick) {
        PostMessageA(list, WM_LBUTTONDBLCLK, MK_LBUTTON, at);
        PostMessageA(list, WM_LBUTTONUP, 0, at);
    }
}

void PressKey(HWND control, UINT key)
{
    PostMessageA(control, WM_KEYDOWN, key, 1);
    PostMessageA(control, WM_KEYUP, key, 0xC0000001);
}

void CloseBox(HWND dialog)
{
    PostMessageA(dialog, WM_SYSCOMMAND, SC_CLOSE, 0);
}

int SelectedRow(HWND dialog)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, IDC_PLACEMENT_LIST, LB_GETCURSEL, 0, 0));
}

int FocusedId(HWND dialog)
{
    HWND focused = Focused(dialog);
    return focused != nullptr && GetParent(focused) == dialog ? GetDlgCtrlID(focused) : 0;
}

bool WholeTextSelected(HWND dialog, int id)
{
    DWORD start = 0;
    DWORD end = 0;
    SendDlgItemMessageA(dialog, id, EM_GETSEL, reinterpret_cast<WPARAM>(&start), reinterpret_cast<LPARAM>(&end));
    return start == 0 && end == ControlText(dialog, id).size();
}

void ChooseComboRow(HWND dialog, int id, int row)
{
    HWND combo = GetDlgItem(dialog, id);
    PostMessageA(combo, CB_SETCURSEL, row, 0);
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, CBN_SELENDOK), reinterpret_cast<LPARAM>(combo));
}

std::vector<LRESULT> ItemData(HWND dialog, int id)
{
    HWND control = GetDlgItem(dialog, id);
    char className[16] = "";
    GetClassNameA(control, className, sizeof(className));
    const bool isList = lstrcmpiA(className, "ListBox") == 0;
    std::vector<LRESULT> data;
    const LRESULT count = SendMessageA(control, isList ? LB_GETCOUNT : CB_GETCOUNT, 0, 0);
    for (LRESULT i = 0; i < count; ++i)
        data.push_back(SendMessageA(control, isList ? LB_GETITEMDATA : CB_GETITEMDATA, i, 0));
    return data;
}

int ComboSelection(HWND dialog, int id)
{
    return static_cast<int>(SendDlgItemMessageA(dialog, id, CB_GETCURSEL, 0, 0));
}

void Shoot(HWND dialog, const char* name)
{
    // Controls finish painting (selection, caret) once their thread is idle.
    constexpr DWORD kSettleMs = 300;
    RedrawWindow(dialog, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    Sleep(kSettleMs);
    SaveScreenshot(dialog, name);
}

HWND CaptureInAdd(HWND manager)
{
    Click(manager, IDC_ADD_PLACEMENT);
    HWND add = WaitForAddDialog();
    EXPECT_NE(add, nullptr);
    if (add == nullptr)
        return nullptr;
    EXPECT_EQ(IsDlgButtonChecked(add, IDC_ADD_CAPTURE), BST_CHECKED);
    Click(add, IDOK);
    EXPECT_TRUE(WaitUntilClosed(add));
    HWND edit = WaitForEditDialog(kAddPlacementCaption);
    EXPECT_NE(edit, nullptr);
    return edit;
}
