/*
 * Loads the desktops module that fits the process's pointer size, puts ModuleGetProcAddress into
 * its import slot and binds its five exports by ordinal. When the module looks up CoCreateInstance
 * it is handed NotedCreateInstance, which notes the calling thread's apartment and passes the call
 * on. Desktops() has to come before any use of the module, since the replacement only works if it
 * precedes that lookup.
 */
#include "desktop_module.h"

#include "support/helper_process.h"
#include "support/import_slot.h"

namespace {

using CreateInstanceFunction = HRESULT (WINAPI*)(REFCLSID, IUnknown*, DWORD, REFIID, void**);

decltype(&GetProcAddress) systemGetProcAddress = nullptr;
CreateInstanceFunction systemCreateInstance = nullptr;
// One note per thread, so a test reads only what the module did on its own thread.
thread_local Creation lastCreation = {};

template <typename Function>
Function FunctionAtAddress(FARPROC address)
{
    return reinterpret_cast<Function>(reinterpret_cast<void*>(address));
}

HRESULT WINAPI NotedCreateInstance(REFCLSID type, IUnknown* outer, DWORD context, REFIID iid, void** object)
{
    // Noted before the call is passed on, so it is kept even if the creation fails.
    lastCreation = {true, ApartmentOfThisThread()};
    return systemCreateInstance(type, outer, context, iid, object);
}

FARPROC WINAPI ModuleGetProcAddress(HMODULE module, LPCSTR name)
{
    const FARPROC found = systemGetProcAddress(module, name);
    // The ordinal check comes first, because an ordinal is a number in place of a pointer and
    // cannot be compared as a string.
    if (IS_INTRESOURCE(name) || lstrcmpA(name, "CoCreateInstance") != 0 || found == nullptr)
        return found;
    systemCreateInstance = FunctionAtAddress<CreateInstanceFunction>(found);
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&NotedCreateInstance));
}

template <typename Function>
void BindOrdinal(HMODULE module, int ordinal, Function& function)
{
    function = FunctionAtAddress<Function>(GetProcAddress(module, MAKEINTRESOURCEA(ordinal)));
}

}  // namespace

const DesktopModule& Desktops()
{
    static DesktopModule loaded;
    // A failed load leaves module null, so the next call tries again; until then callers get null
    // for every export.
    if (loaded.module == nullptr) {
        const char* file = sizeof(void*) == 8 ? "QUIBRAVD64.DLL" : "QUIBRAVD.DLL";
        loaded.module = LoadLibraryA((ProgramDirectory() + file).c_str());
        if (loaded.module == nullptr)
            return loaded;
        // Before any export runs: the module binds COM once for the process.
        ULONG_PTR* slot = ImportSlot(loaded.module, "kernel32.dll", "GetProcAddress");
        ULONG_PTR held = 0;
        // If the slot cannot be replaced the exports are still bound, but no creation is ever
        // noted.
        if (slot != nullptr && ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(&ModuleGetProcAddress), &held))
            systemGetProcAddress = reinterpret_cast<decltype(&GetProcAddress)>(held);
        BindOrdinal(loaded.module, 1, loaded.MoveToChosenDesktop);
        BindOrdinal(loaded.module, 2, loaded.ReadWindowDesktop);
        BindOrdinal(loaded.module, 3, loaded.ListDesktops);
        BindOrdinal(loaded.module, 4, loaded.AddDesktopMenu);
        BindOrdinal(loaded.module, 5, loaded.MoveToMenuDesktop);
    }
    return loaded;
}

Apartment ApartmentOfThisThread()
{
    Apartment apartment = {false, APTTYPE_CURRENT, APTTYPEQUALIFIER_NONE};
    apartment.known = SUCCEEDED(CoGetApartmentType(&apartment.type, &apartment.qualifier));
    return apartment;
}

Creation LastCreationOnThisThread()
{
    return lastCreation;
}
