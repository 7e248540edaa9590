#include "system_menu.h"

#include "hook_context.h"
#include "../commands/usable_windows.h"
#include "../shared/desktops_module.h"
#include "../shared/fixed_texts.h"
#include "../shared/module_function.h"
#include "../shared/shared_block.h"

namespace {

// The one menu of this process that holds the item, or null.
HMENU patchedMenu = nullptr;
// Its "Move to desktop" submenu while it is open, and the window whose
// menu had it last, to which the submenu's commands go.
HMENU desktopMenu = nullptr;
HWND desktopWindow = nullptr;

// Position of the last Close item, or -1.
int FindClose(HMENU menu)
{
    for (int position = GetMenuItemCount(menu) - 1; position >= 0; --position) {
        if (GetMenuItemID(menu, position) == SC_CLOSE)
            return position;
    }
    return -1;
}

// Hide goes before the greyed separator above Close, so that the separator
// stays directly above Close; otherwise, and when Close is the first item,
// directly before Close.
int HidePosition(HMENU menu, int closePosition)
{
    if (closePosition == 0)
        return 0;
    const UINT state = GetMenuState(menu, closePosition - 1, MF_BYPOSITION);
    const UINT greyed = MF_GRAYED | MF_DISABLED;
    if (state != static_cast<UINT>(-1) && (state & greyed) == greyed)
        return closePosition - 1;
    return closePosition;
}

}  // namespace

void OnInitMenuPopup(HWND window, HMENU menu, bool isSystemMenu)
{
    if (!isSystemMenu || patchedMenu != nullptr || GetParent(window) != nullptr
        || !IsWindowOfThisProcess(window))
        return;
    // Recorded even when nothing is inserted: no other menu of this process
    // gets the item until this one has closed.
    patchedMenu = menu;
    const int closePosition = FindClose(menu);
    if (closePosition < 0)
        return;
    const int hidePosition = HidePosition(menu, closePosition);
    InsertMenuA(menu, hidePosition, MF_BYPOSITION | MF_STRING, IDM_HIDE, kHideMenuText);
    // The desktops module decides, from the person's desktops, whether the
    // submenu goes below Hide.
    if (const auto add = FunctionAt<AddDesktopMenuFunction>(DesktopsFunction(kAddDesktopMenu))) {
        desktopMenu = add(menu, window, hidePosition + 1);
        if (desktopMenu != nullptr)
            desktopWindow = window;
    }
}

void OnMenuSelect(UINT itemFlags, HMENU menu)
{
    if (patchedMenu == nullptr || itemFlags != 0xFFFF || menu != nullptr)
        return;
    DeleteMenu(patchedMenu, IDM_HIDE, MF_BYCOMMAND);
    // A submenu's item has the submenu for its identifier; deleting the
    // item destroys the submenu with it.
    if (desktopMenu != nullptr)
        DeleteMenu(patchedMenu, static_cast<UINT>(reinterpret_cast<UINT_PTR>(desktopMenu)), MF_BYCOMMAND);
    desktopMenu = nullptr;
    patchedMenu = nullptr;
}

void OnSystemCommand(WPARAM command)
{
    if (command == IDM_HIDE && IsInputOfThisProcess())
        HideByHand(GetForegroundWindow());
    else if (desktopWindow != nullptr && IsDesktopCommand(command)) {
        // The module that made the submenu is loaded already.
        if (const auto move = FunctionAt<MoveToMenuDesktopFunction>(DesktopsFunction(kMoveToMenuDesktop)))
            move(desktopWindow, static_cast<UINT>(command));
    }
}
