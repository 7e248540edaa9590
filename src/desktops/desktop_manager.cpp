#include "desktop_manager.h"

DesktopManager::DesktopManager()
    : manager_(static_cast<IVirtualDesktopManager*>(
          apartment_.Create(__uuidof(VirtualDesktopManager), __uuidof(IVirtualDesktopManager))))
{
}

DesktopManager::~DesktopManager()
{
    if (manager_ != nullptr)
        manager_->Release();
}
