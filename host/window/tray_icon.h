// The host's icon in the notification area. The shell sends its mouse
// messages to the host's window as kTrayMessage (lParam: the mouse message).
// A shell that restarts forgets the icon: the window adds it again when the
// shell announces itself with "TaskbarCreated".
#pragma once

#include <windows.h>

constexpr UINT kTrayMessage = WM_APP + 1;
constexpr UINT kTrayIconId  = 1;

bool AddTrayIcon(HWND window, HICON icon, const char* tip);
void SetTrayTip(HWND window, const char* tip);
// A balloon over the icon, where the shell shows balloons.
void ShowTrayBalloon(HWND window, const char* title, const char* text);
void RemoveTrayIcon(HWND window);
