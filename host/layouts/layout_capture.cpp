// Saving the desktop as a layout.
#include "layout_capture.h"

#include <algorithm>

#include "open_windows.h"
#include "place_requests.h"
#include "window_desktops.h"
#include "shared/monitor_identity.h"
#include "shared/system_records.h"

namespace {

// Turns the desktop as it stands into a layout, and compares sets of monitors. The monitors are
// read first, then the open windows, then one read request per window goes out in a single batch,
// and the answers are folded into the saved windows. The requests stand in the order of the open
// windows, so one index serves both lists. A window whose request was not done is read by this
// process instead, so it is still saved.
struct Monitors {
    MonitorIdentity identities[kIdentityMonitors];
    int count;
};

int MonitorIndex(const Monitors& monitors, HWND window)
{
    // The nearest monitor is taken even for a window lying off them all, so -1 comes back only
    // when that monitor is not among the identities read.
    const HMONITOR monitor = MonitorFromWindow(window, MONITOR_DEFAULTTONEAREST);
    for (int i = 0; i < monitors.count; ++i) {
        if (monitors.identities[i].monitor == monitor)
            return i;
    }
    return -1;
}

// The three states a layout keeps: a window shown otherwise is normal.
UINT KeptState(UINT showCmd)
{
    switch (showCmd) {
    case SW_SHOWMINIMIZED:
    case SW_MINIMIZE:
    case SW_SHOWMINNOACTIVE:
        return SW_SHOWMINIMIZED;
    case SW_SHOWMAXIMIZED:
        return SW_SHOWMAXIMIZED;
    default:
        return SW_SHOWNORMAL;
    }
}

void TakeAnswer(SavedWindow& saved, const LayoutRequest& answer)
{
    saved.showCmd = KeptState(static_cast<UINT>(answer.showCmd));
    // Only this flag is kept: with it, a window minimized from the maximized state is maximized
    // again when restored.
    saved.flags = static_cast<UINT>(answer.flags) & WPF_RESTORETOMAXIMIZED;
    saved.normal = {answer.normal[0], answer.normal[1], answer.normal[2], answer.normal[3]};
}

// Where the window's process did not say: as this process reads it.
void TakeOwnReading(SavedWindow& saved, HWND window)
{
    WINDOWPLACEMENT placement;
    // When this reading fails too, the window keeps SavedWindow's defaults: normal, no flags, an
    // empty rectangle.
    if (!ReadPlacement(window, placement))
        return;
    saved.showCmd = KeptState(placement.showCmd);
    saved.flags = placement.flags & WPF_RESTORETOMAXIMIZED;
    saved.normal = placement.rcNormalPosition;
}

std::vector<LayoutMonitor> MonitorsOf(const Monitors& monitors)
{
    std::vector<LayoutMonitor> set;
    // The order is kept, because the index MonitorIndex finds in the identities is stored as an
    // index into this list.
    for (int i = 0; i < monitors.count; ++i) {
        const MonitorIdentity& identity = monitors.identities[i];
        set.push_back({identity.path, identity.ordinal, identity.rect});
    }
    return set;
}

Monitors ReadMonitors()
{
    Monitors monitors;
    monitors.count = ReadMonitorIdentities(monitors.identities);
    return monitors;
}

bool SameMonitor(const LayoutMonitor& a, const LayoutMonitor& b)
{
    // The rectangle counts too: a monitor that was moved or has another resolution is not the same
    // one.
    return a.path == b.path && a.ordinal == b.ordinal && EqualRect(&a.rect, &b.rect);
}

}  // namespace

Layout CaptureLayout(const std::wstring& name)
{
    Layout layout;
    layout.name = name;
    // Read once, so that the layout's list and each window's monitor index come from the same
    // reading.
    const Monitors monitors = ReadMonitors();
    layout.monitors = MonitorsOf(monitors);
    const std::vector<OpenWindow> open = OpenWindowsNow();
    std::vector<LayoutRequest> reads;
    for (const OpenWindow& window : open)
        reads.push_back(ReadRequest(WindowOf(window)));
    // When this is false no answer is used, and every window takes this process's own reading.
    const bool asked = CarryOutRequests(reads, kAnswerWaitMs);
    const DesktopQuery desktops;
    for (size_t i = 0; i < open.size(); ++i) {
        const HWND window = WindowOf(open[i]);
        SavedWindow saved;
        saved.program = open[i].program;
        saved.windowClass = open[i].windowClass;
        saved.title = open[i].title;
        saved.monitor = MonitorIndex(monitors, window);
        if (asked && reads[i].state == kRequestDone)
            TakeAnswer(saved, reads[i]);
        else
            TakeOwnReading(saved, window);
        saved.desktop = desktops.DesktopOf(window);
        saved.window = open[i].window;
        saved.process = open[i].process;
        layout.windows.push_back(saved);
    }
    return layout;
}

std::vector<LayoutMonitor> MonitorSetNow()
{
    return MonitorsOf(ReadMonitors());
}

bool SameMonitorSet(const std::vector<LayoutMonitor>& a, const std::vector<LayoutMonitor>& b)
{
    if (a.size() != b.size())
        return false;
    // With equal sizes, looking in one direction is enough as long as no set lists a monitor
    // twice. Two empty sets are the same.
    for (const LayoutMonitor& monitor : a) {
        if (std::none_of(b.begin(), b.end(), [&](const LayoutMonitor& other) { return SameMonitor(monitor, other); }))
            return false;
    }
    return true;
}
