// The Edit placement dialog: edits one entry's name, shortcut, show state,
// the positions in force, and its program and class tests. The entry is
// written only on OK with every field valid (an empty name only beside a
// test); a shortcut another entry holds is settled by asking. It neither
// links entries nor saves: its caller does both.
#pragma once

#include <windows.h>

// Runs the dialog owned by `owner` on the entry in `slot`; `isNew` gives it
// the Add caption. 1 when the entry was written, 0 when cancelled.
INT_PTR RunEditDialog(HWND owner, int slot, bool isNew);

// The dialog parameter: the slot in the low 16 bits, non-zero high bits for
// a new entry.
INT_PTR CALLBACK EditDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam);
