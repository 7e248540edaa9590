// A window put where a layout holds it, or asked where it is, by its own
// process. The host, which can see every window but place none of another
// process as that process would (physical pixels, the title bar in reach,
// maximised on its own monitor), writes one request a window into a mapping
// of its own, named below, and sends the window the library's notice
// (kLayoutNotice, lParam the request's index) without waiting for it. The
// window's process opens the mapping while it answers, carries the request
// out in the window's own thread, and marks it done; the host waits for the
// marks as long as it chooses. A request is carried out each time its
// notice comes, whatever its state: to put a window there again, the host
// sets the state back to kRequestPending and sends the notice once more. The
// mapping exists only while the host brings back or saves a layout: the
// shared block is not touched.
//
// The records are the same in every build (32-bit, x64 and ARM64 processes
// read one mapping): fixed-size fields, a window as 64 bits.
#pragma once

#include <windows.h>
#include <stddef.h>
#include <stdint.h>

constexpr char kLayoutRequestsName[] = "Quibra Layout Requests";
constexpr int  kLayoutRequestSlots   = 256;

// What a request asks.
constexpr int32_t kReadPlaceRequest = 1;  // fill in where the window is
constexpr int32_t kGoToPlaceRequest = 2;  // put the window where the request says

// How far a request has come.
constexpr LONG kRequestPending = 0;
constexpr LONG kRequestDone    = 1;
constexpr LONG kRequestFailed  = 2;  // the window's process could not read or place it, or no layout asks that

struct LayoutRequest {
    uint64_t      window;   // the HWND, named by its lower 32 bits in every build; another window's is refused
    int32_t       kind;     // kReadPlaceRequest or kGoToPlaceRequest
    volatile LONG state;    // kRequestPending until the window's process has answered
    int32_t       showCmd;  // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
    int32_t       flags;    // WINDOWPLACEMENT's flags (WPF_RESTORETOMAXIMIZED)
    int32_t       normal[4];  // the normal rectangle: workspace coordinates, physical pixels
};

struct LayoutRequests {
    uint32_t      count;    // requests in use, from the first
    uint32_t      reserved;
    LayoutRequest requests[kLayoutRequestSlots];
};

static_assert(sizeof(LayoutRequest) == 40, "request layout");
static_assert(offsetof(LayoutRequests, requests) == 8, "requests layout");

// The library's notice (kNoticeMessageName) that asks a window's process to
// carry out request lParam of the mapping; the library's other notices are
// in src/hooks/remembered_places.h.
constexpr WPARAM kLayoutNotice = 3;
