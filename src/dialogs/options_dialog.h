// The Options command: a small modal dialog for the library's options,
// Minimize (the hide-all toggle minimises windows instead of hiding them),
// Filter (the toggle leaves the shell's windows alone) and whether windows
// go back where they belong when the displays change. OK puts the
// choices into the shared block, where every process sees them, and the
// command then saves the settings; Cancel changes and saves nothing.
#pragma once

#include <windows.h>

// The procedure of the Options dialog (template IDD_OPTIONS). Ends with 1
// after OK, with 0 after Cancel, Esc or the close box.
INT_PTR CALLBACK OptionsDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
