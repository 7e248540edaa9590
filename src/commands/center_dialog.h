// Every dialog of the library centres itself on the screen when it opens.
#pragma once

#include <windows.h>

// Moves `dialog` to the middle of `reference`, kept on the screen: a dialog
// past the left or top edge goes to 0, one past the right or bottom edge is
// pulled back (each test made once, in that order).
void CenterDialog(HWND dialog, HWND reference);
