#include "center_dialog.h"

void CenterDialog(HWND dialog, HWND reference)
{
    RECT d;
    RECT r;
    GetWindowRect(dialog, &d);
    GetWindowRect(reference, &r);
    const int width = d.right - d.left;
    const int height = d.bottom - d.top;
    HDC dc = GetDC(dialog);
    const int screenWidth = GetDeviceCaps(dc, HORZRES);
    const int screenHeight = GetDeviceCaps(dc, VERTRES);
    ReleaseDC(dialog, dc);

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
