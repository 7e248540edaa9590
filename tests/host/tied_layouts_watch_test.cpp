// The display watch brings back the layouts tied to the monitors a moment
// after it has told the library that the displays settled: with the library
// running as the host runs it, a helper's window saved in a layout and moved
// away comes back after a display change when its layout is tied to the
// monitors (and not before the library heard that they settled), and stays
// where it was moved when it is not.
#include <gtest/gtest.h>

#include "host/binding/library_binding.h"
#include "host/base/host_texts.h"
#include "host/layouts/layout_capture.h"
#include "host/layouts/layout_store.h"
#include "host/window/display_watch.h"
#include "hooks/running_library.h"
#include "shared/shared_block.h"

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

    QuibraLibrary library = {};
};

TEST_F(TiedLayoutsWatchTest, ATiedLayoutComesBackAfterTheDisplaysSettleAndAnUntiedOneDoesNot)
{
    for (const bool tied : {true, false}) {
        SCOPED_TRACE(tied ? "tied" : "not tied");
        HelperProcess helper;
        ASSERT_TRUE(helper.Ready());
        HWND window = helper.CreateWindowTitled(kTitle);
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

        const LONG settledBefore = sharedBlock->displayWatch.restores;
        bool settledFirst = true;
        StartDisplayWatch(GetModuleHandleA(nullptr), library, kProfile);
        HWND watch = FindWindowA(kDisplayWatchClass, nullptr);
        ASSERT_NE(watch, nullptr);
        PostMessageA(watch, WM_DISPLAYCHANGE, 32, 0);
        const bool cameBack = PumpUntil(
            [&] {
                WINDOWPLACEMENT now = {};
                now.length = sizeof(now);
                if (!helper.Placement(window, now) || !EqualRect(&now.rcNormalPosition, &kHelperPlace))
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

}  // namespace
