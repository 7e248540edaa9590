/*
 * Runs a library command on a host thread of its own while the test thread finds the dialog it
 * opens, drives it and checks its layout. SetUp starts the HostThread and gives its window to the
 * library, RunDialog posts a command to that window through Run, and TearDown closes the library
 * before it ends the host. Two threads are needed because a modal dialog keeps its command from
 * returning, so the calling thread could not drive it. Clicks and keys enter the system's input
 * queue, so they reach the dialog only while it is in front.
 */
#include "window_dialog_fixture.h"

#include <thread>

#include "dialogs/about_dialog.h"
#include "commands/command_frame.h"
#include "shared/fixed_texts.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/keyboard.h"
#include "support/library.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

constexpr UINT  kRunMessage      = WM_APP + 7;
constexpr int   kPointerAttempts = 20;
constexpr int   kPointerChecks   = 4;
// Four checks of 25 ms mean the pointer must hold for 100 ms; twenty attempts bound the whole wait
// to about two seconds.
constexpr DWORD kPointerCheckMs  = 25;
constexpr DWORD kReturnWaitMs    = 10000;  // only a bound for what hangs, never a speed target
constexpr DWORD kScreenSettleMs  = 300;

// Lives on the stack of HostThread::Run and only borrows the command, so it is valid no longer
// than until `done` is signalled or the host thread ends.
struct RunRequest {
    const std::function<void()>* command;
    HANDLE done;
};

LRESULT CALLBACK HostWindowProcedure(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == kRunMessage) {
        const RunRequest& request = *reinterpret_cast<RunRequest*>(lParam);
        (*request.command)();
        // Comes last: once this is signalled Run may return, and the request and its command may
        // be gone.
        SetEvent(request.done);
        return 0;
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void SendInputs(std::vector<INPUT> inputs)
{
    SendInput(static_cast<UINT>(inputs.size()), inputs.data(), sizeof(INPUT));
}

INPUT MouseInput(DWORD flags, int x = 0, int y = 0)
{
    INPUT input = {};
    input.type = INPUT_MOUSE;
    input.mi.dx = x;
    input.mi.dy = y;
    input.mi.dwFlags = flags;
    return input;
}

// Cancels a window only if it belongs to this process and has the system's dialog class, #32770.
// The cancel is posted, not sent, so a busy dialog cannot hold up the enumeration.
BOOL CALLBACK CancelOtherDialog(HWND window, LPARAM keep)
{
    DWORD process = 0;
    GetWindowThreadProcessId(window, &process);
    char className[16] = "";
    GetClassNameA(window, className, sizeof(className));
    if (window != reinterpret_cast<HWND>(keep) && process == GetCurrentProcessId()
        && lstrcmpA(className, "#32770") == 0)
        PostMessageA(window, WM_COMMAND, IDCANCEL, 0);
    // TRUE keeps the enumeration going, as several dialogs may be open.
    return TRUE;
}

// Moves the pointer to `point`, which `x` and `y` give in absolute input
// units. The display server may still report a stale pointer position for a
// while after a window has appeared, so the move is made until it stays.
void MovePointer(POINT point, int x, int y)
{
    for (int attempt = 0; attempt < kPointerAttempts; ++attempt) {
        SendInputs({MouseInput(MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE, x, y)});
        bool stayed = true;
        for (int check = 0; check < kPointerChecks && stayed; ++check) {
            Sleep(kPointerCheckMs);
            POINT now;
            GetCursorPos(&now);
            // One wrong reading ends the checks, and the next attempt sends the move again.
            stayed = now.x == point.x && now.y == point.y;
        }
        if (stayed)
            return;
    }
}

// Gives a point at mid-height of a row, in the list's client coordinates. In a row from 0 to 200,
// quarters 1, 2 and 3 give x = 50, 100 and 150. The row must be scrolled into view, or the point
// lies outside the list.
POINT RowPoint(HWND list, int row, int quarter)
{
    RECT r = {};
    SendMessageA(list, LB_GETITEMRECT, row, reinterpret_cast<LPARAM>(&r));
    return {r.left + (r.right - r.left) * quarter / 4, (r.top + r.bottom) / 2};
}

// The room a control's text leaves beside it: the check mark of check boxes
// and radio buttons, the edges of push buttons; -1 for controls without text.
int TextMargin(HWND control, const TEXTMETRICA& metrics)
{
    char className[32] = "";
    GetClassNameA(control, className, sizeof(className));
    const LONG style = GetWindowLongA(control, GWL_STYLE);
    if (lstrcmpiA(className, "Static") == 0) {
        const LONG type = style & SS_TYPEMASK;
        // The types up to SS_RIGHT are left, centred and right text; icons, frames and the like
        // give -1, and ExpectTextsFit passes over them.
        return type <= SS_RIGHT || type == SS_LEFTNOWORDWRAP ? 0 : -1;
    }
    if (lstrcmpiA(className, "Button") != 0)
        return -1;
    switch (style & BS_TYPEMASK) {
    case BS_PUSHBUTTON:
    case BS_DEFPUSHBUTTON:
        // Counts both sides: with an edge of 2 pixels this is 2 * (2 + 1) = 6.
        return 2 * (GetSystemMetrics(SM_CXEDGE) + 1);
    case BS_CHECKBOX:
    case BS_AUTOCHECKBOX:
    case BS_RADIOBUTTON:
    case BS_AUTORADIOBUTTON:
        return GetSystemMetrics(SM_CXMENUCHECK) + metrics.tmAveCharWidth / 2;
    }
    return -1;
}

// Cancels any dialog of this process but `keep`: what a refused command
// must not have opened, so that a failing test still ends.
void CloseOtherDialogs(HWND keep)
{
    EnumWindows(CancelOtherDialog, reinterpret_cast<LPARAM>(keep));
}

// True when `call`, on a thread of its own, comes back within the bound.
bool ReturnsAtOnce(HWND open, const std::function<void()>& call)
{
    // Manual reset, so the event stays signalled after the first wait and the loop below ends at
    // once for a call that came back in time.
    HANDLE done = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::thread caller([&] { call(); SetEvent(done); });
    const bool returned = WaitForSingleObject(done, kReturnWaitMs) == WAIT_OBJECT_0;
    // A call that overran the bound probably sits in a dialog it opened. Such dialogs are
    // cancelled every 100 ms until the call ends, since join would otherwise block; the result
    // stays false.
    while (WaitForSingleObject(done, 100) != WAIT_OBJECT_0)
        CloseOtherDialogs(open);
    caller.join();
    CloseHandle(done);
    return returned;
}

}  // namespace

