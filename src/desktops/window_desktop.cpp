// The desktop a window is on, as a choice for its placement (the Add
// dialog's capture): any window's, of whatever process, since Windows
// answers GetWindowDesktopId for every top-level window.
#include "../shared/kept_last_error.h"
#include "chosen_desktop.h"
#include "desktop_exports.h"
#include "desktop_manager.h"
#include "root_owner.h"

BOOL DESKTOPS_EXPORT ReadWindowDesktop(HWND window, DesktopChoice* choice)
{
    const KeptLastError kept;
    if (choice == nullptr)
        return FALSE;
    ZeroMemory(choice, sizeof *choice);
    const HWND root = RootOwner(window);
    if (root == nullptr)
        return FALSE;
    GUID desktop = {};
    {
        const DesktopManager manager;
        if (!manager || FAILED(manager->GetWindowDesktopId(root, &desktop)))
            return FALSE;
    }
    return ChoiceOfDesktop(desktop, *choice);
}
