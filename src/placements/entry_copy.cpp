// Copying between the placement list and plain records.
#include "entry_copy.h"

#include <stddef.h>

#include "placement_list.h"
#include "placement_tests.h"

namespace {

// A record is the first bytes of an entry, up to its links.
static_assert(offsetof(PlacementEntry, position) == offsetof(PlacementRecord, position), "record layout");
static_assert(offsetof(PlacementEntry, flags) == offsetof(PlacementRecord, flags), "record layout");
static_assert(offsetof(PlacementEntry, shortcutKey) == offsetof(PlacementRecord, shortcutKey), "record layout");
static_assert(offsetof(PlacementEntry, prev) == sizeof(PlacementRecord), "record layout");

struct CopyOut {
    PlacementRecord* records;
    PlacementTests*  tests;
    DesktopChoice*   desktops;
    int              capacity;
    int              count;
};

bool CopyNextOut(int slot, void* context)
{
    CopyOut& out = *static_cast<CopyOut*>(context);
    if (out.count >= out.capacity)
        return true;
    if (out.tests != nullptr)
        ReadEntryTests(slot, out.tests[out.count]);
    if (out.desktops != nullptr)
        ReadEntryDesktop(slot, out.desktops[out.count]);
    PlacementRecord& r = out.records[out.count++];
    CopyMemory(&r, &Entry(slot), sizeof(r));
    r.name[kTextCount] = '\0';
    return false;
}

}  // namespace

int CopyEntriesOut(PlacementRecord* records, PlacementTests* tests, DesktopChoice* desktops, int capacity)
{
    CopyOut out = {records, tests, desktops, capacity, 0};
    FindEntry(CopyNextOut, &out);
    return out.count;
}

void ReplaceEntries(const PlacementRecord* records, const PlacementTests* tests, const DesktopChoice* desktops,
                    int count)
{
    ClearEntries();
    for (int slot = 0; slot < count && slot < kPlacementSlots; ++slot) {
        PlacementEntry& e = Entry(slot);
        CopyMemory(&e, &records[slot], sizeof(PlacementRecord));
        e.name[kTextCount] = '\0';
        if (tests != nullptr)
            WriteEntryTests(slot, tests[slot]);
        else
            ClearEntryTests(slot);
        WriteEntryDesktop(slot, desktops != nullptr ? &desktops[slot] : nullptr);
        AppendEntry();
    }
}
