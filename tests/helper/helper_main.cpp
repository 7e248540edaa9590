// The tests' helper process: makes top-level windows and carries out the
// test's requests on them inside this process (see helper_protocol.h).
//   test_helper.exe CHANNEL-NAME   (test_helper64.exe in the 64-bit build)
//   test_helper.exe                as a program a person starts (RunOnItsOwn)
#include <windows.h>
#include <ddeml.h>
#include <ole2.h>
#include <gdiplus.h>  // after ole2.h, which it stands on
#include <stdio.h>

#include "placements/window_placement.h"
#include "commands/command_frame.h"
#include "hooks/hook_procedures.h"
#include "hooks/remembered_places.h"
#include "shared/fixed_texts.h"
#include "shared/module_function.h"
#include "shared/shared_block.h"
#include "support/helper_protocol.h"
#include "support/import_slot.h"
#include "desktop_calls.h"
#include "replica_windows.h"

namespace {

// The memory shared with the test, set in main before the first window is made. It has room for
// one request and one reply.
helper::Channel* channel = nullptr;
// Goes up each time a PlainWindow is told that it is being shown. The new count is kept as that
// window's user data, so a larger stamp means shown later.
LONG showCounter = 0;
// Holds the key messages in order, such as "D41 U41 " for one press and release of the A key. A
// KeyLog request reads and empties it.
char keyLog[helper::kText] = "";
LONG menuPopups = 0;
// Counts the windows that still carried the kAnnouncedProperty mark when they were destroyed.
LONG marksAtEnd = 0;

constexpr UINT kChurnMessage  = WM_APP + 2;
constexpr UINT kExportMessage = WM_APP + 3;
constexpr UINT kUnawareRequest = WM_APP + 4;
constexpr UINT kReturnMessage = WM_APP + 5;
constexpr int  kChurnKept = 32;  // the most windows a churn keeps alive at once

// The window churn StartChurn sets going: its order, its windows and figures.
struct Churn {
    // A copy of the request, because requests answered while the churn runs overwrite the one in
    // the channel.
    helper::Request order;
    // Oldest first, with `liveCount` entries in use. The order matters: the front is destroyed
    // first, and the last but one is retitled.
    HWND live[kChurnKept];
    int liveCount;
    int32_t figures[8];
    bool running;
    // Stays set after a churn until the next one is ordered, and becomes the result of
    // ChurnStatus.
    bool ended;
} churn = {};

void LogKey(UINT message, WPARAM key)
{
    const bool down = message == WM_KEYDOWN || message == WM_SYSKEYDOWN;
    const int used = lstrlenA(keyLog);
    // An entry takes at most four characters and the terminating null, as in "DFE ", so eight free
    // bytes are enough. Once the log is full, further keys are dropped until it is read.
    if (used < helper::kText - 8)
        wsprintfA(keyLog + used, "%c%X ", down ? 'D' : 'U', static_cast<unsigned>(key));
}

// Around a call of the library's code on the unaware thread: the thread's
// last error is set to a mark that no call sets, and must come back so; the
// thread gets its own back afterwards.
constexpr DWORD kLastErrorMark = 0x20002701;  // bit 29: an application's own code

class LastErrorWatch {
public:
    LastErrorWatch();
    ~LastErrorWatch();
    LastErrorWatch(const LastErrorWatch&) = delete;
    LastErrorWatch& operator=(const LastErrorWatch&) = delete;

private:
    DWORD own_;
};

HWND Window(const helper::Request& request)
{
    // The handle travels as 32 bits and is sign-extended to pointer size, which is how Windows
    // widens handles between 32-bit and 64-bit processes. Zero gives a null handle.
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<int32_t>(request.window)));
}

// Where a window was when it was first shown and when it was first painted,
// and where its creation put it, kept in its extra bytes: the events seen so
// far, then one rectangle each.
constexpr LONG kShownBit      = 1;
constexpr LONG kPaintedBit    = 2;
// With a LONG of 4 bytes and a RECT of 16, the offsets come to 0, 4, 20 and 36, and the whole to
// 52 bytes. A window class that uses PlainWindow must reserve kSightBytes, or the writes fail.
constexpr int  kSeenOffset    = 0;
constexpr int  kShownOffset   = kSeenOffset + sizeof(LONG);
constexpr int  kPaintedOffset = kShownOffset + sizeof(RECT);
constexpr int  kCreatedOffset = kPaintedOffset + sizeof(RECT);
constexpr int  kSightBytes    = kCreatedOffset + sizeof(RECT);

void StoreRect(HWND window, int offset, const RECT& rect)
{
    // Stored in the order of RECT's own members. OnFirstSight reads the corners back one by one
    // and relies on it.
    const LONG corners[4] = {rect.left, rect.top, rect.right, rect.bottom};
    for (int i = 0; i < 4; ++i)
        SetWindowLongA(window, offset + i * static_cast<int>(sizeof(LONG)), corners[i]);
}

void RecordFirstSight(HWND window, LONG bit, int offset)
{
    // Only the first event of each kind is kept. Later shows and paints find their bit set and
    // leave the rectangle as it is.
    const LONG seen = GetWindowLongA(window, kSeenOffset);
    if (seen & bit)
        return;
    RECT rect = {};
    GetWindowRect(window, &rect);
    StoreRect(window, offset, rect);
    SetWindowLongA(window, kSeenOffset, seen | bit);
}

// Where a window's creation puts it as Windows creates windows: at the
// rectangle that the creation hooks of the desktop left in its
// CREATESTRUCT (Wine hands the hooks a copy and keeps the program's own).
// A hook of this thread, called before the desktop's, reads it once they
// have returned.
RECT hookedCreation;

