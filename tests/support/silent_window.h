// A window of the test process whose thread takes no messages while the
// test runs: it answers no request the host sends it, as a window of a
// program that has hung, and holds up no thread of the test.
#pragma once

#include <windows.h>

constexpr DWORD kSilentWindowWaitMs = 5000;

class SilentWindow {
public:
    SilentWindow()
        : created_(CreateEventA(nullptr, TRUE, FALSE, nullptr)), release_(CreateEventA(nullptr, TRUE, FALSE, nullptr))
    {
        thread_ = CreateThread(nullptr, 0, Run, this, 0, nullptr);
        WaitForSingleObject(created_, kSilentWindowWaitMs);
    }
    ~SilentWindow()
    {
        SetEvent(release_);
        WaitForSingleObject(thread_, kSilentWindowWaitMs);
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
