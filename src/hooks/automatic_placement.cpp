#include "automatic_placement.h"

#include "remembered_places.h"
#include "../placements/window_matching.h"

void PlaceWindow(HWND window, const char* title)
{
    ApplyAndRemember(window, FindEntryForWindow(window, title));
}
