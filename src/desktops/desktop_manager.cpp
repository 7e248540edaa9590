#include "desktop_manager.h"

#include "root_owner.h"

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

bool DesktopOfWindow(HWND window, GUID& desktop)
{
    const HWND root = RootOwner(window);
    if (root == nullptr)
        return false;
    const DesktopManager manager;
    return manager && SUCCEEDED(manager->GetWindowDesktopId(root, &desktop));
}

bool MoveWindowTo(HWND window, const GUID& desktop)
{
    const HWND root = RootOwner(window);
    if (root == nullptr)
        return false;
    const DesktopManager manager;
    return manager && SUCCEEDED(manager->MoveWindowToDesktop(root, desktop));
}