HostThread::HostThread()
{
    ready_ = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    thread_ = CreateThread(nullptr, 0, Loop, this, 0, nullptr);
    // The new thread writes window_, so the constructor waits until that is done; Window() can be
    // used from then on.
    WaitForSingleObject(ready_, INFINITE);
}

HostThread::~HostThread()
{
    // Only the thread that made a window can destroy it, so the close is posted to the loop. If
    // the thread has already ended, the wait below returns at once.
    PostMessageA(window_, WM_CLOSE, 0, 0);
    WaitForSingleObject(thread_, INFINITE);
    CloseHandle(thread_);
    CloseHandle(ready_);
}

DWORD WINAPI HostThread::Loop(void* self)
{
    HostThread& host = *static_cast<HostThread*>(self);
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = HostWindowProcedure;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kHostClassName;
    // The class outlives the thread that registers it, so for a later HostThread this call fails
    // and the first registration serves.
    RegisterClassA(&windowClass);
    host.window_ = CreateWindowExA(0, kHostClassName, "Quibra test host", WS_OVERLAPPEDWINDOW, 0, 0,
                                   240, 120, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
    SetEvent(host.ready_);
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        // Caught before dispatch: DefWindowProcA would destroy the window but post no WM_QUIT, and
        // the loop would never end.
        if (message.message == WM_CLOSE && message.hwnd == host.window_) {
            DestroyWindow(host.window_);
            break;
        }
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return 0;
}

void HostThread::Run(const std::function<void()>& command, const std::function<void()>& drive)
{
    RunRequest request = {&command, CreateEventA(nullptr, TRUE, FALSE, nullptr)};
    // Posted, because a send would block this thread until the command returned, and `drive` could
    // not work its dialog.
    const bool posted = PostMessageA(window_, kRunMessage, 0, reinterpret_cast<LPARAM>(&request)) != FALSE;
    EXPECT_TRUE(posted) << "the host thread has ended";
    drive();
    // A host thread that had to be ended never finishes the command.
    const HANDLE ends[] = {request.done, thread_};
    // Run must not return while the host can still use `request`, so it waits for the command or
    // for the thread's end, whichever comes first.
    if (posted)
        WaitForMultipleObjects(2, ends, FALSE, INFINITE);
    CloseHandle(request.done);
}

const Commands& LibraryCommands()
{
    // Bound on the first call and kept for the process. The initialisers go by position, so their
    // order must be that of the fields in Commands.
    static Commands commands = {
        reinterpret_cast<INT(WINAPI*)()>(reinterpret_cast<void*>(Export("About"))),
        reinterpret_cast<void(WINAPI*)()>(reinterpret_cast<void*>(Export("Activate"))),
        reinterpret_cast<void(WINAPI*)()>(reinterpret_cast<void*>(Export("ManagePos"))),
        reinterpret_cast<void(WINAPI*)()>(reinterpret_cast<void*>(Export("Options"))),
        reinterpret_cast<void(WINAPI*)()>(reinterpret_cast<void*>(Export("Unhide"))),
    };
    return commands;
}

void WindowDialogTest::SetUp()
{
    ASSERT_NE(Library().module, nullptr);
    ASSERT_NE(LibraryCommands().About, nullptr);
    ASSERT_NE(LibraryCommands().Activate, nullptr);
    ASSERT_NE(LibraryCommands().ManagePos, nullptr);
    ASSERT_NE(LibraryCommands().Options, nullptr);
    ASSERT_NE(LibraryCommands().Unhide, nullptr);
    // What an interrupted run left behind must not be there when the library starts with this
    // profile.
    DeleteProfile(profile_);
    host = new HostThread;
    Library().InitQuibraDLL(host->Window(), profile_, profile_);
    DeleteProfile(profile_);
}

void WindowDialogTest::TearDown()
{
    // The library was given the host's window, so it closes while that window still exists. The
    // profile goes last, and with it anything stored during closing.
    Library().CloseQuibraDLL();
    delete host;
    host = nullptr;
    DeleteProfile(profile_);
}

void WindowDialogTest::RunDialog(const std::function<void()>& command, const char* caption,
                                 const std::function<void(HWND dialog)>& drive)
{
    host->Run(command, [&] {
        HWND dialog = WaitForDialog(caption);
        // ASSERT leaves only this lambda; Run still waits for the command to return.
        ASSERT_NE(dialog, nullptr) << "no dialog \"" << caption << "\"";
        // Input goes where the user looks once the dialog is active.
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == dialog; }));
        drive(dialog);
        if (IsWindow(dialog)) {
            PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
            // A dialog that will not cancel still ends its modal loop on
            // WM_QUIT; the host thread then ends with it.
            if (!WaitUntilClosed(dialog))
                PostThreadMessageA(GetWindowThreadProcessId(dialog, nullptr), WM_QUIT, 0, 0);
        }
    });
}

