// Windows put back when the displays change: Quibra.exe runs as people run
// it, 5 helper processes hold 10 placed windows each on the second of the
// session's two monitors, and the second monitor is detached (Windows' move
// of the windows onto the first is replayed in each window's process) and
// attached again. Measured: the time from the attach, the last display
// event, to the last of the 50 windows back at its place, next to the settle
// time the host waits in it; and the part of it after the host has called
// for the restore, the library's own work in the 5 programs.
#include "benchmarks.h"

#include <string>
#include <vector>

#include "host/resources/host_resource.h"
#include "host/window/display_watch.h"
#include "measure.h"
#include "monitors/two_monitors.h"
#include "results_table.h"
#include "shared/fixed_texts.h"
#include "shared/shared_block.h"
#include "support/helper_process.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

constexpr int   kPrograms          = 5;
constexpr int   kWindowsEach       = 10;
constexpr int   kRuns              = 5;
// Each window in turn, as the tests wait for one: a busy machine gives
// every window its own time.
constexpr DWORD kPlacedTimeoutMs   = 5000;
constexpr DWORD kRestoreTimeoutMs  = kDisplaySettleMs + 10000;
// Rectangles are read this often while the way back is timed.
constexpr DWORD kTimedPollMs       = 1;
constexpr char  kProfile[]         = "Bench.Displays";

struct Window {
    HelperProcess* helper;
    HWND handle;
    RECT placed;  // its window rectangle on the second monitor
};

bool operator==(const RECT& a, const RECT& b)
{
    return a.left == b.left && a.top == b.top && a.right == b.right && a.bottom == b.bottom;
}

RECT EntryPlace(int n)
{
    const LONG left = kSecondMonitor.left + 40 + 50 * n;
    const LONG top = 60 + 30 * n;
    return {left, top, left + 400, top + 300};
}

std::string EntryName(int n)
{
    return "Put back " + std::to_string(n);
}

// Quibra.exe with the benchmark's profile, until it is ended.
struct RunningHost {
    PROCESS_INFORMATION process = {};
    HWND window = nullptr;

    bool Start()
    {
        std::string line = "\"" + ProgramDirectory() + "Quibra.exe\" /profile " + kProfile;
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        if (!CreateProcessA(nullptr, &line[0], nullptr, nullptr, FALSE, 0, nullptr, nullptr, &startup, &process))
            return false;
        for (int i = 0; i < 400 && window == nullptr; ++i) {
            Sleep(50);
            HWND found = WindowFromWord(sharedBlock->hostWindow);
            DWORD owner = 0;
            GetWindowThreadProcessId(found, &owner);
            if (found != nullptr && owner == process.dwProcessId)
                window = found;
        }
        return window != nullptr;
    }
    ~RunningHost()
    {
        if (process.hProcess == nullptr)
            return;
        if (window != nullptr)
            PostMessageA(window, WM_COMMAND, IDC_EXIT, 0);
        if (WaitForSingleObject(process.hProcess, 20000) != WAIT_OBJECT_0)
            TerminateProcess(process.hProcess, 1);
        CloseHandle(process.hThread);
        CloseHandle(process.hProcess);
    }
};

// A new window of `helper` titled for entry `n`, once its placement is the
// entry's, on the second monitor, as the tests wait for a window to be
// placed; null when it did not get there in time.
HWND OpenPlaced(HelperProcess& helper, int n)
{
    HWND window = helper.CreateWindowTitled(EntryName(n) + " - bench");
    const RECT entry = EntryPlace(n);
    const bool placed = WaitUntil([&] {
        WINDOWPLACEMENT p = {};
        return helper.Placement(window, p) && p.rcNormalPosition == entry;
    }, kPlacedTimeoutMs);
    return placed ? window : nullptr;
}

bool AllBack(const std::vector<Window>& windows)
{
    for (const Window& w : windows) {
        RECT now = {};
        GetWindowRect(w.handle, &now);
        if (!(now == w.placed))
            return false;
    }
    return true;
}

