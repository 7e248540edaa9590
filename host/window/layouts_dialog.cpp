/*
 * Runs the modal dialog that lists a profile's layouts and lets a person change them.
 * ShowLayoutsDialog reads the layouts into a LayoutsDialog on its stack, which the handlers and
 * ReadLayoutsDialogAgain reach through DWLP_USER. A change goes into the vector first, then
 * through Store, which writes the profile, tells the owner and rebuilds the list with FillList;
 * ShowChosen then sets the other controls from the chosen row. The filling flag keeps these
 * updates from being taken for a person's input. Questions pump messages, during which the vector
 * can be read anew, so rename and delete find their layout again by name.
 */
#include "layouts_dialog.h"

#include <commctrl.h>

#include <string>
#include <vector>

#include "layout_hot_keys.h"
#include "../base/host_text.h"
#include "../base/host_texts.h"
#include "../base/layout_texts.h"
#include "../layouts/layout_bring_back.h"
#include "../layouts/layout_capture.h"
#include "../layouts/layout_saving.h"
#include "../layouts/layout_store.h"
#include "../resources/host_resource.h"

namespace {

constexpr int kNameBuffer = kLayoutNameLimit + 1;
constexpr int kColumnCount = sizeof(kLayoutColumnTexts) / sizeof(kLayoutColumnTexts[0]);
// MakeColumns walks the texts and the widths with one index, so a shorter table of widths would be
// read past its end.
static_assert(sizeof(kLayoutColumnWidths) / sizeof(kLayoutColumnWidths[0]) == kColumnCount,
              "a width for each column");

// DialogBoxParamW returns only when the dialog has ended, so this may live on the caller's stack
// while the window holds a bare pointer to it.
struct LayoutsDialog {
    HWND                owner;
    const char*         profile;
    std::vector<Layout> layouts;
    bool                filling;  // the dialog sets its controls: their notices are its own
};

// Set in WM_INITDIALOG and cleared in WM_DESTROY; while it is not null, StateOf on it is valid. It
// is also what keeps a second dialog from opening.
HWND openDialog = nullptr;

// What the name dialog asks, and the name it starts with and gives back.
struct NameQuestion {
    // Goes to SetWindowTextA and so is read in the ANSI code page, unlike the question, which is
    // UTF-8 because it can hold a layout's name.
    const char*  caption;
    std::string  question;
    std::wstring name;
};

// A message box of `style` over the dialog; the button chosen.
int ShowMessage(HWND dialog, const std::string& text, UINT style)
{
    return MessageBoxW(dialog, Widened(CP_UTF8, text).c_str(), Widened(CP_UTF8, kProgramTitle).c_str(), style);
}

std::string Utf8(const std::wstring& text)
{
    return Narrowed(CP_UTF8, text);
}

// The name dialog: OK only with a name.
BOOL OnInitName(HWND dialog, NameQuestion& question)
{
    // Kept for OnNameOk, which writes the name back through it into the variable AskName's caller
    // owns.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&question));
    SetWindowTextA(dialog, question.caption);
    SetDlgItemTextW(dialog, IDC_LAYOUT_NAME_QUESTION, Widened(CP_UTF8, question.question).c_str());
    SendDlgItemMessageW(dialog, IDC_LAYOUT_NAME, EM_LIMITTEXT, kLayoutNameLimit, 0);
    SetDlgItemTextW(dialog, IDC_LAYOUT_NAME, question.name.c_str());
    // All of the old name is selected, so typing replaces it.
    SendDlgItemMessageW(dialog, IDC_LAYOUT_NAME, EM_SETSEL, 0, -1);
    // This is OK's state at the start; from then on EN_CHANGE keeps it in step with the text.
    EnableWindow(GetDlgItem(dialog, IDOK), !question.name.empty());
    SetFocus(GetDlgItem(dialog, IDC_LAYOUT_NAME));
    // FALSE, for the focus has been set here; TRUE would let the dialog manager move it to the
    // control of its own choice.
    return FALSE;
}

BOOL OnNameOk(HWND dialog)
{
    NameQuestion& question = *reinterpret_cast<NameQuestion*>(GetWindowLongPtrW(dialog, DWLP_USER));
    wchar_t name[kNameBuffer] = L"";
    GetDlgItemTextW(dialog, IDC_LAYOUT_NAME, name, kNameBuffer - 1);
    question.name = name;
    // An empty name leaves the dialog open, so IDOK is never returned without a name, even if the
    // command arrives while the button is disabled.
    if (!question.name.empty())
        EndDialog(dialog, IDOK);
    return TRUE;
}

INT_PTR CALLBACK NameDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitName(dialog, *reinterpret_cast<NameQuestion*>(lParam));
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:
            return OnNameOk(dialog);
        case IDCANCEL:
            EndDialog(dialog, IDCANCEL);
            return TRUE;
        case IDC_LAYOUT_NAME:
            if (HIWORD(wParam) == EN_CHANGE)
                EnableWindow(GetDlgItem(dialog, IDOK), GetWindowTextLengthW(GetDlgItem(dialog, IDC_LAYOUT_NAME)) > 0);
            return TRUE;
        }
        break;
    }
    return FALSE;
}

