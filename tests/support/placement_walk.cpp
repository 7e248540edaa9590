#include "placement_walk.h"

#include "placements/placement_list.h"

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
