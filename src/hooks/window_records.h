// What the library keeps about each window of this process, one record per
// window: whether the shell hook has been told about it (its mark), how its
// creation placed it until it is announced (creation_placement.h), and, once
// it has a placement, where it last settled on each display layout
// (remembered_places.h), and whether it has gone to its placement's virtual
// desktop (desktop_placement.h). Nothing else keeps anything about a window.
//
// The records live in a fixed table of kWindowRecords per process, kept
// small (the places in 16-bit coordinates, which every window position fits
// in) so that the table stays within two pages; nothing is allocated. A
// window's record is claimed when there is first something
// to keep and released when the window is destroyed, or found gone when its
// place is needed, so it never outlives its window. Each hook path looks a
// window's record up once, where it begins, and hands it on (null where the
// window has none). When the table is full a window gets no record: it is
// still placed at its creation and at its announcement, but is not given
// back its program's rectangle (creation_placement.h), not marked (so it is
// placed at every announcement), and not put back when the displays change.
// A count of the records in use lets every other window pass without a
// look at the table.
//
// A record belongs to its window's thread, where the hooks are called about
// the window; places are claimed and released with interlocked operations.
//
// The mark is a window property under a global atom added once: it stays
// with the window through every load of the library into its process, and
// goes with the window. A window carries it while its record says
// `announced`, and windows of other processes marked at start-up carry it
// until their own process takes them over (announcement.h).
#pragma once

#include <windows.h>
#include <stdint.h>

#include "../shared/whole_program.h"

constexpr int kWindowRecords     = 112;
constexpr int kRememberedLayouts = 3;  // at a desk, on its own, and one more

// A rectangle in the 16-bit range that window positions keep to.
struct ShortRect {
    int16_t left, top, right, bottom;
};
ShortRect ToShortRect(const RECT& rect);
RECT FromShortRect(const ShortRect& rect);

// How its creation placed a window that is not announced yet.
struct CreationPlace {
    RECT requested;  // its program's rectangle, screen coordinates
    RECT placed;     // the entry's, screen coordinates
    bool shown;
    bool moved;      // no longer at `requested`, which is then in physical pixels
    // The entry it was placed by, where `placed` is the entry's rectangle as
    // stored (its workspace and screen coordinates the same, its title bar
    // in reach), so that it is where the entry puts it on any system;
    // kNoSlot otherwise.
    int16_t slot;
};

// Where a window last settled on one display layout, as GetWindowPlacement
// gives it: physical pixels, workspace coordinates. Packed: three of them
// are most of a record.
#pragma pack(push, 2)
struct SettledPlace {
    uint32_t  layout;   // kNoLayout: none
    ShortRect normal;
    uint8_t   showCmd;
    uint8_t   flags;    // WPF_RESTORETOMAXIMIZED
};
#pragma pack(pop)

// A window with a placement: where it settled since on each of the last few
// layouts, and the placement's rectangle.
struct RememberedPlaces {
    SettledPlace places[kRememberedLayouts];  // the most recent first
    ShortRect normal;       // the placement's normal rectangle, workspace coordinates
    uint16_t  restoresSeen; // the restores of the displays it has taken part in, counted on
    bool hasNormal;         // the placement has its normal position set
    bool inSizeMove;        // the person is moving or sizing it
    bool keptByPerson;      // the person moved it while the displays changed
    bool puttingBack;       // the library is moving it
};

// Where a window stands with its placement's virtual desktop
// (desktop_placement.h).
constexpr uint8_t kDesktopUntouched = 0;
constexpr uint8_t kDesktopReached   = 1;  // moved at its first show, before its announcement
constexpr uint8_t kDesktopAtShow    = 2;  // placed while hidden: it goes at its first show
constexpr uint8_t kDesktopAtPlacing = 3;  // as kDesktopAtShow, while its placement may show it

struct WindowRecord {
    bool announced;   // it carries the mark
    bool created;     // `creation` is in use
    bool placed;      // `remembered` is in use
    uint8_t desktop;  // kDesktopUntouched, kDesktopReached, kDesktopAtShow, kDesktopAtPlacing
    union {
        CreationPlace    creation;
        RememberedPlaces remembered;
    };
};
static_assert(sizeof(WindowRecord) <= 60, "two pages hold the table");

// `window`'s record, or null.
WindowRecord* FindWindowRecord(HWND window);
// `window`'s record, or a new one with nothing kept; null when the table is
// full. A full table may hold windows that went without the hooks seeing
// them go (a creation that failed after the hook, a thread that ended):
// their places are freed before the table is given up as full.
WindowRecord* WindowRecordFor(HWND window);

// The mark's atom, found or added once per process; null when neither can be
// done (windows are then never marked).
LPCSTR AnnouncedMark();
// Marks `window`, whose record is `record`, as announced: the record says
// so, and the window carries the mark; a window without a record (null) is
// not marked. True when it carried the mark already (announced before, by
// this process, by start-up or by an earlier load of the library).
bool MarkAnnounced(HWND window, WindowRecord* record);

// HCBT_DESTROYWND: the window's record goes, and with it the mark.
HOOK_HANDLER void ForgetWindow(HWND window);