bool AskName(HWND dialog, NameQuestion& question)
{
    // A dialog that cannot be opened returns 0 or -1, not IDOK, and so counts as cancelled.
    return DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_LAYOUT_NAME), dialog, NameDialog,
                           reinterpret_cast<LPARAM>(&question)) == IDOK;
}

LayoutsDialog& StateOf(HWND dialog)
{
    // Valid only once WM_INITDIALOG has stored the pointer.
    return *reinterpret_cast<LayoutsDialog*>(GetWindowLongPtrW(dialog, DWLP_USER));
}

HWND List(HWND dialog)
{
    return GetDlgItem(dialog, IDC_LAYOUT_LIST);
}

// The chosen layout's index, -1 when none is chosen.
int Chosen(HWND dialog)
{
    // The search starts before the first row because of the -1. The row serves directly as an
    // index into state.layouts, so the rows must stay in the order of the vector.
    return static_cast<int>(SendMessageW(List(dialog), LVM_GETNEXTITEM, static_cast<WPARAM>(-1), LVNI_SELECTED));
}

void SetCell(HWND list, int row, int column, const std::string& text)
{
    // Held in a local, for the item carries only a pointer that must last through the
    // SendMessageW. The const_cast is needed because LVITEMW serves for reading text too; here the
    // control only reads it.
    const std::wstring wide = Widened(CP_UTF8, text);
    LVITEMW item = {};
    item.iSubItem = column;
    item.pszText = const_cast<wchar_t*>(wide.c_str());
    SendMessageW(list, LVM_SETITEMTEXTW, row, reinterpret_cast<LPARAM>(&item));
}

// The chosen layout's hot key and tie, and the commands it makes possible.
void ShowChosen(HWND dialog)
{
    LayoutsDialog& state = StateOf(dialog);
    const int chosen = Chosen(dialog);
    // With nothing chosen this is null, which gives no hot key, an unchecked box and disabled
    // controls. The index must not be used on the vector before the test, since it may be -1.
    const Layout* layout = chosen >= 0 ? &state.layouts[chosen] : nullptr;
    state.filling = true;
    SendDlgItemMessageW(dialog, IDC_LAYOUT_HOT_KEY, HKM_SETHOTKEY, layout != nullptr ? layout->hotKey : 0, 0);
    CheckDlgButton(dialog, IDC_LAYOUT_WITH_MONITORS, layout != nullptr && layout->withMonitors ? BST_CHECKED : BST_UNCHECKED);
    state.filling = false;
    // Save is not among these, for it works with no layout chosen.
    for (const int id : {IDC_LAYOUT_BRING_BACK, IDC_LAYOUT_RENAME, IDC_LAYOUT_DELETE, IDC_LAYOUT_HOT_KEY_LABEL,
                         IDC_LAYOUT_HOT_KEY, IDC_LAYOUT_WITH_MONITORS})
        EnableWindow(GetDlgItem(dialog, id), layout != nullptr);
}

