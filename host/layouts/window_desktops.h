// The virtual desktop a window is on, as Windows' manager
// (IVirtualDesktopManager::GetWindowDesktopId) tells it to the calling
// thread, in an apartment that the query opens for itself where the thread
// has none. Where there is no manager (before Windows 10, Wine) every
// window's desktop is all zero.
#pragma once

#include <windows.h>

struct IVirtualDesktopManager;

class DesktopQuery {
public:
    DesktopQuery();
    ~DesktopQuery();
    DesktopQuery(const DesktopQuery&) = delete;
    DesktopQuery& operator=(const DesktopQuery&) = delete;

    // All zero when the manager cannot tell.
    GUID DesktopOf(HWND window) const;

private:
    bool apartment_;
    IVirtualDesktopManager* manager_;
};
