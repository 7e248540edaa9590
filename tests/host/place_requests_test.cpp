// The host's waits for windows' processes, which pump its messages: a quit
// met meanwhile (the host's window destroyed by a command pumped while a
// layout comes back) ends the wait and stays for the thread's message loop,
// which would otherwise wait on with no window.
#include <gtest/gtest.h>
#include <windows.h>

#include <vector>

#include "host/layouts/place_requests.h"

namespace {

constexpr DWORD kLongWaitMs = 5000;
constexpr int   kQuitCode = 7;

// A window whose thread takes no messages while the test runs: it answers
// no request.
class SilentWindow {
public:
    SilentWindow()
        : created_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), release_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
    {
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(created_, kLongWaitMs);
    }
    ~SilentWindow()
    {
        SetEvent(release_);
        WaitForSingleObject(thread_, kLongWaitMs);
        CloseHandle(thread_);
        CloseHandle(created_);
        CloseHandle(release_);
    }
    HWND Window() const { return window_; }

private:
    static DWORD WINAPI Run(void* self)
    {
        auto& silent = *static_cast<SilentWindow*>(self);
        silent.window_ = CreateWindowExA(0, "STATIC", "Silent", WS_POPUP, 0, 0, 100, 100, nullptr, nullptr,
                                         nullptr, nullptr);
        SetEvent(silent.created_);
        WaitForSingleObject(silent.release_, INFINITE);
        DestroyWindow(silent.window_);
        return 0;
    }
    HANDLE created_;
    HANDLE release_;
    HANDLE thread_;
    HWND   window_ = nullptr;
};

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
