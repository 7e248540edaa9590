// The Unhide dialog and the Unhide command.
#include "unhide_dialog.h"

#include "../commands/center_dialog.h"
#include "../commands/command_frame.h"
#include "../commands/dialog_items.h"
#include "../commands/quibra_exports.h"
#include "../commands/title_font.h"
#include "../commands/usable_windows.h"
#include "../resources/resource.h"
#include "../shared/fixed_texts.h"
#include "../shared/text.h"

namespace {

// Windows of these classes are never listed: the host's own window and the
// hidden, titled helper windows that the platform keeps for programs. No
// person hid those, and one shown stands as an empty window on the desktop.
// Helper windows without a title (Wine's DDE windows, tool tips) need no
// row: a window without a title is never listed. Most other helpers would
// be no application window if shown, which CanBeShownAgain tells; the
// tables are for those it cannot tell: classes named exactly, and classes
// that contain a name.
constexpr const char* kExcludedClasses[] = {
    kHostClassName,
    // COM and DDE of the first 32-bit Windows. The number signs are
    // literal; both values end in a space.
    "OleMainThreadWndClass 0x######## ",
    "DdeCommonWindowClass 0x######## ",
    // "Default IME": the input-method window of every GUI thread, on
    // Windows and on Wine.
    "IME",
    // The Text Services Framework: its input-method window "MSCTFIME UI",
    // its marshalling window "CicMarshalWnd" and its language-bar frames.
    "MSCTFIME UI",
    "CicMarshalWndClass",
    "CiceroUIWndFrame",
    // "OleMainThreadWndName": COM's window of each single-threaded apartment.
    "OleMainThreadWndClass",
    // "DDE Server Window": OLE's DDE window.
    "OleDdeWndClass",
    // "GDI+ Window": the window of GDI+'s own thread.
    "GDI+ Hook Window Class",
    // "SysFader": the window that fades menus and tool tips in and out.
    "SysFader",
};
constexpr const char* kExcludedClassParts[] = {
    // RPC of the first 32-bit Windows.
    "WIN95 RPC Wmsg",
    // The .NET system-event window; its class goes on with a version and
    // numbers that differ from program to program.
    ".NET-BroadcastEventWindow",
};

bool IsExcludedClass(const char* className)
{
    for (const char* excluded : kExcludedClasses) {
        if (lstrcmpA(className, excluded) == 0)
            return true;
    }
    for (const char* part : kExcludedClassParts) {
        if (ContainsName(className, part, kTextBuffer))
            return true;
    }
    return false;
}

HWND UnhideList(HWND dialog)
{
    return GetDlgItem(dialog, IDC_UNHIDE_LIST);
}

// The button states follow the selection: tell the dialog it changed.
void RefreshSelection(HWND dialog)
{
    SendItemCommand(dialog, IDC_UNHIDE_LIST, LBN_SELCHANGE);
}

INT_PTR OnInitUnhide(HWND dialog)
{
    CenterDialog(dialog, GetDesktopWindow());
    UseTitleFont(dialog, UnhideList(dialog));
    EnumWindows(UnhideEnumProc, reinterpret_cast<LPARAM>(dialog));
    SendMessageA(UnhideList(dialog), LB_SETSEL, TRUE, 0);
    RefreshSelection(dialog);
    return TRUE;
}

// A row's text: the window's title as the window has it, in whatever
// script; for an untitled window that Quibra hid, its owner's, read as
// ReadTitle reads it, after kOwnersWindowWords. False when there is none.
bool ReadRowText(HWND window, wchar_t (&text)[kTextBuffer])
{
    if (ReadTitle(window, text) != 0)
        return true;
    HWND owner = GetWindow(window, GW_OWNER);
    if (owner == nullptr || !HiddenByQuibra(window))
        return false;
    constexpr int kWords = ARRAYSIZE(kOwnersWindowWords) - 1;
    CopyWideText(text, kOwnersWindowWords, kTextBuffer);
    return InternalGetWindowText(owner, text + kWords, kTextCount - kWords) > 0;
}

// A hidden window offered by UnhideEnumProc: listed when it has a row's
// text, is of no excluded class and is a window a person can show again.
// The dialog itself is hidden while it fills its list, and is never one of
// the windows to show again.
INT_PTR OnOfferHiddenWindow(HWND dialog, HWND window)
{
    if (window == dialog)
        return TRUE;
    wchar_t title[kTextBuffer];
    if (!ReadRowText(window, title))
        return TRUE;
    char className[kTextBuffer];
    ReadClassName(window, className);
    if (IsExcludedClass(className) || !CanBeShownAgain(window))
        return TRUE;
    // The list is not sorted, so the new row is the last; a row that could
    // not be added takes no window, and no other row's window changes.
    const LRESULT row = SendMessageW(UnhideList(dialog), LB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title));
    if (row >= 0)
        SendMessageA(UnhideList(dialog), LB_SETITEMDATA, row, reinterpret_cast<LPARAM>(window));
    return TRUE;
}

