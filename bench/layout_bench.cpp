// Bringing back a layout: 5 programs (copies of the helper, each under a
// name of its own) hold 10 windows each, saved in a layout where they
// stand; before each run every window is moved elsewhere from its own
// process. Measured: the time from the call of BringBackLayout to the last
// of the 50 windows back at its place, as this program sees their
// rectangles, next to the reference: the same windows put at the same
// places one by one, each by its own process with SetWindowPlacement, each
// request waited for. Beside it, the layout's own figure for its last
// window placed (BringBackReport::lastPlacedMs), the whole call with its
// second look at the windows, and saving the layout.
#include "benchmarks.h"

#include <memory>
#include <string>
#include <vector>

#include "host/layouts/layout_bring_back.h"
#include "host/layouts/layout_capture.h"
#include "measure.h"
#include "measured_dlls.h"
#include "results_table.h"
#include "support/helper_process.h"

namespace {

constexpr int   kPrograms    = 5;
constexpr int   kWindowsEach = 10;
constexpr int   kWindows     = kPrograms * kWindowsEach;
constexpr int   kRuns        = 5;
constexpr DWORD kSettleMs    = 300;  // the helpers paint before the next run
constexpr DWORD kPlacedTimeoutMs = 20000;

struct Window {
    HelperProcess* program;
    HWND handle;
    WINDOWPLACEMENT saved;  // where the layout holds it
    RECT savedRect;         // its window rectangle there
    WINDOWPLACEMENT away;   // where each run starts it
};

std::string ProgramFile(int p)
{
    return BitnessFolder("layout-bench") + "Program" + std::to_string(p + 1) + ".exe";
}

// Each window at its own place; the places of one program overlap those of
// the next a little, as people's windows do.
RECT SavedPlace(int p, int n)
{
    const LONG left = 20 + 40 * n + 8 * p;
    const LONG top = 20 + 30 * p + 6 * n;
    return {left, top, left + 400, top + 300};
}

RECT AwayPlace(int p, int n)
{
    const RECT saved = SavedPlace(p, n);
    return {saved.left + 150, saved.top + 90, saved.right + 100, saved.bottom + 60};
}

WINDOWPLACEMENT PlacementAt(HelperProcess& program, HWND window, const RECT& normal)
{
    WINDOWPLACEMENT p = {};
    program.Placement(window, p);
    p.rcNormalPosition = normal;
    p.showCmd = SW_SHOWNOACTIVATE;
    return p;
}

void Settle(const std::vector<std::unique_ptr<HelperProcess>>& programs)
{
    Sleep(kSettleMs);
    for (const auto& program : programs)
        program->Title(nullptr);
}

bool AllSaved(const std::vector<Window>& windows)
{
    for (const Window& w : windows) {
        RECT now = {};
        if (!GetWindowRect(w.handle, &now) || !EqualRect(&now, &w.savedRect))
            return false;
    }
    return true;
}

// Watches, on a thread of its own, until every window stands at its saved
// place; the moment it saw the last one there.
struct Watch {
    const std::vector<Window>* windows;
    volatile LONG stop;
    double lastAt;
};

DWORD WINAPI WatchWindows(void* parameter)
{
    Watch& watch = *static_cast<Watch*>(parameter);
    while (!watch.stop) {
        if (AllSaved(*watch.windows)) {
            watch.lastAt = Seconds();
            return 0;
        }
        Sleep(1);
    }
    return 0;
}

void MoveAway(const std::vector<Window>& windows, const std::vector<std::unique_ptr<HelperProcess>>& programs)
{
    for (const Window& w : windows)
        w.program->SetPlacement(w.handle, w.away);
    Settle(programs);
}

}  // namespace

