// Automatic placement: a window takes the placement of the first entry, in
// list order, whose name occurs in its title. Later entries are not tried,
// whether or not applying the first one succeeds.
#pragma once

#include <windows.h>

void PlaceByTitle(HWND window, const char* title);
