#include "desktop_placement.h"

#include "hook_context.h"
#include "window_records.h"
#include "../placements/placement_list.h"
#include "../placements/placement_tests.h"
#include "../placements/window_matching.h"
#include "../shared/desktops_module.h"
#include "../shared/module_function.h"
#include "../shared/shared_block.h"
#include "../shared/text.h"

namespace {

// True when the window is now on the entry's desktop.
bool MoveToEntryDesktop(HWND window, int slot)
{
    const DesktopChoice* choice = EntryDesktop(slot);
    if (choice == nullptr)
        return false;
    const auto move = FunctionAt<MoveToChosenDesktopFunction>(DesktopsFunction(kMoveToChosenDesktop));
    return move != nullptr && move(window, choice) != FALSE;
}

// Shown again after its announcement, by this process or (its mark says
// so) another.
bool WasAnnounced(HWND window, const WindowRecord* record)
{
    if (record != nullptr)
        return record->announced;
    const LPCSTR mark = AnnouncedMark();
    return mark != nullptr && GetPropA(window, mark) != nullptr;
}

// Top-level and unowned, of this process, not the host's.
bool IsOpeningWindow(HWND window)
{
    return !(GetWindowLongA(window, GWL_STYLE) & WS_CHILD) && GetWindow(window, GW_OWNER) == nullptr
        && IsWindowOfThisProcess(window) && !IsOfHostClass(window);
}

}  // namespace

void GoToPlacementDesktop(HWND window, WindowRecord* record, int slot)
{
    if (!(Entry(slot).tests & DesktopSet))
        return;
    if (record != nullptr) {
        const uint8_t state = record->desktop;
        record->desktop = kDesktopUntouched;
        // Its first show moved it, just before the shell announced it or
        // while its placement showed it.
        if (state == kDesktopReached)
            return;
        // Nobody sees it yet: it goes when it is first shown.
        if (!IsWindowVisible(window)) {
            record->desktop = kDesktopAtShow;
            return;
        }
    }
    MoveToEntryDesktop(window, slot);
}

void BeforeAnnouncedPlacement(HWND window, WindowRecord* record, int slot)
{
    if (record != nullptr && slot != kNoSlot && (Entry(slot).tests & DesktopSet) && !IsWindowVisible(window))
        record->desktop = kDesktopAtPlacing;
}

void OnShownForDesktop(HWND window, WindowRecord* record)
{
    if (sharedBlock->desktopsNamed == 0)
        return;
    const uint8_t state = record != nullptr ? record->desktop : kDesktopUntouched;
    const bool waiting = state == kDesktopAtShow || state == kDesktopAtPlacing;
    if (!waiting && (WasAnnounced(window, record) || !IsOpeningWindow(window)))
        return;
    char title[kTextBuffer];
    ReadTitleText(window, title);
    const int slot = FindEntryForWindow(window, title);
    if (record != nullptr)
        record->desktop = kDesktopUntouched;
    if (slot == kNoSlot || !(Entry(slot).tests & DesktopSet) || !MoveToEntryDesktop(window, slot)
        || state == kDesktopAtShow)
        return;
    // What follows the show (its announcement, or the rest of the placement
    // that showed it) need not move it again.
    if (WindowRecord* kept = record != nullptr ? record : WindowRecordFor(window))
        kept->desktop = kDesktopReached;
}
