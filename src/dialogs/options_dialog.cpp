// The Options dialog and the Options command.
#include "options_dialog.h"

#include "../commands/center_dialog.h"
#include "../commands/command_frame.h"
#include "../commands/dialog_items.h"
#include "../commands/quibra_exports.h"
#include "../resources/resource.h"
#include "../shared/shared_block.h"

namespace {

INT_PTR OnInitOptions(HWND dialog)
{
    const SharedBlock& b = *sharedBlock;
    CenterDialog(dialog, GetDesktopWindow());
    CheckRadioButton(dialog, IDC_OPTIONS_HIDE_ALL, IDC_OPTIONS_MINIMIZE_ALL,
                     b.Minimize != 0 ? IDC_OPTIONS_MINIMIZE_ALL : IDC_OPTIONS_HIDE_ALL);
    // Any non-zero value, as the registry may hold it, is a checked box.
    CheckDlgButton(dialog, IDC_OPTIONS_SKIP_EXPLORER, b.Filter != 0 ? BST_CHECKED : BST_UNCHECKED);
    CheckDlgButton(dialog, IDC_OPTIONS_PUT_BACK,
                   b.displayWatch.putWindowsBack != 0 ? BST_CHECKED : BST_UNCHECKED);
    return TRUE;
}

INT_PTR OnOptionsOk(HWND dialog)
{
    SharedBlock& b = *sharedBlock;
    b.Minimize = IsDlgButtonChecked(dialog, IDC_OPTIONS_MINIMIZE_ALL);
    b.Filter = IsDlgButtonChecked(dialog, IDC_OPTIONS_SKIP_EXPLORER);
    b.displayWatch.putWindowsBack = IsDlgButtonChecked(dialog, IDC_OPTIONS_PUT_BACK);
    return EndWith(dialog, 1);
}

INT_PTR OnOptionsCancel(HWND dialog)
{
    return EndWith(dialog, 0);
}

}  // namespace

INT_PTR CALLBACK OptionsDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM)
{
    switch (message) {
    case WM_INITDIALOG:
        return OnInitOptions(dialog);
    case WM_COMMAND:
        switch (LOWORD(wParam)) {
        case IDOK:     return OnOptionsOk(dialog);
        case IDCANCEL: return OnOptionsCancel(dialog);
        }
        break;
    }
    return FALSE;
}

void WINAPI Options()
{
    RunDialogCommand(IDD_OPTIONS, WindowFromWord(sharedBlock->hostWindow), OptionsDialog,
                     SaveAfter::OnNonZeroResult, 0);
}
