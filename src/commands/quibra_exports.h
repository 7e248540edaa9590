// The library's exported functions, as the host calls them, the same in both
// builds. The export list (src/resources/quibra.def) gives each its
// undecorated name and ordinal.
#pragma once

#include <windows.h>

#include "../placements/settings_records.h"

extern "C" {
INT  WINAPI About();                      // ordinal 1
void WINAPI Activate();                   // ordinal 2
INT  WINAPI CloseQuibraDLL();             // ordinal 3
INT  WINAPI GetActive();                  // ordinal 4
INT  WINAPI GetFilter();                  // ordinal 5
INT  WINAPI GetMinimi();                  // ordinal 6
INT  WINAPI GetWorkin();                  // ordinal 7
INT  WINAPI InitQuibraDLL(HWND hostWindow, const char* loadProfile,
                          const char* saveProfile);  // ordinal 8
void WINAPI ManagePos();                  // ordinal 9
void WINAPI Options();                    // ordinal 10
void WINAPI Unhide();                     // ordinal 11

// This build's four hooks for a block that a host of the other bitness has
// started: nothing is zeroed, loaded or saved. 1 when all four are installed.
INT  WINAPI InitCompanionHooks();         // ordinal 12
INT  WINAPI CloseCompanionHooks();        // ordinal 13, always 1

// InitQuibraDLL for a host that takes over from the one before it, which
// has closed the library: the hide-all toggle keeps the windows it holds
// hidden, to bring them back as before. Always 1.
INT  WINAPI TakeOverQuibraDLL(HWND hostWindow, const char* loadProfile,
                              const char* saveProfile);  // ordinal 14

// The settings as plain records, for a program that keeps them elsewhere
// and brings them back. Each export takes Working for its exchange and
// returns 0, with nothing done, while another command holds it.
// The entries in list order (at most `capacity` of them, their number in
// `count`) and the options; 1. With `keepWorking` the exchange stays open,
// Working held, for the WritePlacements that must follow in this process.
INT  WINAPI ReadPlacements(PlacementRecord* records, INT capacity, OptionsRecord* options,
                           INT* count, INT keepWorking);  // ordinal 15
// Makes the list the `count` records, and with `options` not null the
// options those of the record; saves them, and gives Working back. 1, or -1
// with nothing changed when the list cannot hold that many.
INT  WINAPI WritePlacements(const PlacementRecord* records, INT count,
                            const OptionsRecord* options);  // ordinal 16
// For a program that works on the settings while no host runs: the block
// begins anew, as start-up begins it, with `profile` as the profile both to
// load from and to save to, and its settings loaded; no hooks are
// installed. Always 1.
INT  WINAPI LoadProfileSettings(const char* profile);  // ordinal 17
// ReadPlacements and WritePlacements with each entry's tests besides its
// name, one PlacementTests beside each record. Written without them (by
// WritePlacements), the entries have none.
INT  WINAPI ReadPlacementsAndTests(PlacementRecord* records, PlacementTests* tests, INT capacity,
                                   OptionsRecord* options, INT* count, INT keepWorking);  // ordinal 18
INT  WINAPI WritePlacementsAndTests(const PlacementRecord* records, const PlacementTests* tests,
                                    INT count, const OptionsRecord* options);  // ordinal 19

// ReadPlacementsAndTests and WritePlacementsAndTests with every option the
// profile keeps, as many as `options->size` takes in.
INT  WINAPI ReadSettings(PlacementRecord* records, PlacementTests* tests, INT capacity,
                         SettingsOptions* options, INT* count, INT keepWorking);  // ordinal 22
INT  WINAPI WriteSettings(const PlacementRecord* records, const PlacementTests* tests, INT count,
                          const SettingsOptions* options);  // ordinal 23

// For the host, which watches the displays: a change of them has begun (a
// display, work area, session or power event), and the monitors have stayed
// the same for the settle time since the last one. Once they have settled,
// every program's windows go back where they belong.
void WINAPI DisplaysChanging();           // ordinal 20
void WINAPI DisplaysSettled();            // ordinal 21
}
