#include "announcement.h"

#include "desktop_placement.h"
#include "hook_context.h"
#include "remembered_places.h"
#include "window_records.h"
#include "../placements/placement_list.h"
#include "../placements/window_matching.h"
#include "../placements/window_placement.h"
#include "../placements/workspace_coordinates.h"
#include "../shared/per_monitor_positions.h"
#include "../shared/shared_block.h"
#include "../shared/text.h"
#include "../shared/system_records.h"

namespace {

// The window's normal rectangle set to `screen`, its show state kept.
void GiveBack(HWND window, const RECT& screen)
{
    const PerMonitorPositions scope;
    WINDOWPLACEMENT p;
    if (!ReadPlacement(window, p))
        return;
    p.rcNormalPosition = ScreenToWorkspace(screen, static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
    SetWindowPlacement(window, &p);
}

// A window that creation placed by the entry its title matches now, an
// entry of a normal rectangle alone, and that stands normal where creation
// put it, has that entry's placement already: placing it again would only
// ask the monitors once more where it goes.
bool IsAtItsCreationPlace(HWND window, const CreationPlace& creation, int slot)
{
    if (!creation.moved || slot == kNoSlot || creation.slot != slot)
        return false;
    const PlacementEntry& e = Entry(slot);
    const UINT show = e.position.showCmd;
    if ((e.flags & PositionFlags) != NormalPositionSet || (show != SW_SHOWNORMAL && show != SW_SHOW)
        || (GetWindowLongA(window, GWL_STYLE) & (WS_MINIMIZE | WS_MAXIMIZE)))
        return false;
    const PerMonitorPositions scope;
    RECT now = {};
    return GetWindowRect(window, &now) && EqualRect(&now, &creation.placed);
}

BOOL CALLBACK MarkIfShown(HWND window, LPARAM)
{
    const LPCSTR mark = AnnouncedMark();
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr || GetPropA(window, mark) != nullptr)
        return TRUE;
    if (IsWindowOfThisProcess(window))
        MarkAnnounced(window, WindowRecordFor(window));
    else
        SetPropA(window, mark, reinterpret_cast<HANDLE>(1));
    return TRUE;
}

}  // namespace

// The window's record is looked up once, here: the mark, what creation
// placement kept and the places remembered from now on are all in it.
void OnWindowAnnounced(HWND window)
{
    WindowRecord* record = WindowRecordFor(window);
    // Announced before, by this process or (its mark says so) another: it
    // stays where it is.
    if (MarkAnnounced(window, record))
        return;
    char title[kTextBuffer];
    ReadTitleText(window, title);
    PlaceAnnouncedWindow(window, record, title);
}

void PlaceAnnouncedWindow(HWND window, WindowRecord* record, const char* title)
{
    const int slot = FindEntryForWindow(window, title);
    bool placed = false;
    if (record != nullptr && record->created) {
        // A window placed at creation whose title now matches no entry, or
        // one without a normal position: back where its program asked. What
        // creation kept is read before the placement below is remembered
        // over it.
        record->created = false;
        const CreationPlace& creation = record->creation;
        if (creation.moved && (slot == kNoSlot || !(Entry(slot).flags & NormalPositionSet)))
            GiveBack(window, creation.requested);
        placed = IsAtItsCreationPlace(window, creation, slot);
    }
    BeforeAnnouncedPlacement(window, record, slot);
    if (placed || ApplyPlacement(window, slot) != 0)
        OnPlacementApplied(window, record, slot);
}

void MarkShownWindows()
{
    if (AnnouncedMark() != nullptr)
        EnumWindows(MarkIfShown, 0);
}
