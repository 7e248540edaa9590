#include "tray_menu.h"

#include <stdio.h>

#include "../base/host_texts.h"
#include "../exchange/transfer_commands.h"

namespace {

constexpr int kMenuText = 128;

void AppendCommand(HMENU menu, const CommandRow& command, const DesktopState& state)
{
    char text[kMenuText];
    const char* label = CommandLabel(command, state);
    if (command.hotKey != nullptr)
        snprintf(text, sizeof(text), "%s\t%s", label, command.hotKey);
    else
        snprintf(text, sizeof(text), "%s", label);
    AppendMenuA(menu, MF_STRING | (CanRun(command, state) ? MF_ENABLED : MF_GRAYED), command.id, text);
}

// The menu opens from the cursor towards the middle of the screen, away
// from the taskbar the icon is on.
UINT TowardsTheMiddle(POINT at)
{
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    if (!GetMonitorInfoA(MonitorFromPoint(at, MONITOR_DEFAULTTONEAREST), &monitor))
        return 0;
    const RECT& area = monitor.rcMonitor;
    return (at.x > (area.left + area.right) / 2 ? TPM_RIGHTALIGN : TPM_LEFTALIGN)
         | (at.y > (area.top + area.bottom) / 2 ? TPM_BOTTOMALIGN : TPM_TOPALIGN);
}

}  // namespace

void ShowTrayMenu(HWND owner, const DesktopState& state, bool canExit, MenuOffer restartElevated)
{
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return;
    AppendMenuA(menu, MF_STRING, IDC_OPEN, kOpenItemText);
    SetMenuDefaultItem(menu, IDC_OPEN, FALSE);
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    // The commands with hot keys, then the others.
    bool afterHotKeys = false;
    for (const CommandRow& command : kCommands) {
        if (afterHotKeys && command.hotKey == nullptr)
            AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        afterHotKeys = command.hotKey != nullptr;
        AppendCommand(menu, command, state);
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    for (const TransferRow& transfer : kTransferCommands)
        AppendMenuA(menu, MF_STRING | (CanTransfer(state) ? MF_ENABLED : MF_GRAYED), transfer.id, transfer.label);
    if (restartElevated != MenuOffer::None) {
        AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
        AppendMenuA(menu, MF_STRING | (restartElevated == MenuOffer::Enabled ? MF_ENABLED : MF_GRAYED),
                    IDC_RESTART_ELEVATED, kRestartElevatedText);
    }
    AppendMenuA(menu, MF_SEPARATOR, 0, nullptr);
    AppendMenuA(menu, MF_STRING | (canExit ? MF_ENABLED : MF_GRAYED), IDC_EXIT, kExitItemText);

    // The menu closes when the user clicks elsewhere only if its owner is in
    // the foreground; the posted message lets the next click reach the shell.
    POINT at;
    GetCursorPos(&at);
    SetForegroundWindow(owner);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | TowardsTheMiddle(at), at.x, at.y, 0, owner, nullptr);
    PostMessageA(owner, WM_NULL, 0, 0);
    DestroyMenu(menu);
}
