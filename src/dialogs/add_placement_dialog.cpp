// The Add placement dialog: lists the top-level windows a person sees and
// works in, in Z order, through the WM_USER hand-over and returns New or a
// window.
#include "add_placement_dialog.h"

#include "placement_texts.h"
#include "../commands/center_dialog.h"
#include "../commands/dialog_items.h"
#include "../commands/title_font.h"
#include "../commands/usable_windows.h"
#include "../placements/placement_tests.h"
#include "../resources/resource.h"
#include "../shared/desktops_module.h"
#include "../shared/module_function.h"
#include "../shared/shared_block.h"

namespace {

// The window to select when it is offered; set by each opening.
HWND preselectWindow = nullptr;

HWND Windows(HWND dialog) { return GetDlgItem(dialog, IDC_ADD_WINDOWS); }

void ChooseRadio(HWND dialog, int id)
{
    CheckRadioButton(dialog, IDC_ADD_NEW, IDC_ADD_CAPTURE, id);
}

BOOL CALLBACK AddEnumProc(HWND window, LPARAM dialog)
{
    if (IsWindowVisible(window))
        SendMessageA(reinterpret_cast<HWND>(dialog), WM_USER, 0, reinterpret_cast<LPARAM>(window));
    return TRUE;
}

// `title` receives the window's title as the window has it, in whatever
// script. The manager dialog, whose caption is "Quibra", is not offered.
bool IsOffered(HWND window, wchar_t (&title)[kTextBuffer])
{
    return IsPersonsWindow(window, title) && !TitleIs(title, kManagerCaption);
}

INT_PTR OnOfferWindow(HWND dialog, HWND window)
{
    // WM_USER is also DM_GETDEFID, which the dialog manager sends with no
    // window: leave that to the dialog manager so the default button works.
    if (window == nullptr)
        return FALSE;
    wchar_t title[kTextBuffer];
    if (!IsOffered(window, title))
        return TRUE;
    HWND windows = Windows(dialog);
    const LRESULT item = SendMessageW(windows, CB_ADDSTRING, 0, reinterpret_cast<LPARAM>(title));
    if (item < 0)
        return TRUE;
    SendMessageA(windows, CB_SETITEMDATA, item, reinterpret_cast<LPARAM>(window));
    if (window == preselectWindow)
        SendMessageA(windows, CB_SETCURSEL, item, 0);
    return TRUE;
}

INT_PTR OnInitAdd(HWND dialog, LPARAM preselect)
{
    CenterDialog(dialog, GetDesktopWindow());
    UseTitleFont(dialog, Windows(dialog));
    preselectWindow = reinterpret_cast<HWND>(preselect);
    const CloakQuery cloaking;
    EnumWindows(AddEnumProc, reinterpret_cast<LPARAM>(dialog));
    int choice = IDC_ADD_CAPTURE;
    if (SendMessageA(Windows(dialog), CB_GETCURSEL, 0, 0) == CB_ERR) {
        SendMessageA(Windows(dialog), CB_SETCURSEL, 0, 0);
        choice = IDC_ADD_NEW;
    }
    ChooseRadio(dialog, choice);
    FocusItem(dialog, choice);
    return FALSE;  // the focus is placed
}

INT_PTR OnAddOk(HWND dialog)
{
    INT_PTR result = kAddBlank;
    if (IsChecked(dialog, IDC_ADD_CAPTURE)) {
        const LRESULT item = SendItem(dialog, IDC_ADD_WINDOWS, CB_GETCURSEL);
        result = SendItem(dialog, IDC_ADD_WINDOWS, CB_GETITEMDATA, item);
    }
    return EndWith(dialog, result);
}

INT_PTR OnAddCancel(HWND dialog)
{
    return EndWith(dialog, kAddCancelled);
}

INT_PTR OnDestroyAdd(HWND dialog)
{
    ReleaseTitleFont(dialog, Windows(dialog));
    return TRUE;
}

// Whenever the window list takes the focus, capturing is the choice.
INT_PTR OnWindowsFocus(HWND dialog)
{
    ChooseRadio(dialog, IDC_ADD_CAPTURE);
    return TRUE;
}

INT_PTR OnAddCommand(HWND dialog, WPARAM wParam)
{
    switch (HIWORD(wParam)) {
    case BN_CLICKED:
        switch (LOWORD(wParam)) {
        case IDOK:     return OnAddOk(dialog);
        case IDCANCEL: return OnAddCancel(dialog);
        }
        return FALSE;
    case CBN_SETFOCUS:
        return OnWindowsFocus(dialog);
    }
    return FALSE;
}

}  // namespace

void CaptureDesktop(HWND window, int slot)
{
    const auto read = FunctionAt<ReadWindowDesktopFunction>(DesktopsFunction(kReadWindowDesktop));
    DesktopChoice desktop;
    WriteEntryDesktop(slot, read != nullptr && read(window, &desktop) ? &desktop : nullptr);
}

INT_PTR RunAddDialog(HWND owner, HWND preselect)
{
    // A Unicode dialog: its list holds the titles as the windows have them.
    return DialogBoxParamW(moduleHandle, MAKEINTRESOURCEW(IDD_ADD_PLACEMENT), owner, AddDialog,
                           reinterpret_cast<LPARAM>(preselect));
}

INT_PTR CALLBACK AddDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitAdd(dialog, lParam);
    case WM_COMMAND:
        return OnAddCommand(dialog, wParam);
    case WM_USER:
        return OnOfferWindow(dialog, reinterpret_cast<HWND>(lParam));
    case WM_DESTROY:
        return OnDestroyAdd(dialog);
    }
    return FALSE;
}
