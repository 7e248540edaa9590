// The placement manager dialog. Rows mirror the PlacementList: a row's text is
// its entry's name, its item data the entry's slot. After every change to the
// rows or the selection the dialog sends itself the list's LBN_SELCHANGE, and
// that one handler derives the buttons' states.
#include "manager_dialog.h"

#include <stdint.h>

#include "add_placement_dialog.h"
#include "edit_placement_dialog.h"
#include "placement_texts.h"
#include "../commands/center_dialog.h"
#include "../commands/dialog_items.h"
#include "../placements/placement_list.h"
#include "../placements/placement_tests.h"
#include "../placements/window_matching.h"
#include "../placements/window_program.h"
#include "../placements/window_placement.h"
#include "../resources/resource.h"
#include "../shared/shared_block.h"

namespace {

// Enabled only while a row is selected (Move Up and Move Down follow the ends).
constexpr uint16_t kSelectionButtons[] = {
    IDC_APPLY_PLACEMENT, IDC_EDIT_PLACEMENT, IDC_DELETE_PLACEMENT, IDC_CLEAR_PLACEMENTS,
};
// The buttons that give up the default look when the selection changes:
// without a row, Add takes it; with one, Apply does.
constexpr uint16_t kNotDefaultWithoutRow[] = {IDC_APPLY_PLACEMENT, IDC_DELETE_PLACEMENT, IDC_CLEAR_PLACEMENTS};
constexpr uint16_t kNotDefaultWithRow[] = {
    IDC_ADD_PLACEMENT, IDC_EDIT_PLACEMENT, IDC_DELETE_PLACEMENT, IDC_CLEAR_PLACEMENTS,
};

HWND List(HWND dialog) { return GetDlgItem(dialog, IDC_PLACEMENT_LIST); }

// The window the manager was opened over: preselection, Add and Apply.
HWND Owner(HWND dialog) { return GetWindow(dialog, GW_OWNER); }

// The library's apply, kept with the dialog from its start.
ApplyPlacementFunction ApplyOf(HWND dialog)
{
    return reinterpret_cast<ApplyPlacementFunction>(GetWindowLongPtrA(dialog, DWLP_USER));
}

void SendSelectionRefresh(HWND dialog)
{
    SendItemCommand(dialog, IDC_PLACEMENT_LIST, LBN_SELCHANGE);
}

// The row of an entry without a name, which places every window its tests
// hold for: what it tests, in brackets (a program by its file name, where
// the code page holds that).
void RowOfTests(int slot, char (&row)[kTextBuffer])
{
    PlacementTests tests;
    ReadEntryTests(slot, tests);
    char program[kTextBuffer];
    const bool named = ToAnsiText(FileNameOf(tests.program), program) && program[0] != '\0';
    wsprintfA(row, "[%.500s]", named ? program : tests.windowClass);
}

// Puts the entry's name in row `row` (-1: after the last) with the entry's
// slot as item data; returns the row. An entry that leaves its windows
// alone says so before its name.
int InsertRow(HWND list, int row, int slot)
{
    char name[kTextBuffer];
    lstrcpynA(name, Entry(slot).name, kTextBuffer);
    if (name[0] == '\0' && (Entry(slot).tests & (ProgramTestSet | ClassTestSet)))
        RowOfTests(slot, name);
    char text[kTextBuffer];
    if (Entry(slot).flags & LeaveAloneSet)
        wsprintfA(text, kLeftAloneRow, name);
    else
        lstrcpynA(text, name, kTextBuffer);
    const int at = static_cast<int>(SendMessageA(list, LB_INSERTSTRING, row, reinterpret_cast<LPARAM>(text)));
    SendMessageA(list, LB_SETITEMDATA, at, slot);
    return at;
}

// Changes to existing rows are made with redrawing off; the list then
// repaints once, at once.
void FreezeRows(HWND list)
{
    SendMessageA(list, WM_SETREDRAW, FALSE, 0);
}

void ThawRows(HWND list)
{
    SendMessageA(list, WM_SETREDRAW, TRUE, 0);
    RedrawWindow(list, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW);
}

// Row `from` leaves and the entry in `slot` comes back, selected, at `to`.
void ReplaceRow(HWND dialog, int from, int to, int slot)
{
    HWND list = List(dialog);
    FreezeRows(list);
    SendMessageA(list, LB_DELETESTRING, from, 0);
    SendMessageA(list, LB_SETCURSEL, InsertRow(list, to, slot), 0);
    ThawRows(list);
    SendSelectionRefresh(dialog);
}

// The selected row and its entry's slot; false, after a beep, when there is none.
bool SelectedEntry(HWND dialog, int& row, int& slot)
{
    row = static_cast<int>(SendMessageA(List(dialog), LB_GETCURSEL, 0, 0));
    slot = row == LB_ERR ? LB_ERR : static_cast<int>(SendMessageA(List(dialog), LB_GETITEMDATA, row, 0));
    if (slot == LB_ERR) {
        MessageBeep(MB_OK);
        return false;
    }
    return true;
}

// Asks `question` about a deletion, with its warning.
bool ConfirmDeletion(HWND dialog, const char* question, const char* caption)
{
    char text[kFormattedLimit];
    wsprintfA(text, kDeletionFormat, question);
    return MessageBoxA(dialog, text, caption, MB_YESNO | MB_ICONQUESTION | MB_SETFOREGROUND) == IDYES;
}

struct RowFill {
    HWND list;
    int  matched;   // the slot of the entry to select
    int  selected;  // its row, once added
};

bool AddRowVisit(int slot, void* context)
{
    RowFill& fill = *static_cast<RowFill*>(context);
    const int row = InsertRow(fill.list, -1, slot);
    if (slot == fill.matched) {
        SendMessageA(fill.list, LB_SETCURSEL, row, 0);
        fill.selected = row;
    }
    return false;  // every entry gets its row
}

INT_PTR OnInitManager(HWND dialog, LPARAM apply)
{
    SetWindowLongPtrA(dialog, DWLP_USER, apply);
    CenterDialog(dialog, GetDesktopWindow());
    char ownerTitle[kTextBuffer];
    ownerTitle[0] = '\0';
    HWND owner = Owner(dialog);
    if (owner != nullptr)
        GetWindowTextA(owner, ownerTitle, kTextCount);
    // The first entry, in list order, that the owner matches.
    RowFill fill = {List(dialog), FindEntryForWindow(owner, ownerTitle), LB_ERR};
    FindEntry(AddRowVisit, &fill);
    if (fill.selected == LB_ERR && sharedBlock->head != kNoSlot)
        SendMessageA(fill.list, LB_SETCURSEL, 0, 0);
    SendSelectionRefresh(dialog);
    return TRUE;  // the focus goes to the list
}

// Apply becomes the default and the list takes the focus.
void FocusListWithApply(HWND dialog)
{
    SetButtonDefault(dialog, IDC_APPLY_PLACEMENT, true);
    SetFocus(List(dialog));
}

INT_PTR OnSelectionChange(HWND dialog)
{
    const int row = static_cast<int>(SendMessageA(List(dialog), LB_GETCURSEL, 0, 0));
    if (row == LB_ERR) {
        for (int id : kNotDefaultWithoutRow)
            SetButtonDefault(dialog, id, false);
        SetButtonDefault(dialog, IDC_ADD_PLACEMENT, true);
        FocusItem(dialog, IDC_ADD_PLACEMENT);
        for (int id : kSelectionButtons)
            EnableItem(dialog, id, false);
        EnableItem(dialog, IDC_MOVE_UP, false);
        EnableItem(dialog, IDC_MOVE_DOWN, false);
        return TRUE;
    }
    for (int id : kSelectionButtons)
        EnableItem(dialog, id, true);
    for (int id : kNotDefaultWithRow)
        SetButtonDefault(dialog, id, false);
    const int slot = static_cast<int>(SendMessageA(List(dialog), LB_GETITEMDATA, row, 0));
    if (slot == LB_ERR) {
        MessageBeep(MB_OK);
        return TRUE;
    }
    const bool isHead = slot == sharedBlock->head;
    const bool isTail = slot == sharedBlock->tail;
    if (isHead) {
        SetButtonDefault(dialog, IDC_MOVE_UP, false);
        FocusListWithApply(dialog);
    }
    if (isTail) {
        SetButtonDefault(dialog, IDC_MOVE_DOWN, false);
        FocusListWithApply(dialog);
    }
    // A Move button keeps the focus while the entry travels, so it can be
    // pressed again.
    const int focused = GetDlgCtrlID(GetFocus());
    if (focused != IDC_MOVE_UP && focused != IDC_MOVE_DOWN)
        FocusListWithApply(dialog);
    EnableItem(dialog, IDC_MOVE_UP, !isHead);
    EnableItem(dialog, IDC_MOVE_DOWN, !isTail);
    return TRUE;
}

INT_PTR OnClose(HWND dialog)
{
    return EndWith(dialog, 1);
}

void WarnOfCapture(HWND dialog, const char* text)
{
    MessageBoxA(dialog, text, kAddPlacementCaption, MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}

INT_PTR OnAdd(HWND dialog)
{
    // A new entry is built in slot slotCount; once every slot has been used
    // there is none to build in until the list is emptied.
    const int slot = sharedBlock->slotCount;
    if (slot < 0 || slot >= kPlacementSlots) {
        MessageBeep(MB_OK);
        return TRUE;
    }
    const INT_PTR choice = RunAddDialog(dialog, Owner(dialog));
    if (choice == kAddCancelled)
        return TRUE;
    if (choice == kAddBlank) {
        PlacementEntry& entry = Entry(slot);
        entry.name[0] = '\0';
        entry.position = {};
        entry.position.length = sizeof(WINDOWPLACEMENT);
        entry.position.showCmd = SW_SHOW;
        entry.position.ptMinPosition = {-1, -1};
        entry.position.ptMaxPosition = {-1, -1};
        entry.flags &= ~KnownFlags;
        entry.shortcutKey = 0;
        ClearEntryTests(slot);
    } else {
        const int captured = CapturePlacement(reinterpret_cast<HWND>(choice), slot);
        if (captured == 0) {
            WarnOfCapture(dialog, kCaptureFailedText);
            return TRUE;
        }
        CaptureDesktop(reinterpret_cast<HWND>(choice), slot);
        if (captured == kCapturedWithoutName)
            WarnOfCapture(dialog, kTitleNotKeptText);
    }
    // Until the Edit dialog confirms, the slot stays outside the list and the
    // next Add builds in it again.
    if (RunEditDialog(dialog, slot, true) != 1)
        return TRUE;
    AppendEntry();
    HWND list = List(dialog);
    SendMessageA(list, LB_SETCURSEL, InsertRow(list, -1, sharedBlock->tail), 0);
    SendSelectionRefresh(dialog);
    return TRUE;
}

INT_PTR OnEdit(HWND dialog)
{
    int row, slot;
    if (SelectedEntry(dialog, row, slot) && RunEditDialog(dialog, slot, false) == 1)
        ReplaceRow(dialog, row, row, slot);
    return TRUE;
}

INT_PTR OnDelete(HWND dialog)
{
    int row, slot;
    if (!SelectedEntry(dialog, row, slot))
        return TRUE;
    // Room for the whole name, whatever its length in its field.
    FieldText name;
    CopyField(name, Entry(slot).name);
    char question[sizeof(kDeleteQuestion) + kTextBuffer];
    wsprintfA(question, kDeleteQuestion, name);
    if (!ConfirmDeletion(dialog, question, kDeleteCaption))
        return TRUE;
    HWND list = List(dialog);
    FreezeRows(list);
    SendMessageA(list, LB_DELETESTRING, row, 0);
    // The row that moved up into its place, or the one above when it was last.
    if (SendMessageA(list, LB_SETCURSEL, row, 0) == LB_ERR)
        SendMessageA(list, LB_SETCURSEL, row - 1, 0);
    ThawRows(list);
    UnlinkEntry(slot);
    SendSelectionRefresh(dialog);
    return TRUE;
}

INT_PTR OnClearAll(HWND dialog)
{
    if (!ConfirmDeletion(dialog, kClearAllQuestion, kClearAllCaption))
        return TRUE;
    HWND list = List(dialog);
    FreezeRows(list);
    SendMessageA(list, LB_RESETCONTENT, 0, 0);
    ThawRows(list);
    ClearEntries();
    SendSelectionRefresh(dialog);
    return TRUE;
}

// Moves the selected entry one place towards the head (`up`) or the tail.
INT_PTR OnMove(HWND dialog, bool up)
{
    int row, slot;
    if (!SelectedEntry(dialog, row, slot))
        return TRUE;
    if (slot == (up ? sharedBlock->head : sharedBlock->tail)) {
        MessageBeep(MB_OK);
        return TRUE;
    }
    MoveEntry(slot, up ? 1 : 0);
    ReplaceRow(dialog, row, up ? row - 1 : row + 1, slot);
    return TRUE;
}

INT_PTR OnMoveUp(HWND dialog) { return OnMove(dialog, true); }
INT_PTR OnMoveDown(HWND dialog) { return OnMove(dialog, false); }

INT_PTR OnApply(HWND dialog)
{
    int row, slot;
    if (!SelectedEntry(dialog, row, slot))
        return TRUE;
    ApplyOf(dialog)(Owner(dialog), slot);
    return EndWith(dialog, 1);
}

// Sends the dialog a button's command, as a click on it would.
void PressButton(HWND dialog, int id)
{
    SendItemCommand(dialog, id, BN_CLICKED);
}

INT_PTR OnListKey(HWND dialog, WPARAM wParam)
{
    if (LOWORD(wParam) != VK_DELETE)
        return -1;  // the list box handles the key
    PressButton(dialog, IDC_DELETE_PLACEMENT);
    return -2;      // and nothing more
}

INT_PTR OnListDoubleClick(HWND dialog)
{
    PressButton(dialog, IDC_EDIT_PLACEMENT);
    return TRUE;
}

INT_PTR OnButton(HWND dialog, int id)
{
    switch (id) {
    case IDCANCEL:             return OnClose(dialog);
    case IDC_ADD_PLACEMENT:    return OnAdd(dialog);
    case IDC_EDIT_PLACEMENT:   return OnEdit(dialog);
    case IDC_DELETE_PLACEMENT: return OnDelete(dialog);
    case IDC_CLEAR_PLACEMENTS: return OnClearAll(dialog);
    case IDC_MOVE_DOWN:        return OnMoveDown(dialog);
    case IDC_MOVE_UP:          return OnMoveUp(dialog);
    case IDC_APPLY_PLACEMENT:  return OnApply(dialog);
    }
    return FALSE;
}

// Only the list box sends LBN_SELCHANGE and LBN_DBLCLK here.
INT_PTR OnManagerCommand(HWND dialog, WPARAM wParam)
{
    switch (HIWORD(wParam)) {
    case BN_CLICKED:    return OnButton(dialog, LOWORD(wParam));
    case LBN_SELCHANGE: return OnSelectionChange(dialog);
    case LBN_DBLCLK:    return OnListDoubleClick(dialog);
    }
    return FALSE;
}

}  // namespace

INT_PTR CALLBACK ManagerDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitManager(dialog, lParam);
    case WM_VKEYTOITEM:
        return OnListKey(dialog, wParam);
    case WM_COMMAND:
        return OnManagerCommand(dialog, wParam);
    }
    return FALSE;
}

INT_PTR WINAPI RunManager(HWND owner, ApplyPlacementFunction apply)
{
    return DialogBoxParamA(moduleHandle, MAKEINTRESOURCEA(IDD_MANAGER), owner, ManagerDialog,
                           reinterpret_cast<LPARAM>(apply));
}
