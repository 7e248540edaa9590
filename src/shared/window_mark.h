// Marks that the library leaves on windows: window properties under global
// atoms, the same in every process and build. An atom is found, or added
// once, and never deleted, so that a mark keeps its meaning in every
// process for as long as the window carries it.
#pragma once

#include <windows.h>

// The property name of the mark `name` (an atom); null when the atom can be
// neither found nor added.
LPCSTR WindowMark(const char* name);

// Puts the mark on `window`, with no data behind it.
void SetWindowMark(HWND window, const char* name);
