// Layouts saved and brought back on the session's two real monitors
// (monitors/two_monitors.h), by the host's own functions called in the test
// process (host/layouts/), with the library's hooks started here as the host
// starts them: the windows belong to helper processes, each a program of its
// own (a copy of the helper under the program's name), and each is put back
// by its own process. Placements are compared as the windows' processes
// report them, in workspace coordinates (Wine's are the screen's).
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <vector>

#include "hooks/running_library.h"
#include "host/base/host_text.h"
#include "host/layouts/layout_bring_back.h"
#include "host/layouts/layout_capture.h"
#include "monitors/two_monitors.h"

// Long enough for the X server to have reported a window's move to Wine:
// Wine without a window manager takes back a maximise that follows a move
// at once.
constexpr DWORD kXServerReportsMs = 300;

// Where a window is and in which state, as its process reports it.
struct Place {
    RECT normal;
    UINT showCmd;
};

// A window of one of the test's programs, to be made at its place.
struct Arranged {
    const char* program;  // "Editor": the program Editor.exe
    std::string title;
    Place place;
    std::string className = "";  // "": the helper's own
};

class LayoutTest : public RunningLibrary {
protected:
    void SetUp() override;
    void TearDown() override;

    // The running program of that name (started on first use), a helper
    // whose file is "<name>.exe".
    HelperProcess& Program(const char* name);
    // Ends it as its user closes it, its windows with it.
    void Close(const char* name);
    // Its file's full path, as a layout holds it.
    static std::wstring ProgramPath(const char* name);

    // A new window of `a.program`, at its place and in its state.
    HWND Open(const Arranged& a);
    // Puts the window at `place` in its own process (the person's move,
    // size, minimise or maximise).
    void Move(HWND window, const Place& place);
    Place PlaceOf(HWND window);
    // The window at `place` and, when it is not minimised, on the monitor
    // that holds the middle of its normal rectangle; maximised, its frame
    // covers that monitor's work area.
    testing::AssertionResult IsAt(HWND window, const Place& place);

    // Brings the layout back, and gives the X server the time to report
    // the windows' moves, after which they stand where they stay.
    static BringBackReport BringBack(const Layout& layout);

private:
    HelperProcess& OwnerOf(HWND window);

    std::vector<std::pair<std::string, std::unique_ptr<HelperProcess>>> programs_;
    std::vector<std::pair<HWND, HelperProcess*>> windows_;
};

// The processes running now and the top-level windows of the desktop, to
// see that bringing back starts nothing.
struct DesktopCounts {
    int processes;
    int windows;
};
DesktopCounts CountsNow();

// A layout's window of `title`; null when it holds none.
const SavedWindow* SavedTitled(const Layout& layout, const std::string& title);

std::string ReportText(const BringBackReport& report);

// A row of a table of cases, named for the tests' names and their reports.
struct NamedCase {
    const char* what;
};
std::ostream& operator<<(std::ostream& out, const NamedCase& c);
// The layouts' texts in the tests' messages and comparisons.
inline std::string Utf8(const std::wstring& text)
{
    return Narrowed(CP_UTF8, text);
}
