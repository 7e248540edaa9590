#include "automatic_placement.h"

#include "remembered_places.h"
#include "../placements/window_matching.h"
#include "../shared/fixed_texts.h"
#include "../shared/text.h"

bool IsOfHostClass(HWND window)
{
    return ClassIs(window, kHostClassName);
}

void PlaceWindow(HWND window, const char* title)
{
    ApplyAndRemember(window, FindEntryForWindow(window, title));
}
