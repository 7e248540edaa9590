// Placement before the first sight: of 100 new windows of a helper process
// whose titles match an entry, how many the library has already put in
// place when they are first shown, and when they are first painted; once
// for windows made visible at once and once for windows made hidden and
// then shown (the way most programs open their main window).
#include "benchmarks.h"

#include <string>
#include <vector>

#include "measured_dlls.h"
#include "results_table.h"
#include "shared/shared_block.h"
#include "support/helper_process.h"
#include "support/placement_walk.h"

namespace {

constexpr int   kWindows   = 100;
constexpr DWORD kPaintedMs = 1000;  // lets the helper paint all its new windows
constexpr char  kEntryName[] = "Placed at once";
const RECT      kEntryPlace  = {220, 160, 620, 460};

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

void Show(HelperProcess& helper, HWND window)
{
    helper::Request request = {};
    request.command = helper::ShowTopLevel;
    request.window = HandleWord(window);
    request.values[0] = SW_SHOWNORMAL;
    helper::Reply reply;
    helper.Call(request, reply);
}

struct Counts {
    int shown, painted;  // windows placed before they were first shown, first painted
};

// Where the library put a window is where it is in the end; a window the
// library did not move at all counts as seen elsewhere.
Counts PlacedBeforeSeen(HelperProcess& helper, bool createdVisible)
{
    std::vector<HWND> windows;
    for (int i = 0; i < kWindows; ++i) {
        const DWORD style = createdVisible ? 0 : WS_OVERLAPPEDWINDOW;
        HWND window = helper.CreateWindowTitled(std::string(kEntryName) + " " + std::to_string(i), 100, 100,
                                                300, 200, style);
        if (!createdVisible)
            Show(helper, window);
        windows.push_back(window);
    }
    Sleep(kPaintedMs);
    int shown = 0, painted = 0;
    for (HWND window : windows) {
        HelperProcess::Sight sight = {};
        helper.FirstSight(window, sight);
        RECT place = {};
        GetWindowRect(window, &place);
        const bool placed = place == kEntryPlace;
        shown += placed && sight.shown && sight.shownAt == place;
        painted += placed && sight.painted && sight.paintedAt == place;
        helper.Destroy(window);
    }
    return {shown, painted};
}

}  // namespace

void BenchFirstSight()
{
    HelperProcess helper;
    if (!helper.Ready()) {
        AddNote("First sight: the helper process did not start");
        return;
    }
    StartLibrary();
    AppendNormalEntry(kEntryName, kEntryPlace);
    const Counts visible = PlacedBeforeSeen(helper, true);
    const Counts hidden = PlacedBeforeSeen(helper, false);
    CloseLibrary();
    const std::string unit = "of " + std::to_string(kWindows) + " windows";
    const Target all = FigureAtLeast(kWindows);
    AddRow("New window made visible: placed before first shown", visible.shown, unit, kNoReference, all);
    AddRow("New window made visible: placed before first painted", visible.painted, unit, kNoReference,
           kNoTarget);
    AddRow("New window made hidden, then shown: placed before first shown", hidden.shown, unit, kNoReference,
           all);
    AddRow("New window made hidden, then shown: placed before first painted", hidden.painted, unit,
           kNoReference, kNoTarget);
}
