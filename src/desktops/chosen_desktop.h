// Which of the person's desktops a placement's choice means: the desktop of
// its identifier while that desktop is there; once it has gone (removed, or
// made anew on another PC), the first desktop of its name.
#pragma once

#include <windows.h>

#include "../shared/desktop_choice.h"

// The identifier of the desktop that `choice` means; false when neither
// its identifier nor its name is among the person's desktops, and for a
// choice of any desktop. The choice's name may fill its field without a
// terminator.
bool FindChosenDesktop(const DesktopChoice& choice, GUID& desktop);

// `desktop` as a choice, with the name the person sees; false, the choice
// emptied, when it is none of the person's desktops.
bool ChoiceOfDesktop(const GUID& desktop, DesktopChoice& choice);
