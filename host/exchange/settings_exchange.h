// The placements file and the library: the list and the options exported
// to a file, and a file's placements imported into the list, replacing it
// or added after it; the profile's layouts go with them (layout_store.h). Every exchange goes through the library's exports,
// under its Working guard; while another command holds Working the exchange
// waits a moment, then gives up with nothing changed. Each outcome carries
// the message that tells the user what came of it.
#pragma once

#include <windows.h>
#include <string>

#include "placement_file.h"

// The placements travel with their tests besides their names and the
// desktops they name, and every option the profile keeps.
struct ExchangeExports {
    INT (WINAPI* ReadPlacements)(PlacementRecord*, PlacementTests*, INT, SettingsOptions*, INT*, INT);
    INT (WINAPI* WritePlacements)(const PlacementRecord*, const PlacementTests*, INT, const SettingsOptions*);
    INT (WINAPI* LoadProfileSettings)(const char*);
    void (WINAPI* ExchangeDesktops)(DesktopChoice*);
};

// The exports of the loaded library; false when it lacks one of them.
bool BindExchange(HMODULE library, ExchangeExports& exports);

// How long an exchange waits for Working held by another command.
constexpr DWORD kWorkingWaitMs = 2000;

enum class ImportMode { Replace, Add };

// Why an exchange was not done.
enum class ExchangeFault {
    None,        // it was done
    BadFile,     // no good placements file: the message names the line
    Busy,        // another command of Quibra holds Working
    FileAccess,  // the file cannot be read or written
    Other,       // more placements than the list holds
};

struct ExchangeOutcome {
    bool          done = false;
    ExchangeFault fault = ExchangeFault::None;
    int           placements = 0;  // exported, or in the file
    std::string   message;         // what came of it, in words for the user
};

// With `profile`, its layouts are exported too.
ExchangeOutcome ExportPlacements(const ExchangeExports& exports, const std::wstring& file,
                                 const char* profile = nullptr);
// Reads the file into `settings`; not done when it cannot be read or is no
// good placements file.
ExchangeOutcome ReadPlacementsFile(const std::wstring& file, PlacementSettings& settings);
// Brings settings read from a file into the list: replacing the list (and
// the options, when the file holds them), or adding the placements after it.
// With `profile`, the file's layouts (when it holds any) become its layouts,
// or with Add take the place of those of their names or go after them; the
// running Quibra is told.
ExchangeOutcome ImportPlacements(const ExchangeExports& exports, const PlacementSettings& settings,
                                 ImportMode mode, const char* profile = nullptr);

// "1 placement", "2 placements".
std::string CountedPlacements(int count);
