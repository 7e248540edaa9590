// Bring back: the windows open now go where a layout holds them. No program
// is started. Windows are matched to the saved ones (layout_matching.h),
// each put back by its own process (src/shared/layout_requests.h), and
// checked once more a moment later: a window that moved itself back is put
// back again, once. A window the layout does not hold, one on another
// virtual desktop and one that does not answer are left where they are. The
// calling thread keeps pumping its messages while it waits.
#pragma once

#include <string>
#include <vector>

#include "layout_records.h"

struct BringBackReport {
    int   placed = 0;        // windows put where the layout holds them
    int   placedAgain = 0;   // of those, put back a second time
    int   noAnswer = 0;      // matched, but their process did not place them
    // The saved windows that were not open: "TITLE (PROGRAM FILE)".
    std::vector<std::wstring> notOpen;
    DWORD lastPlacedMs = 0;  // from the start to the last window placed at the first pass
    std::string message;     // what came of it, in words for the person (UTF-8)
};

// Nothing is done, and the message says so, while this process brings back
// or saves another (a hot key pressed while the first waits).
BringBackReport BringBackLayout(const Layout& layout);

// Whether a bring back or a save of this process is under way, which
// pumps its messages: one started meanwhile is refused.
bool LayoutWorkUnderway();
