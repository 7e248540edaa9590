// Windows go back where they belong when the displays change. For every
// window of this process that has a placement (applied as it opened, by
// Alt+1 to Alt+9, by the manager's Apply, or to an Explorer window changing
// folder) the library remembers where it last settled on each of the last
// kRememberedLayouts display layouts (display_layout.h): at its placement,
// and wherever the person then moves, sizes, minimises, maximises or
// restores it. What happens to windows while the displays change (the system
// moves the windows of a monitor that went away, programs move themselves)
// is never taken for the person's choice; a move or size that the person
// makes meanwhile (the system's move and size loop) is.
//
// The host tells the library when the displays begin to change and when the
// monitors have settled (DisplaysChanging, DisplaysSettled). Every top-level
// window of the desktop is then sent a notice without waiting for it, and
// each process's hooks put their own windows back, each in its own thread,
// in physical pixels; a window that does not answer holds up no other. A
// window goes back to where it last settled on the layout now in force, in
// its state (maximised on the second monitor is maximised there again).
// Without a memory of this layout, a window the change left where it had
// settled stays there while its title bar can be reached; any other goes to
// its placement if the placement's title bar can be reached on this layout
// (reachable_title.h), and is else left where the system put it. A window
// the person moved or sized during the change stays where they put it. Windows
// without a placement are never touched, nor any window while the option
// "Put windows back when displays change" is off. The foreground window
// stays the foreground window.
#pragma once

#include <windows.h>

#include "../shared/whole_program.h"

struct WindowRecord;

// ApplyPlacement to a window of any process (Alt+1 to Alt+9, the manager's
// Apply, an Explorer window changing folder), and when it was applied,
// OnPlacementApplied: in this process at once, in the window's own process
// through the notice. Returns ApplyPlacement's result.
int ApplyAndRemember(HWND window, int slot);
// ApplyAndRemember's second half, for a placement already applied: where a
// command applies it, this follows once the command has ended, so that the
// window's move to its desktop holds nothing that another thread waits for.
void FollowAppliedPlacement(HWND window, int slot);
// The placement in `slot` has been applied to `window` of this process (by
// its first announcement, ApplyAndRemember or the notice), whose record is
// `record` (null: it has none, and nothing is remembered): the entry's
// rules are applied (placement_rules.h), it goes to the entry's desktop
// (desktop_placement.h), and its places are remembered from
// now on. The one place where the window's own process follows up an
// applied placement.
void OnPlacementApplied(HWND window, WindowRecord* record, int slot);

// Puts `window` of this process at `normal` (workspace coordinates, physical
// pixels) in `showCmd` with WINDOWPLACEMENT's `flags`, as windows go back
// when the displays have settled: its title bar within reach, maximised on
// the monitor of its normal rectangle, never activated, the foreground
// window staying in front. Where the window has places, the new one counts
// as the person's choice. False when its placement cannot be read.
bool GoToPlace(HWND window, const RECT& normal, UINT showCmd, UINT flags);

// What the call-window-procedure hook hands on, for windows of this process.
HOOK_HANDLER void OnWindowPosChanged(HWND window, const WINDOWPOS& position);
// WM_ENTERSIZEMOVE (`starts`) and WM_EXITSIZEMOVE: the person moves or sizes
// the window.
HOOK_HANDLER void OnSizeMove(HWND window, bool starts);
// The registered message NoticeMessage() with its wParam and lParam, but
// for kLayoutNotice.
HOOK_HANDLER void OnLibraryNotice(HWND window, WPARAM kind, LPARAM value);

// The number of the library's notice message; 0 before start-up. Its
// wParam says what it tells the window's process:
constexpr WPARAM kPutBackNotice = 1;  // the displays have settled
constexpr WPARAM kPlacedNotice  = 2;  // lParam: the slot whose placement another program applied, for its rules
// kLayoutNotice (3, src/shared/layout_requests.h) goes to layout_notice.h
UINT NoticeMessage();

// InitQuibraDLL: the displays count as settled on the layout in force.
void TakeDisplaysAsSettled();
