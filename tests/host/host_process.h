// Quibra.exe started as a person starts it, watched and driven from the
// test: its main window, its dialogs and message boxes, its notification
// area icon, and the registry value that names the last used profile.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>
#include <string>
#include <vector>

class HostProcess {
public:
    // Starts Quibra.exe with `arguments`: build/bin's, or the copy in
    // `folder` (ending in a backslash); with `token` when one is given
    // (support/elevation.h).
    explicit HostProcess(const std::string& arguments = "", const std::string& folder = "",
                         HANDLE token = nullptr);
    // Ends it through Exit when it still runs; terminates it if that fails.
    ~HostProcess();
    HostProcess(const HostProcess&) = delete;
    HostProcess& operator=(const HostProcess&) = delete;

    bool Started() const { return process_.hProcess != nullptr; }
    DWORD Id() const { return process_.dwProcessId; }
    HANDLE Process() const { return process_.hProcess; }

    // Its visible main window (class "Quibra"); null if none came.
    HWND Window(DWORD timeoutMs = 20000);
    // Its main window, shown or not, once the notification area holds its
    // icon; null if either did not come.
    HWND WindowWithIcon(DWORD timeoutMs = 20000);
    // A visible top-level window of this process of the class with the caption.
    HWND WaitForWindow(const char* className, const std::string& caption, DWORD timeoutMs = 10000);
    // Posts a command to the main window, as a button or menu item sends it.
    void Command(UINT id);
    // Waits until the process has ended; false on time-out.
    bool WaitForExit(DWORD timeoutMs = 20000, DWORD* exitCode = nullptr);

private:
    PROCESS_INFORMATION process_ = {};
    HWND window_ = nullptr;
};

// Whether the notification area holds the host's icon: the shell modifies
// only icons it has.
bool TrayIconShown(HWND hostWindow);
// Takes the host's icon out of the notification area, as a shell that
// restarts forgets it.
void ForgetTrayIcon(HWND hostWindow);

// The ids of the running processes of a program file, all or those that
// `parentId` started.
std::vector<DWORD> RunningProcesses(const char* file, DWORD parentId = 0);
// The number of Quibra.exe processes running.
int RunningHosts();
// Ends the process at once, as a crash would, and waits a moment for its
// end; false when it cannot be opened.
bool KillProcess(DWORD processId);

// SaveScreenshot of a window of another process once it has painted itself
// anew.
void SaveHostScreenshot(HWND window, const std::string& name);

// The text of a message box's message.
std::string MessageBoxText(HWND box);

// Keeps the remembered profile ("Profile" under the settings root) as it was
// before the test, and removes the test's profiles before and after it.
class HostTest : public testing::Test {
protected:
    static constexpr const char* kProfile      = "Test.Host";
    static constexpr const char* kOtherProfile = "Test.Host.Other";

    void SetUp() override;
    void TearDown() override;

    // The remembered profile; "" when none is stored.
    static std::string RememberedProfile();
    static void SetRememberedProfile(const std::string& profile);
    static void ForgetRememberedProfile();

private:
    bool hadProfile_ = false;
    std::string savedProfile_;
};