void BenchLayouts()
{
    const std::string subject = "Bringing back a layout of " + std::to_string(kWindows) + " windows of "
        + std::to_string(kPrograms) + " programs";
    const std::string from = ProgramDirectory() + helper::kHelperFile;
    CreateDirectoryA((ProgramDirectory() + BitnessFolder("layout-bench")).c_str(), nullptr);
    std::vector<std::unique_ptr<HelperProcess>> programs;
    std::vector<Window> windows;
    for (int p = 0; p < kPrograms; ++p) {
        CopyFileA(from.c_str(), (ProgramDirectory() + ProgramFile(p)).c_str(), FALSE);
        programs.push_back(std::make_unique<HelperProcess>(ProgramFile(p).c_str()));
        if (!programs.back()->Ready()) {
            AddNote(subject + ": a program did not start");
            return;
        }
        for (int n = 0; n < kWindowsEach; ++n) {
            const RECT r = SavedPlace(p, n);
            HelperProcess& program = *programs.back();
            Window w = {&program,
                        program.CreateWindowTitled("Document " + std::to_string(n + 1) + " - Program "
                                                   + std::to_string(p + 1), r.left, r.top, r.right - r.left,
                                                   r.bottom - r.top),
                        {}, {}, {}};
            w.saved = PlacementAt(program, w.handle, r);
            program.SetPlacement(w.handle, w.saved);
            w.away = PlacementAt(program, w.handle, AwayPlace(p, n));
            windows.push_back(w);
        }
    }
    Settle(programs);
    for (Window& w : windows)
        GetWindowRect(w.handle, &w.savedRect);
    StartLibrary();

    // Saved once where the windows stand, which also has the five programs
    // load the library before anything is timed.
    const Layout layout = CaptureLayout(L"Bench");
    if (layout.windows.size() != kWindows)
        AddNote(subject + ": the layout holds " + std::to_string(layout.windows.size()) + " windows, not "
                + std::to_string(kWindows));

    std::vector<double> reported, whole;
    const char* failure = nullptr;
    const Measurement bringBack = [&] {
        MoveAway(windows, programs);
        Watch watch = {&windows, 0, 0};
        const double start = Seconds();
        HANDLE watcher = CreateThread(nullptr, 0, WatchWindows, &watch, 0, nullptr);
        const BringBackReport report = BringBackLayout(layout);
        const double returned = Seconds();
        if (WaitForSingleObject(watcher, kPlacedTimeoutMs) != WAIT_OBJECT_0) {
            InterlockedExchange(&watch.stop, 1);
            WaitForSingleObject(watcher, INFINITE);
        }
        CloseHandle(watcher);
        if (watch.lastAt == 0 || report.placed != kWindows)
            failure = "not every window came back";
        reported.push_back(report.lastPlacedMs);
        whole.push_back((returned - start) * 1e3);
        return (watch.lastAt - start) * 1e3;
    };
    const Measurement oneByOne = [&] {
        MoveAway(windows, programs);
        return TimeOf([&] {
            for (const Window& w : windows)
                w.program->SetPlacement(w.handle, w.saved);
        }) * 1e3;
    };
    const Measurement saving = [&] { return TimeOf([] { CaptureLayout(L"Saved again"); }) * 1e3; };
    const std::vector<double> medians = MediansOf(kRuns, {bringBack, oneByOne, saving});
    CloseLibrary();
    if (failure != nullptr) {
        AddNote(subject + ": " + failure);
        return;
    }
    AddRow(subject + ", from the call to the last window back / each placed by its own process in turn",
           medians[0], "ms", medians[1], RatioAtMost(0.75));
    AddRow(subject + ", the last window placed as the layout's report gives it", Median(reported), "ms",
           medians[1], kNoTarget);
    AddRow(subject + ", the whole call with its second look at the windows", Median(whole), "ms", kNoReference,
           kNoTarget);
    AddRow("Saving a layout of " + std::to_string(kWindows) + " windows of " + std::to_string(kPrograms)
               + " programs",
           medians[2], "ms", kNoReference, kNoTarget);
}
