// Copying between the placement list and plain records: out in list order;
// in by building the list anew, each record in slot `slotCount` and then
// linked, as the loader builds entries. The callers hold Working, so no
// dialog changes the list meanwhile; hook procedures that walk it see it
// empty or growing, never an entry half linked.
#pragma once

#include "settings_records.h"
#include "../shared/desktop_choice.h"

// The entries in list order, at most `capacity` of them, and their tests
// and desktops beside them in `tests` and `desktops` unless null; their
// number.
int  CopyEntriesOut(PlacementRecord* records, PlacementTests* tests, DesktopChoice* desktops, int capacity);
// Makes the list the `count` records (0 to kPlacementSlots), in their order,
// in slots 0, 1, 2, ..., each with the tests and the desktop beside it in
// `tests` and `desktops`, or with none where either is null.
void ReplaceEntries(const PlacementRecord* records, const PlacementTests* tests, const DesktopChoice* desktops,
                    int count);