LRESULT CALLBACK WatchCreation(int code, WPARAM wParam, LPARAM lParam)
{
    const LRESULT result = CallNextHookEx(nullptr, code, wParam, lParam);
    if (code == HCBT_CREATEWND) {
        const CREATESTRUCTA& create = *reinterpret_cast<CBT_CREATEWNDA*>(lParam)->lpcs;
        // Turns position and size into corners: x = 100 with a width of 300 gives a right edge of
        // 400. WM_CREATE comes after this hook, so PlainWindow finds the value ready.
        hookedCreation = {create.x, create.y, create.x + create.cx, create.y + create.cy};
    }
    return result;
}

void OnFirstSight(const helper::Request& q, helper::Reply& r)
{
    // Reads two rectangles in one run, as the painted one lies directly behind the shown one:
    // values 0 to 3 are the first show, 4 to 7 the first paint.
    for (int i = 0; i < 8; ++i)
        r.values[i] = GetWindowLongA(Window(q), kShownOffset + i * static_cast<int>(sizeof(LONG)));
    const auto corner = [&](int i) {
        return GetWindowLongA(Window(q), kCreatedOffset + i * static_cast<int>(sizeof(LONG)));
    };
    r.placement.rcNormalPosition = {corner(0), corner(1), corner(2), corner(3)};
    // Tells which rectangles count: 1 for shown, 2 for painted, 3 for both. One that was not
    // recorded reads as zeros, since extra bytes start out cleared.
    r.result = GetWindowLongA(Window(q), kSeenOffset);
}

// The opacity of the layered window being made; 0 for another.
BYTE creationOpacity = 0;

// A window made with a title to take while it is being created gives
// itself that title before its creation ends, as some programs do; a
// layered one takes its opacity.
void OnCreate(HWND window, const CREATESTRUCTA& create)
{
    if (create.lpCreateParams != nullptr)
        SetWindowTextA(window, static_cast<const char*>(create.lpCreateParams));
    if (creationOpacity != 0)
        SetLayeredWindowAttributes(window, 0, creationOpacity, LWA_ALPHA);
}

// Programs that keep their own place: the windows that go back to it once
// something else has moved them (ReturnAfterMoves), each with its place, how
// many more times it goes back, and whether its going back is on its way.
constexpr int  kReturningWindows = 16;
struct Returning {
    HWND window;
    WINDOWPLACEMENT place;
    int times;
    bool due;
} returning[kReturningWindows] = {};

Returning* ReturningOf(HWND window)
{
    for (Returning& row : returning) {
        if (row.window == window)
            return &row;
    }
    return nullptr;
}

void OnReturnAfterMoves(const helper::Request& q, helper::Reply& r)
{
    Returning* row = ReturningOf(Window(q));
    if (row == nullptr)
        row = ReturningOf(nullptr);
    if (row == nullptr)
        return;
    *row = {Window(q), {}, q.values[0], false};
    row->place.length = sizeof(row->place);
    r.result = GetWindowPlacement(Window(q), &row->place);
}

// A window moved away from its own place posts its going back, which then
// follows whatever moved it.
void NoteMove(HWND window)
{
    Returning* row = ReturningOf(window);
    if (row == nullptr || row->times == 0 || row->due)
        return;
    WINDOWPLACEMENT now = {};
    now.length = sizeof(now);
    GetWindowPlacement(window, &now);
    if (now.showCmd == row->place.showCmd && EqualRect(&now.rcNormalPosition, &row->place.rcNormalPosition))
        return;
    row->due = PostMessageA(window, kReturnMessage, 0, 0) != 0;
}

void ReturnToOwnPlace(HWND window)
{
    Returning* row = ReturningOf(window);
    if (row == nullptr || !row->due)
        return;
    row->due = false;
    --row->times;
    WINDOWPLACEMENT place = row->place;
    if (place.showCmd == SW_SHOWNORMAL)
        place.showCmd = SW_SHOWNOACTIVATE;
    SetWindowPlacement(window, &place);
}

