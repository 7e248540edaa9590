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
                      // (0: overlapped and visible); values[5]: 0, or an opacity of 1 to 255
                      // that the window is layered with from its creation on, as a program
                      // that draws its own transparency makes it; window: owner (or parent,
                      // for WS_CHILD) or 0; laterTitle: see Request -> window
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
    PostExport,       // text: such an export, called from the message loop of the thread that
                      // carries out this request once the request has returned (a command
                      // whose dialog then stays open)
    StartServices,    // starts OLE, GDI+ and a DDE conversation with itself in this process,
                      // as programs use them -> result: 1 when all three run
    MenuPopups,       // -> result: how many WM_INITMENUPOPUP its windows have received
    AnnouncedMark,    // window -> result: 1 while it carries the library's announced mark
    MarksAtEnd,       // -> result: how many of its windows still carried that mark at their
                      // last message (WM_NCDESTROY)
    OnUnawareThread,  // values[7]: a command, carried out as that command (with the rest of the
                      // request) on the helper's unaware thread, which stands for a program that
                      // is not DPI aware: a thread of its own, switched to
                      // DPI_AWARENESS_CONTEXT_UNAWARE before it made its windows, with its own
                      // message loop; started on first use. The reply is that command's
    UnawareFigures,   // -> values: see UnawareFigure, counted since the last call; clears them
    CallLibraryHook,  // values[0]: WH_SHELL or WH_KEYBOARD; values[1]: code; window (WH_SHELL)
                      // or values[2] and values[3] (WH_KEYBOARD): wParam and lParam. Calls this
                      // process's copy of the library's hook procedure, as the system calls
                      // the library's -> result: the procedure's
    CreateUnicodeWindow, // as CreateTopLevel, with the title in text as UTF-8: a Unicode
                         // window (its class and procedure are Unicode), as programs whose
                         // titles are in any script have
    CreateReplicaWindow, // values[0]: a row of the replica desktop (replica_windows.h);
                         // window: its owner or 0 -> window
    // Displays that change:
    MoveAsPerson,     // window; placement.rcNormalPosition: the window rectangle (screen
                      // coordinates) it is dragged to, as the system's move loop does it:
                      // WM_ENTERSIZEMOVE, the move, WM_EXITSIZEMOVE -> result
    PutBackNotices,   // -> result: how many notices that windows go back (kPutBackNotice)
                      // the helper's control window has received
    // Virtual desktops:
    DesktopCall,      // values[0]: a DesktopMethod, values[1]: a DesktopThread; window; text: the
                      // desktop identifier "{...}" for MoveWindowToDesktop. Creates the system's
                      // virtual desktop manager on that thread of this process and calls the
                      // method there -> result: its HRESULT (or CoCreateInstance's); values[0]:
                      // IsWindowOnCurrentVirtualDesktop's answer; text: GetWindowDesktopId's
    LoadLibraryFrom,  // text: a folder, with its trailing backslash: this build's library is
                      // loaded from there, and the requests after it use that copy -> result:
                      // 1 when it is the copy this process runs
    ModuleLoaded,     // text: a DLL's file name -> result: 1 while this process has it loaded
    ReadSystemSubMenu, // window; values[0]: a position of its system menu -> values[0]: the
                       // item count of the submenu there (-1: none); text: "id:state:text\n"
                       // per item
    // Programs that keep their own place:
    ReturnAfterMoves, // window; values[0]: a count. The window keeps where it is now, and the
                      // next values[0] times something else moves, sizes, minimises or
                      // maximises it, it puts itself back there (its whole placement) at once
                      // after, from its message loop, as programs that restore their own
                      // place do once they are shown or moved -> result
};

// The methods of IVirtualDesktopManager that DesktopCall calls.
enum DesktopMethod : int32_t { IsOnCurrentDesktop, GetDesktopId, MoveToDesktop };
// The thread DesktopCall calls them on: a new one in a single-threaded
// apartment, in the multithreaded one, or in none but using the process's
// multithreaded apartment (CoIncrementMTAUsage).
enum DesktopThread : int32_t { SingleThreadedThread, MultithreadedThread, ImplicitMultithreadedThread };

// The figures UnawareFigures reports, by index into Reply::values.
enum UnawareFigure : int {
    // How often the unaware thread was found in another awareness than its
    // own after the library had run in it: after each request it carried out,
    // and after each message its loop took (the keyboard hook runs as it
    // takes one). Each time it is switched back.
    UnawareContextLeft,
    // Calls that QUIBRA.DLL, or the helper's copy of its code called by
    // CallLibraryHook, made on the thread to the platform's functions that
    // read or set a window's or a monitor's position (recorded in their
    // import tables; dialogs and the desktop aside), made while the thread
    // was per-monitor aware, and while it was not.
    UnawarePerMonitorCalls,
    UnawareScaledCalls,
    // How often the library's code, run on the thread, left the thread's
    // last error other than it found it: each call of QUIBRA.DLL's hook
    // procedures (seen by hooks of the thread's own, which the system calls
    // before the desktop's), each request that calls the library's code in
    // this process (Capture, Apply, CallExport, CallLibraryHook) and each
    // export called by PostExport.
    UnawareLastErrorChanged,
};
constexpr int kUnawareFigures = UnawareLastErrorChanged + 1;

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
