#include "announcement.h"

#include "hook_context.h"
#include "remembered_places.h"
#include "window_records.h"
#include "../placements/placement_list.h"
#include "../placements/window_matching.h"
#include "../placements/workspace_coordinates.h"
#include "../shared/per_monitor_positions.h"
#include "../shared/shared_block.h"

namespace {

// True at a window's first announcement, which marks it; false when it was
// announced before, by this process or (its mark says so) another.
bool IsFirstAnnouncement(HWND window)
{
    const LPCSTR mark = AnnouncedMark();
    if (mark == nullptr)
        return true;
    const bool marked = GetPropA(window, mark) != nullptr;
    // A window marked by start-up or an earlier load of the library: from
    // now on this process takes the mark off.
    MarkAnnounced(window);
    return !marked;
}

// The window's normal rectangle set to `screen`, its show state kept.
void GiveBack(HWND window, const RECT& screen)
{
    const PerMonitorPositions scope;
    WINDOWPLACEMENT p = {};
    p.length = sizeof(WINDOWPLACEMENT);
    if (!GetWindowPlacement(window, &p))
        return;
    p.rcNormalPosition = ScreenToWorkspace(screen, static_cast<DWORD>(GetWindowLongA(window, GWL_EXSTYLE)));
    SetWindowPlacement(window, &p);
}

BOOL CALLBACK MarkIfShown(HWND window, LPARAM)
{
    const LPCSTR mark = AnnouncedMark();
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr || GetPropA(window, mark) != nullptr)
        return TRUE;
    if (IsWindowOfThisProcess(window))
        MarkAnnounced(window);
    else
        SetPropA(window, mark, reinterpret_cast<HANDLE>(1));
    return TRUE;
}

}  // namespace

void OnWindowAnnounced(HWND window)
{
    if (!IsFirstAnnouncement(window))
        return;
    char title[kTextBuffer];
    title[0] = '\0';
    GetWindowTextA(window, title, kTextCount);
    PlaceAnnouncedWindow(window, title);
}

void PlaceAnnouncedWindow(HWND window, const char* title)
{
    const int slot = FindEntryForWindow(window, title);
    if (WindowRecord* record = FindWindowRecord(window); record != nullptr && record->created) {
        // A window placed at creation whose title now matches no entry, or
        // one without a normal position: back where its program asked.
        const CreationPlace creation = record->creation;
        record->created = false;
        ReleaseIfEmpty(*record);
        if (creation.moved && (slot == kNoSlot || !(Entry(slot).flags & NormalPositionSet)))
            GiveBack(window, creation.requested);
    }
    ApplyAndRemember(window, slot);
}

void MarkShownWindows()
{
    if (AnnouncedMark() != nullptr)
        EnumWindows(MarkIfShown, 0);
}
