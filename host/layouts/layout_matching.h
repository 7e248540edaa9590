// Which open window goes where a layout's saved window was, in passes that
// ask less and less of a window:
//   1. the very window that was saved: its handle and process, with its class;
//   2. its program, class and title;
//   3. its program and class;
//   4. its program alone.
// Programs are compared as placements compare paths (window_program.h):
// without regard to case, "/" as "\"; a saved program that is a file name
// alone holds for that file wherever it lies, and an empty one for none.
// Classes are compared without regard to case, as the system compares
// them, titles exactly. Each saved and each open window is used once;
// within a pass the pairs are taken nearest first (the saved normal
// rectangle against the window's now), so that windows of one program go
// back to their own places. A cloaked window (on another virtual desktop)
// is never a candidate. Nothing here asks the system anything but the
// upper case of paths.
#pragma once

#include <stddef.h>
#include <stdint.h>

#include <string>
#include <vector>

#include "layout_records.h"

// A window open now, as the matching sees it.
struct OpenWindow {
    uint64_t     window = 0;
    DWORD        process = 0;
    std::wstring program;
    std::wstring windowClass;
    std::wstring title;
    RECT         rect = {};        // its normal rectangle now
    bool         cloaked = false;  // on another virtual desktop: left alone
};

struct WindowMatch {
    size_t saved;  // index in the layout's windows
    size_t open;   // index in the open windows
    int    pass;   // 1 to 4, as above
};

// The pairs of the four passes, the first pass's first.
std::vector<WindowMatch> MatchWindows(const std::vector<SavedWindow>& saved, const std::vector<OpenWindow>& open);

// The same program, as the passes compare programs.
bool SameProgram(const std::wstring& saved, const std::wstring& open);
