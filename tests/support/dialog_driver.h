// Driving the library's modal dialogs as a person would: the test thread
// runs the command (which blocks in the dialog's loop) while a driver thread
// finds the dialog, reads its controls, clicks and types.
#pragma once

#include <windows.h>
#include <functional>
#include <string>
#include <vector>

// Runs `command` on a thread of its own and `drive` on the calling thread;
// returns when both are done. `drive` must close whatever `command` opens.
void RunWithDriver(const std::function<void()>& command, const std::function<void()>& drive);

// The first visible top-level dialog (class "#32770") of this process with
// this caption, waiting up to `timeoutMs`; null if none came.
HWND WaitForDialog(const std::string& caption, DWORD timeoutMs = 10000);
// The first top-level window of a process with this class and, unless
// `caption` is null, this caption, shown or not (or only a shown one); null
// if there is none.
HWND FindTopLevel(DWORD processId, const char* className, const char* caption = nullptr,
                  bool shownOnly = false);
// The first visible top-level window of another process with this class and,
// unless `caption` is null, this caption; null if none came in time.
HWND WaitForTopLevel(DWORD processId, const char* className, const char* caption,
                     DWORD timeoutMs = 10000);
// A visible dialog of another process, told by a control only it has; null
// if none came in time.
HWND WaitForDialogOf(DWORD processId, int controlId, DWORD timeoutMs = 10000);
// Waits until `dialog` is gone; false on time-out.
bool WaitUntilClosed(HWND dialog, DWORD timeoutMs = 10000);

std::string Text(HWND window);
std::string ControlText(HWND dialog, int id);
bool IsEnabled(HWND dialog, int id);
bool IsDefaultButton(HWND dialog, int id);
HWND Focused(HWND dialog);  // the control that has the focus in the dialog's thread

// Clicks a button the way the mouse does (posted, so a nested dialog that
// the click opens does not block the driver).
void Click(HWND dialog, int id);
// Puts text into an edit control.
void Type(HWND dialog, int id, const std::string& text);

// List boxes.
std::vector<std::string> ListItems(HWND dialog, int id);
// The row of an item by its whole text (case aside), -1 if none: also over a
// list of a program of the other bitness, whose texts Wine cannot copy out.
int FindListItem(HWND dialog, int id, const std::string& text);
void SelectListItem(HWND dialog, int id, int index, bool selected = true);  // extended selection
std::vector<int> SelectedListItems(HWND dialog, int id);

// Combo boxes.
std::vector<std::string> ComboItems(HWND dialog, int id);

// Answers an open message box of this process by its caption with a button
// (IDYES, IDNO, IDCANCEL, IDOK); returns its text, or "" when none came.
std::string AnswerMessageBox(const std::string& caption, int button, DWORD timeoutMs = 10000);

// Saves what `window` shows on the screen as a 24-bit BMP in the screenshot
// folder (QUIBRA_SCREENSHOTS, or build/screenshots beside the tests).
void SaveScreenshot(HWND window, const std::string& name);
// The same of a rectangle of the screen.
void SaveScreenshot(const RECT& area, const std::string& name);