// The list anew, with the layout `chosen` chosen (none: -1).
void FillList(HWND dialog, int chosen)
{
    LayoutsDialog& state = StateOf(dialog);
    HWND list = List(dialog);
    // Deleting, inserting and selecting rows raise LVN_ITEMCHANGED; OnListNotify ignores them
    // until the list is whole, when rows and layouts match again.
    state.filling = true;
    SendMessageW(list, LVM_DELETEALLITEMS, 0, 0);
    for (size_t i = 0; i < state.layouts.size(); ++i) {
        const Layout& layout = state.layouts[i];
        LVITEMW item = {};
        item.mask = LVIF_TEXT;
        item.iItem = static_cast<int>(i);
        item.pszText = const_cast<wchar_t*>(layout.name.c_str());
        SendMessageW(list, LVM_INSERTITEMW, 0, reinterpret_cast<LPARAM>(&item));
        const std::string key = HotKeyName(layout.hotKey);
        SetCell(list, static_cast<int>(i), 1, key.empty() ? kNoHotKeyText : key);
        SetCell(list, static_cast<int>(i), 2, layout.withMonitors ? kWithMonitorsText : kWithoutMonitorsText);
    }
    // The test matters: LVM_SETITEMSTATE with the index -1 applies to all the rows instead of
    // none.
    if (chosen >= 0) {
        LVITEMW item = {};
        item.stateMask = item.state = LVIS_SELECTED | LVIS_FOCUSED;
        SendMessageW(list, LVM_SETITEMSTATE, chosen, reinterpret_cast<LPARAM>(&item));
        SendMessageW(list, LVM_ENSUREVISIBLE, chosen, FALSE);
    }
    state.filling = false;
    // Called by hand because the selection's own notice was ignored. It must come last: ShowChosen
    // clears the filling flag itself, so an earlier call would lift the guard in the middle of the
    // filling.
    ShowChosen(dialog);
}

// Writes the layouts, and tells the host's window, which registers their
// hot keys again.
void Store(HWND dialog, int chosen)
{
    LayoutsDialog& state = StateOf(dialog);
    // The write comes before the message, so that a reader of the profile who acts on the message
    // finds the new layouts. A failed write is reported, but nothing here takes the change back
    // out of the vector, and the owner is still told.
    if (!WriteLayouts(state.profile, state.layouts))
        ShowMessage(dialog, Formatted(kLayoutsNotWrittenText, state.profile), MB_OK | MB_ICONWARNING);
    // RegisterWindowMessageA gives the same number for the same name throughout the session, so
    // both sides need to share only the name. SendMessageW returns after the owner has handled it.
    SendMessageW(state.owner, RegisterWindowMessageA(kLayoutsChangedMessageName), 0, 0);
    FillList(dialog, chosen);
}

void ShowResult(HWND dialog, const std::string& text)
{
    SetDlgItemTextW(dialog, IDC_LAYOUT_RESULT, Widened(CP_UTF8, text).c_str());
}

void MakeColumns(HWND dialog)
{
    HWND list = List(dialog);
    SendMessageW(list, LVM_SETEXTENDEDLISTVIEWSTYLE, LVS_EX_FULLROWSELECT, LVS_EX_FULLROWSELECT);
    for (int i = 0; i < kColumnCount; ++i) {
        RECT width = {0, 0, kLayoutColumnWidths[i], 0};
        // The widths are in dialog units; this turns them into pixels for the dialog's font, so
        // the columns scale with it.
        MapDialogRect(dialog, &width);
        const std::wstring text = Widened(CP_UTF8, kLayoutColumnTexts[i]);
        LVCOLUMNW column = {};
        column.mask = LVCF_TEXT | LVCF_WIDTH | LVCF_SUBITEM;
        column.cx = width.right;
        column.pszText = const_cast<wchar_t*>(text.c_str());
        column.iSubItem = i;
        SendMessageW(list, LVM_INSERTCOLUMNW, i, reinterpret_cast<LPARAM>(&column));
    }
}

