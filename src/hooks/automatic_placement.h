// Automatic placement: a window takes the placement of the first entry, in
// list order, whose name occurs in its title. Later entries are not tried,
// whether or not applying the first one succeeds.
#pragma once

#include <windows.h>

// The host's own window (class "Quibra") is never placed automatically.
bool IsOfHostClass(HWND window);

// The first entry whose name occurs in `title`, or kNoSlot.
int  FindEntryForTitle(const char* title);
void PlaceByTitle(HWND window, const char* title);
