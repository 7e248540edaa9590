// Copying between the placement list and plain records: out in list order;
// in by building the list anew, each record in slot `slotCount` and then
// linked, as the loader builds entries. The callers hold Working, so no
// dialog changes the list meanwhile; hook procedures that walk it see it
// empty or growing, never an entry half linked.
#pragma once

#include "settings_records.h"

// The entries in list order, at most `capacity` of them, and their tests
// beside them in `tests` unless it is null; their number.
int  CopyEntriesOut(PlacementRecord* records, PlacementTests* tests, int capacity);
// Makes the list the `count` records (0 to kPlacementSlots), in their order,
// in slots 0, 1, 2, ..., each with the tests beside it in `tests`, or with
// none when `tests` is null.
void ReplaceEntries(const PlacementRecord* records, const PlacementTests* tests, int count);
