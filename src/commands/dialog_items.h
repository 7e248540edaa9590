// The calls that the library's dialogs make on their controls by id, one
// function each.
#pragma once

#include <windows.h>

// SendDlgItemMessageA to control `id` of `dialog`.
LRESULT SendItem(HWND dialog, int id, UINT message, WPARAM wParam = 0, LPARAM lParam = 0);
void EnableItem(HWND dialog, int id, bool enable);
void FocusItem(HWND dialog, int id);
bool IsChecked(HWND dialog, int id);
// A push button takes the default button's look, or gives it up.
void SetButtonDefault(HWND dialog, int id, bool isDefault);
// Sends `dialog` the WM_COMMAND that control `id` sends with `code`.
void SendItemCommand(HWND dialog, int id, WORD code);
// Ends `dialog` with `result`; TRUE, as a handled message returns.
INT_PTR EndWith(HWND dialog, INT_PTR result);
