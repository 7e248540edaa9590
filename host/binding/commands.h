// The library's five commands as the host offers them, as buttons of its
// window and items of the notification area's menu: one table of ids,
// exports, labels and hot keys, and what the desktop's state makes of them.
#pragma once

#include <windows.h>

#include "library_binding.h"
#include "../resources/host_resource.h"

// What the host shows, read from the library's accessors.
struct DesktopState {
    int active;    // GetActive: windows hidden (or minimised) by Quibra
    int minimize;  // GetMinimi: hide-all minimises instead of hiding
    int working;   // GetWorkin: a command of the library is running
};

struct CommandRow {
    UINT        id;          // the button's and the menu item's
    const char* exportName;
    const char* label;       // null: it follows the desktop's state (CommandLabel)
    const char* hotKey;      // null when the command has none
    UINT        hotKeyText;  // the window's text beside the button; 0 for none
};

inline constexpr CommandRow kCommands[] = {
    {IDC_ACTIVATE,   "Activate",  nullptr,                  "Alt+CapsLock", IDC_ACTIVATE_KEY},
    {IDC_UNHIDE,     "Unhide",    "&Unhide windows...",     "Alt+`",        IDC_UNHIDE_KEY},
    {IDC_PLACEMENTS, "ManagePos", "Window &placements...",  "Alt+0",        IDC_PLACEMENTS_KEY},
    {IDC_OPTIONS,    "Options",   "&Options...",            nullptr,        0},
    {IDC_ABOUT,      "About",     "&About Quibra...",       nullptr,        0},
};

// Binds each command's export; a command the library lacks stays unbound.
void BindCommands(const QuibraLibrary& library);

const CommandRow* FindCommand(UINT id);
const char* CommandLabel(const CommandRow& command, const DesktopState& state);
// Bound, and no command of the library running.
bool CanRun(const CommandRow& command, const DesktopState& state);
// Runs the command (its dialog's loop included); nothing when it is unbound.
void RunCommand(const CommandRow& command);