bool WindowDialogTest::ProfileSaved() const
{
    // SetUp removed the profile after the library had started, so a key found here was written
    // since.
    return KeyExists(ProfileKey(profile_, kGeneralKey));
}

// Call it from the `drive` of RunDialog, before anything in the test has saved the profile or
// switched the hide-all toggle.
void WindowDialogTest::ExpectOtherCommandsRefused(HWND open)
{
    EXPECT_EQ(Library().GetWorkin(), 1);
    // A second process shows that Working is shared; a value kept for each process would pass the
    // check above.
    HelperProcess other;
    int state[4] = {};
    ASSERT_TRUE(other.LibraryState(state));
    EXPECT_EQ(state[1], 1) << "Working as another process sees it";

    INT about = -2;
    // `about` is written on another thread, but ReturnsAtOnce joins that thread before the value
    // is read.
    EXPECT_TRUE(ReturnsAtOnce(open, [&] { about = LibraryCommands().About(); }));
    EXPECT_EQ(about, kAboutBusy);
    EXPECT_TRUE(ReturnsAtOnce(open, [] { LibraryCommands().Options(); }));
    EXPECT_TRUE(ReturnsAtOnce(open, [] { LibraryCommands().Unhide(); }));
    EXPECT_TRUE(ReturnsAtOnce(open, [] { LibraryCommands().ManagePos(); }));
    EXPECT_TRUE(ReturnsAtOnce(open, [] { LibraryCommands().Activate(); }));
    EXPECT_EQ(Library().GetActive(), 0) << "the hide-all toggle ran";
    // Tries to take Working directly, without a command around it.
    EXPECT_FALSE(BeginCommand());
    EXPECT_TRUE(IsWindowVisible(open));
    EXPECT_EQ(Library().GetWorkin(), 1);
    EXPECT_FALSE(ProfileSaved()) << "a refused command saved";
}

