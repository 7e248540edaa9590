// Placement list operations over the shared block.
#include "placement_list.h"

namespace {

bool IsSlotIndex(int slot) { return slot >= 0 && slot < kPlacementSlots; }

// Swaps the entry in `slot`, which is not the head, with the one before it.
void SwapWithPrevious(int slot)
{
    SharedBlock& b = *sharedBlock;
    PlacementEntry& s = Entry(slot);
    const int p = s.prev;
    PlacementEntry& pe = Entry(p);
    pe.next = s.next;
    if (b.head == p)
        b.head = slot;
    else
        Entry(pe.prev).next = slot;
    if (b.tail == slot)
        b.tail = p;
    else
        Entry(s.next).prev = p;
    s.prev = pe.prev;
    pe.prev = slot;
    s.next = p;
}

}  // namespace

int AppendEntry()
{
    SharedBlock& b = *sharedBlock;
    const int slot = b.slotCount;
    if (!IsSlotIndex(slot))
        return 0;
    // The new entry's own links are set before anything points to it.
    Entry(slot).prev = b.tail;
    Entry(slot).next = kNoSlot;
    Publish();
    if (b.head == kNoSlot)
        b.head = slot;
    else
        Entry(b.tail).next = slot;
    b.tail = slot;
    b.slotCount = slot + 1;
    return 1;
}

int UnlinkEntry(int slot)
{
    if (slot == kNoSlot)
        return 0;
    SharedBlock& b = *sharedBlock;
    PlacementEntry& e = Entry(slot);
    if (b.head == slot) {
        b.head = e.next;
        if (b.head != kNoSlot)
            Entry(b.head).prev = kNoSlot;
    }
    if (b.tail == slot) {
        b.tail = e.prev;
        if (b.tail != kNoSlot)
            Entry(b.tail).next = kNoSlot;
    }
    if (e.prev != kNoSlot)
        Entry(e.prev).next = e.next;
    if (e.next != kNoSlot)
        Entry(e.next).prev = e.prev;
    return 1;
}

void ClearEntries()
{
    SharedBlock& b = *sharedBlock;
    b.tail = kNoSlot;
    b.head = kNoSlot;
    b.slotCount = 0;
}

int MoveEntry(int slot, int up)
{
    if (slot == kNoSlot || slot == (up ? sharedBlock->head : sharedBlock->tail))
        return 0;
    // An entry goes one place towards the tail as the next one comes one
    // place towards the head.
    SwapWithPrevious(up ? slot : Entry(slot).next);
    return 1;
}

int FindEntry(EntryVisitor visit, void* context)
{
    int slot = sharedBlock->head;
    for (int steps = 0; steps < kPlacementSlots && IsSlotIndex(slot); ++steps) {
        if (visit(slot, context))
            return slot;
        slot = Entry(slot).next;
    }
    return kNoSlot;
}

int FindEntryByShortcut(uint8_t key)
{
    if (key == 0 || key > 9)
        return kNoSlot;
    return FindEntry([](int slot, void* context) {
        return Entry(slot).shortcutKey == *static_cast<uint8_t*>(context);
    }, &key);
}
