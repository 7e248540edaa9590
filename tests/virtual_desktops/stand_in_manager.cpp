// The tests' virtual desktop manager: an in-process COM server of
// CLSID_VirtualDesktopManager that answers IVirtualDesktopManager as
// Windows 10 and 11 do, from the desktops in the registry and the windows'
// table that every process shares (desktop_table.h). As on Windows, a
// process moves only its own windows: any other's is refused with
// E_ACCESSDENIED. It never changes the current desktop. ThreadingModel
// "Both": its one object holds no state of its own and may be called from
// any apartment, or from a thread that only uses the process's
// multithreaded apartment.
#include <windows.h>
#include <objbase.h>
#include <shobjidl.h>

#include "desktop_table.h"

namespace {

LONG references = 0;  // objects handed out, and locks of the server

bool IsTopLevel(HWND window)
{
    return (GetWindowLongW(window, GWL_STYLE) & WS_CHILD) == 0;
}

bool OfThisProcess(HWND window)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    return process == GetCurrentProcessId();
}

// The shell keeps a view only of windows it has seen (UnknownUntilShown):
// a window that was never shown, and never moved, is no element of it.
bool UnknownToTheShell(HWND window)
{
    desktops::Table* table = desktops::OpenTable();
    if (table == nullptr || (table->behaviour & desktops::UnknownUntilShown) == 0 || IsWindowVisible(window))
        return false;
    desktops::LockTable();
    const bool unknown = desktops::RowOf(*table, GetAncestor(window, GA_ROOTOWNER)) == nullptr;
    desktops::UnlockTable();
    return unknown;
}

HRESULT Counted(HRESULT result)
{
    desktops::Table* table = desktops::OpenTable();
    if (table != nullptr) {
        LONG* counter = result == S_OK ? &table->moves : result == E_ACCESSDENIED ? &table->refusals : &table->failures;
        InterlockedIncrement(counter);
    }
    return result;
}

HRESULT MoveOwnWindow(HWND window, const GUID& desktop)
{
    // An owned window goes with its owner: the shell has no view of its own for it.
    if (GetWindow(window, GW_OWNER) != nullptr || UnknownToTheShell(window))
        return TYPE_E_ELEMENTNOTFOUND;
    if (!desktops::IsKnownDesktop(desktop))
        return E_INVALIDARG;
    desktops::Table* table = desktops::OpenTable();
    if (table == nullptr)
        return E_OUTOFMEMORY;
    desktops::LockTable();
    const bool set = desktops::SetRow(*table, window, desktop);
    if (set) {
        table->lastMoverProcess = GetCurrentProcessId();
        table->lastMoverThread = GetCurrentThreadId();
        table->lastMovedUnseen = IsWindowVisible(window) ? 0 : 1;
    }
    desktops::UnlockTable();
    return set ? S_OK : E_OUTOFMEMORY;
}

// An object that lives as long as the DLL: its references count only
// towards the server's.
template <typename Interface>
class ServerObject : public Interface {
public:
    HRESULT STDMETHODCALLTYPE QueryInterface(REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        if (IsEqualIID(iid, IID_IUnknown) || IsEqualIID(iid, __uuidof(Interface))) {
            *object = static_cast<Interface*>(this);
            this->AddRef();
            return S_OK;
        }
        *object = nullptr;
        return E_NOINTERFACE;
    }
    ULONG STDMETHODCALLTYPE AddRef() override { return static_cast<ULONG>(InterlockedIncrement(&references)); }
    ULONG STDMETHODCALLTYPE Release() override { return static_cast<ULONG>(InterlockedDecrement(&references)); }
};

class Manager final : public ServerObject<IVirtualDesktopManager> {
public:
    HRESULT STDMETHODCALLTYPE IsWindowOnCurrentVirtualDesktop(HWND window, WINBOOL* onCurrent) override
    {
        if (onCurrent == nullptr || !IsWindow(window) || !IsTopLevel(window))
            return E_INVALIDARG;
        *onCurrent = IsEqualGUID(desktops::DesktopOfWindow(window), desktops::CurrentDesktop());
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE GetWindowDesktopId(HWND window, GUID* desktop) override
    {
        if (desktop == nullptr || !IsWindow(window) || !IsTopLevel(window))
            return E_INVALIDARG;
        if (UnknownToTheShell(window)) {
            *desktop = GUID{};
            return TYPE_E_ELEMENTNOTFOUND;
        }
        *desktop = desktops::DesktopOfWindow(window);
        return S_OK;
    }

    HRESULT STDMETHODCALLTYPE MoveWindowToDesktop(HWND window, REFGUID desktop) override
    {
        if (!IsWindow(window) || !IsTopLevel(window))
            return Counted(E_INVALIDARG);
        if (!OfThisProcess(window))
            return Counted(E_ACCESSDENIED);
        return Counted(MoveOwnWindow(window, desktop));
    }
};

class Factory final : public ServerObject<IClassFactory> {
public:
    HRESULT STDMETHODCALLTYPE CreateInstance(IUnknown* outer, REFIID iid, void** object) override
    {
        if (object == nullptr)
            return E_POINTER;
        *object = nullptr;
        if (outer != nullptr)
            return CLASS_E_NOAGGREGATION;
        return manager.QueryInterface(iid, object);
    }
    HRESULT STDMETHODCALLTYPE LockServer(BOOL hold) override
    {
        hold ? InterlockedIncrement(&references) : InterlockedDecrement(&references);
        return S_OK;
    }

private:
    Manager manager;
};

Factory factory;

}  // namespace

extern "C" HRESULT STDAPICALLTYPE DllGetClassObject(REFCLSID id, REFIID iid, void** object)
{
    if (object == nullptr)
        return E_POINTER;
    *object = nullptr;
    if (!IsEqualCLSID(id, CLSID_VirtualDesktopManager))
        return CLASS_E_CLASSNOTAVAILABLE;
    return factory.QueryInterface(iid, object);
}

extern "C" HRESULT STDAPICALLTYPE DllCanUnloadNow()
{
    return references == 0 ? S_OK : S_FALSE;
}
