// The display watch brings back the layouts tied to the monitors a moment
// after it has told the library that the displays settled: with the library
// running as the host runs it, a helper's window saved in a layout and moved
// away comes back after a display change when its layout is tied to the
// monitors (and not before the library heard that they settled), and stays
// where it was moved when it is not. One due while another exchange of the
// host waits comes back after it.
#include <gtest/gtest.h>

#include "host/binding/library_binding.h"
#include "host/base/host_texts.h"
#include "host/layouts/layout_capture.h"
#include "host/layouts/layout_store.h"
#include "host/layouts/place_requests.h"
#include "host/window/display_watch.h"
#include "hooks/running_library.h"
#include "shared/shared_block.h"
#include "support/silent_window.h"

namespace {

constexpr char kTitle[] = "Layouts test: at the desk";
const RECT kMovedTo = {420, 260, 720, 460};
// The settling, the moment after it, and the bringing back, with room.
constexpr DWORD kComeBackMs = kDisplaySettleMs + kTiedLayoutsDelayMs + 5000;

class TiedLayoutsWatchTest : public RunningLibrary {
protected:
    void SetUp() override
    {
        RunningLibrary::SetUp();
        ASSERT_TRUE(LoadQuibraLibrary(library));
    }
    void TearDown() override
    {
        StopDisplayWatch();
        FreeQuibraLibrary(library);
        RunningLibrary::TearDown();
    }

    // Pumps the test thread's messages, where the watch's window and its
    // timers live, until `condition` holds or `timeoutMs` has passed.
    static bool PumpUntil(const std::function<bool()>& condition, DWORD timeoutMs)
    {
        const DWORD start = GetTickCount();
        while (!condition()) {
            if (GetTickCount() - start >= timeoutMs)
                return false;
            MSG message;
            while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE))
                DispatchMessageA(&message);
            Sleep(20);
        }
        return true;
    }

    // The helper's window saved in a layout (`tied` to the monitors), then
    // moved away.
    static void SaveAndMoveAway(HelperProcess& helper, bool tied, HWND& window)
    {
        window = helper.CreateWindowTitled(kTitle);
        ASSERT_TRUE(PlacedAt(helper, window, kHelperPlace));
        Layout layout = CaptureLayout(L"At the desk");
        layout.withMonitors = tied;
        ASSERT_TRUE(WriteLayouts(kProfile, {layout}));

        WINDOWPLACEMENT placement = {};
        placement.length = sizeof(placement);
        ASSERT_TRUE(helper.Placement(window, placement));
        placement.rcNormalPosition = kMovedTo;
        ASSERT_TRUE(helper.SetPlacement(window, placement));
        ASSERT_TRUE(PlacedAt(helper, window, kMovedTo));
    }

    static bool BackInPlace(HelperProcess& helper, HWND window)
    {
        WINDOWPLACEMENT now = {};
        now.length = sizeof(now);
        return helper.Placement(window, now) && EqualRect(&now.rcNormalPosition, &kHelperPlace);
    }

    QuibraLibrary library = {};
};

TEST_F(TiedLayoutsWatchTest, ATiedLayoutComesBackAfterTheDisplaysSettleAndAnUntiedOneDoesNot)
{
    for (const bool tied : {true, false}) {
        SCOPED_TRACE(tied ? "tied" : "not tied");
        HelperProcess helper;
        ASSERT_TRUE(helper.Ready());
        HWND window = nullptr;
        ASSERT_NO_FATAL_FAILURE(SaveAndMoveAway(helper, tied, window));

        const LONG settledBefore = sharedBlock->displayWatch.restores;
        bool settledFirst = true;
        StartDisplayWatch(GetModuleHandleA(nullptr), library, kProfile);
        HWND watch = FindWindowA(kDisplayWatchClass, nullptr);
        ASSERT_NE(watch, nullptr);
        PostMessageA(watch, WM_DISPLAYCHANGE, 32, 0);
        const bool cameBack = PumpUntil(
            [&] {
                if (!BackInPlace(helper, window))
                    return false;
                settledFirst = sharedBlock->displayWatch.restores != settledBefore;
                return true;
            },
            kComeBackMs);
        EXPECT_EQ(cameBack, tied);
        EXPECT_TRUE(settledFirst);
        if (!tied) {
            EXPECT_TRUE(PlacedAt(helper, window, kMovedTo));
        }
        StopDisplayWatch();
    }
}

// The moment after the settling comes while an exchange of the host's
// (another layout brought back, one saved) waits on a window that does not
// answer: the tied layout comes back after it, not never.
TEST_F(TiedLayoutsWatchTest, ATiedLayoutDueWhileAnotherIsBroughtBackComesBackAfterIt)
{
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    HWND window = nullptr;
    ASSERT_NO_FATAL_FAILURE(SaveAndMoveAway(helper, true, window));
    SilentWindow silent;
    ASSERT_NE(silent.Window(), nullptr);

    const LONG settledBefore = sharedBlock->displayWatch.restores;
    StartDisplayWatch(GetModuleHandleA(nullptr), library, kProfile);
    HWND watch = FindWindowA(kDisplayWatchClass, nullptr);
    ASSERT_NE(watch, nullptr);
    PostMessageA(watch, WM_DISPLAYCHANGE, 32, 0);
    ASSERT_TRUE(PumpUntil([&] { return sharedBlock->displayWatch.restores != settledBefore; }, kComeBackMs));
    // Pumps the test thread past the moment the tied layouts are due.
    std::vector<LayoutRequest> busy = {ReadRequest(silent.Window())};
    ASSERT_TRUE(CarryOutRequests(busy, kTiedLayoutsDelayMs * 2));
    EXPECT_FALSE(BackInPlace(helper, window));
    EXPECT_TRUE(PumpUntil([&] { return BackInPlace(helper, window); }, kComeBackMs));
    StopDisplayWatch();
}

}  // namespace
