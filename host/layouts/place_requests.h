// The host's side of the requests by which windows' own processes place
// them or say where they are (src/shared/layout_requests.h): the mapping
// made for one exchange and closed after it, a notice to each window, and a
// bounded wait for the answers, pumping the calling thread's messages.
// Two exchanges of the session (the running Quibra's, a command line's)
// take turns: each holds a named lock while the mapping lives.
#pragma once

#include <windows.h>

#include <vector>

#include "shared/layout_requests.h"

// How long an exchange waits for windows' processes to answer, and for the
// other exchange to end, in milliseconds.
constexpr DWORD kAnswerWaitMs = 2000;
constexpr DWORD kTurnWaitMs = 10000;

// A request for `window`: kReadPlaceRequest, or kGoToPlaceRequest with the
// place it is to have.
LayoutRequest ReadRequest(HWND window);
LayoutRequest GoToRequest(HWND window, UINT showCmd, UINT flags, const RECT& normal);

// Sends the requests (at most kLayoutRequestSlots) and waits up to `waitMs`
// for every one to be answered; `requests` then holds the answers, a
// request not answered still kRequestPending. `lastAnswerTick`: the
// GetTickCount() of the last answer (of the start when none came). False, with nothing sent, when the mapping
// could not be made, the other exchange did not end in time, or one of this
// process is under way (RequestsUnderway). A quit met while it pumps ends
// the wait and stays for the thread's message loop.
bool CarryOutRequests(std::vector<LayoutRequest>& requests, DWORD waitMs, DWORD* lastAnswerTick = nullptr);

// Whether an exchange of this process is under way: a message pumped while
// it waits (a hot key, a display change) must not start another, which
// would write into the same mapping.
bool RequestsUnderway();

// Pumps the calling thread's messages for `ms` milliseconds, or until a
// quit, which stays for the thread's message loop.
void PumpMessagesFor(DWORD ms);
