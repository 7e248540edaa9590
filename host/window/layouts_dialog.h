// The Layouts dialog: the profile's layouts in a list (name, hot key,
// whether it comes back by itself with its monitors), Save... (a new
// layout, or in place of one of the same name, which keeps its hot key and
// its tie to its monitors), Bring back, Rename..., Delete, the chosen
// layout's hot key (the system's hot-key control; a key that another
// program, Quibra or another layout holds is refused, layout_hot_keys.h)
// and "Bring back when these monitors return". Every change is written to
// the profile at once, and `owner` (the host's window, where the hot keys
// are registered) is sent the message kLayoutsChangedMessageName names.
#pragma once

#include <windows.h>

// Modal, owned by `owner`; one at a time: asked again while it is open, it
// comes to the front.
void ShowLayoutsDialog(HWND owner, const char* profile);

// The open dialog reads the profile's layouts again (another program, such
// as a command line's /save-layout, changed them), keeping the chosen one
// chosen; nothing when none is open.
void ReadLayoutsDialogAgain();
