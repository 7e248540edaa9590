#include "placement_walk.h"

#include "placements/placement_list.h"
#include "placements/placement_tests.h"
#include "shared/fixed_texts.h"

std::vector<int> ListedSlots()
{
    std::vector<int> slots;
    FindEntry([](int slot, void* context) {
        static_cast<std::vector<int>*>(context)->push_back(slot);
        return false;
    }, &slots);
    return slots;
}

std::vector<std::string> ListedNames()
{
    std::vector<std::string> names;
    for (int slot : ListedSlots())
        names.push_back(Entry(slot).name);
    return names;
}

int AppendNormalEntry(const char* name, const RECT& normal)
{
    const int slot = sharedBlock->slotCount;
    PlacementEntry& e = Entry(slot);
    lstrcpynA(e.name, name, kTextBuffer);
    e.position = {};
    e.position.length = sizeof(WINDOWPLACEMENT);
    e.position.showCmd = SW_SHOWNORMAL;
    e.position.rcNormalPosition = normal;
    e.flags = NormalPositionSet;
    ClearEntryTests(slot);
    AppendEntry();
    return slot;
}
