// The protocol between a test and its helper process (of either bitness: the
// layout below is the same in both). The test writes a
// request into the helper's channel, a small named mapping, and sends
// WM_APP to the helper's control window; the helper carries the request out
// on its own thread, in its own process, writes the reply and returns.
// Windows, titles and placements are thus read and changed inside the
// process that owns the window, as the library's hooks do.
#pragma once

#include <windows.h>
#include <stdint.h>

namespace helper {

constexpr int  kText = 1024;
constexpr UINT kRequestMessage = WM_APP + 1;

enum Command : int32_t {
    Quit,
    CreateTopLevel,   // text: title; values[0..3]: x, y, width, height; values[4]: style
                      // (0: overlapped and visible); window: owner (or parent, for
                      // WS_CHILD) or 0; laterTitle: see Request -> window
    SetTitle,         // window, text; values[0] 1: WM_SETTEXT with a null text
    GetTitle,         // window -> text
    GetPlacement,     // window -> placement, result
    SetPlacement,     // window, placement -> result
    Capture,          // window, slot -> result  (the library's capture, in this process)
    Apply,            // window, slot -> result  (the library's apply, in this process)
    LoadLibraryState, // loads QUIBRA.DLL -> values: Active, Working, Filter, Minimize,
                      // head, slotCount; text: the head entry's name
    DestroyTopLevel,  // window
    SetSystemMenu,    // window; values: up to 4 pairs of (item id, MF_ flags), id 0 ends;
                      // the window's system menu is replaced by those items
    ReadSystemMenu,   // window -> values[0]: item count; text: "id:state " per item
    OpenSystemMenu,   // window: posts the request that opens its system menu
    CloseMenu,        // ends the menu this process has open
    ShownStamp,       // window -> result: the order number of its last WM_SHOWWINDOW(TRUE)
    KeyLog,           // -> text: the key messages its windows received since the last
                      // call, as "D14 U14 " (down or up, virtual key in hex); clears it
    TakeWorking,      // -> result: whether this process took the library's Working guard
    NotifySystemMenu, // window; values[0] 1: sends the notice that its system menu is about
                      // to open, 0: that the menu has closed (as the platform sends them)
    ShowTopLevel,     // window; values[0]: show command -> result: ShowWindow's
    FirstSight,       // window -> values[0..3]: its window rectangle when it was first shown
                      // (its first WM_WINDOWPOSCHANGED with SWP_SHOWWINDOW), values[4..7]: at
                      // its first WM_PAINT; placement.rcNormalPosition: where its creation
                      // put it as Windows creates windows (CreateTopLevel windows only: the
                      // rectangle the creation hooks left in its CREATESTRUCT); result: bit 0
                      // shown yet, bit 1 painted yet
    StartChurn,       // values[0]: windows to make, values[1]: most kept alive at once;
                      // text: a name every other title holds; placement.rcNormalPosition:
                      // where the library must put those. Returns at once; the helper then
                      // creates, retitles and destroys windows as fast as it can
    ChurnStatus,      // -> values: see ChurnFigure; result: 1 once the churn has ended
    CallExport,       // text: a QUIBRA.DLL export taking nothing -> result: 1 when called;
                      // values[0]: GetActive afterwards; values[1]: the export's own result
                      // (meaningless for those that return nothing)
    PostExport,       // text: such an export, called from the helper's message loop once
                      // this request has returned (a command whose dialog then stays open)
    StartServices,    // starts OLE, GDI+ and a DDE conversation with itself in this process,
                      // as programs use them -> result: 1 when all three run
    MenuPopups,       // -> result: how many WM_INITMENUPOPUP its windows have received
};

// The figures ChurnStatus reports, by index into Reply::values.
enum ChurnFigure : int {
    ChurnCreated,     // windows made
    ChurnRetitled,    // titles changed
    ChurnDestroyed,   // windows destroyed
    ChurnNamed,       // windows made with the name in their title
    ChurnPlaced,      // of those, placed where the library must put them
    ChurnLive,        // windows alive now
    ChurnLiveVisible, // of those, visible
    ChurnFailures,    // windows that could not be made
};

struct Request {
    int32_t         command;
    char            className[64];  // CreateTopLevel: registered on first use; "" for the helper's own
    uint32_t        window;
    int32_t         slot;
    int32_t         values[8];
    WINDOWPLACEMENT placement;
    char            text[kText];
    char            laterTitle[kText];  // CreateTopLevel: when set, the title the window gives
                                        // itself while it handles WM_CREATE
};

struct Reply {
    int32_t         result;
    uint32_t        window;
    int32_t         values[8];
    WINDOWPLACEMENT placement;
    char            text[kText];
};

struct Channel {
    uint32_t controlWindow;  // set by the helper once it is ready
    Request  request;
    Reply    reply;
};

// The helper of each bitness, beside the tests; a test starts its own
// bitness's unless it asks for the other.
constexpr char kHelperFile32[] = "test_helper.exe";
constexpr char kHelperFile64[] = "test_helper64.exe";
constexpr const char* kHelperFile = sizeof(void*) == 8 ? kHelperFile64 : kHelperFile32;
constexpr const char* kOtherHelperFile = sizeof(void*) == 8 ? kHelperFile32 : kHelperFile64;

constexpr char kControlClass[] = "QuibraTestHelperControl";
constexpr char kWindowClass[]  = "QuibraTestHelperWindow";

}  // namespace helper
