// The placements file: the placement list and the options as text that a
// person can read, edit and post. UTF-8, lines ending in CR LF (LF alone is
// read too). The first line names the format and its version; then one
// [Placement] section per entry in list order, then [Options], then the
// layouts:
//
//   Quibra placements, version 1
//   [Placement]
//   Name = "Untitled - Notepad"
//   Orientation = Normal window
//   Normal window = 100, 80, 900, 700
//   Minimized = None
//   Maximized = -1, -1
//   Shortcut key = Alt+3
//   Flags = 0
//   Program = "notepad.exe"
//   Window class = "Notepad"
//   Title = starts with the name
//   Always on top = Yes
//   Opacity = 80 %
//   Leave these windows alone = No
//   Desktop = {4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}
//   Desktop name = "Music"
//   [Options]
//   Default behavior = Hide all windows
//   Don't affect Explorer windows = No
//   Put windows back when displays change = Yes
//   [Layout]
//   Name = "Work"
//   Hot key = Ctrl+Alt+W
//   Bring back with monitors = Yes
//   Monitor = "\\\\?\\DISPLAY#GSM5B08#...", 0, 0, 0, 1920, 1080
//   Monitor = "\\\\.\\DISPLAY2", 0, 1920, 0, 3840, 1080
//   [Window]
//   Program = "C:\\Windows\\notepad.exe"
//   Window class = "Notepad"
//   Title = "Untitled - Notepad"
//   Monitor = 2
//   State = Maximized
//   Normal window = 2000, 80, 2900, 700
//   Restores maximized = Yes
//   Desktop = {4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}
//
// A [Layout] section is one layout of the profile: its name (Unicode), its
// hot key (None, or as hot_key_text.h writes it), whether it comes back by
// itself with its monitors, and one Monitor line per monitor of its set
// (the monitor's path, its ordinal among monitors of that path, its
// rectangle). Each [Window] after it, up to the next [Layout] or another
// section, is a window it holds: program, class and title (Unicode; each
// may be left out, as empty), its monitor as the number of a Monitor line
// of the layout (from 1; None), its state (Normal window, Minimized or
// Maximized) and normal rectangle (both required), Restores maximized for
// a minimised window that comes back maximised, and its virtual desktop.
// The writer puts the layouts after the options.
// The words are the Edit and Options dialogs' own. Keys and words are read
// in any case; blank lines and lines that begin with # are passed over.
// Only Name is required in a placement, and the [Options] are optional (the
// options then stay as they are), as is the option to put windows back (it
// then stays as it is). The writer writes every key of a placement but the
// tests and rules it does not have (Program, Window class, Title when it is
// "contains the name", Always on top, Opacity and Leave these windows alone
// when they are not set), and the desktop's lines where it names none (or
// its identifier or name is empty): a file without them reads as before,
// also in a Quibra that does not know them.
#pragma once

#include <string>
#include <vector>

#include "placements/settings_records.h"
#include "../layouts/layout_records.h"
#include "shared/desktop_choice.h"

constexpr int kPlacementFileVersion = 1;

struct PlacementSettings {
    std::vector<PlacementRecord> placements;
    // The tests of the placements at the same places; a placement past its
    // end has none.
    std::vector<PlacementTests>  tests;
    // The desktops the placements name, alike; all zero: any desktop.
    std::vector<DesktopChoice>   desktops;
    bool            hasOptions = false;
    // Its size says whether the option to put windows back is there.
    SettingsOptions options = {sizeof(SettingsOptions), 0, 0, 0};
    // The layouts of the file; none in a file without [Layout] sections.
    // A window's handle and process are not in the file.
    std::vector<Layout> layouts;
};

// The tests of placement `index`: none past the end of `settings.tests`.
PlacementTests TestsOf(const PlacementSettings& settings, size_t index);
// The desktop of placement `index`: any past the end of `settings.desktops`.
DesktopChoice DesktopOf(const PlacementSettings& settings, size_t index);

// Why a file cannot be read, and where: `line` counts from 1. The reason
// is UTF-8: it may quote the file.
struct FileProblem {
    int         line = 0;
    std::string reason;
};

// The file's text for the settings. Names and classes are ANSI text of this
// system's code page, programs and desktops' names Unicode, all written as
// UTF-8.
std::string WritePlacementFile(const PlacementSettings& settings);

// The settings a file's text holds; false, with `problem` telling the first
// fault, when the text is not such a file, a number is out of its range, a
// name or class is too long or cannot be written in the system's code page,
// a program or a desktop's name is too long, a desktop is no GUID, the
// file holds more placements than the list, or a layout is not as above
// (two of one name, more layouts, monitors or windows than are kept).
bool ReadPlacementFile(const std::string& text, PlacementSettings& settings, FileProblem& problem);