void PressKey(WORD key, WORD modifier)
{
    std::vector<Stroke> strokes = {{key, false}, {key, true}};
    if (modifier != 0) {
        // The modifier encloses the key: modifier down, key down, key up, modifier up.
        strokes.insert(strokes.begin(), {modifier, false});
        strokes.push_back({modifier, true});
    }
    SendStrokes(strokes);
}

void ClickAt(HWND window, int x, int y, bool twice, WORD modifier)
{
    POINT point = {x, y};
    ClientToScreen(window, &point);
    // Absolute input runs from 0 to 65535 across the primary screen. On a width of 1920, x = 960
    // becomes 960 * 65535 / 1919 = 32785, and the last pixel, 1919, becomes 65535.
    const int ax = MulDiv(point.x, 65535, GetSystemMetrics(SM_CXSCREEN) - 1);
    const int ay = MulDiv(point.y, 65535, GetSystemMetrics(SM_CYSCREEN) - 1);
    MovePointer(point, ax, ay);
    // Each press and release carries the point too, against a stale report
    // that comes in between.
    const DWORD at = MOUSEEVENTF_MOVE | MOUSEEVENTF_ABSOLUTE;
    if (modifier != 0)
        SendStrokes({{modifier, false}});
    std::vector<INPUT> clicks;
    for (int i = 0; i < (twice ? 2 : 1); ++i) {
        clicks.push_back(MouseInput(at | MOUSEEVENTF_LEFTDOWN, ax, ay));
        clicks.push_back(MouseInput(at | MOUSEEVENTF_LEFTUP, ax, ay));
    }
    // Sent as one batch, so the two clicks of a double-click follow each other without a pause.
    SendInputs(clicks);
    if (modifier != 0)
        SendStrokes({{modifier, true}});
}

void ClickListRow(HWND dialog, int listId, int row, WORD modifier)
{
    // Each click lands a quarter of the row away from the last one, so that
    // two clicks in a row never make a double-click.
    static int quarter = 0;
    // Runs 1, 2, 3, 1 and so on, shared by all lists, and so keeps off the row's ends.
    quarter = quarter % 3 + 1;
    HWND list = GetDlgItem(dialog, listId);
    const POINT at = RowPoint(list, row, quarter);
    ClickAt(list, at.x, at.y, false, modifier);
}

void DoubleClickListRow(HWND dialog, int listId, int row, WORD modifier)
{
    HWND list = GetDlgItem(dialog, listId);
    // Both clicks land on the same point, which a double-click requires.
    const POINT at = RowPoint(list, row, 2);
    ClickAt(list, at.x, at.y, true, modifier);
}

