#include "manager_call.h"

#include <objbase.h>
#include <shobjidl.h>

namespace {

// The 32-bit import libraries lack these: bound as programs bind functions
// of Windows 8 and later.
using IncrementUsage = HRESULT(WINAPI*)(CO_MTA_USAGE_COOKIE*);
using DecrementUsage = HRESULT(WINAPI*)(CO_MTA_USAGE_COOKIE);

template <typename Function>
Function Ole32Function(const char* name)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(GetProcAddress(GetModuleHandleA("ole32.dll"), name)));
}

struct Errand {
    ManagerCall* call;
    HRESULT result;
};

HRESULT CallMethod(IVirtualDesktopManager& manager, ManagerCall& call)
{
    switch (call.method) {
    case helper::IsOnCurrentDesktop:
        return manager.IsWindowOnCurrentVirtualDesktop(call.window, &call.onCurrent);
    case helper::GetDesktopId:
        return manager.GetWindowDesktopId(call.window, &call.desktop);
    case helper::MoveToDesktop:
        return manager.MoveWindowToDesktop(call.window, call.desktop);
    }
    return E_INVALIDARG;
}

HRESULT CreateAndCall(ManagerCall& call)
{
    IVirtualDesktopManager* manager = nullptr;
    HRESULT result = CoCreateInstance(CLSID_VirtualDesktopManager, nullptr, CLSCTX_ALL, IID_IVirtualDesktopManager,
                                      reinterpret_cast<void**>(&manager));
    if (SUCCEEDED(result)) {
        result = CallMethod(*manager, call);
        manager->Release();
    }
    return result;
}

DWORD WINAPI CallOnThread(void* parameter)
{
    Errand& errand = *static_cast<Errand*>(parameter);
    ManagerCall& call = *errand.call;
    call.callerThread = GetCurrentThreadId();
    CO_MTA_USAGE_COOKIE usage = nullptr;
    const auto increment = Ole32Function<IncrementUsage>("CoIncrementMTAUsage");
    const auto decrement = Ole32Function<DecrementUsage>("CoDecrementMTAUsage");
    const bool implicit = call.thread == helper::ImplicitMultithreadedThread;
    HRESULT entered = S_OK;
    if (implicit)
        entered = increment != nullptr && decrement != nullptr ? increment(&usage) : E_NOTIMPL;
    else
        entered = CoInitializeEx(nullptr, call.thread == helper::SingleThreadedThread ? COINIT_APARTMENTTHREADED
                                                                                      : COINIT_MULTITHREADED);
    errand.result = SUCCEEDED(entered) ? CreateAndCall(call) : entered;
    APTTYPE type = APTTYPE_CURRENT;
    APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
    call.apartmentAfter = SUCCEEDED(CoGetApartmentType(&type, &qualifier));
    call.apartmentType = type;
    if (SUCCEEDED(entered) && implicit)
        decrement(usage);
    else if (SUCCEEDED(entered))
        CoUninitialize();
    return 0;
}

}  // namespace

HRESULT CallManager(ManagerCall& call)
{
    Errand errand = {&call, E_FAIL};
    HANDLE thread = CreateThread(nullptr, 0, CallOnThread, &errand, 0, nullptr);
    if (thread == nullptr)
        return HRESULT_FROM_WIN32(GetLastError());
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    return errand.result;
}
