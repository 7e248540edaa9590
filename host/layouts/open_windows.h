// The windows open now that a layout may hold: those a person can see and
// use (IsPersonsWindow, src/commands/usable_windows.h, the rule that
// hide-all follows; so none on another virtual desktop), on every monitor,
// but the calling process's own (the host's window and dialogs), in the
// system's order, at most kLayoutWindowLimit. Each with its program (a UWP
// frame's app's, window_program.h), class, title and normal rectangle as
// GetWindowPlacement gives it to this process. The library's shared block
// is mapped for the pass when this process has not mapped it.
#pragma once

#include <vector>

#include "layout_matching.h"

std::vector<OpenWindow> OpenWindowsNow();

inline HWND WindowOf(const OpenWindow& open)
{
    return reinterpret_cast<HWND>(static_cast<uintptr_t>(open.window));
}