BOOL OnInitLayouts(HWND dialog, LayoutsDialog& state)
{
    // Must come before FillList, which reaches the layouts through StateOf.
    SetWindowLongPtrW(dialog, DWLP_USER, reinterpret_cast<LONG_PTR>(&state));
    openDialog = dialog;
    MakeColumns(dialog);
    // A key with no modifier, or with Shift alone, would take a key people
    // type: it becomes Ctrl+Alt with it.
    SendDlgItemMessageW(dialog, IDC_LAYOUT_HOT_KEY, HKM_SETRULES, HKCOMB_NONE | HKCOMB_S,
                        MAKELPARAM(HOTKEYF_CONTROL | HOTKEYF_ALT, 0));
    FillList(dialog, state.layouts.empty() ? -1 : 0);
    return TRUE;
}

// A name no other layout than `self` (-1: none) has; says so otherwise.
bool NameFree(HWND dialog, const std::wstring& name, int self)
{
    const LayoutsDialog& state = StateOf(dialog);
    const Layout* holder = FindLayout(state.layouts, name);
    // The holder's distance from the start of the vector is its index. When that is self, the name
    // is the layout's own, so renaming a layout to the name it has passes.
    if (holder == nullptr || holder - state.layouts.data() == self)
        return true;
    ShowMessage(dialog, Formatted(kLayoutNameTakenText, Utf8(holder->name).c_str()), MB_OK | MB_ICONINFORMATION);
    return false;
}

BOOL OnSave(HWND dialog)
{
    LayoutsDialog& state = StateOf(dialog);
    const int chosen = Chosen(dialog);
    NameQuestion question = {kSaveLayoutCaption, kSaveLayoutQuestion, L""};
    // The chosen layout's name is offered, so a plain OK replaces that layout; a different name
    // typed in saves under that one instead.
    if (chosen >= 0) {
        question.question = Formatted(kReplaceLayoutQuestion, Utf8(state.layouts[chosen].name).c_str());
        question.name = state.layouts[chosen].name;
    }
    if (!AskName(dialog, question))
        return TRUE;
    PutLayoutInPlace(state.layouts, CaptureLayout(question.name));
    // Looked up by name, since the layout may have replaced one anywhere in the vector or been
    // added to it.
    const Layout& saved = *FindLayout(state.layouts, question.name);
    const int count = static_cast<int>(saved.windows.size());
    // Built before Store, because saved refers into the vector, which may be read anew while Store
    // shows a message or tells the owner. The index count != 1 takes the first text for 1 window
    // and the second for 0 or 5.
    const std::string result = Formatted(kLayoutSavedText, Utf8(saved.name).c_str(),
                                         Formatted(kWindowCounts[count != 1], count).c_str());
    Store(dialog, static_cast<int>(&saved - state.layouts.data()));
    ShowResult(dialog, result);
    return TRUE;
}

BOOL OnBringBack(HWND dialog)
{
    const int chosen = Chosen(dialog);
    // A double click can arrive with no row chosen, so the disabled button alone does not rule
    // this out.
    if (chosen < 0)
        return TRUE;
    // Copied: bringing back pumps messages, and the list may change meanwhile.
    const Layout layout = StateOf(dialog).layouts[chosen];
    ShowResult(dialog, BringBackLayout(layout).message);
    return TRUE;
}

// The chosen layout's index once more after a question, which pumps
// messages: the layouts may have been read again meanwhile. -1 when it has gone.
int StillChosen(HWND dialog, const std::wstring& name)
{
    const LayoutsDialog& state = StateOf(dialog);
    // Found by name because an index can shift: if the layout at 2 is chosen and a new reading
    // drops the one at 0, it is now at 1.
    const Layout* layout = FindLayout(state.layouts, name);
    return layout != nullptr ? static_cast<int>(layout - state.layouts.data()) : -1;
}

