#include "remembered_places.h"

#include "desktop_placement.h"
#include "hook_context.h"
#include "window_records.h"
#include "../commands/quibra_exports.h"
#include "../placements/placement_list.h"
#include "../placements/placement_rules.h"
#include "../placements/reachable_title.h"
#include "../placements/window_placement.h"
#include "../shared/display_layout.h"
#include "../shared/fixed_texts.h"
#include "../shared/kept_last_error.h"
#include "../shared/module_function.h"
#include "../shared/per_monitor_positions.h"
#include "../shared/shared_block.h"
#include "../shared/system_records.h"

namespace {

// The functions that only putting windows back calls are looked up where
// they are used: the 64-bit build's page of imports has no room left.
using SendNotifyFunction = BOOL(WINAPI*)(HWND, UINT, WPARAM, LPARAM);
using RegisterMessageFunction = UINT(WINAPI*)(LPCSTR);
using BringForwardFunction = BOOL(WINAPI*)(HWND);

DisplayWatch& Watch()
{
    return sharedBlock->displayWatch;
}

RememberedPlaces* PlacesOf(WindowRecord* record)
{
    return record != nullptr && record->placed ? &record->remembered : nullptr;
}

// Whatever happens to a window now belongs to a change of the displays: the
// host has seen one begin, the monitors are no longer those they settled
// on, or they have settled and the window has not been put back yet.
bool ChangeUnderWay(const DisplayWatch& watch, const RememberedPlaces& places, uint32_t layout)
{
    return watch.changing != 0 || static_cast<uint32_t>(watch.settledLayout) != layout
        || places.restoresSeen != static_cast<uint16_t>(watch.restores);
}

// `now` becomes where the window last settled on `layout`, the most recent
// place first; the oldest layout goes when the window knows no place on it.
void Remember(RememberedPlaces& places, uint32_t layout, const WINDOWPLACEMENT& now)
{
    int at = kRememberedLayouts - 1;
    for (int i = 0; i < kRememberedLayouts; ++i) {
        if (places.places[i].layout == layout) {
            at = i;
            break;
        }
    }
    // Each place moves down one, as far as the one that goes.
    SettledPlace carried = {layout, ToShortRect(now.rcNormalPosition), static_cast<uint8_t>(now.showCmd),
                            static_cast<uint8_t>(now.flags)};
    for (int i = 0; i <= at; ++i) {
        const SettledPlace next = places.places[i];
        places.places[i] = carried;
        carried = next;
    }
}

// The window has settled where it is now: remembered for the layout in
// force, unless the displays are changing and it is not the person's doing.
void Settle(HWND window, RememberedPlaces& places, bool byPerson)
{
    const DisplayWatch& watch = Watch();
    const PerMonitorPositions scope;
    const uint32_t layout = DisplayLayoutNow();
    if (ChangeUnderWay(watch, places, layout)) {
        if (!byPerson)
            return;
        places.keptByPerson = true;
    }
    WINDOWPLACEMENT now;
    if (ReadPlacement(window, now))
        Remember(places, layout, now);
}

// The placement in `slot` was applied to the window, as the person asked.
void RememberPlacement(HWND window, WindowRecord& record, int slot)
{
    const SharedBlock& b = *sharedBlock;
    RememberedPlaces& places = record.remembered;
    if (!record.placed) {
        // Whatever creation placement kept is over: the placement rules now.
        record.created = false;
        record.placed = true;
        places = {};
        places.restoresSeen = static_cast<uint16_t>(b.displayWatch.restores);
    }
    const PlacementEntry& e = b.slots[slot];
    places.normal = ToShortRect(e.position.rcNormalPosition);
    places.hasNormal = (e.flags & NormalPositionSet) != 0;
    Settle(window, places, true);
}

bool TitleReachable(HWND window, const RECT& workspace)
{
    const RECT reachable = WithReachableTitle(window, workspace);
    return EqualRect(&reachable, &workspace) != FALSE;
}

// Where a window goes, in the placement's own terms.
struct Destination {
    RECT normal;
    UINT showCmd;
    UINT flags;
};

// Where the window goes on `layout`; false when it stays where it is.
bool PlaceToGo(HWND window, const RememberedPlaces& places, uint32_t layout, const WINDOWPLACEMENT& now,
               Destination& to)
{
    for (const SettledPlace& settled : places.places) {
        if (settled.layout == layout) {
            to = {FromShortRect(settled.normal), settled.showCmd, settled.flags};
            return true;
        }
    }
    const SettledPlace& last = places.places[0];
    const ShortRect nowNormal = ToShortRect(now.rcNormalPosition);
    const bool leftAlone = last.layout != kNoLayout && last.showCmd == now.showCmd
        && last.normal.left == nowNormal.left && last.normal.top == nowNormal.top
        && last.normal.right == nowNormal.right && last.normal.bottom == nowNormal.bottom;
    if (leftAlone && TitleReachable(window, now.rcNormalPosition))
        return false;
    const RECT placement = FromShortRect(places.normal);
    if (!places.hasNormal || !TitleReachable(window, placement))
        return false;
    to = {placement, now.showCmd, now.flags};
    return true;
}

// Moves the window to `to` without activating it. It is first restored at
// its normal rectangle where its last state alone would not take that
// rectangle's terms: to be maximised again on that rectangle's monitor, and
// a maximised window that is to be minimised and restored normal (minimised
// from maximised, it would be restored maximised). A hidden window only gets
// its normal rectangle. `places` (null: the window has none) takes none of
// it for a settled place.
void GoTo(HWND window, RememberedPlaces* places, const WINDOWPLACEMENT& now, const Destination& to)
{
    if (now.showCmd == to.showCmd && EqualRect(&now.rcNormalPosition, &to.normal))
        return;
    WINDOWPLACEMENT wanted = now;
    wanted.rcNormalPosition = to.normal;
    wanted.flags = to.flags & WPF_RESTORETOMAXIMIZED;
    const HWND foreground = GetForegroundWindow();
    const UINT last = !IsWindowVisible(window)         ? SW_HIDE
                    : to.showCmd == SW_SHOWMINIMIZED ? SW_SHOWMINNOACTIVE
                    : to.showCmd == SW_SHOWMAXIMIZED ? SW_SHOWMAXIMIZED
                                                     : SW_SHOWNOACTIVATE;
    if (places != nullptr)
        places->puttingBack = true;
    if (last == SW_SHOWMAXIMIZED
        || (last == SW_SHOWMINNOACTIVE && now.showCmd == SW_SHOWMAXIMIZED && wanted.flags == 0)) {
        wanted.showCmd = SW_SHOWNOACTIVATE;
        SetWindowPlacement(window, &wanted);
    }
    wanted.showCmd = last;
    SetWindowPlacement(window, &wanted);
    if (places != nullptr)
        places->puttingBack = false;
    // Maximising activates; the person's foreground window stays in front.
    if (foreground != nullptr && GetForegroundWindow() != foreground && IsWindow(foreground)) {
        if (const auto bringForward = LoadedFunction<BringForwardFunction>(kUser32Library, "SetForegroundWindow"))
            bringForward(foreground);
    }
}

// The displays have settled: once for each restore, the window goes back.
void PutBack(HWND window, RememberedPlaces* places)
{
    const DisplayWatch& watch = Watch();
    const uint16_t restores = static_cast<uint16_t>(watch.restores);
    if (places == nullptr || places->restoresSeen == restores)
        return;
    places->restoresSeen = restores;
    const bool kept = places->keptByPerson;
    places->keptByPerson = false;
    const PerMonitorPositions scope;
    const uint32_t layout = DisplayLayoutNow();
    // Another change has begun since: its own restore will come.
    if (ChangeUnderWay(watch, *places, layout))
        return;
    WINDOWPLACEMENT now;
    Destination to;
    if (!kept && watch.putWindowsBack != 0 && ReadPlacement(window, now)
        && PlaceToGo(window, *places, layout, now, to))
        GoTo(window, places, now, to);
    // Where it is now is where it settled on this layout.
    Settle(window, *places, false);
}

// The monitors have settled on the layout in force now.
void SettleOnLayoutNow(DisplayWatch& watch)
{
    const PerMonitorPositions scope;
    InterlockedExchange(&watch.settledLayout, static_cast<LONG>(DisplayLayoutNow()));
    InterlockedExchange(&watch.changing, 0);
}

// The notice to every top-level window, sent without waiting for any.
struct Broadcast {
    SendNotifyFunction send;
    UINT notice;
};

BOOL CALLBACK SendPutBackNotice(HWND window, LPARAM data)
{
    const Broadcast& broadcast = *reinterpret_cast<const Broadcast*>(data);
    broadcast.send(window, broadcast.notice, kPutBackNotice, 0);
    return TRUE;
}

}  // namespace

