#include "dialog_items.h"

LRESULT SendItem(HWND dialog, int id, UINT message, WPARAM wParam, LPARAM lParam)
{
    return SendDlgItemMessageA(dialog, id, message, wParam, lParam);
}

void EnableItem(HWND dialog, int id, bool enable)
{
    EnableWindow(GetDlgItem(dialog, id), enable);
}

void FocusItem(HWND dialog, int id)
{
    SetFocus(GetDlgItem(dialog, id));
}

bool IsChecked(HWND dialog, int id)
{
    return IsDlgButtonChecked(dialog, id) == BST_CHECKED;
}

void SetButtonDefault(HWND dialog, int id, bool isDefault)
{
    SendItem(dialog, id, BM_SETSTYLE, isDefault ? BS_DEFPUSHBUTTON : BS_PUSHBUTTON, TRUE);
}

void SendItemCommand(HWND dialog, int id, WORD code)
{
    SendMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, code), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

INT_PTR EndWith(HWND dialog, INT_PTR result)
{
    EndDialog(dialog, result);
    return TRUE;
}
