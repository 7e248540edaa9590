// Automatic placement: a window takes the placement of the first entry, in
// list order, that it matches (placements/window_matching.h: the entry's
// name in its title, and its program and class where the entry tests
// them). Later entries are not tried, whether or not applying the first
// one succeeds.
#pragma once

#include <windows.h>

// Applies the first entry that `window`, titled `title`, matches.
void PlaceWindow(HWND window, const char* title);
