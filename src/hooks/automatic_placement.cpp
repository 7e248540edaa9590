#include "automatic_placement.h"

#include "../placements/window_matching.h"
#include "../placements/window_placement.h"
#include "../shared/fixed_texts.h"
#include "../shared/text.h"

bool IsOfHostClass(HWND window)
{
    char className[kTextBuffer];
    className[0] = '\0';
    GetClassNameA(window, className, kTextCount);
    return lstrcmpA(className, kHostClassName) == 0;
}

void PlaceWindow(HWND window, const char* title)
{
    ApplyPlacement(window, FindEntryForWindow(window, title));
}
