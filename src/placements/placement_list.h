// The PlacementList: placement entries in the slots of the shared block,
// doubly linked by slot index, with `head`, `tail` and `slotCount` in the
// block. A new entry is always built in slot `slotCount` and then appended.
//
// Hook procedures in other processes walk the list while the placement
// manager changes it, without a lock. So links are written in an order that
// never lets a walker follow an unset link, and every walk goes through
// FindEntry, which stops after kPlacementSlots steps and at any index outside
// the slots: a damaged block can never make a process loop or read outside it.
#pragma once

#include <stdint.h>

#include "../shared/shared_block.h"

// Links slot `slotCount` at the tail and raises `slotCount`. 1, or 0 with
// nothing changed when every slot has been used.
int  AppendEntry();
// Takes a linked entry out of the list; the slot keeps its content and links.
// 0 for kNoSlot.
int  UnlinkEntry(int slot);
// Empties the list; the slots' content is left as it is.
void ClearEntries();
// Swaps a linked entry with its neighbour towards the head (`up` non-zero)
// or the tail. 0 for kNoSlot or when the entry is already at that end.
int  MoveEntry(int slot, int up);
// The first entry in list order whose shortcut is `key` (1 to 9), or kNoSlot.
int  FindEntryByShortcut(uint8_t key);

// Calls `visit` for each entry in list order until it returns true; returns
// that entry's slot, or kNoSlot when the walk ends without one.
using EntryVisitor = bool (*)(int slot, void* context);
int  FindEntry(EntryVisitor visit, void* context);

// The entry in a slot (0 to kPlacementSlots - 1), through this process's view.
inline PlacementEntry& Entry(int slot) { return sharedBlock->slots[slot]; }
