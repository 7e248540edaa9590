#include "automatic_placement.h"

#include "remembered_places.h"
#include "../placements/placement_list.h"
#include "../placements/window_placement.h"
#include "../shared/fixed_texts.h"

namespace {

bool NameOccursIn(int slot, void* title)
{
    return ContainsName(static_cast<const char*>(title), Entry(slot).name, kTextBuffer);
}

}  // namespace

bool IsOfHostClass(HWND window)
{
    char className[kTextBuffer];
    className[0] = '\0';
    GetClassNameA(window, className, kTextCount);
    return lstrcmpA(className, kHostClassName) == 0;
}

int FindEntryForTitle(const char* title)
{
    return FindEntry(NameOccursIn, const_cast<char*>(title));
}

void PlaceByTitle(HWND window, const char* title)
{
    ApplyAndRemember(window, FindEntryForTitle(title));
}