LRESULT CALLBACK PlainWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kReturnMessage) {
        ReturnToOwnPlace(window);
        return 0;
    }
    if (message == WM_SHOWWINDOW && wParam)
        SetWindowLongPtrA(window, GWLP_USERDATA, ++showCounter);
    switch (message) {
    case WM_CREATE:
        StoreRect(window, kCreatedOffset, hookedCreation);
        OnCreate(window, *reinterpret_cast<const CREATESTRUCTA*>(lParam));
        break;
    case WM_WINDOWPOSCHANGED:
        if (reinterpret_cast<const WINDOWPOS*>(lParam)->flags & SWP_SHOWWINDOW)
            RecordFirstSight(window, kShownBit, kShownOffset);
        NoteMove(window);
        break;
    case WM_INITMENUPOPUP:
        ++menuPopups;
        break;
    case WM_PAINT:
        RecordFirstSight(window, kPaintedBit, kPaintedOffset);
        break;
    case WM_NCDESTROY:
        if (GetPropA(window, kAnnouncedProperty) != nullptr)
            ++marksAtEnd;
        break;
    case WM_KEYDOWN:
    case WM_KEYUP:
    case WM_SYSKEYDOWN:
    case WM_SYSKEYUP:
        LogKey(message, wParam);
        break;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

const char* WindowClass(const helper::Request& q)
{
    if (q.className[0] == '\0')
        return helper::kWindowClass;
    WNDCLASSA existing;
    // Registers a class the first time its name is asked for; it then stays until the process
    // ends. The name returned points into the request and is valid only as long as that is.
    if (!GetClassInfoA(GetModuleHandleA(nullptr), q.className, &existing)) {
        WNDCLASSA named = {};
        named.lpfnWndProc   = PlainWindow;
        named.cbWndExtra    = kSightBytes;
        named.hInstance     = GetModuleHandleA(nullptr);
        named.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        named.lpszClassName = q.className;
        RegisterClassA(&named);
    }
    return q.className;
}

void OnSetSystemMenu(const helper::Request& q, helper::Reply& r)
{
    HMENU menu = GetSystemMenu(Window(q), FALSE);
    // The items move up after each deletion, so position 0 is deleted until none is left. A window
    // without a system menu gives a count of -1, which ends the loop as well.
    while (GetMenuItemCount(menu) > 0)
        DeleteMenu(menu, 0, MF_BYPOSITION);
    // The values are pairs of item ID and flags, four pairs at most, and an ID of 0 ends the list.
    // A separator therefore needs an ID other than 0 too.
    for (int i = 0; i < 8 && q.values[i] != 0; i += 2) {
        const UINT flags = static_cast<UINT>(q.values[i + 1]);
        AppendMenuA(menu, flags, static_cast<UINT_PTR>(q.values[i]), (flags & MF_SEPARATOR) ? nullptr : "item");
    }
    r.result = GetMenuItemCount(menu);
}

void OnReadSystemMenu(const helper::Request& q, helper::Reply& r)
{
    HMENU menu = GetSystemMenu(Window(q), FALSE);
    const int count = GetMenuItemCount(menu);
    r.values[0] = count;
    char* at = r.text;
    // Each item becomes "ID:STATE " in hexadecimal. Two eight-digit numbers with colon, space and
    // null take 19 bytes, so the 32 kept free hold the last entry; items beyond that are left out,
    // while values[0] still gives the full count.
    for (int i = 0; i < count && at < r.text + helper::kText - 32; ++i)
        at += wsprintfA(at, "%X:%X ", GetMenuItemID(menu, i), GetMenuState(menu, i, MF_BYPOSITION));
    r.result = 1;
}

void OnReadSystemSubMenu(const helper::Request& q, helper::Reply& r)
{
    HMENU menu = GetSubMenu(GetSystemMenu(Window(q), FALSE), q.values[0]);
    const int count = menu != nullptr ? GetMenuItemCount(menu) : -1;
    r.values[0] = count;
    char* at = r.text;
    for (int i = 0; i < count && at < r.text + helper::kText - 96; ++i) {
        char text[64] = "";
        GetMenuStringA(menu, i, text, sizeof text, MF_BYPOSITION);
        at += wsprintfA(at, "%X:%X:%s\n", GetMenuItemID(menu, i), GetMenuState(menu, i, MF_BYPOSITION), text);
    }
    r.result = 1;
}

// The style a creation request asks for (0: overlapped and visible).
DWORD RequestedStyle(const helper::Request& q)
{
    return q.values[4] != 0 ? static_cast<DWORD>(q.values[4]) : WS_OVERLAPPEDWINDOW | WS_VISIBLE;
}

void ReplyCreated(HWND window, helper::Reply& r)
{
    r.window = HandleWord(window);
    r.result = window != nullptr;
}

void OnCreateTopLevel(const helper::Request& q, helper::Reply& r)
{
    const DWORD style = RequestedStyle(q);
    const char* laterTitle = q.laterTitle[0] != '\0' ? q.laterTitle : nullptr;
    HHOOK watch = SetWindowsHookExA(WH_CBT, WatchCreation, nullptr, GetCurrentThreadId());
    hookedCreation = {};
    creationOpacity = static_cast<BYTE>(q.values[5]);
    HWND window = CreateWindowExA(creationOpacity != 0 ? WS_EX_LAYERED : 0, WindowClass(q), q.text, style,
                                  q.values[0], q.values[1], q.values[2], q.values[3], Window(q), nullptr,
                                  GetModuleHandleA(nullptr), const_cast<char*>(laterTitle));
    creationOpacity = 0;
    UnhookWindowsHookEx(watch);
    hookedCreation = {};
    ReplyCreated(window, r);
}

void OnLoadLibraryFrom(const helper::Request& q, helper::Reply& r)
{
    char path[MAX_PATH];
    wsprintfA(path, "%.200s%s", q.text, kLibraryFile);
    const HMODULE library = LoadLibraryA(path);
    r.result = library != nullptr && GetModuleHandleA(kLibraryFile) == library;
}

void OnLoadLibraryState(helper::Reply& r)
{
    // Loaded and not released, so the library stays in this process after the request.
    HMODULE library = LoadLibraryA(kLibraryFile);
    r.result = library != nullptr;
    if (library == nullptr)
        return;
    const char* names[] = {"GetActive", "GetWorkin", "GetFilter", "GetMinimi"};
    for (int i = 0; i < 4; ++i) {
        const auto accessor = ModuleFunction<INT(WINAPI*)()>(library, names[i]);
        // An accessor that is not found is reported as -1, and the others are still asked.
        r.values[i] = accessor != nullptr ? accessor() : -1;
    }
    const SharedBlock& b = *sharedBlock;
    r.values[4] = b.head;
    r.values[5] = b.slotCount;
    // The head is an index in memory that other processes share, so its range is checked before it
    // is used. Otherwise the text stays empty.
    if (b.head >= 0 && b.head < kPlacementSlots)
        lstrcpynA(r.text, b.slots[b.head].name, helper::kText);
}

// Answers the test's requests between two steps of the churn.
void PumpMessages()
{
    MSG message;
    // PeekMessageA also delivers messages sent from other threads and processes, so a request is
    // answered in here although RunChurn has not yet returned to the main loop.
    while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

bool SameRect(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

// Makes window `number`; every other one has the name in its title and must
// come out of its creation where the library's shell hook puts it.
void ChurnCreate(int number)
{
    const bool named = number % 2 == 0;
    char title[helper::kText];
    // If the ordered name is "Name", window 4 is titled "Churn", the process ID and "#4 - Name",
    // while window 5 ends after "#5". The process ID keeps the titles of several helpers apart.
    wsprintfA(title, "Churn %lu #%d%s%s", GetCurrentProcessId(), number, named ? " - " : "",
              named ? churn.order.text : "");
    HWND window = CreateWindowExA(0, helper::kWindowClass, title, WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                  100 + number % 50, 100, 300, 200, nullptr, nullptr,
                                  GetModuleHandleA(nullptr), nullptr);
    // A failed creation is counted and adds nothing to the live windows, so the churn goes on.
    if (window == nullptr) {
        ++churn.figures[helper::ChurnFailures];
        return;
    }
    ++churn.figures[helper::ChurnCreated];
    if (named) {
        ++churn.figures[helper::ChurnNamed];
        WINDOWPLACEMENT p = {};
        p.length = sizeof(p);
        // Compared as soon as the creation has returned and before any message is pumped, so a
        // placement that comes only later does not count as placed.
        if (GetWindowPlacement(window, &p) && SameRect(p.rcNormalPosition, churn.order.placement.rcNormalPosition))
            ++churn.figures[helper::ChurnPlaced];
    }
    // There must be a free entry. RunChurn makes room by destroying the oldest window first.
    churn.live[churn.liveCount++] = window;
}

void ChurnRetitle(HWND window, int number)
{
    char title[helper::kText];
    // Every third number brings the name into the title afterwards: 6 gives "Churned 6 Name" and 7
    // gives "Churned 7".
    wsprintfA(title, "Churned %d%s%s", number, number % 3 == 0 ? " " : "", number % 3 == 0 ? churn.order.text : "");
    if (SetWindowTextA(window, title))
        ++churn.figures[helper::ChurnRetitled];
}

void ChurnDestroyOldest()
{
    if (DestroyWindow(churn.live[0]))
        ++churn.figures[helper::ChurnDestroyed];
    --churn.liveCount;
    // The count has been lowered already, so exactly the remaining handles move down one place.
    // Source and target overlap, which MoveMemory allows.
    MoveMemory(churn.live, churn.live + 1, churn.liveCount * sizeof(HWND));
}

void RunChurn()
{
    // PumpMessages can deliver another churn message while this one is still at work, and a nested
    // run would change the same list.
    if (churn.running)
        return;
    churn.running = true;
    const int count = churn.order.values[0];
    // Anything outside 1 to 32 means 32, so 0 and 40 both do. This keeps `live` within its bounds.
    const int kept = churn.order.values[1] < 1 || churn.order.values[1] > kChurnKept ? kChurnKept
                                                                                      : churn.order.values[1];
    for (int number = 0; number < count; ++number) {
        if (churn.liveCount == kept)
            ChurnDestroyOldest();
        ChurnCreate(number);
        // Retitles the window made before the newest one. With three live windows that is index 1,
        // and with a single one there is nothing to retitle.
        if (churn.liveCount > 1)
            ChurnRetitle(churn.live[churn.liveCount - 2], number);
        PumpMessages();
    }
    churn.running = false;
    // The last windows stay open after the churn, so ChurnStatus can still count them and see
    // which are visible.
    churn.ended = true;
}

void OnStartChurn(const helper::Request& q, helper::Reply& r)
{
    r.result = !churn.running;
    if (churn.running)
        return;
    churn.order = q;
    ZeroMemory(churn.figures, sizeof(churn.figures));
    churn.ended = false;
    // Posted, so that the reply reaches the test before the churn begins. It goes to the main
    // thread's control window, whichever thread carries out the request.
    PostMessageA(WindowFromWord(channel->controlWindow), kChurnMessage, 0, 0);
}

void OnChurnStatus(helper::Reply& r)
{
    int visible = 0;
    for (int i = 0; i < churn.liveCount; ++i)
        visible += IsWindowVisible(churn.live[i]) ? 1 : 0;
    // These two figures are worked out on each request, while the others are counted as the churn
    // goes. Until `ended` is set they are an interim state.
    churn.figures[helper::ChurnLive] = churn.liveCount;
    churn.figures[helper::ChurnLiveVisible] = visible;
    // Copies as many bytes as the reply's values take, so `figures` must be at least that large.
    CopyMemory(r.values, churn.figures, sizeof(r.values));
    r.result = churn.ended;
}

using LibraryExport = INT(WINAPI*)();

// An export of this helper's build of the library, which it loads once.
LibraryExport BindLibraryExport(const char* name)
{
    // After the first load this only raises the library's reference count. Nothing here releases
    // it, so the function pointers stay valid.
    HMODULE library = LoadLibraryA(kLibraryFile);
    return library != nullptr ? ModuleFunction<LibraryExport>(library, name) : nullptr;
}

void OnCallExport(const helper::Request& q, helper::Reply& r)
{
    LibraryExport command = BindLibraryExport(q.text);
    LibraryExport active = BindLibraryExport("GetActive");
    if (command == nullptr || active == nullptr)
        return;
    const LastErrorWatch watch;
    r.values[1] = command();
    r.values[0] = active();
    r.result = 1;
}

// The control window of the calling thread: the main one's or the unaware one's.
HWND OwnControlWindow();

// The export posted by PostExport, waiting for the message loop.
char postedExport[helper::kText] = "";

void OnPostExport(const helper::Request& q, helper::Reply& r)
{
    // There is one slot only: a second request made before the first export has run replaces its
    // name.
    lstrcpynA(postedExport, q.text, helper::kText);
    // The name is tried first, so nothing is posted for an unknown export. Posting lets the reply
    // go out even when the command then opens a modal dialog, and the export runs on the thread
    // that took the request.
    r.result = BindLibraryExport(postedExport) != nullptr
        && PostMessageA(OwnControlWindow(), kExportMessage, 0, 0);
}

HDDEDATA CALLBACK AcceptEveryConversation(UINT type, UINT, HCONV, HSZ, HSZ, HDDEDATA, ULONG_PTR, ULONG_PTR)
{
    // XTYP_CONNECT asks whether to accept a conversation, and TRUE does so. Other transactions get
    // a null answer.
    return reinterpret_cast<HDDEDATA>(type == XTYP_CONNECT ? TRUE : FALSE);
}

// A DDE server of this process's own service, and a client talking to it.
bool StartDdeConversation()
{
    DWORD instance = 0;
    if (DdeInitializeA(&instance, AcceptEveryConversation, APPCLASS_STANDARD, 0) != DMLERR_NO_ERROR)
        return false;
    char name[64];
    // The process ID in the service name keeps helpers that run side by side from answering each
    // other.
    wsprintfA(name, "QuibraTestHelper%lu", GetCurrentProcessId());
    HSZ service = DdeCreateStringHandleA(instance, name, CP_WINANSI);
    HSZ topic = DdeCreateStringHandleA(instance, SZDDESYS_TOPIC, CP_WINANSI);
    // The service is registered before the connection is tried, as the client could not find it
    // otherwise. Server and client are the same DDE instance, which stays initialised so that the
    // conversation lives on.
    return DdeNameService(instance, service, nullptr, DNS_REGISTER) != nullptr
        && DdeConnect(instance, service, topic, nullptr) != nullptr;
}

// What programs start as they go, each with the helper windows it keeps;
// all of it runs until the helper ends.
void OnStartServices(helper::Reply& r)
{
    Gdiplus::GdiplusStartupInput input;
    ULONG_PTR token = 0;
    // Both are started before either result is looked at, so a failure of OLE does not keep GDI+
    // from starting. The DDE conversation is tried only when both have succeeded.
    const bool ole = SUCCEEDED(OleInitialize(nullptr));
    const bool gdiplus = Gdiplus::GdiplusStartup(&token, &input, nullptr) == Gdiplus::Ok;
    r.result = ole && gdiplus && StartDdeConversation();
}


// The thread that stands for a program unaware of display scaling: switched
// to DPI_AWARENESS_CONTEXT_UNAWARE before it makes any window, so that its
// windows are unaware too, it carries out the requests handed to it in its
// own message loop, and counts what UnawareFigures reports.
using SetContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
using GetContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)();
using AwarenessFunction  = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);

struct UnawareThread {
    DWORD id;
    HWND control;
    HANDLE ready;
    int32_t figures[helper::kUnawareFigures];
    SetContextFunction setContext;
    GetContextFunction getContext;
    AwarenessFunction awarenessOf;
} unaware = {};

HWND OwnControlWindow()
{
    return GetCurrentThreadId() == unaware.id ? unaware.control : WindowFromWord(channel->controlWindow);
}

DPI_AWARENESS ThreadAwareness()
{
    return unaware.awarenessOf(unaware.getContext());
}

// After the library has run on the thread: its context must be its own.
void CheckOwnContext()
{
    // The thread is compared first: on another thread the awareness functions may not have been
    // looked up, and the second test would call a null pointer.
    if (GetCurrentThreadId() != unaware.id || ThreadAwareness() == DPI_AWARENESS_UNAWARE)
        return;
    ++unaware.figures[helper::UnawareContextLeft];
    // Put back right after counting, so that one context left behind is counted once and not again
    // at the next check.
    unaware.setContext(DPI_AWARENESS_CONTEXT_UNAWARE);
}

LastErrorWatch::LastErrorWatch() : own_(GetLastError())
{
    SetLastError(kLastErrorMark);
}

LastErrorWatch::~LastErrorWatch()
{
    if (GetCurrentThreadId() == unaware.id && GetLastError() != kLastErrorMark)
        ++unaware.figures[helper::UnawareLastErrorChanged];
    SetLastError(own_);
}

// The unaware thread's own hooks, which the system calls before the
// desktop's: each watches the rest of its chain, where the library's hook
// procedures are.
constexpr int kLibraryHookTypes[] = {WH_KEYBOARD, WH_SHELL, WH_CALLWNDPROC, WH_CBT};

LRESULT CALLBACK WatchLastError(int code, WPARAM wParam, LPARAM lParam)
{
    const LastErrorWatch watch;
    return CallNextHookEx(nullptr, code, wParam, lParam);
}

bool IsDialogOrDesktop(HWND window)
{
    char className[16] = "";
    GetClassNameA(window, className, sizeof(className));
    return lstrcmpA(className, "#32770") == 0 || window == GetDesktopWindow();
}

// QUIBRA.DLL in this process, the manager's module it last loaded beside
// it, and whether the helper's own copy of the library's code is running
// (CallLibraryHook).
HMODULE libraryModule = nullptr;
HMODULE managerModule = nullptr;
// Set by OnCallLibraryHook around its call. The library code linked into the helper has addresses
// in the helper's own module, so the address alone could not tell it from the helper's other
// calls.
bool    replaying = false;

bool IsLibraryCall(void* caller)
{
    HMODULE module = nullptr;
    GetModuleHandleExA(GET_MODULE_HANDLE_EX_FLAG_FROM_ADDRESS | GET_MODULE_HANDLE_EX_FLAG_UNCHANGED_REFCOUNT,
                       static_cast<const char*>(caller), &module);
    return module == libraryModule || (module != nullptr && module == managerModule) || replaying;
}

// A call of the library to one of the platform's position functions, made
// on the unaware thread from `caller`. Dialogs and the desktop aside: the
// library places its own dialogs in their own coordinates.
void RecordPositionCall(HWND window, void* caller)
{
    // The cheap thread check comes first and also keeps the awareness functions unused until they
    // are set. A call without a window, such as one that asks for a monitor, is never taken for a
    // dialog's.
    if (GetCurrentThreadId() != unaware.id || (window != nullptr && IsDialogOrDesktop(window))
        || !IsLibraryCall(caller))
        return;
    // Taken at the moment of the call, so a library function that switches the context is judged
    // by what was in force just then. Anything but per-monitor awareness counts as scaled.
    const bool perMonitor = ThreadAwareness() == DPI_AWARENESS_PER_MONITOR_AWARE;
    ++unaware.figures[perMonitor ? helper::UnawarePerMonitorCalls : helper::UnawareScaledCalls];
}

// The platform's functions that read or set positions, as the library and
// the helper's copy of its code import them; each is replaced in their
// import tables by a recorder that counts the library's calls and calls on.
decltype(&GetWindowPlacement) platformGetWindowPlacement = nullptr;
decltype(&SetWindowPlacement) platformSetWindowPlacement = nullptr;
decltype(&GetWindowRect)      platformGetWindowRect      = nullptr;
decltype(&SetWindowPos)       platformSetWindowPos       = nullptr;
decltype(&MoveWindow)         platformMoveWindow         = nullptr;
decltype(&MonitorFromRect)    platformMonitorFromRect    = nullptr;
decltype(&MonitorFromWindow)  platformMonitorFromWindow  = nullptr;
decltype(&MonitorFromPoint)   platformMonitorFromPoint   = nullptr;
decltype(&GetMonitorInfoA)    platformGetMonitorInfoA    = nullptr;
decltype(&GetMonitorInfoW)    platformGetMonitorInfoW    = nullptr;

// The return address must be read in the recorder itself, where it points into the module that
// made the call. Read one level deeper, in RecordPositionCall, it would always point into the
// helper.
BOOL WINAPI RecordedGetWindowPlacement(HWND window, WINDOWPLACEMENT* placement)
{
    RecordPositionCall(window, __builtin_return_address(0));
    return platformGetWindowPlacement(window, placement);
}
BOOL WINAPI RecordedSetWindowPlacement(HWND window, const WINDOWPLACEMENT* placement)
{
    RecordPositionCall(window, __builtin_return_address(0));
    return platformSetWindowPlacement(window, placement);
}
BOOL WINAPI RecordedGetWindowRect(HWND window, RECT* rect)
{
    RecordPositionCall(window, __builtin_return_address(0));
    return platformGetWindowRect(window, rect);
}
BOOL WINAPI RecordedSetWindowPos(HWND window, HWND after, int x, int y, int cx, int cy, UINT flags)
{
    RecordPositionCall(window, __builtin_return_address(0));
    return platformSetWindowPos(window, after, x, y, cx, cy, flags);
}
BOOL WINAPI RecordedMoveWindow(HWND window, int x, int y, int cx, int cy, BOOL repaint)
{
    RecordPositionCall(window, __builtin_return_address(0));
    return platformMoveWindow(window, x, y, cx, cy, repaint);
}
HMONITOR WINAPI RecordedMonitorFromRect(const RECT* rect, DWORD flags)
{
    RecordPositionCall(nullptr, __builtin_return_address(0));
    return platformMonitorFromRect(rect, flags);
}
HMONITOR WINAPI RecordedMonitorFromWindow(HWND window, DWORD flags)
{
    RecordPositionCall(window, __builtin_return_address(0));
    return platformMonitorFromWindow(window, flags);
}
HMONITOR WINAPI RecordedMonitorFromPoint(POINT point, DWORD flags)
{
    RecordPositionCall(nullptr, __builtin_return_address(0));
    return platformMonitorFromPoint(point, flags);
}
BOOL WINAPI RecordedGetMonitorInfoA(HMONITOR monitor, MONITORINFO* info)
{
    RecordPositionCall(nullptr, __builtin_return_address(0));
    return platformGetMonitorInfoA(monitor, info);
}
BOOL WINAPI RecordedGetMonitorInfoW(HMONITOR monitor, MONITORINFO* info)
{
    RecordPositionCall(nullptr, __builtin_return_address(0));
    return platformGetMonitorInfoW(monitor, info);
}

// One row for each recorded function: the name to look for in an import table, the function to put
// there, and the variable that receives the address it replaces.
struct RecordedImport {
    const char* name;
    void*       recorder;
    void**      platform;
};
// Builds a row from one name, so a new function needs a `Recorded` function and a `platform`
// variable spelled to match, and its entry in the table below.
#define RECORDED(function) \
    {#function, reinterpret_cast<void*>(Recorded##function), reinterpret_cast<void**>(&platform##function)}
const RecordedImport kRecordedImports[] = {
    RECORDED(GetWindowPlacement), RECORDED(SetWindowPlacement), RECORDED(GetWindowRect),
    RECORDED(SetWindowPos),       RECORDED(MoveWindow),         RECORDED(MonitorFromRect),
    RECORDED(MonitorFromWindow),  RECORDED(MonitorFromPoint),   RECORDED(GetMonitorInfoA),
    RECORDED(GetMonitorInfoW),
};
#undef RECORDED

void RecordImports(HMODULE image)
{
    for (const RecordedImport& row : kRecordedImports) {
        if (ULONG_PTR* slot = ImportSlot(image, "user32.dll", row.name))
            ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(row.recorder), reinterpret_cast<ULONG_PTR*>(row.platform));
    }
}

void RecordManagerImports(HMODULE module)
{
    managerModule = module;
    RecordImports(module);
}

// Puts the recorders into the import tables of this process's QUIBRA.DLL
// (the one the hooks run), loaded here if it is not yet, of each manager's
// module it loads, and of the helper.
bool RecordLibraryPositionCalls()
{
    libraryModule = LoadLibraryA(kLibraryFile);
    if (libraryModule == nullptr)
        return false;
    RecordImports(libraryModule);
    WatchRunTimeLoads(libraryModule, RecordManagerImports);
    RecordImports(GetModuleHandleA(nullptr));
    return platformSetWindowPlacement != nullptr;
}

DWORD WINAPI UnawareThreadLoop(void*)
{
    unaware.setContext(DPI_AWARENESS_CONTEXT_UNAWARE);
    for (int type : kLibraryHookTypes)
        SetWindowsHookExA(type, WatchLastError, nullptr, GetCurrentThreadId());
    unaware.control = CreateWindowExA(WS_EX_TOOLWINDOW, helper::kControlClass, "", WS_POPUP, 0, 0, 0, 0,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetEvent(unaware.ready);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        CheckOwnContext();
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

bool StartUnawareThread()
{
    if (unaware.control != nullptr)
        return true;
    const HMODULE user32 = GetModuleHandleA("user32.dll");
    unaware.setContext = ModuleFunction<SetContextFunction>(user32, "SetThreadDpiAwarenessContext");
    unaware.getContext = ModuleFunction<GetContextFunction>(user32, "GetThreadDpiAwarenessContext");
    unaware.awarenessOf = ModuleFunction<AwarenessFunction>(user32, "GetAwarenessFromDpiAwarenessContext");
    // The recorders are in place before the thread exists, so its first position call is already
    // seen.
    if (unaware.setContext == nullptr || unaware.getContext == nullptr || unaware.awarenessOf == nullptr
        || !RecordLibraryPositionCalls())
        return false;
    unaware.ready = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    HANDLE thread = CreateThread(nullptr, 0, UnawareThreadLoop, nullptr, 0, &unaware.id);
    if (thread == nullptr)
        return false;
    // Closing the handle does not end the thread, which goes on with its message loop.
    CloseHandle(thread);
    WaitForSingleObject(unaware.ready, INFINITE);
    return unaware.control != nullptr;
}

// A request and its reply, handed from the main thread to the unaware one.
struct Errand {
    // A copy, because its command is replaced before it is handed on. The reply is the caller's
    // own and is filled in directly.
    helper::Request request;
    helper::Reply* reply;
};

void OnUnawareThread(const helper::Request& q, helper::Reply& r)
{
    if (!StartUnawareThread())
        return;
    Errand errand = {q, &r};
    // The command to carry out travels in values[7], so a request handed on this way cannot use
    // that value for itself.
    errand.request.command = q.values[7];
    // SendMessageA returns only after the other thread has handled the errand, so the errand can
    // live on this stack and the reply is complete afterwards.
    SendMessageA(unaware.control, kUnawareRequest, 0, reinterpret_cast<LPARAM>(&errand));
}

void OnUnawareFigures(helper::Reply& r)
{
    for (int i = 0; i < helper::kUnawareFigures; ++i)
        r.values[i] = InterlockedExchange(reinterpret_cast<volatile LONG*>(&unaware.figures[i]), 0);
    r.result = unaware.control != nullptr;
}

void OnCallLibraryHook(const helper::Request& q, helper::Reply& r)
{
    const LastErrorWatch watch;
    replaying = true;
    if (q.values[0] == WH_SHELL)
        r.result = static_cast<int32_t>(ShellHookProc(q.values[1], reinterpret_cast<WPARAM>(Window(q)), 0));
    else if (q.values[0] == WH_KEYBOARD)
        r.result = static_cast<int32_t>(KeyboardHookProc(q.values[1], q.values[2], q.values[3]));
    replaying = false;
}

// A window whose class and procedure are Unicode, titled in any script.
void OnCreateUnicodeWindow(const helper::Request& q, helper::Reply& r)
{
    constexpr wchar_t kUnicodeClass[] = L"QuibraTestHelperUnicodeWindow";
    WNDCLASSW existing;
    if (!GetClassInfoW(GetModuleHandleA(nullptr), kUnicodeClass, &existing)) {
        WNDCLASSW named = {};
        // Not PlainWindow: these windows have no extra bytes and get no stamp, so FirstSight and
        // ShownStamp have nothing to tell about them.
        named.lpfnWndProc   = DefWindowProcW;
        named.hInstance     = GetModuleHandleA(nullptr);
        named.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
        named.lpszClassName = kUnicodeClass;
        RegisterClassW(&named);
    }
    wchar_t title[helper::kText] = L"";
    MultiByteToWideChar(CP_UTF8, 0, q.text, -1, title, helper::kText);
    HWND window = CreateWindowExW(0, kUnicodeClass, title, RequestedStyle(q), q.values[0], q.values[1],
                                  q.values[2], q.values[3], Window(q), nullptr, GetModuleHandleA(nullptr), nullptr);
    ReplyCreated(window, r);
}

// Displays that change: a window moved as a person drags it, and the
// notices by which the library has every window put back.
LONG putBackNotices = 0;
UINT noticeMessage = 0;

void OnMoveAsPerson(const helper::Request& q, helper::Reply& r)
{
    const RECT& to = q.placement.rcNormalPosition;
    SendMessageA(Window(q), WM_ENTERSIZEMOVE, 0, 0);
    r.result = SetWindowPos(Window(q), nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                            SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(Window(q), WM_EXITSIZEMOVE, 0, 0);
}

void Carry(const helper::Request& q, helper::Reply& r)
{
    switch (q.command) {
    case helper::Quit:
        PostQuitMessage(0);
        r.result = 1;
        break;
    case helper::CreateTopLevel:
        OnCreateTopLevel(q, r);
        break;
    case helper::SetTitle:
        r.result = q.values[0] == 1 ? static_cast<int32_t>(SendMessageA(Window(q), WM_SETTEXT, 0, 0))
                                    : SetWindowTextA(Window(q), q.text);
        break;
    case helper::GetTitle:
        r.result = GetWindowTextA(Window(q), r.text, helper::kText);
        break;
    case helper::GetPlacement:
        r.placement.length = sizeof(WINDOWPLACEMENT);
        r.result = GetWindowPlacement(Window(q), &r.placement);
        break;
    case helper::SetPlacement:
        r.result = SetWindowPlacement(Window(q), &q.placement);
        break;
    case helper::Capture: {
        const LastErrorWatch watch;
        r.result = CapturePlacement(Window(q), q.slot);
        break;
    }
    case helper::Apply: {
        const LastErrorWatch watch;
        r.result = ApplyPlacement(Window(q), q.slot);
        break;
    }
    case helper::LoadLibraryState:
        OnLoadLibraryState(r);
        break;
    case helper::LoadLibraryFrom:
        OnLoadLibraryFrom(q, r);
        break;
    case helper::DestroyTopLevel:
        r.result = DestroyWindow(Window(q));
        break;
    case helper::SetSystemMenu:
        OnSetSystemMenu(q, r);
        break;
    case helper::ReadSystemMenu:
        OnReadSystemMenu(q, r);
        break;
    case helper::ReadSystemSubMenu:
        OnReadSystemSubMenu(q, r);
        break;
    case helper::OpenSystemMenu:
        r.result = PostMessageA(Window(q), WM_SYSCOMMAND, SC_KEYMENU, ' ');
        break;
    case helper::CloseMenu:
        r.result = EndMenu();
        break;
    case helper::KeyLog:
        lstrcpynA(r.text, keyLog, helper::kText);
        keyLog[0] = '\0';
        r.result = 1;
        break;
    case helper::TakeWorking:
        r.result = BeginCommand();
        break;
    case helper::NotifySystemMenu:
        r.result = 1;
        if (q.values[0] == 1)
            SendMessageA(Window(q), WM_INITMENUPOPUP,
                         reinterpret_cast<WPARAM>(GetSystemMenu(Window(q), FALSE)), MAKELPARAM(0, TRUE));
        else
            SendMessageA(Window(q), WM_MENUSELECT, MAKEWPARAM(0, 0xFFFF), 0);
        break;
    case helper::ShowTopLevel:
        r.result = ShowWindow(Window(q), q.values[0]);
        break;
    case helper::FirstSight:
        OnFirstSight(q, r);
        break;
    case helper::StartChurn:
        OnStartChurn(q, r);
        break;
    case helper::ChurnStatus:
        OnChurnStatus(r);
        break;
    case helper::CallExport:
        OnCallExport(q, r);
        break;
    case helper::PostExport:
        OnPostExport(q, r);
        break;
    case helper::StartServices:
        OnStartServices(r);
        break;
    case helper::MenuPopups:
        r.result = menuPopups;
        break;
    case helper::AnnouncedMark:
        r.result = GetPropA(Window(q), kAnnouncedProperty) != nullptr;
        break;
    case helper::MarksAtEnd:
        r.result = marksAtEnd;
        break;
    case helper::ShownStamp:
        r.result = static_cast<int32_t>(GetWindowLongPtrA(Window(q), GWLP_USERDATA));
        break;
    case helper::OnUnawareThread:
        OnUnawareThread(q, r);
        break;
    case helper::UnawareFigures:
        OnUnawareFigures(r);
        break;
    case helper::CallLibraryHook:
        OnCallLibraryHook(q, r);
        break;
    case helper::CreateUnicodeWindow:
        OnCreateUnicodeWindow(q, r);
        break;
    case helper::CreateReplicaWindow:
        OnCreateReplicaWindow(q, r);
        break;
    case helper::MoveAsPerson:
        OnMoveAsPerson(q, r);
        break;
    case helper::PutBackNotices:
        r.result = putBackNotices;
        break;
    case helper::DesktopCall:
        OnDesktopCall(q, r);
        break;
    case helper::ModuleLoaded:
        r.result = GetModuleHandleA(q.text) != nullptr;
        break;
    case helper::ReturnAfterMoves:
        OnReturnAfterMoves(q, r);
        break;
    }
}

LRESULT CALLBACK ControlWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == helper::kRequestMessage) {
        const helper::Request request = channel->request;
        helper::Reply reply = {};
        Carry(request, reply);
        channel->reply = reply;
        return 1;
    }
    if (message == noticeMessage && wParam == kPutBackNotice) {
        ++putBackNotices;
        return 0;
    }
    if (message == kChurnMessage) {
        RunChurn();
        return 0;
    }
    if (message == kExportMessage) {
        if (LibraryExport command = BindLibraryExport(postedExport)) {
            const LastErrorWatch watch;
            command();
        }
        CheckOwnContext();
        return 0;
    }
    if (message == kUnawareRequest) {
        Errand& errand = *reinterpret_cast<Errand*>(lParam);
        Carry(errand.request, *errand.reply);
        CheckOwnContext();
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

bool RegisterClasses(HINSTANCE instance)
{
    WNDCLASSA plain = {};
    plain.lpfnWndProc   = PlainWindow;
    plain.cbWndExtra    = kSightBytes;
    plain.hInstance     = instance;
    plain.hCursor       = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));
    plain.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    plain.lpszClassName = helper::kWindowClass;
    WNDCLASSA control = {};
    control.lpfnWndProc   = ControlWindow;
    control.hInstance     = instance;
    control.lpszClassName = helper::kControlClass;
    // The control class serves both control windows, the main thread's and the unaware thread's,
    // so it must be registered before either is made.
    return RegisterClassA(&plain) && RegisterClassA(&control);
}

void RunMessageLoop()
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
}

// Started as a person starts a program, with no test's channel: it opens a
// window and runs until it is ended, as programs do.
int RunOnItsOwn(HINSTANCE instance)
{
    if (!RegisterClasses(instance)
        || CreateWindowExA(0, helper::kWindowClass, "Opened on its own", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 100, 100,
                           300, 200, nullptr, nullptr, instance, nullptr) == nullptr)
        return 4;
    RunMessageLoop();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    if (argc < 2)
        return RunOnItsOwn(GetModuleHandleA(nullptr));
    HANDLE mapping = OpenFileMappingA(FILE_MAP_WRITE, FALSE, argv[1]);
    if (mapping == nullptr)
        return 3;
    channel = static_cast<helper::Channel*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, 0));
    HINSTANCE instance = GetModuleHandleA(nullptr);
    noticeMessage = RegisterWindowMessageA(kNoticeMessageName);
    if (channel == nullptr || !AttachSharedBlock(instance) || !RegisterClasses(instance))
        return 4;
    // A hidden top-level control window: message-only windows do not take
    // part in every platform's cross-process sends alike.
    HWND control = CreateWindowExA(WS_EX_TOOLWINDOW, helper::kControlClass, "", WS_POPUP, 0, 0, 0, 0,
                                   nullptr, nullptr, instance, nullptr);
    if (control == nullptr)
        return 5;
    InterlockedExchange(reinterpret_cast<volatile LONG*>(&channel->controlWindow),
                        static_cast<LONG>(HandleWord(control)));
    RunMessageLoop();
    return 0;
}