// Whatever follows a placement applied to a window of this process is done
// here, whichever way it was applied: its rules, its desktop, and its places.
void OnPlacementApplied(HWND window, WindowRecord* record, int slot)
{
    ApplyPlacementRules(window, slot);
    GoToPlacementDesktop(window, record, slot);
    if (record != nullptr)
        RememberPlacement(window, *record, slot);
}

bool GoToPlace(HWND window, const RECT& normal, UINT showCmd, UINT flags)
{
    const PerMonitorPositions scope;
    WINDOWPLACEMENT now;
    if (!ReadPlacement(window, now))
        return false;
    RememberedPlaces* places = PlacesOf(FindWindowRecord(window));
    GoTo(window, places, now, {WithReachableTitle(window, normal), showCmd, flags});
    // Asked for, as if the person had put it there.
    if (places != nullptr)
        Settle(window, *places, true);
    return true;
}

int ApplyAndRemember(HWND window, int slot)
{
    const int applied = ApplyPlacement(window, slot);
    if (applied != 0)
        FollowAppliedPlacement(window, slot);
    return applied;
}

void FollowAppliedPlacement(HWND window, int slot)
{
    const UINT notice = NoticeMessage();
    if (IsWindowOfThisProcess(window)) {
        OnPlacementApplied(window, WindowRecordFor(window), slot);
    } else if (notice != 0) {
        if (const auto send = LoadedFunction<SendNotifyFunction>(kUser32Library, "SendNotifyMessageA"))
            send(window, notice, kPlacedNotice, slot);
    }
}

