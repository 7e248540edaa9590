#include "automatic_placement.h"

#include "../placements/placement_list.h"
#include "../placements/window_placement.h"

namespace {

bool NameOccursIn(int slot, void* title)
{
    return ContainsName(static_cast<const char*>(title), Entry(slot).name, kTextBuffer);
}

}  // namespace

void PlaceByTitle(HWND window, const char* title)
{
    const int slot = FindEntry(NameOccursIn, const_cast<char*>(title));
    if (slot != kNoSlot)
        ApplyPlacement(window, slot);
}