// Unhide with a selection is the default button; without one, Cancel is.
// (The Enter key sends IDOK whatever the look: DM_GETDEFID shares WM_USER's
// number, which this dialog takes for its window hand-over.)
INT_PTR OnUnhideSelection(HWND dialog)
{
    const bool selected = SendItem(dialog, IDC_UNHIDE_LIST, LB_GETSELCOUNT) > 0;
    EnableItem(dialog, IDC_UNHIDE_BUTTON, selected);
    SetButtonDefault(dialog, IDC_UNHIDE_BUTTON, selected);
    SetButtonDefault(dialog, IDCANCEL, !selected);
    return TRUE;
}

INT_PTR OnUnhide(HWND dialog)
{
    HWND list = UnhideList(dialog);
    const LRESULT count = SendMessageA(list, LB_GETCOUNT, 0, 0);
    for (LRESULT row = 0; row < count; ++row) {
        if (SendMessageA(list, LB_GETSEL, row, 0) > 0)
            ShowAgain(reinterpret_cast<HWND>(SendMessageA(list, LB_GETITEMDATA, row, 0)));
    }
    return EndWith(dialog, 1);
}

INT_PTR OnUnhideCancel(HWND dialog)
{
    return EndWith(dialog, 0);
}

INT_PTR OnDestroyUnhide(HWND dialog)
{
    ReleaseTitleFont(dialog, UnhideList(dialog));
    return TRUE;
}

INT_PTR OnUnhideCommand(HWND dialog, WPARAM wParam)
{
    switch (HIWORD(wParam)) {
    case BN_CLICKED:
        switch (LOWORD(wParam)) {
        case IDOK:
        case IDC_UNHIDE_BUTTON:
            return OnUnhide(dialog);
        case IDCANCEL:
            return OnUnhideCancel(dialog);
        }
        break;
    case LBN_SELCHANGE:
        return OnUnhideSelection(dialog);
    // A double-click acts as the Unhide button, even while it is disabled.
    case LBN_DBLCLK:
        return OnUnhide(dialog);
    }
    return FALSE;
}

}  // namespace

BOOL CALLBACK UnhideEnumProc(HWND window, LPARAM dialog)
{
    if (!IsWindowVisible(window))
        SendMessageA(reinterpret_cast<HWND>(dialog), WM_USER, 0, reinterpret_cast<LPARAM>(window));
    return TRUE;
}

INT_PTR CALLBACK UnhideDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitUnhide(dialog);
    case WM_USER:
        return OnOfferHiddenWindow(dialog, reinterpret_cast<HWND>(lParam));
    case WM_COMMAND:
        return OnUnhideCommand(dialog, wParam);
    case WM_DESTROY:
        return OnDestroyUnhide(dialog);
    }
    return FALSE;
}

void WINAPI Unhide()
{
    RunDialogCommand(IDD_UNHIDE, GetForegroundWindow(), UnhideDialog, SaveAfter::Always, 0,
                     DialogText::Unicode);
}
