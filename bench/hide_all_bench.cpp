// Hide-all: Activate hiding 250 windows of a helper process and bringing
// them back, next to a plain loop of ShowWindow calls that hides and shows
// the same windows in the same order (the order Activate met them in).
#include "benchmarks.h"

#include <string>
#include <vector>

#include "measure.h"
#include "measured_dlls.h"
#include "results_table.h"
#include "shared/shared_block.h"
#include "support/helper_process.h"
#include "support/library.h"

namespace {

constexpr int   kWindows = 250;
constexpr int   kRuns    = 3;  // each run is some seconds under Wine
constexpr DWORD kSettleMs = 300;  // lets the helper paint before the next run

using Command = void(WINAPI*)();

// The helper has handled what it was sent, and what it was posted, before
// the next run starts.
void Settle(HelperProcess& helper)
{
    Sleep(kSettleMs);
    helper.Title(nullptr);
}

std::vector<HWND> HiddenWindows()
{
    std::vector<HWND> windows;
    for (int i = 0; i < sharedBlock->hiddenCount && i < kHiddenWindowSlots; ++i)
        windows.push_back(WindowFromWord(sharedBlock->HiddenWindowTable[i]));
    return windows;
}

}  // namespace

void BenchHideAll()
{
    HelperProcess helper;
    if (!helper.Ready()) {
        AddNote("Hide-all: the helper process did not start");
        return;
    }
    for (int i = 0; i < kWindows; ++i)
        helper.CreateWindowTitled("Hide-all window " + std::to_string(i), 20 + i % 50 * 4, 20 + i % 40 * 4);
    StartLibrary();
    const Command activate = reinterpret_cast<Command>(Export("Activate"));
    activate();
    const std::vector<HWND> order = HiddenWindows();
    activate();
    Settle(helper);
    if (order.size() != kWindows)
        AddNote("Hide-all: Activate hid " + std::to_string(order.size()) + " windows, not " +
                std::to_string(kWindows));

    const Measurement library = [&] {
        const double seconds = TimeOf([&] {
            activate();
            activate();
        });
        Settle(helper);
        return seconds * 1e3;
    };
    const Measurement plain = [&] {
        const double seconds = TimeOf([&] {
            for (HWND window : order)
                ShowWindow(window, SW_HIDE);
            for (auto window = order.rbegin(); window != order.rend(); ++window)
                ShowWindow(*window, SW_SHOW);
        });
        Settle(helper);
        return seconds * 1e3;
    };
    const std::vector<double> medians = MediansOf(kRuns, {library, plain});
    AddRow("Activate hiding and showing 250 windows / ShowWindow loop", medians[0], "ms", medians[1],
           RatioAtMost(1.2));
    CloseLibrary();
}