BOOL OnRename(HWND dialog)
{
    LayoutsDialog& state = StateOf(dialog);
    const int chosen = Chosen(dialog);
    if (chosen < 0)
        return TRUE;
    // A copy, for a reference into the vector would dangle if the layouts were read again during
    // the question.
    const std::wstring name = state.layouts[chosen].name;
    NameQuestion question = {kRenameLayoutCaption, Formatted(kRenameLayoutQuestion, Utf8(name).c_str()), name};
    if (!AskName(dialog, question))
        return TRUE;
    const int renamed = StillChosen(dialog, name);
    // A name already taken ends the command after its message; the question is not asked again.
    if (renamed < 0 || !NameFree(dialog, question.name, renamed))
        return TRUE;
    state.layouts[renamed].name = question.name;
    Store(dialog, renamed);
    return TRUE;
}

BOOL OnDelete(HWND dialog)
{
    LayoutsDialog& state = StateOf(dialog);
    const int chosen = Chosen(dialog);
    if (chosen < 0)
        return TRUE;
    const std::wstring name = state.layouts[chosen].name;
    const std::string text = Formatted(kDeleteLayoutText, Utf8(name).c_str());
    // No is the default button, so Enter alone deletes nothing, and a message box that fails
    // counts as No.
    if (ShowMessage(dialog, text, MB_YESNO | MB_ICONQUESTION | MB_DEFBUTTON2) != IDYES)
        return TRUE;
    const int deleted = StillChosen(dialog, name);
    if (deleted < 0)
        return TRUE;
    state.layouts.erase(state.layouts.begin() + deleted);
    const int left = static_cast<int>(state.layouts.size());
    // The row that moves up into the gap is chosen next, or the new last one. Of three layouts,
    // deleting index 0 chooses 0 and deleting index 2 chooses 1; deleting the only layout gives
    // -1, none.
    Store(dialog, deleted < left ? deleted : left - 1);
    return TRUE;
}

bool ModifierHeld()
{
    for (const int key : {VK_CONTROL, VK_SHIFT, VK_MENU}) {
        // The high bit, which makes the value negative, means the key is down.
        if (GetKeyState(key) < 0)
            return true;
    }
    return false;
}

// The control shows a key once one is struck with its modifiers, and None
// when they are let go without one; while they are held it has none yet.
BOOL OnHotKeyChange(HWND dialog)
{
    LayoutsDialog& state = StateOf(dialog);
    const int chosen = Chosen(dialog);
    const WORD key = static_cast<WORD>(SendDlgItemMessageW(dialog, IDC_LAYOUT_HOT_KEY, HKM_GETHOTKEY, 0, 0));
    // The chosen test must precede the use of the index. For Ctrl+Alt+W, the notices while only
    // Ctrl and Alt are down have a low byte of 0 and are passed over; once W is struck the key is
    // 0x0657 and goes on. A low byte of 0 with no modifier down means the hot key is being
    // cleared.
    if (state.filling || chosen < 0 || key == state.layouts[chosen].hotKey || (LOBYTE(key) == 0 && ModifierHeld()))
        return TRUE;
    // Tried on the owner, the window on which the layouts' hot keys are registered.
    const std::string refusal = HotKeyRefusal(state.owner, key, state.layouts, chosen);
    if (!refusal.empty()) {
        ShowMessage(dialog, refusal, MB_OK | MB_ICONINFORMATION);
        // Puts the stored hot key back in the control in place of the refused one.
        ShowChosen(dialog);
        return TRUE;
    }
    // Modifiers left without a key are dropped: 0x0600 is stored as 0, so that no hot key has one
    // form.
    state.layouts[chosen].hotKey = LOBYTE(key) != 0 ? key : 0;
    Store(dialog, chosen);
    return TRUE;
}

BOOL OnWithMonitors(HWND dialog)
{
    LayoutsDialog& state = StateOf(dialog);
    const int chosen = Chosen(dialog);
    if (state.filling || chosen < 0)
        return TRUE;
    state.layouts[chosen].withMonitors = IsDlgButtonChecked(dialog, IDC_LAYOUT_WITH_MONITORS) == BST_CHECKED;
    Store(dialog, chosen);
    return TRUE;
}