// Detaches the second monitor, replays Windows' moves and waits for the
// restore on the first; attaches it again and times the windows' way back.
// What went wrong, or null.
const char* MeasureOnce(std::vector<Window>& windows, double& total, double& restore)
{
    LONG before = sharedBlock->displayWatch.restores;
    if (!DetachSecondMonitor())
        return "the second monitor could not be detached";
    for (Window& w : windows) {
        WINDOWPLACEMENT p = {};
        w.helper->Placement(w.handle, p);
        p.rcNormalPosition = Shifted(p.rcNormalPosition, -kSecondMonitor.left);
        p.showCmd = SW_SHOWNOACTIVATE;
        w.helper->SetPlacement(w.handle, p);
    }
    if (!WaitUntil([&] { return sharedBlock->displayWatch.restores != before; }, kRestoreTimeoutMs, kTimedPollMs))
        return "no restore came after the second monitor went";
    Sleep(200);  // the put-back on the first monitor, which leaves them there
    before = sharedBlock->displayWatch.restores;
    if (!AttachSecondMonitor())
        return "the second monitor could not be attached";
    const double attached = Seconds();
    double called = 0;
    const bool back = WaitUntil([&] {
        if (called == 0 && sharedBlock->displayWatch.restores != before)
            called = Seconds();
        return called != 0 && AllBack(windows);
    }, kRestoreTimeoutMs, kTimedPollMs);
    const double last = Seconds();
    total = (last - attached) * 1000;
    restore = (last - called) * 1000;
    return back ? nullptr : called == 0 ? "no restore came after the second monitor came back"
                                        : "the windows did not come back in time";
}

}  // namespace

bool IsDisplaysRun(int argc, char** argv)
{
    return argc == 2 && lstrcmpA(argv[1], "--displays") == 0;
}

void BenchDisplayChanges()
{
    const int windowCount = kPrograms * kWindowsEach;
    const std::string subject = "Putting " + std::to_string(windowCount) + " placed windows of "
        + std::to_string(kPrograms) + " programs back when a monitor comes back";
    if (!OnTheSessionsMonitors() || !RestoreMonitors()) {
        AddNote(subject + ": the session's display has not two monitors");
        return;
    }
    DeleteProfile(kProfile);
    for (int n = 0; n < kWindowsEach; ++n)
        WriteStoredEntry(kProfile, n, NormalStoredEntry(EntryName(n), EntryPlace(n)));
    std::vector<double> totals, restores;
    {
        RunningHost host;
        std::vector<HelperProcess*> helpers;
        std::vector<Window> windows;
        const char* failure = host.Start() ? nullptr : "Quibra.exe did not start";
        bool ready = failure == nullptr;
        for (int p = 0; ready && p < kPrograms; ++p) {
            helpers.push_back(new HelperProcess);
            ready = helpers.back()->Ready();
            failure = ready ? nullptr : "a helper did not start";
            for (int n = 0; ready && n < kWindowsEach; ++n) {
                Window w = {helpers.back(), OpenPlaced(*helpers.back(), n), {}};
                ready = w.handle != nullptr && GetWindowRect(w.handle, &w.placed);
                failure = ready ? nullptr : "a window was not placed at its entry's place on the second monitor";
                windows.push_back(w);
            }
        }
        for (int run = 0; failure == nullptr && run < kRuns; ++run) {
            double total = 0, restore = 0;
            failure = MeasureOnce(windows, total, restore);
            if (failure == nullptr) {
                totals.push_back(total);
                restores.push_back(restore);
            }
        }
        for (HelperProcess* helper : helpers)
            delete helper;
        if (failure != nullptr)
            AddNote(subject + ": " + failure);
    }
    RestoreMonitors();
    DeleteProfile(kProfile);
    if (totals.empty())
        return;
    AddRow(subject + ", from the last display event to the last window back / settle time", Median(totals), "ms",
           kDisplaySettleMs, FigureAtMost(kDisplaySettleMs + 1000));
    AddRow(subject + ", from the host's call for the restore to the last window back", Median(restores), "ms",
           kNoReference, kNoTarget);
}
