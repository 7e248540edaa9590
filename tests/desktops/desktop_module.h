// The desktops module (QUIBRAVD.DLL, QUIBRAVD64.DLL) loaded into the test
// process from beside the test programs, its exports bound by ordinal as
// the library binds them; and what COM looked like on the thread each time
// the module made an object, seen from behind its run-time binding of
// CoCreateInstance (the module's own import slot of GetProcAddress, as
// replayed_cloaking.h stands behind the library's).
#pragma once

#include <windows.h>
#include <objbase.h>

#include "shared/desktop_choice.h"

struct DesktopModule {
    HMODULE module = nullptr;
    BOOL (WINAPI* MoveToChosenDesktop)(HWND, const DesktopChoice*) = nullptr;  // ordinal 1
    BOOL (WINAPI* ReadWindowDesktop)(HWND, DesktopChoice*) = nullptr;          // ordinal 2
    int  (WINAPI* ListDesktops)(DesktopChoice*, int) = nullptr;                // ordinal 3
    HMENU (WINAPI* AddDesktopMenu)(HMENU, HWND, UINT) = nullptr;               // ordinal 4
    BOOL (WINAPI* MoveToMenuDesktop)(HWND, UINT) = nullptr;                    // ordinal 5
};

// Loaded once, and kept for the rest of the run.
const DesktopModule& Desktops();

// A thread's COM apartment as CoGetApartmentType tells it: `known` false
// for a thread in none (CO_E_NOTINITIALIZED).
struct Apartment {
    bool known;
    APTTYPE type;
    APTTYPEQUALIFIER qualifier;
    bool operator==(const Apartment& other) const
    {
        return known == other.known && (!known || (type == other.type && qualifier == other.qualifier));
    }
};
Apartment ApartmentOfThisThread();

// The apartment of the calling thread when the module last called
// CoCreateInstance on it; `known` false too before it has.
struct Creation {
    bool made;
    Apartment apartment;
};
Creation LastCreationOnThisThread();