BOOL OnListNotify(HWND dialog, const NMHDR& notice)
{
    if (StateOf(dialog).filling)
        return FALSE;
    if (notice.code == LVN_ITEMCHANGED) {
        const NMLISTVIEW& change = reinterpret_cast<const NMLISTVIEW&>(notice);
        // Only a change of the selected bit counts, not of the focus alone: from 3 (selected and
        // focused) to 2 the difference is 1, which is passed over. Losing the selection counts as
        // well, so that the controls are disabled when no row is left chosen.
        if ((change.uChanged & LVIF_STATE) && ((change.uNewState ^ change.uOldState) & LVIS_SELECTED))
            ShowChosen(dialog);
    } else if (notice.code == NM_DBLCLK) {
        OnBringBack(dialog);
    }
    return FALSE;
}

BOOL OnLayoutsCommand(HWND dialog, UINT id, UINT code)
{
    switch (id) {
    case IDC_LAYOUT_SAVE:
        return OnSave(dialog);
    case IDC_LAYOUT_BRING_BACK:
        return OnBringBack(dialog);
    case IDC_LAYOUT_RENAME:
        return OnRename(dialog);
    case IDC_LAYOUT_DELETE:
        return OnDelete(dialog);
    case IDC_LAYOUT_HOT_KEY:
        // The notification code is checked so that only a changed key reaches the handler.
        return code == EN_CHANGE ? OnHotKeyChange(dialog) : FALSE;
    case IDC_LAYOUT_WITH_MONITORS:
        return code == BN_CLICKED ? OnWithMonitors(dialog) : FALSE;
    case IDCANCEL:
        // Nothing is undone here, for each change was stored when it was made.
        EndDialog(dialog, IDCANCEL);
        return TRUE;
    }
    return FALSE;
}

INT_PTR CALLBACK LayoutsDialogProc(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitLayouts(dialog, *reinterpret_cast<LayoutsDialog*>(lParam));
    case WM_COMMAND:
        return OnLayoutsCommand(dialog, LOWORD(wParam), HIWORD(wParam));
    case WM_NOTIFY:
        if (wParam == IDC_LAYOUT_LIST)
            return OnListNotify(dialog, *reinterpret_cast<const NMHDR*>(lParam));
        break;
    case WM_DESTROY:
        // Cleared before DialogBoxParamW returns and the state on its caller's stack goes away, so
        // ReadLayoutsDialogAgain cannot reach a dead one.
        openDialog = nullptr;
        break;
    }
    return FALSE;
}

}  // namespace

void ReadLayoutsDialogAgain()
{
    if (openDialog == nullptr)
        return;
    LayoutsDialog& state = StateOf(openDialog);
    const int chosen = Chosen(openDialog);
    // Copied before the next line replaces the vector. Indexes, pointers and references into it
    // that a handler holds across a message pump are stale after that.
    const std::wstring chosenName = chosen >= 0 ? state.layouts[chosen].name : L"";
    state.layouts = ReadLayouts(state.profile);
    const Layout* stillThere = FindLayout(state.layouts, chosenName);
    // A layout that was renamed or deleted elsewhere is not found under its old name, and then
    // none is chosen.
    FillList(openDialog, stillThere != nullptr ? static_cast<int>(stillThere - state.layouts.data()) : -1);
}

void ShowLayoutsDialog(HWND owner, const char* profile)
{
    if (openDialog != nullptr) {
        // The dialog may have the name dialog or a message box over it and be disabled; the last
        // active popup is the window that can take input.
        SetForegroundWindow(GetLastActivePopup(openDialog));
        return;
    }
    // Both classes must be registered before the dialog is created, or its list and hot-key
    // control could not be made and it would not open.
    const INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_LISTVIEW_CLASSES | ICC_HOTKEY_CLASS};
    InitCommonControlsEx(&controls);
    // The profile is kept as a pointer, so its text must last until the dialog closes.
    LayoutsDialog state = {owner, profile, ReadLayouts(profile), false};
    // The templates are the program's own.
    DialogBoxParamW(GetModuleHandleW(nullptr), MAKEINTRESOURCEW(IDD_LAYOUTS), owner, LayoutsDialogProc, reinterpret_cast<LPARAM>(&state));
}
