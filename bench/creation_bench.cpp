// Creating windows under the library's CBT hook, which is called for every
// window made on the desktop: each window made and destroyed again in this
// process, with the library's hooks next to the reference hooks. Child
// controls, by far the most windows a program makes, are never placed; a
// visible top-level window whose title matches an entry is placed at its
// creation and again when the shell hook announces it. Wine leaves the
// creation rectangle as its program asked, so the library moves such a
// window when it is first shown; the same move made by the window's own
// procedure, under the reference hooks, shows what the move costs by itself.
// A window whose entry names another virtual desktop is moved there by its
// own process as it is first shown, against the tests' stand-in for
// Windows' virtual desktop manager.
#include "benchmarks.h"

#include <functional>

#include "measure.h"
#include "measured_dlls.h"
#include "placements/placement_tests.h"
#include "placements/workspace_coordinates.h"
#include "results_table.h"
#include "support/placement_walk.h"
#include "virtual_desktops/stand_in_desktops.h"

namespace {

constexpr int  kRuns      = 15;  // short runs, in turn: the window server drifts under Wine
constexpr int  kChildren  = 500;  // per run
constexpr int  kTopLevels = 50;   // per run
constexpr char kClass[]   = "QuibraBenchCreated";
constexpr char kMovingClass[] = "QuibraBenchMovesItself";
constexpr char kEntryName[] = "Created in place";
const RECT     kEntryPlace  = {240, 180, 640, 480};

HWND parent = nullptr;  // the children's, visible

// A window that moves itself to the entry's place when it is first shown,
// as the library moves a matching window under Wine.
LRESULT CALLBACK MovesItselfWhenShown(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == WM_SHOWWINDOW && wParam) {
        const RECT place = WorkspaceToScreen(kEntryPlace, 0);
        SetWindowPos(window, nullptr, place.left, place.top, place.right - place.left, place.bottom - place.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
    }
    return DefWindowProcA(window, message, wParam, lParam);
}

void PrepareWindows()
{
    WNDCLASSA windowClass = {};
    windowClass.lpfnWndProc = DefWindowProcA;
    windowClass.hInstance = GetModuleHandleA(nullptr);
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_WINDOW + 1);
    windowClass.lpszClassName = kClass;
    RegisterClassA(&windowClass);
    windowClass.lpfnWndProc = MovesItselfWhenShown;
    windowClass.lpszClassName = kMovingClass;
    RegisterClassA(&windowClass);
    parent = CreateWindowExA(0, kClass, "Parent of the children", WS_OVERLAPPEDWINDOW | WS_VISIBLE, 20, 20, 400,
                             300, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
}

HWND MakeChild()
{
    return CreateWindowExA(0, kClass, "child", WS_CHILD | WS_VISIBLE, 10, 10, 80, 20, parent, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

HWND MakeMatchingTopLevelAt(const RECT& screen, const char* className = kClass)
{
    return CreateWindowExA(0, className, "Created in place - bench", WS_OVERLAPPEDWINDOW | WS_VISIBLE, screen.left,
                           screen.top, screen.right - screen.left, screen.bottom - screen.top, nullptr, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// Where its program puts it: the library gives it its entry's place.
HWND MakeMatchingTopLevel()
{
    return MakeMatchingTopLevelAt({100, 100, 400, 300});
}

// Where its program puts it, moving itself to its entry's place when shown.
HWND MakeMatchingTopLevelThatMovesItself()
{
    return MakeMatchingTopLevelAt({100, 100, 400, 300}, kMovingClass);
}

// Where its entry puts it already: no window needs to move.
HWND MakeMatchingTopLevelInPlace()
{
    return MakeMatchingTopLevelAt(WorkspaceToScreen(kEntryPlace, 0));
}

// Microseconds per window, each made and destroyed.
double PerWindow(int count, HWND (*make)())
{
    const double seconds = TimeOf([&] {
        for (int i = 0; i < count; ++i)
            DestroyWindow(make());
    });
    return seconds * 1e6 / count;
}

Measurement WithReferenceHooks(int count, HWND (*make)())
{
    return [=] {
        ReferenceHooks().install();
        const double figure = PerWindow(count, make);
        ReferenceHooks().remove();
        return figure;
    };
}

// `desktop`: the one the entry names, null for none.
Measurement WithLibraryHooks(int count, HWND (*make)(), const DesktopChoice* desktop = nullptr)
{
    return [=] {
        StartLibrary();
        const int slot = AppendNormalEntry(kEntryName, kEntryPlace);
        WriteEntryDesktop(slot, desktop);
        const double figure = PerWindow(count, make);
        CloseLibrary();
        return figure;
    };
}

// The same matching window, its entry naming the second of two desktops
// (the first current) or none.
void BenchOpeningOnADesktop()
{
    const StandInDesktops desktops;
    if (!desktops.Installed())
        return;
    DesktopChoice second = {};
    second.id = desktops.Id(1);
    const std::vector<double> opened = MediansOf(kRuns, {WithLibraryHooks(kTopLevels, MakeMatchingTopLevel),
                                                         WithLibraryHooks(kTopLevels, MakeMatchingTopLevel, &second)});
    AddRow("Creating a visible top-level window whose entry names another desktop, library hooks / its entry naming "
           "none",
           opened[1], "us/window", opened[0], kNoTarget);
}

}  // namespace

void BenchCreation()
{
    PrepareWindows();
    const std::vector<double> children = MediansOf(kRuns, {WithReferenceHooks(kChildren, MakeChild),
                                                           WithLibraryHooks(kChildren, MakeChild)});
    // The top-level windows have the desktop to themselves: the children's
    // parent lies under the whole of where their program puts them and
    // under a corner of their entry's place only, so painting it again as
    // they go would weigh on the windows left where their program put them.
    DestroyWindow(parent);
    const std::vector<double> topLevels = MediansOf(kRuns, {WithReferenceHooks(kTopLevels, MakeMatchingTopLevel),
                                                            WithLibraryHooks(kTopLevels, MakeMatchingTopLevel),
                                                            WithReferenceHooks(kTopLevels, MakeMatchingTopLevelInPlace),
                                                            WithLibraryHooks(kTopLevels, MakeMatchingTopLevelInPlace),
                                                            WithReferenceHooks(kTopLevels, MakeMatchingTopLevelThatMovesItself)});
    AddRow("Creating a child window, library hooks / reference hooks", children[1], "us/window", children[0],
           RatioAtMost(1.05));
    // Like with like: under Wine the library moves a matching window when it
    // is first shown, and so does this reference window.
    AddRow("Creating a visible top-level window that matches an entry, library hooks / the reference window that "
           "moves itself there when shown", topLevels[1], "us/window", topLevels[4], RatioAtMost(1.05));
    AddRow("Creating a visible top-level window that matches an entry, library hooks / reference hooks",
           topLevels[1], "us/window", topLevels[0], kNoTarget);
    AddRow("Creating a visible top-level window that matches an entry, at the entry's place already, library hooks "
           "/ reference hooks", topLevels[3], "us/window", topLevels[2], kNoTarget);
    AddRow("Creating a visible top-level window that moves itself to the entry's place when shown, reference hooks "
           "/ reference hooks", topLevels[4], "us/window", topLevels[0], kNoTarget);
    BenchOpeningOnADesktop();
}