void CloseWithCloseBox(HWND dialog)
{
    RECT r;
    GetWindowRect(dialog, &r);
    const int y = r.top + GetSystemMetrics(SM_CYFIXEDFRAME) + GetSystemMetrics(SM_CYCAPTION) / 2;
    // Asks the dialog itself where its close box is, going left from the right edge at the
    // caption's mid-height, so no button size has to be assumed.
    for (int x = r.right - 1; x > r.left; --x) {
        const LRESULT hit = SendMessageA(dialog, WM_NCHITTEST, 0, MAKELPARAM(x, y));
        if (hit == HTCLOSE) {
            // The first hit is the box's right edge; four pixels further left is inside it. The
            // client y comes out negative, as the caption lies above the client area, and ClickAt
            // turns it back.
            POINT point = {x - 4, y};
            ScreenToClient(dialog, &point);
            ClickAt(dialog, point.x, point.y);
            return;
        }
    }
    ADD_FAILURE() << "no close box";
}

void ExpectTextsFit(HWND dialog)
{
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const std::string text = Text(child);
        HDC dc = GetDC(child);
        // A fresh device context has the system font, so the control's own font must be selected
        // before measuring.
        HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageA(child, WM_GETFONT, 0, 0)));
        // Its lines as it breaks them: only at its line feeds.
        RECT needed = {0, 0, 0, 0};
        // DT_CALCRECT only measures. Without DT_NOPREFIX, an ampersand that marks an access key
        // adds no width.
        DrawTextA(dc, text.c_str(), -1, &needed, DT_CALCRECT | DT_EXPANDTABS);
        TEXTMETRICA metrics = {};
        GetTextMetricsA(dc, &metrics);
        SelectObject(dc, old);
        ReleaseDC(child, dc);
        const int margin = TextMargin(child, metrics);
        if (text.empty() || margin < 0)
            continue;
        RECT client;
        GetClientRect(child, &client);
        // A text 90 pixels wide with a margin of 16 needs a client width of at least 106.
        EXPECT_LE(needed.right + margin, client.right) << "\"" << text << "\" is cut at the right";
        // The descenders of the last line may touch the edge.
        EXPECT_GE(client.bottom, needed.bottom - metrics.tmDescent) << "\"" << text << "\" is cut at the bottom";
    }
}

void ExpectNoOverlaps(HWND dialog)
{
    std::vector<std::pair<HWND, RECT>> controls;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        RECT r;
        GetWindowRect(child, &r);
        if (IsWindowVisible(child))
            controls.push_back({child, r});
    }
    for (size_t i = 0; i < controls.size(); ++i) {
        for (size_t j = i + 1; j < controls.size(); ++j) {
            RECT both;
            // Right and bottom edges are exclusive, so a control ending at 100 and one starting at
            // 100 only touch. A visible group box around other controls would count as an overlap.
            EXPECT_FALSE(IntersectRect(&both, &controls[i].second, &controls[j].second))
                << "\"" << Text(controls[i].first) << "\" overlaps \"" << Text(controls[j].first) << "\"";
        }
    }
}

void WaitUntilDrawn(HWND dialog)
{
    // The dialog's thread answers once it is done with its activation; the
    // redraw then paints frame and controls.
    SendMessageA(dialog, WM_NULL, 0, 0);
    RedrawWindow(dialog, nullptr, nullptr, RDW_FRAME | RDW_INVALIDATE | RDW_ERASE | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // What it painted reaches the screen once its thread is idle again.
    Sleep(kScreenSettleMs);
}

void SaveDialogScreenshot(HWND dialog, const std::string& name)
{
    WaitUntilDrawn(dialog);
    SaveScreenshot(dialog, name);
}

void ExpectCentred(HWND dialog)
{
    RECT r;
    GetWindowRect(dialog, &r);
    RECT screen;
    GetWindowRect(GetDesktopWindow(), &screen);
    // Halves are cut off: on a screen 1920 wide, a dialog 301 wide must start at 1619 / 2 = 809.
    // The whole primary screen counts, taskbar included.
    EXPECT_EQ(r.left, ((screen.right - screen.left) - (r.right - r.left)) / 2);
    EXPECT_EQ(r.top, ((screen.bottom - screen.top) - (r.bottom - r.top)) / 2);
}
