// The font of the lists that show window titles in any script. The
// templates' 8-point MS Sans Serif is, on Windows, a bitmap font that holds
// only the characters of the system's code page; a list of titles draws with
// its outline twin, Microsoft Sans Serif, at the dialog font's size: the same
// look, with Greek, Cyrillic, Hebrew, Arabic and Thai of its own, and linked
// by Windows to fonts of further scripts.
#pragma once

#include <windows.h>

// Gives `list`, a control of `dialog`, the title font (nothing changes when it
// cannot be made).
void UseTitleFont(HWND dialog, HWND list);
// Gives `list` the dialog's font back and deletes the title font: when the
// dialog is being destroyed.
void ReleaseTitleFont(HWND dialog, HWND list);
