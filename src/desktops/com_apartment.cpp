#include "com_apartment.h"

#include <objbase.h>

#include "../shared/module_function.h"

namespace {

constexpr char kOle32Library[] = "ole32.dll";

struct Ole32Functions {
    HRESULT (WINAPI* getApartmentType)(APTTYPE*, APTTYPEQUALIFIER*);
    HRESULT (WINAPI* incrementMtaUsage)(HANDLE*);
    HRESULT (WINAPI* decrementMtaUsage)(HANDLE);
    HRESULT (WINAPI* createInstance)(REFCLSID, IUnknown*, DWORD, REFIID, void**);
};

// Bound once for the process and kept: ole32 stays loaded, since the objects
// COM made in the process run its code. Two threads that bind at once store
// the same addresses; each reads them only once it or the other has stored
// them all.
Ole32Functions ole32Functions;
LONG ole32Bound;

template <typename Function>
void BindOle32Function(HMODULE ole32, const char* name, Function& function)
{
    function = ModuleFunction<Function>(ole32, name);
}

const Ole32Functions& Ole32()
{
    if (InterlockedCompareExchange(&ole32Bound, 0, 0) == 0) {
        if (const HMODULE ole32 = LoadSystemLibrary(kOle32Library)) {
            BindOle32Function(ole32, "CoGetApartmentType", ole32Functions.getApartmentType);
            BindOle32Function(ole32, "CoIncrementMTAUsage", ole32Functions.incrementMtaUsage);
            BindOle32Function(ole32, "CoDecrementMTAUsage", ole32Functions.decrementMtaUsage);
            BindOle32Function(ole32, "CoCreateInstance", ole32Functions.createInstance);
        }
        InterlockedExchange(&ole32Bound, 1);
    }
    return ole32Functions;
}

// Whether the thread is in an apartment of its own: not when COM says it
// has none, nor when it only stands in the implicit MTA, which lives no
// longer than the threads that joined it.
bool HasOwnApartment(const Ole32Functions& ole32)
{
    APTTYPE type = APTTYPE_CURRENT;
    APTTYPEQUALIFIER qualifier = APTTYPEQUALIFIER_NONE;
    return SUCCEEDED(ole32.getApartmentType(&type, &qualifier)) && qualifier != APTTYPEQUALIFIER_IMPLICIT_MTA;
}

}  // namespace

BorrowedApartment::BorrowedApartment()
{
    const Ole32Functions& ole32 = Ole32();
    if (ole32.getApartmentType == nullptr || ole32.createInstance == nullptr)
        return;
    if (HasOwnApartment(ole32)) {
        usable_ = true;
        return;
    }
    usable_ = ole32.incrementMtaUsage != nullptr && ole32.decrementMtaUsage != nullptr &&
              SUCCEEDED(ole32.incrementMtaUsage(&mtaUsage_));
}

BorrowedApartment::~BorrowedApartment()
{
    if (mtaUsage_ != nullptr)
        Ole32().decrementMtaUsage(mtaUsage_);
}

void* BorrowedApartment::Create(REFCLSID type, REFIID iid) const
{
    void* object = nullptr;
    if (!usable_ || FAILED(Ole32().createInstance(type, nullptr, CLSCTX_ALL, iid, &object)))
        return nullptr;
    return object;
}
