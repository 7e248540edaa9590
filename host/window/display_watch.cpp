#include "display_watch.h"

#include <wtsapi32.h>

#include "../base/bind_export.h"
#include "../base/host_texts.h"
#include "../layouts/layout_bring_back.h"
#include "../layouts/layout_capture.h"
#include "../layouts/monitor_layouts.h"

namespace {

constexpr int      kWatchedMonitors = 16;
constexpr UINT_PTR kSettleTimer     = 1;
constexpr UINT_PTR kLayoutsTimer    = 2;

// The monitors as GetMonitorInfo gives them, in the order of the list.
struct MonitorList {
    int count;
    MONITORINFOEXA monitors[kWatchedMonitors];
};

// The events that may change the monitors or their work areas: a message,
// and its wParam unless any will do.
struct DisplayEvent {
    UINT   message;
    bool   anyWParam;
    WPARAM wParam;
};
constexpr DisplayEvent kDisplayEvents[] = {
    {WM_DISPLAYCHANGE,     true,  0},
    {WM_SETTINGCHANGE,     false, SPI_SETWORKAREA},
    {WM_WTSSESSION_CHANGE, false, WTS_SESSION_UNLOCK},
    {WM_WTSSESSION_CHANGE, false, WTS_CONSOLE_CONNECT},
    {WM_WTSSESSION_CHANGE, false, WTS_REMOTE_CONNECT},
    {WM_POWERBROADCAST,    false, PBT_APMRESUMEAUTOMATIC},
    {WM_POWERBROADCAST,    false, PBT_APMRESUMESUSPEND},
};

using LibraryNotice = void (WINAPI*)();
using RegisterSession   = BOOL (WINAPI*)(HWND, DWORD);
using UnregisterSession = BOOL (WINAPI*)(HWND);

struct Watch {
    HWND          window;
    LibraryNotice changing;
    LibraryNotice settled;
    const char*   profile;
    HMODULE       sessions;  // wtsapi32.dll, where the system has it
    UnregisterSession unregisterSession;
    bool          changeUnderWay;
    DWORD         quietSince;  // the last event, or the last difference in the list
    MonitorList   seen;
};

Watch watch;

BOOL CALLBACK ListMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    MonitorList& list = *reinterpret_cast<MonitorList*>(data);
    if (list.count == kWatchedMonitors)
        return FALSE;
    MONITORINFOEXA& info = list.monitors[list.count];
    info = {};
    info.cbSize = sizeof(info);
    if (GetMonitorInfoA(monitor, &info))
        ++list.count;
    return TRUE;
}

void ReadMonitors(MonitorList& list)
{
    list.count = 0;
    EnumDisplayMonitors(nullptr, nullptr, ListMonitor, reinterpret_cast<LPARAM>(&list));
}

bool SameMonitors(const MonitorList& a, const MonitorList& b)
{
    if (a.count != b.count)
        return false;
    for (int i = 0; i < a.count; ++i) {
        const MONITORINFOEXA& x = a.monitors[i];
        const MONITORINFOEXA& y = b.monitors[i];
        if (!EqualRect(&x.rcMonitor, &y.rcMonitor) || !EqualRect(&x.rcWork, &y.rcWork) || x.dwFlags != y.dwFlags
            || lstrcmpA(x.szDevice, y.szDevice) != 0)
            return false;
    }
    return true;
}

bool IsDisplayEvent(UINT message, WPARAM wParam)
{
    for (const DisplayEvent& event : kDisplayEvents) {
        if (event.message == message && (event.anyWParam || event.wParam == wParam))
            return true;
    }
    return false;
}

// Every event starts the settle time again.
void OnDisplayEvent()
{
    if (!watch.changeUnderWay) {
        watch.changeUnderWay = true;
        KillTimer(watch.window, kLayoutsTimer);
        watch.changing();
    }
    ReadMonitors(watch.seen);
    watch.quietSince = GetTickCount();
    SetTimer(watch.window, kSettleTimer, kDisplayPollMs, nullptr);
}

void OnSettleTimer()
{
    MonitorList now;
    ReadMonitors(now);
    if (!SameMonitors(now, watch.seen)) {
        watch.seen = now;
        watch.quietSince = GetTickCount();
        return;
    }
    if (GetTickCount() - watch.quietSince < kDisplaySettleMs)
        return;
    KillTimer(watch.window, kSettleTimer);
    watch.changeUnderWay = false;
    watch.settled();
    SetTimer(watch.window, kLayoutsTimer, kTiedLayoutsDelayMs, nullptr);
}

// Once: the monitors may change again before the next settling. A bring
// back or a save under way pumps this message: the tied layouts wait for
// the timer's next tick after it, for they would be refused.
void OnLayoutsTimer()
{
    if (LayoutWorkUnderway())
        return;
    KillTimer(watch.window, kLayoutsTimer);
    BringBackTiedLayouts(watch.profile, MonitorSetNow());
}

LRESULT CALLBACK WatchWindow(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_TIMER && wParam == kSettleTimer) {
        OnSettleTimer();
        return 0;
    }
    if (message == WM_TIMER && wParam == kLayoutsTimer) {
        OnLayoutsTimer();
        return 0;
    }
    if (IsDisplayEvent(message, wParam))
        OnDisplayEvent();
    // The system asks nothing of the events here but TRUE for a power event.
    if (message == WM_POWERBROADCAST)
        return TRUE;
    return DefWindowProcA(window, message, wParam, lParam);
}

// Session changes come only to a window registered for them.
void HearSessionChanges()
{
    watch.sessions = LoadLibraryA("wtsapi32.dll");
    RegisterSession registerSession = nullptr;
    if (BindExport(watch.sessions, "WTSRegisterSessionNotification", registerSession)
        && BindExport(watch.sessions, "WTSUnRegisterSessionNotification", watch.unregisterSession)
        && registerSession(watch.window, NOTIFY_FOR_THIS_SESSION))
        return;
    watch.unregisterSession = nullptr;
}

}  // namespace

void StartDisplayWatch(HINSTANCE instance, const QuibraLibrary& library, const char* profile)
{
    StopDisplayWatch();
    watch.profile = profile;
    if (!BindExport(library.module, "DisplaysChanging", watch.changing)
        || !BindExport(library.module, "DisplaysSettled", watch.settled))
        return;
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = WatchWindow;
    windowClass.hInstance = instance;
    windowClass.lpszClassName = kDisplayWatchClass;
    RegisterClassA(&windowClass);
    // Top-level, for the system's broadcasts reach no message-only window.
    watch.window = CreateWindowExA(WS_EX_TOOLWINDOW, kDisplayWatchClass, "", WS_POPUP, 0, 0, 0, 0, nullptr,
                                   nullptr, instance, nullptr);
    if (watch.window != nullptr)
        HearSessionChanges();
}

void StopDisplayWatch()
{
    if (watch.window != nullptr) {
        if (watch.unregisterSession != nullptr)
            watch.unregisterSession(watch.window);
        DestroyWindow(watch.window);
    }
    if (watch.sessions != nullptr)
        FreeLibrary(watch.sessions);
    watch = {};
}
