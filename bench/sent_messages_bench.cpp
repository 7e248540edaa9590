// Unhandled messages: what the library's call-window-procedure hook adds to
// every message sent to every window of the desktop. Through the platform,
// SendMessage to a window of this process with no hook, with the reference
// hooks and with the library's; and the hook procedure called directly.
#include "benchmarks.h"

#include "hook_calls.h"
#include "hooks/hook_procedures.h"
#include "measure.h"
#include "measured_dlls.h"
#include "results_table.h"
#include "support/library.h"

namespace {

// A million messages for each configuration, in 25 short runs taken in
// turn, so that the window server's drift weighs on all of them alike. Each
// message that meets a hook costs window-server round trips under Wine, some
// tens of microseconds: a million per run would make the hooked runs alone
// take more than ten minutes.
constexpr int  kRuns             = 25;
constexpr int  kMessages         = 1000000 / kRuns;
constexpr UINT kUnhandledMessage = WM_APP + 0x100;  // none of those the hook handles

// The messages go to the host window of this process, which answers them
// at once (DefWindowProc).
double NanosecondsPerMessage()
{
    HWND window = HostWindow();
    long long sum = 0;
    const double seconds = TimeOf([&] {
        for (int i = 0; i < kMessages; ++i)
            sum += SendMessageA(window, kUnhandledMessage, i, 0);
    });
    Consume(sum);
    return seconds * 1e9 / kMessages;
}

double WithReferenceHooks()
{
    ReferenceHooks().install();
    const double figure = NanosecondsPerMessage();
    ReferenceHooks().remove();
    return figure;
}

double WithLibraryHooks()
{
    StartLibrary();
    const double figure = NanosecondsPerMessage();
    CloseLibrary();
    return figure;
}

void ThroughThePlatform()
{
    const std::vector<double> medians = MediansOf(kRuns, {NanosecondsPerMessage, WithReferenceHooks,
                                                          WithLibraryHooks});
    const double none = medians[0], reference = medians[1], library = medians[2];
    AddRow("Unhandled SendMessage, no hook", none, "ns/message", kNoReference, kNoTarget);
    AddRow("Unhandled SendMessage, reference hooks / no hook", reference, "ns/message", none, kNoTarget);
    AddRow("Unhandled SendMessage, library hooks / reference hooks", library, "ns/message", reference,
           RatioAtMost(1.05));
}

void CalledDirectly()
{
    CWPSTRUCT sent = {0, 0, kUnhandledMessage, HostWindow()};
    // The procedure does its work only while the library's hooks are in force.
    StartLibrary();
    CompareDirectCalls("CallWndHookProc on an unhandled message", CallWndHookProc, ReferenceHooks().callWndProc,
                       {{HC_ACTION, 0, reinterpret_cast<LPARAM>(&sent)}}, "ns/call");
    CloseLibrary();
}

}  // namespace

void BenchSentMessages()
{
    ThroughThePlatform();
    CalledDirectly();
}
