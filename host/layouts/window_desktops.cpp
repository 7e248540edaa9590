// The manager of virtual desktops, asked in the host's own thread.
#include "window_desktops.h"

#include <objbase.h>
#include <shobjidl.h>

DesktopQuery::DesktopQuery()
    : apartment_(SUCCEEDED(CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED))), manager_(nullptr)
{
    void* manager = nullptr;
    if (SUCCEEDED(CoCreateInstance(__uuidof(VirtualDesktopManager), nullptr, CLSCTX_ALL,
                                   __uuidof(IVirtualDesktopManager), &manager)))
        manager_ = static_cast<IVirtualDesktopManager*>(manager);
}

DesktopQuery::~DesktopQuery()
{
    if (manager_ != nullptr)
        manager_->Release();
    if (apartment_)
        CoUninitialize();
}

GUID DesktopQuery::DesktopOf(HWND window) const
{
    GUID desktop = {};
    if (manager_ == nullptr || FAILED(manager_->GetWindowDesktopId(window, &desktop)))
        return GUID{};
    return desktop;
}
