// Windows' virtual desktop manager (IVirtualDesktopManager, the documented
// interface of Windows 10 and later), made for one call of the module's
// exports on the calling thread, in the apartment that the thread has or
// borrows (com_apartment.h), and released when this ends. Null where the
// system has none, or COM cannot be had on the thread. The two calls the
// exports make of it go to a window's root owner (root_owner.h).
#pragma once

#include <windows.h>
#include <shobjidl.h>

#include "com_apartment.h"

class DesktopManager {
public:
    DesktopManager();
    ~DesktopManager();
    DesktopManager(const DesktopManager&) = delete;
    DesktopManager& operator=(const DesktopManager&) = delete;

    explicit operator bool() const { return manager_ != nullptr; }
    IVirtualDesktopManager* operator->() const { return manager_; }

private:
    BorrowedApartment apartment_;  // made first and given back last, around the manager
    IVirtualDesktopManager* manager_;
};

// The desktop of `window`'s root owner; false when it cannot be read.
bool DesktopOfWindow(HWND window, GUID& desktop);
// Moves `window`'s root owner, a window of the calling process, to `desktop`;
// false when Windows refuses.
bool MoveWindowTo(HWND window, const GUID& desktop);
