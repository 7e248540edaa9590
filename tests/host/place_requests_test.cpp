// The host's waits for windows' processes, which pump its messages: a quit
// met meanwhile (the host's window destroyed by a command pumped while a
// layout comes back) ends the wait and stays for the thread's message loop,
// which would otherwise wait on with no window.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "host/layouts/place_requests.h"
#include "support/silent_window.h"

namespace {

constexpr DWORD kLongWaitMs = 5000;
constexpr int   kQuitCode = 7;

// The quit the thread was asked for, taken from its queue.
bool QuitWaits(WPARAM& code)
{
    MSG message;
    if (!PeekMessageA(&message, nullptr, WM_QUIT, WM_QUIT, PM_REMOVE))
        return false;
    code = message.wParam;
    return true;
}

TEST(PlaceRequestsTest, AQuitEndsTheWaitForAnswersAndStaysForTheMessageLoop)
{
    SilentWindow silent;
    ASSERT_NE(silent.Window(), nullptr);
    std::vector<LayoutRequest> requests = {ReadRequest(silent.Window())};
    PostQuitMessage(kQuitCode);
    const DWORD start = GetTickCount();
    CarryOutRequests(requests, kLongWaitMs);
    EXPECT_LT(GetTickCount() - start, kLongWaitMs / 2);
    EXPECT_EQ(requests[0].state, kRequestPending);
    WPARAM code = 0;
    ASSERT_TRUE(QuitWaits(code));
    EXPECT_EQ(code, static_cast<WPARAM>(kQuitCode));
}

TEST(PlaceRequestsTest, AQuitEndsThePumpingAndStaysForTheMessageLoop)
{
    PostQuitMessage(kQuitCode);
    const DWORD start = GetTickCount();
    PumpMessagesFor(kLongWaitMs);
    EXPECT_LT(GetTickCount() - start, kLongWaitMs / 2);
    WPARAM code = 0;
    ASSERT_TRUE(QuitWaits(code));
    EXPECT_EQ(code, static_cast<WPARAM>(kQuitCode));
}

}  // namespace
