// The move of a window to the desktop its placement names. Windows lets a
// program move only its own windows (MoveWindowToDesktop answers
// E_ACCESSDENIED for another process's): the library calls this in the
// window's own process and thread. The person's current desktop never
// changes; a failure leaves the window where it is.
#include "../shared/kept_last_error.h"
#include "chosen_desktop.h"
#include "desktop_exports.h"
#include "desktop_manager.h"

BOOL DESKTOPS_EXPORT MoveToChosenDesktop(HWND window, const DesktopChoice* choice)
{
    const KeptLastError kept;
    GUID desktop;
    // The registry alone decides whether there is anything to do: COM only
    // for a desktop that is there.
    return choice != nullptr && FindChosenDesktop(*choice, desktop) && MoveWindowTo(window, desktop);
}
