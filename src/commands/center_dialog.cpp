#include "center_dialog.h"

void CenterDialog(HWND dialog, HWND reference)
{
    RECT d;
    RECT r;
    GetWindowRect(dialog, &d);
    GetWindowRect(reference, &r);
    const int width = d.right - d.left;
    const int height = d.bottom - d.top;
    const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
    const int screenHeight = GetSystemMetrics(SM_CYSCREEN);

    int x = r.left + ((r.right - r.left) - width) / 2;
    int y = r.top + ((r.bottom - r.top) - height) / 2;
    if (x < 0)
        x = 0;
    else if (x + width > screenWidth)
        x = screenWidth - width;
    if (y < 0)
        y = 0;
    else if (y + height > screenHeight)
        y = screenHeight - height;
    SetWindowPos(dialog, nullptr, x, y, 0, 0, SWP_NOZORDER | SWP_NOSIZE);
}
