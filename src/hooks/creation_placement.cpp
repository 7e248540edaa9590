#include "creation_placement.h"

#include "hook_context.h"
#include "window_records.h"
#include "../placements/placement_list.h"
#include "../placements/reachable_title.h"
#include "../placements/window_matching.h"
#include "../placements/workspace_coordinates.h"
#include "../shared/per_monitor_positions.h"
#include "../shared/shared_block.h"

namespace {

RECT RectOf(const CREATESTRUCTA& create)
{
    return {create.x, create.y, create.x + create.cx, create.y + create.cy};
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

}  // namespace

void PlaceAtCreation(HWND window, CREATESTRUCTA& create)
{
    if (!IsCreatedVisibleTopLevel(create) || !AskedForItsRectangle(create) || !IsWindowOfThisProcess(window)
        || IsOfHostClass(window))
        return;
    const int slot = CreationEntry(window, create);
    if (slot == kNoSlot)
        return;
    // A window without a record (the table is full) is placed all the same,
    // and nothing about it is kept.
    WindowRecord* record = WindowRecordFor(window);
    WindowRecord unkept;
    WindowRecord& kept = record != nullptr ? *record : unkept;
    kept.created = true;
    CreationPlace& creation = kept.creation;
    const PerMonitorPositions scope;
    creation.requested = RectOf(create);
    const RECT& normal = Entry(slot).position.rcNormalPosition;
    const RECT screen = WorkspaceToScreen(normal, create.dwExStyle);
    creation.placed = WithReachableTitle(screen, static_cast<DWORD>(create.style), create.dwExStyle);
    const bool asStored = EqualRect(&screen, &normal) && EqualRect(&creation.placed, &normal);
    creation.slot = static_cast<int16_t>(asStored ? slot : kNoSlot);
    creation.shown = false;
    // The creation rectangle of a thread that sees positions scaled is in
    // its own scaled view: such a window is placed at its first show.
    creation.moved = !scope.ThreadScalesPositions();
    if (!creation.moved)
        return;
    create.x = creation.placed.left;
    create.y = creation.placed.top;
    create.cx = creation.placed.right - creation.placed.left;
    create.cy = creation.placed.bottom - creation.placed.top;
}

void OnCreatedWindowShown(HWND window, WindowRecord* record)
{
    if (record == nullptr || !record->created || record->creation.shown)
        return;
    CreationPlace& creation = record->creation;
    creation.shown = true;
    // A window that made itself minimised or maximised shows no normal
    // rectangle; the shell hook gives it its placement. One read of the
    // style answers both.
    if (GetWindowLongA(window, GWL_STYLE) & (WS_MINIMIZE | WS_MAXIMIZE))
        return;
    const PerMonitorPositions scope;
    RECT now = {};
    GetWindowRect(window, &now);
    if (!creation.moved)
        creation.requested = now;
    creation.moved = true;
    const RECT& placed = creation.placed;
    if (!EqualRect(&now, &placed))
        SetWindowPos(window, nullptr, placed.left, placed.top, placed.right - placed.left,
                     placed.bottom - placed.top, SWP_NOZORDER | SWP_NOACTIVATE);
}
