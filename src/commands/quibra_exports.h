// The library's exported functions, as the host calls them, the same in both
// builds. The export list (src/resources/quibra.def) gives each its
// undecorated name and ordinal.
#pragma once

#include <windows.h>

#include "../placements/settings_records.h"
#include "../shared/desktop_choice.h"
#include "../shared/whole_program.h"

// How each export is declared: with the system's calling convention, and
// called from outside the DLL.
#define LIBRARY_EXPORT CALLED_FROM_OUTSIDE WINAPI

extern "C" {
INT  LIBRARY_EXPORT About();              // ordinal 1
void LIBRARY_EXPORT Activate();           // ordinal 2
INT  LIBRARY_EXPORT CloseQuibraDLL();     // ordinal 3
INT  LIBRARY_EXPORT GetActive();          // ordinal 4
INT  LIBRARY_EXPORT GetFilter();          // ordinal 5
INT  LIBRARY_EXPORT GetMinimi();          // ordinal 6
INT  LIBRARY_EXPORT GetWorkin();          // ordinal 7
INT  LIBRARY_EXPORT InitQuibraDLL(HWND hostWindow, const char* loadProfile,
                                  const char* saveProfile);  // ordinal 8
void LIBRARY_EXPORT ManagePos();          // ordinal 9
void LIBRARY_EXPORT Options();            // ordinal 10
void LIBRARY_EXPORT Unhide();             // ordinal 11

// This build's four hooks for a block that a host of the other bitness has
// started: nothing is zeroed, loaded or saved. 1 when all four are installed.
INT  LIBRARY_EXPORT InitCompanionHooks(); // ordinal 12
INT  LIBRARY_EXPORT CloseCompanionHooks();        // ordinal 13, always 1

// InitQuibraDLL for a host that takes over from the one before it, which
// has closed the library: the hide-all toggle keeps the windows it holds
// hidden, to bring them back as before. Always 1.
INT  LIBRARY_EXPORT TakeOverQuibraDLL(HWND hostWindow, const char* loadProfile,
                                      const char* saveProfile);  // ordinal 14

// The settings as plain records, for a program that keeps them elsewhere
// and brings them back. Each export takes Working for its exchange and
// returns 0, with nothing done, while another command holds it.
// The entries in list order (at most `capacity` of them, their number in
// `count`) and the options; 1. With `keepWorking` the exchange stays open,
// Working held, for the WritePlacements that must follow in this process.
INT  LIBRARY_EXPORT ReadPlacements(PlacementRecord* records, INT capacity, OptionsRecord* options,
                                   INT* count, INT keepWorking);  // ordinal 15
// Makes the list the `count` records, and with `options` not null the
// options those of the record; saves them, and gives Working back. 1, or -1
// with nothing changed when the list cannot hold that many.
INT  LIBRARY_EXPORT WritePlacements(const PlacementRecord* records, INT count,
                                    const OptionsRecord* options);  // ordinal 16
// For a program that works on the settings while no host runs: the block
// begins anew, as start-up begins it, with `profile` as the profile both to
// load from and to save to, and its settings loaded; no hooks are
// installed. Always 1.
INT  LIBRARY_EXPORT LoadProfileSettings(const char* profile);  // ordinal 17
// ReadPlacements and WritePlacements with each entry's tests besides its
// name, one PlacementTests beside each record. Written without them (by
// WritePlacements), the entries have none.
INT  LIBRARY_EXPORT ReadPlacementsAndTests(PlacementRecord* records, PlacementTests* tests, INT capacity,
                                           OptionsRecord* options, INT* count, INT keepWorking);  // ordinal 18
INT  LIBRARY_EXPORT WritePlacementsAndTests(const PlacementRecord* records, const PlacementTests* tests,
                                            INT count, const OptionsRecord* options);  // ordinal 19

// ReadPlacementsAndTests and WritePlacementsAndTests with every option the
// profile keeps, as many as `options->size` takes in.
INT  LIBRARY_EXPORT ReadSettings(PlacementRecord* records, PlacementTests* tests, INT capacity,
                                 SettingsOptions* options, INT* count, INT keepWorking);  // ordinal 22
INT  LIBRARY_EXPORT WriteSettings(const PlacementRecord* records, const PlacementTests* tests, INT count,
                                  const SettingsOptions* options);  // ordinal 23

// The desktops that this process's exchanges carry from now on, beside
// the records: one DesktopChoice a record (all zero: any desktop), filled
// in by each read (ReadSettings and those before it) and taken by each
// write, until they are given again. Null, as at first: the reads leave
// them out, and the writes make every entry name none.
void LIBRARY_EXPORT ExchangeDesktops(DesktopChoice* desktops);  // ordinal 24

// For the host, which watches the displays: a change of them has begun (a
// display, work area, session or power event), and the monitors have stayed
// the same for the settle time since the last one. Once they have settled,
// every program's windows go back where they belong.
void LIBRARY_EXPORT DisplaysChanging();   // ordinal 20
void LIBRARY_EXPORT DisplaysSettled();    // ordinal 21
}
