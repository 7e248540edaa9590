// Capture and apply through GetWindowPlacement and SetWindowPlacement.
#include "window_placement.h"

#include "placement_list.h"
#include "placement_tests.h"
#include "reachable_title.h"
#include "window_program.h"
#include "../shared/per_monitor_positions.h"
#include "../shared/system_records.h"

namespace {

bool IsDefaultMaxCoordinate(LONG value, int frameMetric)
{
    return value == -1 || value == -GetSystemMetrics(frameMetric);
}

LONG FrameAdjusted(LONG value, int frameMetric)
{
    return value == -1 ? -GetSystemMetrics(frameMetric) : value;
}

bool SamePoint(POINT a, POINT b)
{
    return a.x == b.x && a.y == b.y;
}

// Setting `wanted` over `now` would change nothing but redraw the window's
// frame and show it again.
bool SamePlacement(const WINDOWPLACEMENT& now, const WINDOWPLACEMENT& wanted)
{
    return now.showCmd == wanted.showCmd && now.flags == wanted.flags
        && EqualRect(&now.rcNormalPosition, &wanted.rcNormalPosition)
        && SamePoint(now.ptMinPosition, wanted.ptMinPosition) && SamePoint(now.ptMaxPosition, wanted.ptMaxPosition);
}

// The tests of a captured entry: the window's program, by its file name, so
// that the entry holds wherever the program lies, and its class. The
// entry names no desktop, whatever an earlier use of the slot named.
void CaptureTests(HWND window, int slot)
{
    ClearEntryTests(slot);
    PlacementTests tests;
    wchar_t path[kProgramBuffer];
    ReadWindowProgram(window, path);
    CopyWideText(tests.program, FileNameOf(path), kProgramBuffer);
    tests.windowClass[0] = '\0';
    GetClassNameA(window, tests.windowClass, kClassBuffer - 1);
    WriteEntryTests(slot, tests);
}

}  // namespace

bool IsDefaultMaxPosition(POINT position)
{
    return IsDefaultMaxCoordinate(position.x, SM_CXFRAME) && IsDefaultMaxCoordinate(position.y, SM_CYFRAME);
}

int CapturePlacement(HWND window, int slot)
{
    if (slot == kNoSlot)
        return 0;
    const PerMonitorPositions scope;
    PlacementEntry& e = Entry(slot);
    const bool named = ReadAnsiTitle(window, e.name);
    e.position.length = sizeof(WINDOWPLACEMENT);
    if (!GetWindowPlacement(window, &e.position))
        return 0;
    // What an earlier use of the slot left of this build's bits goes.
    e.flags = (e.flags & ~KnownFlags) | NormalPositionSet;
    if (!IsDefaultMaxPosition(e.position.ptMaxPosition))
        e.flags |= MaxPositionSet;
    e.shortcutKey = 0;
    CaptureTests(window, slot);
    return named ? kCaptured : kCapturedWithoutName;
}

int ApplyPlacement(HWND window, int slot)
{
    if (slot == kNoSlot || (Entry(slot).flags & LeaveAloneSet))
        return 0;
    const PerMonitorPositions scope;
    const PlacementEntry& e = Entry(slot);
    WINDOWPLACEMENT p;
    if (!ReadPlacement(window, p))
        return 0;
    const WINDOWPLACEMENT now = p;
    p.showCmd = e.position.showCmd;
    if (e.flags & NormalPositionSet)
        p.rcNormalPosition = WithReachableTitle(window, e.position.rcNormalPosition);
    if (e.flags & MinPositionSet) {
        p.flags = WPF_SETMINPOSITION;
        p.ptMinPosition = e.position.ptMinPosition;
    }
    if (e.flags & MaxPositionSet) {
        const POINT stored = e.position.ptMaxPosition;
        p.ptMaxPosition.x = FrameAdjusted(stored.x, SM_CXFRAME);
        p.ptMaxPosition.y = FrameAdjusted(stored.y, SM_CYFRAME);
        if (stored.x == -1 || stored.y == -1) {
            // Set once with the frame-adjusted default, then with the stored
            // coordinates themselves.
            SetWindowPlacement(window, &p);
            p.ptMaxPosition = stored;
            return SetWindowPlacement(window, &p);
        }
    }
    // Setting what a visible window has already would only redraw its frame:
    // a window placed at its creation has its placement when the shell
    // announces it.
    if (IsWindowVisible(window) && SamePlacement(now, p))
        return 1;
    return SetWindowPlacement(window, &p);
}
