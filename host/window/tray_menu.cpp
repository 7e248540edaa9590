#include "tray_menu.h"

#include <stdio.h>

#include "layout_hot_keys.h"
#include "../base/host_text.h"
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

// A layout's item: its name (an "&" in it shown as itself) and its hot key.
void AppendLayout(HMENU menu, const Layout& layout, UINT id)
{
    std::wstring text;
    for (const wchar_t c : layout.name)
        text += c == L'&' ? std::wstring(L"&&") : std::wstring(1, c);
    const std::string key = HotKeyName(layout.hotKey);
    if (!key.empty())
        text += L"\t" + Widened(CP_UTF8, key);
    AppendMenuW(menu, MF_STRING, id, text.c_str());
}

size_t ListedLayouts(const std::vector<Layout>& layouts)
{
    return layouts.size() < IDC_LAYOUT_ITEM_LIMIT ? layouts.size() : IDC_LAYOUT_ITEM_LIMIT;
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

HMENU MakeTrayMenu(const DesktopState& state, bool canExit, MenuOffer restartElevated,
                   const std::vector<Layout>& layouts)
{
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return nullptr;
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
    AppendMenuA(menu, MF_STRING, IDC_LAYOUTS, kLayoutsItemText);
    for (size_t i = 0; i < ListedLayouts(layouts); ++i)
        AppendLayout(menu, layouts[i], IDC_LAYOUT_ITEM_FIRST + static_cast<UINT>(i));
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
    return menu;
}

void ShowTrayMenu(HWND owner, const DesktopState& state, bool canExit, MenuOffer restartElevated,
                  const std::vector<Layout>& layouts)
{
    HMENU menu = MakeTrayMenu(state, canExit, restartElevated, layouts);
    if (menu == nullptr)
        return;

    // The menu closes when the user clicks elsewhere only if its owner is in
    // the foreground; the posted message lets the next click reach the shell.
    POINT at;
    GetCursorPos(&at);
    SetForegroundWindow(owner);
    TrackPopupMenu(menu, TPM_RIGHTBUTTON | TowardsTheMiddle(at), at.x, at.y, 0, owner, nullptr);
    PostMessageA(owner, WM_NULL, 0, 0);
    DestroyMenu(menu);
}

const Layout* LayoutOfMenuItem(const std::vector<Layout>& layouts, UINT id)
{
    if (id < IDC_LAYOUT_ITEM_FIRST || id - IDC_LAYOUT_ITEM_FIRST >= ListedLayouts(layouts))
        return nullptr;
    return &layouts[id - IDC_LAYOUT_ITEM_FIRST];
}
