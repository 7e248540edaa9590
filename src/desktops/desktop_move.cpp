// The move of a window to the desktop its placement names. Windows lets a
// program move only its own windows (MoveWindowToDesktop answers
// E_ACCESSDENIED for another process's): the library calls this in the
// window's own process and thread. The person's current desktop never
// changes; a failure leaves the window where it is.
#include "../shared/kept_last_error.h"
#include "chosen_desktop.h"
#include "desktop_exports.h"
#include "desktop_manager.h"
#include "root_owner.h"

BOOL DESKTOPS_EXPORT MoveToChosenDesktop(HWND window, const DesktopChoice* choice)
{
    const KeptLastError kept;
    GUID desktop;
    // The registry alone decides whether there is anything to do: COM only
    // for a desktop that is there.
    if (choice == nullptr || !FindChosenDesktop(*choice, desktop))
        return FALSE;
    const HWND root = RootOwner(window);
    if (root == nullptr)
        return FALSE;
    const DesktopManager manager;
    return manager && SUCCEEDED(manager->MoveWindowToDesktop(root, desktop));
}
