// What the Unhide, Options and About tests share: the library started as a
// host starts it, a host thread that owns the "Quibra" window and calls the
// commands, the dialog templates read back from QUIBRA.DLL, input as the
// user gives it, and the checks that hold while any command's dialog is open.
#pragma once

#include <gtest/gtest.h>
#include <windows.h>

#include <functional>
#include <string>
#include <vector>

#include "support/dialog_template.h"
#include "support/top_level_windows.h"

// The host's thread: a window of class "Quibra" and a message loop, on which
// the commands run as the host's user interface would run them.
class HostThread {
public:
    HostThread();
    ~HostThread();
    HostThread(const HostThread&) = delete;
    HostThread& operator=(const HostThread&) = delete;

    HWND Window() const { return window_; }
    // Runs `command` on the host's thread while `drive` runs on the caller's;
    // returns when both are done.
    void Run(const std::function<void()>& command, const std::function<void()>& drive);

private:
    static DWORD WINAPI Loop(void* self);
    HANDLE thread_ = nullptr;
    HANDLE ready_ = nullptr;
    HWND window_ = nullptr;
};

// The library's commands, bound from QUIBRA.DLL by name.
struct Commands {
    INT (WINAPI* About)();
    void (WINAPI* Activate)();
    void (WINAPI* ManagePos)();
    void (WINAPI* Options)();
    void (WINAPI* Unhide)();
};
const Commands& LibraryCommands();

// Each test starts the library with its own profile and a host thread, then
// removes the stored profile, so that whatever a command saves shows.
class WindowDialogTest : public testing::Test {
protected:
    explicit WindowDialogTest(const char* profile) : profile_(profile) {}
    void SetUp() override;
    void TearDown() override;

    // Runs `command` on the host's thread and `drive` on this one with the
    // dialog it opens, found by caption; a dialog that `drive` leaves open
    // is cancelled, so that a failing test still ends.
    void RunDialog(const std::function<void()>& command, const char* caption,
                   const std::function<void(HWND dialog)>& drive);
    bool ProfileSaved() const;
    const char* Profile() const { return profile_; }

    // While `open` (a dialog of a command) is showing: Working is 1, in this
    // process and in another, and every command returns at once, opening
    // nothing and leaving Working held.
    void ExpectOtherCommandsRefused(HWND open);

    HostThread* host = nullptr;

private:
    const char* profile_;
};

// Input as the user gives it: the keyboard and the mouse, through the
// system's input queue to the dialog that has the focus. A button or list
// holds the mouse from press to release, so a test waits for what one click
// does before it clicks elsewhere.
void PressKey(WORD key, WORD modifier = 0);
void ClickAt(HWND window, int x, int y, bool twice = false, WORD modifier = 0);
// Clicks a list box row; successive clicks never make a double-click.
void ClickListRow(HWND dialog, int listId, int row, WORD modifier = 0);
void DoubleClickListRow(HWND dialog, int listId, int row, WORD modifier = 0);
// The close box of the caption, as the mouse uses it.
void CloseWithCloseBox(HWND dialog);

// Every text of the dialog's static controls and buttons fits its control,
// each of its lines across and all of them down, with room for a button's
// check mark: nothing is clipped.
void ExpectTextsFit(HWND dialog);
// No two of the dialog's visible controls overlap.
void ExpectNoOverlaps(HWND dialog);
// Returns once the dialog has drawn itself as it stands, active caption
// included, and what it drew is on the screen.
void WaitUntilDrawn(HWND dialog);
// A screenshot of the dialog once it has drawn itself (WaitUntilDrawn).
void SaveDialogScreenshot(HWND dialog, const std::string& name);

// The dialog sits in the middle of the screen.
void ExpectCentred(HWND dialog);
