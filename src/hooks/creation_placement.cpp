#include "creation_placement.h"

#include "automatic_placement.h"
#include "hook_context.h"
#include "window_table.h"
#include "../placements/placement_list.h"
#include "../placements/reachable_title.h"
#include "../placements/window_matching.h"
#include "../placements/window_placement.h"
#include "../placements/workspace_coordinates.h"
#include "../shared/per_monitor_positions.h"
#include "../shared/shared_block.h"

namespace {

// A window placed at creation and not announced yet, at its window's place
// in `created`.
struct CreationRecord {
    RECT requested;  // its program's rectangle, screen coordinates
    RECT placed;     // the entry's, screen coordinates
    bool shown;
    bool moved;      // no longer at `requested`, which is then in physical pixels
};

WindowTable<kCreationRecords> created;
CreationRecord records[kCreationRecords];

RECT RectOf(const CREATESTRUCTA& create)
{
    return {create.x, create.y, create.x + create.cx, create.y + create.cy};
}

CreationRecord* RecordAt(int place)
{
    return place < 0 ? nullptr : &records[place];
}

CreationRecord* FindRecord(HWND window)
{
    return RecordAt(FindWindowPlace(created, window));
}

CreationRecord* Claim(HWND window)
{
    return RecordAt(ClaimWindowPlace(created, window));
}

void Release(CreationRecord& record)
{
    ReleaseWindowPlace(created, static_cast<int>(&record - records));
}

// Top-level (neither a child nor owned) and made visible by its creation.
bool IsCreatedVisibleTopLevel(const CREATESTRUCTA& create)
{
    return (create.style & (WS_CHILD | WS_VISIBLE)) == WS_VISIBLE && create.hwndParent == nullptr;
}

// A rectangle left to the system could not be given back.
bool AskedForItsRectangle(const CREATESTRUCTA& create)
{
    return create.x != CW_USEDEFAULT && create.y != CW_USEDEFAULT && create.cx != CW_USEDEFAULT
        && create.cy != CW_USEDEFAULT;
}

// The entry that places the window at creation: the first that it matches
// by its creation title, if its normal position is set.
int CreationEntry(HWND window, const CREATESTRUCTA& create)
{
    char title[kTextBuffer];
    title[0] = '\0';
    if (create.lpszName != nullptr)
        lstrcpynA(title, create.lpszName, kTextCount);
    const int slot = FindEntryForWindow(window, title);
    return slot != kNoSlot && (Entry(slot).flags & NormalPositionSet) ? slot : kNoSlot;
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

}  // namespace

void PlaceAtCreation(HWND window, CREATESTRUCTA& create)
{
    if (!IsCreatedVisibleTopLevel(create) || !AskedForItsRectangle(create) || !IsWindowOfThisProcess(window)
        || IsOfHostClass(window))
        return;
    const int slot = CreationEntry(window, create);
    if (slot == kNoSlot)
        return;
    CreationRecord* record = Claim(window);
    if (record == nullptr)
        return;
    const PerMonitorPositions scope;
    record->requested = RectOf(create);
    record->placed = WithReachableTitle(WorkspaceToScreen(Entry(slot).position.rcNormalPosition, create.dwExStyle),
                                        static_cast<DWORD>(create.style), create.dwExStyle);
    record->shown = false;
    // The creation rectangle of a thread that sees positions scaled is in
    // its own scaled view: such a window is placed at its first show.
    record->moved = !scope.ThreadScalesPositions();
    if (!record->moved)
        return;
    create.x = record->placed.left;
    create.y = record->placed.top;
    create.cx = record->placed.right - record->placed.left;
    create.cy = record->placed.bottom - record->placed.top;
}

void OnCreatedWindowShown(HWND window)
{
    CreationRecord* record = FindRecord(window);
    if (record == nullptr || record->shown)
        return;
    record->shown = true;
    // A window that made itself minimised or maximised shows no normal
    // rectangle; the shell hook gives it its placement. One read of the
    // style answers both.
    if (GetWindowLongA(window, GWL_STYLE) & (WS_MINIMIZE | WS_MAXIMIZE))
        return;
    const PerMonitorPositions scope;
    RECT now = {};
    GetWindowRect(window, &now);
    if (!record->moved)
        record->requested = now;
    record->moved = true;
    const RECT& placed = record->placed;
    if (!EqualRect(&now, &placed))
        SetWindowPos(window, nullptr, placed.left, placed.top, placed.right - placed.left,
                     placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
}

void ForgetCreatedWindow(HWND window)
{
    CreationRecord* record = FindRecord(window);
    if (record != nullptr)
        Release(*record);
}

void PlaceAnnouncedWindow(HWND window, const char* title)
{
    const int slot = FindEntryForWindow(window, title);
    CreationRecord* record = FindRecord(window);
    if (record != nullptr) {
        const RECT requested = record->requested;
        const bool moved = record->moved;
        Release(*record);
        if (moved && (slot == kNoSlot || !(Entry(slot).flags & NormalPositionSet)))
            GiveBack(window, requested);
    }
    ApplyPlacement(window, slot);
}
