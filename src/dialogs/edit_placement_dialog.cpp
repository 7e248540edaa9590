// The Edit placement dialog: fields to and from one PlacementEntry and its
// tests, the check boxes that put positions in force, the title mode, the
// rules besides the position, and the shortcut question. A line below the
// fields says in words which windows the entry places, or leaves alone, as
// the fields change. It runs as a Unicode dialog, so that the program field
// holds a path in any script; the name and the class are kept in the code
// page, and one that the code page cannot hold is refused with a message.
#include "edit_placement_dialog.h"

#include <stdint.h>

#include "placement_texts.h"
#include "../commands/center_dialog.h"
#include "../commands/dialog_items.h"
#include "../commands/title_font.h"
#include "../placements/placement_list.h"
#include "../placements/placement_rules.h"
#include "../placements/placement_tests.h"
#include "../resources/resource.h"
#include "../shared/desktops_module.h"
#include "../shared/module_function.h"
#include "../shared/per_monitor_positions.h"
#include "../shared/shared_block.h"

namespace {

// The slot being edited; set by each opening (one dialog per process at a
// time: it runs inside a command that holds Working).
int editedSlot = 0;

constexpr LPARAM kNewEntryParameter = 0x10000;

// The desktop list's rows, by their item data: row 0 any desktop, then the
// person's desktops, then the entry's own when it is none of them.
constexpr int kListedDesktops = 64;
constexpr int kDesktopRows = 1 + kListedDesktops + 1;
DesktopChoice desktopRows[kDesktopRows];

// One position of the entry: the check box that puts it in force, its flag,
// and its fields, which hold the coordinates in WINDOWPLACEMENT order.
struct PositionGroup {
    uint16_t box;
    uint16_t fields[4];
    uint8_t  flag;
    uint8_t  fieldCount;
    int8_t   unsetValue;  // stored (and, but for the rectangle, shown) when not in force
};
enum { kNormalGroup, kMinGroup, kMaxGroup };
constexpr PositionGroup kPositionGroups[] = {
    {IDC_EDIT_NORMAL, {IDC_EDIT_NORMAL_LEFT, IDC_EDIT_NORMAL_TOP, IDC_EDIT_NORMAL_RIGHT, IDC_EDIT_NORMAL_BOTTOM},
     NormalPositionSet, 4, 0},
    {IDC_EDIT_MINIMIZED, {IDC_EDIT_MIN_X, IDC_EDIT_MIN_Y}, MinPositionSet, 2, -1},
    {IDC_EDIT_MAXIMIZED, {IDC_EDIT_MAX_X, IDC_EDIT_MAX_Y}, MaxPositionSet, 2, -1},
};
constexpr int kGroupCount = sizeof(kPositionGroups) / sizeof(kPositionGroups[0]);

// The coordinates of a group inside a placement: RECT and POINT are runs of LONG.
LONG* GroupValues(WINDOWPLACEMENT& placement, int group)
{
    switch (group) {
    case kNormalGroup: return &placement.rcNormalPosition.left;
    case kMinGroup:    return &placement.ptMinPosition.x;
    default:           return &placement.ptMaxPosition.x;
    }
}

// The controls that an entry which leaves its windows alone does without.
constexpr uint16_t kPlacingControls[] = {
    IDC_EDIT_SHORTCUT, IDC_EDIT_SHOW_STATE, IDC_EDIT_NORMAL, IDC_EDIT_MINIMIZED, IDC_EDIT_MAXIMIZED,
    IDC_EDIT_TOPMOST, IDC_EDIT_OPACITY, IDC_EDIT_DESKTOP,
};

void EnableGroupFields(HWND dialog, const PositionGroup& group, bool enable)
{
    for (int i = 0; i < group.fieldCount; ++i)
        EnableItem(dialog, group.fields[i], enable);
}

void FocusAndSelect(HWND dialog, int id)
{
    FocusItem(dialog, id);
    SendItem(dialog, id, EM_SETSEL, 0, -1);
}

HWND Item(HWND dialog, int id) { return GetDlgItem(dialog, id); }

// A row at the end of the combo box `id`; its index.
LRESULT AddRow(HWND dialog, int id, const char* text)
{
    return SendItem(dialog, id, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(text));
}

void SelectRow(HWND dialog, int id, WPARAM row)
{
    SendItem(dialog, id, CB_SETCURSEL, row);
}

void ReadWideField(HWND dialog, int id, wchar_t* text, int size)
{
    text[0] = L'\0';
    SendMessageW(Item(dialog, id), WM_GETTEXT, size, reinterpret_cast<LPARAM>(text));
}

// A program as typed or pasted, without the spaces and quotes around it.
void TrimProgram(wchar_t (&program)[kProgramBuffer])
{
    const wchar_t* first = program;
    while (*first == L' ' || *first == L'"')
        ++first;
    int length = lstrlenW(first);
    while (length > 0 && (first[length - 1] == L' ' || first[length - 1] == L'"'))
        --length;
    // Copied forward onto itself, and cut at `length`.
    CopyWideText(program, first, length + 1);
}

// The shortcut chosen in the combo box; no row (a stored key above 9) is 255.
uint8_t ChosenShortcut(HWND dialog)
{
    return static_cast<uint8_t>(SendItem(dialog, IDC_EDIT_SHORTCUT, CB_GETCURSEL));
}

int ShowStateRowOf(UINT showCmd)
{
    for (int row = 0; row < static_cast<int>(sizeof(kShowStateWords) / sizeof(kShowStateWords[0])); ++row) {
        if (kShowStateWords[row].value == showCmd)
            return row;
    }
    return 0;
}

// What a group's fields show when the dialog opens.
void ShowGroup(HWND dialog, int index, const PlacementEntry& entry)
{
    const PositionGroup& group = kPositionGroups[index];
    const bool inForce = (entry.flags & group.flag) != 0;
    LONG shown[4];
    if (inForce) {
        WINDOWPLACEMENT position = entry.position;
        const LONG* values = GroupValues(position, index);
        for (int i = 0; i < group.fieldCount; ++i)
            shown[i] = values[i];
        if (index == kMaxGroup) {
            // The frame-sized default that the system reports reads as -1.
            if (shown[0] == -GetSystemMetrics(SM_CXFRAME))
                shown[0] = -1;
            if (shown[1] == -GetSystemMetrics(SM_CYFRAME))
                shown[1] = -1;
        }
    } else if (index == kNormalGroup) {
        const PerMonitorPositions scope;  // the desktop as placements measure it
        RECT desktop = {};
        GetWindowRect(GetDesktopWindow(), &desktop);
        shown[0] = desktop.left;
        shown[1] = desktop.top;
        shown[2] = desktop.right;
        shown[3] = desktop.bottom;
    } else {
        for (int i = 0; i < group.fieldCount; ++i)
            shown[i] = group.unsetValue;
    }
    CheckDlgButton(dialog, group.box, inForce ? BST_CHECKED : BST_UNCHECKED);
    for (int i = 0; i < group.fieldCount; ++i)
        SetDlgItemInt(dialog, group.fields[i], static_cast<UINT>(shown[i]), TRUE);
}

// A row of the opacity list, with its opacity as item data (0: none),
// selected when it is the one `wanted`.
void AddOpacityRow(HWND dialog, int percent, int wanted)
{
    char text[sizeof(kNoOpacityRow)];
    if (percent == 0)
        lstrcpynA(text, kNoOpacityRow, sizeof(text));
    else
        wsprintfA(text, kOpacityFormat, percent);
    const LRESULT row = AddRow(dialog, IDC_EDIT_OPACITY, text);
    SendItem(dialog, IDC_EDIT_OPACITY, CB_SETITEMDATA, row, percent);
    if (percent == wanted)
        SelectRow(dialog, IDC_EDIT_OPACITY, row);
}

// None, then the steps from opaque down; a stored opacity between two steps
// gets a row of its own, so that OK keeps it.
void FillOpacityRows(HWND dialog, int wanted)
{
    AddOpacityRow(dialog, 0, wanted);
    for (int percent = kFullOpacity; percent >= kLeastOpacity; percent -= kOpacityStep) {
        if (wanted > percent && wanted < percent + kOpacityStep)
            AddOpacityRow(dialog, wanted, wanted);
        AddOpacityRow(dialog, percent, wanted);
    }
}

// The placing controls follow "Leave these windows alone": off while it is
// checked, and the positions' fields also while their boxes are not.
void ShowLeftAlone(HWND dialog)
{
    const bool places = !IsChecked(dialog, IDC_EDIT_LEAVE_ALONE);
    for (int id : kPlacingControls)
        EnableItem(dialog, id, places);
    for (const PositionGroup& group : kPositionGroups)
        EnableGroupFields(dialog, group, places && IsChecked(dialog, group.box));
}

// A row of the desktop list for `desktop`, kept at `index` of the rows.
void AddDesktopRow(HWND dialog, int index, const DesktopChoice& desktop)
{
    desktopRows[index] = desktop;
    desktopRows[index].name[kDesktopNameBuffer - 1] = L'\0';
    const LRESULT row = SendMessageW(Item(dialog, IDC_EDIT_DESKTOP), CB_ADDSTRING, 0,
                                     reinterpret_cast<LPARAM>(desktopRows[index].name));
    SendItem(dialog, IDC_EDIT_DESKTOP, CB_SETITEMDATA, row, index);
}

// Any desktop, the person's desktops in Task View's order, and the one the
// entry names if it has gone, selected; with no list of desktops, the note
// says why there is only the first row.
void FillDesktopRows(HWND dialog, int slot)
{
    ZeroMemory(&desktopRows[0], sizeof desktopRows[0]);
    SendItem(dialog, IDC_EDIT_DESKTOP, CB_SETITEMDATA, AddRow(dialog, IDC_EDIT_DESKTOP, kAnyDesktopRow), 0);
    const auto list = FunctionAt<ListDesktopsFunction>(DesktopsFunction(kListDesktops));
    const int count = list != nullptr ? list(&desktopRows[1], kListedDesktops) : 0;
    for (int place = 0; place < count; ++place)
        AddDesktopRow(dialog, 1 + place, desktopRows[1 + place]);
    if (count == 0)
        SetDlgItemTextA(dialog, IDC_EDIT_DESKTOP_NOTE, kNoDesktopsNote);

    DesktopChoice named;
    ReadEntryDesktop(slot, named);
    int selected = 0;
    for (int place = 0; place < count && selected == 0; ++place) {
        if (InlineIsEqualGUID(desktopRows[1 + place].id, named.id))
            selected = 1 + place;
    }
    if (selected == 0 && EntryDesktop(slot) != nullptr) {
        selected = 1 + count;
        AddDesktopRow(dialog, selected, named);
    }
    SelectRow(dialog, IDC_EDIT_DESKTOP, static_cast<WPARAM>(selected));
}

// The desktop chosen; null for any desktop.
const DesktopChoice* ChosenDesktop(HWND dialog)
{
    const LRESULT row = SendItem(dialog, IDC_EDIT_DESKTOP, CB_GETCURSEL);
    const LRESULT index = row != CB_ERR ? SendItem(dialog, IDC_EDIT_DESKTOP, CB_GETITEMDATA, row) : 0;
    return index > 0 && index < kDesktopRows ? &desktopRows[index] : nullptr;
}

// The title mode chosen; the first when none is.
int ChosenTitleMode(HWND dialog)
{
    const LRESULT row = SendItem(dialog, IDC_EDIT_TITLE_MODE, CB_GETCURSEL);
    return row > TitleContains && row <= TitleMatchesPattern ? static_cast<int>(row) : TitleContains;
}

// Says in words which windows the fields, as they are now, make the entry
// place or leave alone. The line is in the code page: a program's path in
// another script shows there as the system converts it.
INT_PTR ShowMeaning(HWND dialog)
{
    char name[kTextBuffer];
    char program[kTextBuffer];
    char windowClass[kTextBuffer];
    GetDlgItemTextA(dialog, IDC_EDIT_NAME, name, kTextBuffer);
    GetDlgItemTextA(dialog, IDC_EDIT_PROGRAM, program, kTextBuffer);
    GetDlgItemTextA(dialog, IDC_EDIT_CLASS, windowClass, kTextBuffer);
    const int mode = ChosenTitleMode(dialog);
    const bool leaves = IsChecked(dialog, IDC_EDIT_LEAVE_ALONE);
    const bool named = name[0] != '\0';
    const bool pattern = mode == TitleMatchesPattern;
    const DesktopChoice* desktop = leaves ? nullptr : ChosenDesktop(dialog);
    char meaning[kMeaningBuffer];
    if (!named && program[0] == '\0' && windowClass[0] == '\0')
        lstrcpynA(meaning, kMeaningNothing, kMeaningBuffer);
    else
        wsprintfA(meaning, kMeaningFormat, leaves ? kMeaningLeaves : kMeaningPlaces,
                  named ? kMeaningTitles[mode] : pattern || mode == TitleIsExactly ? kMeaningUntitled : "", name,
                  named ? kMeaningQuoteEnd : "", named && pattern ? kMeaningPattern : "",
                  program[0] != '\0' ? kMeaningProgram : "", program,
                  windowClass[0] != '\0' ? kMeaningClass : "", windowClass,
                  windowClass[0] != '\0' ? kMeaningQuoteEnd : "", desktop != nullptr ? kMeaningDesktop : "",
                  desktop != nullptr ? desktop->name : L"", desktop != nullptr ? kMeaningQuoteEnd : "",
                  leaves ? kMeaningLeavesEnd : "");
    SetDlgItemTextA(dialog, IDC_EDIT_MEANING, meaning);
    return TRUE;
}

INT_PTR OnInitEdit(HWND dialog, LPARAM parameter)
{
    CenterDialog(dialog, GetDesktopWindow());
    editedSlot = static_cast<int>(parameter & 0xFFFF);
    if (HIWORD(parameter) != 0)
        SetWindowTextA(dialog, kAddPlacementCaption);
    const PlacementEntry& entry = Entry(editedSlot);

    char name[kTextBuffer];
    lstrcpynA(name, entry.name, kTextBuffer);
    SetDlgItemTextA(dialog, IDC_EDIT_NAME, name);
    PlacementTests tests;
    ReadEntryTests(editedSlot, tests);
    // A path may be in any script: the field draws with the title font.
    UseTitleFont(dialog, Item(dialog, IDC_EDIT_PROGRAM));
    SendItem(dialog, IDC_EDIT_PROGRAM, EM_LIMITTEXT, kProgramBuffer - 1);
    SendMessageW(Item(dialog, IDC_EDIT_PROGRAM), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(tests.program));
    SendItem(dialog, IDC_EDIT_CLASS, EM_LIMITTEXT, kClassBuffer - 4);
    SetDlgItemTextA(dialog, IDC_EDIT_CLASS, tests.windowClass);
    for (const char* row : kShortcutWords)
        AddRow(dialog, IDC_EDIT_SHORTCUT, row);
    SelectRow(dialog, IDC_EDIT_SHORTCUT, entry.shortcutKey <= 9 ? entry.shortcutKey : -1);
    for (const PlacementWord& row : kShowStateWords)
        AddRow(dialog, IDC_EDIT_SHOW_STATE, row.text);
    SelectRow(dialog, IDC_EDIT_SHOW_STATE, ShowStateRowOf(entry.position.showCmd));
    for (int group = 0; group < kGroupCount; ++group)
        ShowGroup(dialog, group, entry);
    for (const char* word : kTitleModeWords) {
        char row[kTextBuffer];
        wsprintfA(row, kTitleRowFormat, word);
        AddRow(dialog, IDC_EDIT_TITLE_MODE, row);
    }
    SelectRow(dialog, IDC_EDIT_TITLE_MODE, TitleModeOf(entry.flags));
    CheckDlgButton(dialog, IDC_EDIT_TOPMOST, (entry.flags & AlwaysOnTopSet) ? BST_CHECKED : BST_UNCHECKED);
    FillOpacityRows(dialog, RuleOpacity(entry.flags));
    FillDesktopRows(dialog, editedSlot);
    CheckDlgButton(dialog, IDC_EDIT_LEAVE_ALONE, (entry.flags & LeaveAloneSet) ? BST_CHECKED : BST_UNCHECKED);
    ShowLeftAlone(dialog);
    ShowMeaning(dialog);
    return TRUE;  // the focus goes to the Name field
}

// A check box turns its fields on or off; turned on, the first takes the focus.
INT_PTR OnPositionBox(HWND dialog, int index)
{
    const PositionGroup& group = kPositionGroups[index];
    const bool checked = IsChecked(dialog, group.box);
    EnableGroupFields(dialog, group, checked);
    if (checked)
        FocusAndSelect(dialog, group.fields[0]);
    return TRUE;
}

INT_PTR OnLeaveAlone(HWND dialog)
{
    ShowLeftAlone(dialog);
    return ShowMeaning(dialog);
}

INT_PTR OnShortcutChosen(HWND dialog)
{
    const uint8_t key = ChosenShortcut(dialog);
    const char* status = "";
    if (key != 0) {
        const int holder = FindEntryByShortcut(key);
        status = holder == kNoSlot || holder == editedSlot ? kShortcutAvailable : kShortcutInUse;
    }
    SetDlgItemTextA(dialog, IDC_EDIT_SHORTCUT_STATUS, status);
    return TRUE;
}

// A field that cannot be taken: beep, and hand it back to the user selected.
INT_PTR RejectField(HWND dialog, int id)
{
    MessageBeep(MB_OK);
    FocusAndSelect(dialog, id);
    return TRUE;
}

// The text of the name or class field, kept in the code page. False when the
// code page cannot hold it: the user is told, and gets the field back
// selected.
bool ReadKeptField(HWND dialog, int id, char (&text)[kTextBuffer])
{
    wchar_t wide[kTextBuffer];
    ReadWideField(dialog, id, wide, kTextBuffer);
    if (ToAnsiText(wide, text))
        return true;
    char message[sizeof(kTextNotKeptText) + 32];
    wsprintfA(message, kTextNotKeptText, id == IDC_EDIT_NAME ? kNameField : kClassField);
    MessageBoxA(dialog, message, kManagerCaption, MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
    FocusAndSelect(dialog, id);
    return false;
}

// Settles a shortcut that another entry holds. False when the user cancels;
// otherwise `key` is what the edited entry gets.
bool SettleShortcut(HWND dialog, uint8_t& key)
{
    const int holder = FindEntryByShortcut(key);
    if (holder == kNoSlot || holder == editedSlot)
        return true;
    // Room for the whole name, whatever its length in its field.
    FieldText name;
    CopyField(name, Entry(holder).name);
    char question[sizeof(kShortcutConflictQuestion) + kTextBuffer];
    wsprintfA(question, kShortcutConflictQuestion, static_cast<unsigned>(key), name);
    switch (MessageBoxA(dialog, question, kManagerCaption,
                        MB_YESNOCANCEL | MB_ICONQUESTION | MB_SETFOREGROUND)) {
    case IDYES:
        Entry(holder).shortcutKey = 0;  // at once, whatever follows
        return true;
    case IDNO:
        key = 0;
        return true;
    }
    return false;
}

INT_PTR OnEditOk(HWND dialog)
{
    // An entry that leaves its windows alone keeps no shortcut, state,
    // position or rule.
    const bool leaves = IsChecked(dialog, IDC_EDIT_LEAVE_ALONE);
    uint8_t key = leaves ? 0 : ChosenShortcut(dialog);
    if (!SettleShortcut(dialog, key))
        return TRUE;
    char name[kTextBuffer];
    if (!ReadKeptField(dialog, IDC_EDIT_NAME, name))
        return TRUE;
    PlacementTests tests;
    ReadWideField(dialog, IDC_EDIT_PROGRAM, tests.program, kProgramBuffer);
    TrimProgram(tests.program);
    char windowClass[kTextBuffer];
    if (!ReadKeptField(dialog, IDC_EDIT_CLASS, windowClass))
        return TRUE;
    lstrcpynA(tests.windowClass, windowClass, kClassBuffer);
    // An empty name is any title, for an entry that tests something else.
    const bool tested = tests.program[0] != L'\0' || tests.windowClass[0] != '\0';
    if (name[0] == '\0' && !tested)
        return RejectField(dialog, IDC_EDIT_NAME);
    const LRESULT showRow = leaves ? 0 : SendItem(dialog, IDC_EDIT_SHOW_STATE, CB_GETCURSEL);
    if (showRow == CB_ERR) {
        MessageBeep(MB_OK);
        FocusItem(dialog, IDC_EDIT_SHOW_STATE);
        return TRUE;
    }
    // The positions are read into a copy of the entry's, which takes them
    // whole once every field is valid.
    WINDOWPLACEMENT position = Entry(editedSlot).position;
    position.showCmd = kShowStateWords[showRow].value;
    uint32_t inForce = 0;
    for (int index = 0; index < kGroupCount; ++index) {
        const PositionGroup& group = kPositionGroups[index];
        const bool checked = !leaves && IsChecked(dialog, group.box);
        if (checked)
            inForce |= group.flag;
        LONG* values = GroupValues(position, index);
        for (int i = 0; i < group.fieldCount; ++i) {
            BOOL translated = TRUE;
            values[i] = checked ? static_cast<LONG>(GetDlgItemInt(dialog, group.fields[i], &translated, TRUE))
                                : group.unsetValue;
            if (!translated)
                return RejectField(dialog, group.fields[i]);
        }
    }

    if (tested && !MapPlacementTests())
        return RejectField(dialog, IDC_EDIT_PROGRAM);
    // An entry that leaves its windows alone sends them to no desktop.
    const DesktopChoice* desktop = leaves ? nullptr : ChosenDesktop(dialog);
    if (desktop != nullptr && !MapPlacementTests()) {
        MessageBeep(MB_OK);
        FocusItem(dialog, IDC_EDIT_DESKTOP);
        return TRUE;
    }

    PlacementEntry& entry = Entry(editedSlot);
    WriteEntryTests(editedSlot, tests);
    WriteEntryDesktop(editedSlot, desktop);
    lstrcpynA(entry.name, name, kTextCount);
    entry.shortcutKey = key;
    entry.position = position;
    uint32_t flags = WithTitleMode(entry.flags & ~(PositionFlags | AlwaysOnTopSet | LeaveAloneSet | OpacityMask),
                                   ChosenTitleMode(dialog)) | inForce;
    if (leaves)
        flags |= LeaveAloneSet;
    else if (IsChecked(dialog, IDC_EDIT_TOPMOST))
        flags |= AlwaysOnTopSet;
    const LRESULT opacityRow = SendItem(dialog, IDC_EDIT_OPACITY, CB_GETCURSEL);
    if (!leaves && opacityRow != CB_ERR)
        flags = WithOpacity(flags, static_cast<int>(SendItem(dialog, IDC_EDIT_OPACITY, CB_GETITEMDATA, opacityRow)));
    entry.flags = flags;
    return EndWith(dialog, 1);
}

INT_PTR OnEditCancel(HWND dialog)
{
    return EndWith(dialog, 0);
}

INT_PTR OnDestroyEdit(HWND dialog)
{
    ReleaseTitleFont(dialog, Item(dialog, IDC_EDIT_PROGRAM));
    return TRUE;
}

INT_PTR OnEditCommand(HWND dialog, WPARAM wParam)
{
    const int id = LOWORD(wParam);
    switch (HIWORD(wParam)) {
    case BN_CLICKED:
        switch (id) {
        case IDOK:                 return OnEditOk(dialog);
        case IDCANCEL:             return OnEditCancel(dialog);
        case IDC_EDIT_LEAVE_ALONE: return OnLeaveAlone(dialog);
        }
        for (int index = 0; index < kGroupCount; ++index) {
            if (kPositionGroups[index].box == id)
                return OnPositionBox(dialog, index);
        }
        return FALSE;
    case CBN_SELENDOK:
        if (id == IDC_EDIT_SHORTCUT)
            return OnShortcutChosen(dialog);
        [[fallthrough]];
    case EN_CHANGE:
    case CBN_SELCHANGE:
        // What the entry matches follows its name, program, class and mode,
        // and its desktop.
        return id == IDC_EDIT_NAME || id == IDC_EDIT_PROGRAM || id == IDC_EDIT_CLASS || id == IDC_EDIT_TITLE_MODE
                       || id == IDC_EDIT_DESKTOP
                   ? ShowMeaning(dialog)
                   : FALSE;
    }
    return FALSE;
}

}  // namespace

INT_PTR RunEditDialog(HWND owner, int slot, bool isNew)
{
    const LPARAM parameter = (slot & 0xFFFF) | (isNew ? kNewEntryParameter : 0);
    // A Unicode dialog: the program field holds a path as the system names it.
    return DialogBoxParamW(moduleHandle, MAKEINTRESOURCEW(IDD_EDIT_PLACEMENT), owner, EditDialog,
                           parameter);
}

INT_PTR CALLBACK EditDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitEdit(dialog, lParam);
    case WM_COMMAND:
        return OnEditCommand(dialog, wParam);
    case WM_DESTROY:
        return OnDestroyEdit(dialog);
    }
    return FALSE;
}
