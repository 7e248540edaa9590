// "Move to desktop" in a window's system menu: a submenu of the person's
// desktops by name, in Task View's order, the window's own checked, while
// the person has more than one. Its commands are system commands of a range
// of their own below the system's (SC_* are 0xF000 and above) and below the
// library's Hide, sixteen apart, since the system keeps the four low bits of
// a system command for itself. A command moves the window's root owner in
// the window's own process and thread: the person stays where they are.
#include "../shared/kept_last_error.h"
#include "desktop_exports.h"
#include "desktop_list.h"
#include "desktop_manager.h"

namespace {

constexpr wchar_t kDesktopMenuText[] = L"Move to &desktop";

// A desktop's name as a menu item shows it: an '&' of the name stays an '&'
// and marks no access key.
void MenuText(const wchar_t* name, wchar_t (&text)[2 * kDesktopNameBuffer])
{
    int length = 0;
    for (const wchar_t* at = name; *at != L'\0' && length < 2 * kDesktopNameBuffer - 2; ++at) {
        if (*at == L'&')
            text[length++] = L'&';
        text[length++] = *at;
    }
    text[length] = L'\0';
}

}  // namespace

HMENU DESKTOPS_EXPORT AddDesktopMenu(HMENU systemMenu, HWND window, UINT position)
{
    const KeptLastError kept;
    GUID ids[kMostDesktops];
    const int count = ReadDesktopIds(ids);
    if (systemMenu == nullptr || count < 2)
        return nullptr;
    GUID own = {};
    const bool known = DesktopOfWindow(window, own);
    HMENU menu = CreatePopupMenu();
    if (menu == nullptr)
        return nullptr;
    for (int place = 0; place < count; ++place) {
        wchar_t name[kDesktopNameBuffer];
        ReadDesktopName(ids[place], place, name);
        wchar_t text[2 * kDesktopNameBuffer];
        MenuText(name, text);
        const UINT checked = known && InlineIsEqualGUID(ids[place], own) ? MF_CHECKED : MF_UNCHECKED;
        AppendMenuW(menu, MF_STRING | checked, kFirstDesktopCommand + place * kDesktopCommandStep, text);
    }
    if (!InsertMenuW(systemMenu, position, MF_BYPOSITION | MF_POPUP | MF_STRING,
                     reinterpret_cast<UINT_PTR>(menu), kDesktopMenuText)) {
        DestroyMenu(menu);
        return nullptr;
    }
    return menu;
}

BOOL DESKTOPS_EXPORT MoveToMenuDesktop(HWND window, UINT command)
{
    const KeptLastError kept;
    if (!IsDesktopCommand(command))
        return FALSE;
    GUID ids[kMostDesktops];
    // The low four bits, which the system may have set, fall away in the division.
    const int place = static_cast<int>((command - kFirstDesktopCommand) / kDesktopCommandStep);
    return place < ReadDesktopIds(ids) && MoveWindowTo(window, ids[place]);
}