void OnWindowPosChanged(HWND window, const WINDOWPOS& position)
{
    if ((position.flags & (SWP_NOMOVE | SWP_NOSIZE)) == (SWP_NOMOVE | SWP_NOSIZE))
        return;
    RememberedPlaces* places = PlacesOf(FindWindowRecord(window));
    if (places == nullptr || places->inSizeMove || places->puttingBack)
        return;
    const KeptLastError lastError;
    Settle(window, *places, false);
}

void OnSizeMove(HWND window, bool starts)
{
    RememberedPlaces* places = PlacesOf(FindWindowRecord(window));
    if (places == nullptr)
        return;
    places->inSizeMove = starts;
    if (!starts) {
        const KeptLastError lastError;
        Settle(window, *places, true);
    }
}

void OnLibraryNotice(HWND window, WPARAM kind, LPARAM value)
{
    const KeptLastError lastError;
    if (!IsWindowOfThisProcess(window))
        return;
    if (kind == kPutBackNotice)
        PutBack(window, PlacesOf(FindWindowRecord(window)));
    else if (kind == kPlacedNotice && value >= 0 && value < kPlacementSlots)
        OnPlacementApplied(window, WindowRecordFor(window), static_cast<int>(value));
}

UINT NoticeMessage()
{
    return sharedBlock->displayWatch.noticeMessage;
}

void TakeDisplaysAsSettled()
{
    DisplayWatch& watch = Watch();
    const auto registerMessage = LoadedFunction<RegisterMessageFunction>(kUser32Library, "RegisterWindowMessageA");
    watch.noticeMessage = registerMessage != nullptr ? registerMessage(kNoticeMessageName) : 0;
    SettleOnLayoutNow(watch);
}

void WINAPI DisplaysChanging()
{
    InterlockedExchange(&Watch().changing, 1);
}

void WINAPI DisplaysSettled()
{
    // Raised first: no window's place counts as settled before its own
    // process has put it back.
    DisplayWatch& watch = Watch();
    InterlockedIncrement(&watch.restores);
    SettleOnLayoutNow(watch);
    const Broadcast broadcast = {LoadedFunction<SendNotifyFunction>(kUser32Library, "SendNotifyMessageA"),
                                 watch.noticeMessage};
    if (broadcast.send != nullptr && broadcast.notice != 0)
        EnumWindows(SendPutBackNotice, reinterpret_cast<LPARAM>(&broadcast));
}
