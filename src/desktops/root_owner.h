// The window whose desktop a window shares. The shell keeps a desktop for
// each top-level window that no other window owns; a child goes with its
// top-level window and an owned window with its owner, whatever its style.
// GetAncestor's GA_ROOTOWNER follows an owner only where GetParent names
// it, for a WS_POPUP window: an owned window of another style would stop
// it, and the shell refuses to move an owned window.
#pragma once

#include <windows.h>

// The top-level window of `window`, then the last owner of its chain of
// owners; null for no window.
HWND RootOwner(HWND window);
