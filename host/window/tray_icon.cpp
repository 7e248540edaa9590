#include "tray_icon.h"

#include <shellapi.h>

namespace {

NOTIFYICONDATAA IconData(HWND window, UINT flags)
{
    NOTIFYICONDATAA data = {};
    // The size that shells from Windows 2000 on know, balloons included.
    data.cbSize = NOTIFYICONDATAA_V2_SIZE;
    data.hWnd = window;
    data.uID = kTrayIconId;
    data.uFlags = flags;
    return data;
}

}  // namespace

bool AddTrayIcon(HWND window, HICON icon, const char* tip)
{
    NOTIFYICONDATAA data = IconData(window, NIF_MESSAGE | NIF_ICON | NIF_TIP);
    data.uCallbackMessage = kTrayMessage;
    data.hIcon = icon;
    lstrcpynA(data.szTip, tip, sizeof(data.szTip));
    return Shell_NotifyIconA(NIM_ADD, &data) != FALSE;
}

void SetTrayTip(HWND window, const char* tip)
{
    NOTIFYICONDATAA data = IconData(window, NIF_TIP);
    lstrcpynA(data.szTip, tip, sizeof(data.szTip));
    Shell_NotifyIconA(NIM_MODIFY, &data);
}

void ShowTrayBalloon(HWND window, const char* title, const char* text)
{
    NOTIFYICONDATAA data = IconData(window, NIF_INFO);
    lstrcpynA(data.szInfoTitle, title, sizeof(data.szInfoTitle));
    lstrcpynA(data.szInfo, text, sizeof(data.szInfo));
    data.dwInfoFlags = NIIF_INFO;
    Shell_NotifyIconA(NIM_MODIFY, &data);
}

void RemoveTrayIcon(HWND window)
{
    NOTIFYICONDATAA data = IconData(window, 0);
    Shell_NotifyIconA(NIM_DELETE, &data);
}
