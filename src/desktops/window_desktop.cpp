// The desktop a window is on, as a choice for its placement (the Add
// dialog's capture): any window's, of whatever process, since Windows
// answers GetWindowDesktopId for every top-level window.
#include "../shared/kept_last_error.h"
#include "chosen_desktop.h"
#include "desktop_exports.h"
#include "desktop_manager.h"

BOOL DESKTOPS_EXPORT ReadWindowDesktop(HWND window, DesktopChoice* choice)
{
    const KeptLastError kept;
    if (choice == nullptr)
        return FALSE;
    ZeroMemory(choice, sizeof *choice);
    GUID desktop = {};
    return DesktopOfWindow(window, desktop) && ChoiceOfDesktop(desktop, *choice);
}
