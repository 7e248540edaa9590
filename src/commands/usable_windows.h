// Which top-level windows a person can see and use: the one rule behind
// hide-all, the Unhide list, the Add dialog's list of windows and the system
// menu's Hide item. Visible, titled, not the host's and not the shell's
// desktop, as ever; and besides, a desktop of Windows 8 and later holds
// windows that those tests do not tell apart, which Quibra leaves alone:
// - cloaked windows, which the system calls visible but DWM does not draw:
//   windows on other virtual desktops, the frames of suspended apps, the
//   shell's input, flyout and search hosts, launchers that cloak themselves;
// - overlays that nobody works in: tool windows that take no activation or
//   let every click through;
// - hidden helper windows that frameworks make in every program, which
//   would not be an application window if they were shown.
// A running app's frame is minimised where other windows are hidden: a
// hidden one leaves a dead taskbar button and a black thumbnail.
//
// Titles are read without a message to the window (ReadTitle, text.h), so
// that a window that has stopped answering holds up no command.
#pragma once

#include <windows.h>

#include "../shared/text.h"

// While one lives, IsPersonsWindow asks DWM whether a window is cloaked,
// through DwmGetWindowAttribute of the system's own dwmapi.dll, loaded and
// bound by the first scope of the process and freed by its last: the
// library imports nothing from that DLL and no hook loads it. A command
// opens one around its pass over the desktop; without one, and where the
// system cannot say (before Windows 8), no window counts as cloaked.
class CloakQuery {
public:
    CloakQuery();
    ~CloakQuery();
    CloakQuery(const CloakQuery&) = delete;
    CloakQuery& operator=(const CloakQuery&) = delete;
};

// A visible top-level window that a person sees and works in, `title` its
// title: not the host's main window, titled, not the one titled "Program
// Manager" (the shell's desktop), not cloaked, and not a tool window that
// takes no activation (WS_EX_NOACTIVATE) or lets clicks through
// (WS_EX_TRANSPARENT). A tool palette that can be activated is one.
bool IsPersonsWindow(HWND window, wchar_t (&title)[kTextBuffer]);

// A hidden window that Quibra hid: recorded by hide-all while hide-all
// holds it, or hidden with the Hide item, which marks it (HideByHand).
bool HiddenByQuibra(HWND window);
// A hidden top-level window that a person can show again: one that Quibra
// hid, owned or not, or one that would be an application window if shown.
// Such a window has no parent (an owned pop-up has its owner as parent), is
// unowned and not a tool window, either unless WS_EX_APPWINDOW; has a frame
// a person can use (a caption, system menu, minimise box or sizing border);
// and its normal rectangle is larger on both sides than the minimum
// tracking size, which an overlapped window made with no size gets.
bool CanBeShownAgain(HWND window);

// A running app's frame (class "ApplicationFrameWindow").
bool IsAppFrame(HWND window);
// How Quibra puts `window` out of sight, and brings it back: SW_HIDE and
// SW_SHOW, or SW_MINIMIZE and SW_RESTORE with `minimize` and for an app's
// frame.
int PutAwayCommand(HWND window, bool minimize);
int BringBackCommand(HWND window, bool minimize);

// The Hide item: puts `window` out of sight and marks a hidden one as
// hidden by Quibra, for the Unhide list. The mark is a window property with
// no data behind it, and goes with the window.
void HideByHand(HWND window);
// The Unhide list shows `window` again, which ends the Hide item's mark.
void ShowAgain(HWND window);
