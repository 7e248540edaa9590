#include "root_owner.h"

HWND RootOwner(HWND window)
{
    HWND root = GetAncestor(window, GA_ROOT);
    // Windows keeps an owner chain free of cycles.
    for (HWND owner = root; owner != nullptr; owner = GetWindow(owner, GW_OWNER))
        root = owner;
    return root;
}
