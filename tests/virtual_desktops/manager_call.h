// One call of the system's virtual desktop manager (IVirtualDesktopManager),
// made as a program makes it: on a thread of its own in the apartment asked
// for, the manager created there with CoCreateInstance and released after
// the call. The test programs and the helper both call through it.
#pragma once

#include <windows.h>

#include "support/helper_protocol.h"

struct ManagerCall {
    helper::DesktopMethod method;
    helper::DesktopThread thread;
    HWND window;
    GUID desktop;    // in: MoveWindowToDesktop's; out: GetWindowDesktopId's
    BOOL onCurrent;  // out: IsWindowOnCurrentVirtualDesktop's
    // What the thread's apartment was after the call, as CoGetApartmentType
    // tells it, and whether the thread had one at all.
    bool apartmentAfter;
    int  apartmentType;
    DWORD callerThread;  // the thread that called
};

// The method's HRESULT, or the failure that came before the call.
HRESULT CallManager(ManagerCall& call);
