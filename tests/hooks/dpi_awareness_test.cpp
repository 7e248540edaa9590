// Placements in physical pixels inside a program that is not DPI aware: the
// helper's unaware thread stands for one. Wine does not scale positions for
// unaware threads, so what shows here is the awareness the library runs in:
// per-monitor aware while it moves a window, and the thread's own again once
// each hook call or command is over, whichever way it ended. The thread's
// last error, which its program may be about to read, comes back as it was
// too.
#include "running_library.h"

#include <functional>
#include <string>
#include <vector>

#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "support/keyboard.h"
#include "support/placement_checks.h"

namespace {

const RECT kEntryPlace = {220, 160, 620, 460};
const RECT kOtherPlace = {40, 50, 500, 350};

// What the unaware thread counted (helper::UnawareFigure).
struct Figures {
    int contextLeft = -1;      // times the thread was left in another awareness
    int perMonitorCalls = -1;  // the library's position calls while per-monitor aware
    int scaledCalls = -1;      // and while not
    int lastErrorChanged = -1; // times the library left the thread another last error
};

std::ostream& operator<<(std::ostream& out, const Figures& f)
{
    return out << "context left " << f.contextLeft << " times; position calls: " << f.perMonitorCalls
               << " per-monitor aware, " << f.scaledCalls << " not";
}

// The library read or set positions on the thread, all of them per-monitor
// aware, and left the thread as it found it.
testing::AssertionResult AllPerMonitor(const Figures& f)
{
    if (f.perMonitorCalls >= 1 && f.scaledCalls == 0 && f.contextLeft == 0)
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << f;
}

void Press(HWND dialog, int id)
{
    PostMessageA(dialog, WM_COMMAND, MAKEWPARAM(id, BN_CLICKED), reinterpret_cast<LPARAM>(GetDlgItem(dialog, id)));
}

class DpiAwarenessTest : public RunningLibraryWithHelper {
protected:
    void SetUp() override
    {
        RunningLibraryWithHelper::SetUp();
        if (HasFatalFailure())
            return;
        process->UseUnawareThread();
        entry = AddEntry("Unaware Editor", kEntryPlace);
        other = AddEntry("Unaware Folder", kOtherPlace);
        ASSERT_TRUE(process->UnawareFigures(counted)) << "the helper has no unaware thread";
    }

    // What the unaware thread counted since the last look.
    Figures Counted()
    {
        Figures f;
        if (process->UnawareFigures(counted))
            f = {counted[helper::UnawareContextLeft], counted[helper::UnawarePerMonitorCalls],
                 counted[helper::UnawareScaledCalls], counted[helper::UnawareLastErrorChanged]};
        return f;
    }
    // A window of the unaware thread.
    HWND Make(const std::string& title, DWORD style = 0, const std::string& className = "")
    {
        HWND window = process->CreateWindowTitled(title, 100, 100, 300, 200, style, nullptr, className);
        EXPECT_NE(window, nullptr) << title;
        return window;
    }
    // Brings a window of the unaware thread to the foreground, where the hot
    // keys act.
    bool Foreground(HWND window)
    {
        SetForegroundWindow(window);
        return WaitUntil([&] { return GetForegroundWindow() == window; });
    }

    int entry = kNoSlot;
    int other = kNoSlot;
    int counted[helper::kUnawareFigures] = {};
};

TEST_F(DpiAwarenessTest, TheLibraryMovesAnUnawareProgramsWindowsPerMonitorAware)
{
    struct Case {
        const char* what;
        std::function<HWND()> act;  // gives the window that must end at `place`
        RECT place;
    };
    const std::vector<Case> cases = {
        {"created visible, placed before its first show",
         [&] { return Make("Unaware Editor"); }, kEntryPlace},
        {"created hidden, placed when shown",
         [&] {
             HWND window = Make("Unaware Editor", WS_OVERLAPPEDWINDOW);
             process->Show(window, SW_SHOW);
             return window;
         }, kEntryPlace},
        {"an Explorer window changing folder",
         [&] {
             HWND window = Make("Folder A", 0, "CabinetWClass");
             process->SetTitle(window, "Unaware Folder");
             return window;
         }, kOtherPlace},
        {"given back its program's rectangle after retitling itself at its creation",
         [&] { return process->CreateRetitlingWindow("Unaware Editor", "Notes"); }, kHelperPlace},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        Counted();
        HWND window = c.act();
        ASSERT_NE(window, nullptr);
        EXPECT_TRUE(PlacedAt(*process, window, c.place));
        EXPECT_TRUE(WaitUntil([&] { return process->Painted(window); }));
        EXPECT_TRUE(AllPerMonitor(Counted()));
        process->Destroy(window);
    }
}

TEST_F(DpiAwarenessTest, ACreatedWindowIsAtItsPlaceWhenFirstShown)
{
    // An unaware thread's creation rectangle is left alone: the window is
    // moved once it is being shown, before it appears.
    HWND window = Make("Unaware Editor");
    HelperProcess::Sight sight = {};
    ASSERT_TRUE(WaitUntil([&] { return process->FirstSight(window, sight) && sight.painted; }));
    EXPECT_TRUE(SameRect(sight.shownAt, kEntryPlace));
    EXPECT_TRUE(SameRect(sight.paintedAt, kEntryPlace));
}

TEST_F(DpiAwarenessTest, EveryHookCallAndCommandGivesTheThreadItsOwnContextAndLastErrorBack)
{
    HWND editor = Make("Unaware Editor");
    HWND notes = Make("Notes");
    HWND gone = Make("Unaware Editor");
    process->Destroy(gone);
    struct Step {
        const char* what;
        std::function<void()> act;
    };
    const std::vector<Step> steps = {
        {"a window created and placed", [&] { process->Destroy(Make("Unaware Editor")); }},
        {"a window created that matches no entry", [&] { process->Destroy(Make("Notes")); }},
        {"a hidden window shown", [&] {
             HWND window = Make("Unaware Editor", WS_OVERLAPPEDWINDOW);
             process->Show(window, SW_SHOW);
             process->Destroy(window);
         }},
        {"a child window created", [&] {
             HWND child = process->CreateWindowTitled("Unaware Editor", 0, 0, 50, 50, WS_CHILD | WS_VISIBLE, notes);
             process->Destroy(child);
         }},
        {"an Explorer window retitled", [&] {
             HWND window = Make("Folder A", 0, "CabinetWClass");
             process->SetTitle(window, "Unaware Folder");
             process->SetTitle(window, "Folder B");
             process->Destroy(window);
         }},
        {"a plain window retitled", [&] { process->SetTitle(notes, "Unaware Folder"); }},
        {"the shell hook on a matching window", [&] { process->CallShellHook(HSHELL_WINDOWCREATED, editor); }},
        {"the shell hook on a window that matches no entry",
         [&] { process->CallShellHook(HSHELL_WINDOWCREATED, Make("Notes")); }},
        {"the shell hook on a window that has gone", [&] { process->CallShellHook(HSHELL_WINDOWCREATED, gone); }},
        {"the shell hook on another program's window",
         [&] { process->CallShellHook(HSHELL_WINDOWCREATED, HostWindow()); }},
        {"an entry applied", [&] { process->Apply(notes, entry); }},
        {"an entry applied to a window that has gone", [&] { process->Apply(gone, entry); }},
        {"a window captured", [&] { process->Capture(editor, sharedBlock->slotCount); }},
        {"a window that has gone captured", [&] { process->Capture(gone, sharedBlock->slotCount); }},
        {"its system menu opened and closed", [&] {
             helper::Request request = {};
             request.command = helper::NotifySystemMenu;
             request.window = HandleWord(editor);
             helper::Reply reply;
             for (int open : {1, 0}) {
                 request.values[0] = open;
                 process->Call(request, reply);
             }
         }},
        {"a placement's shortcut pressed", [&] {
             Entry(other).shortcutKey = 6;
             ASSERT_TRUE(Foreground(editor));
             SendAltChord('6');
             EXPECT_TRUE(PlacedAt(*process, editor, kOtherPlace));
         }},
        {"all windows hidden and shown again", [&] {
             int active = 0;
             process->CallExport("Activate", active);
             process->CallExport("Activate", active);
         }},
        {"a window destroyed", [&] { process->Destroy(editor); }},
    };
    Counted();
    for (const Step& step : steps) {
        SCOPED_TRACE(step.what);
        step.act();
        const Figures f = Counted();
        EXPECT_EQ(f.contextLeft, 0);
        EXPECT_EQ(f.lastErrorChanged, 0);
    }
}

TEST_F(DpiAwarenessTest, HotKeysApplyPerMonitorAwareInAnUnawareProgram)
{
    Entry(entry).shortcutKey = 5;
    Entry(other).shortcutKey = 6;
    HWND window = Make("Notes");
    ASSERT_TRUE(Foreground(window));
    Counted();
    SendAltChord('5');
    EXPECT_TRUE(PlacedAt(*process, window, kEntryPlace));
    EXPECT_TRUE(AllPerMonitor(Counted()));

    // Wine calls the keyboard hook per-monitor aware whatever the thread's
    // awareness; Windows calls it in the thread's own.
    constexpr LPARAM kAltPress = LPARAM(1) << 29;
    EXPECT_EQ(process->CallKeyboardHook('6', kAltPress), 1);
    EXPECT_TRUE(PlacedAt(*process, window, kOtherPlace));
    EXPECT_TRUE(AllPerMonitor(Counted()));
}

TEST_F(DpiAwarenessTest, TheManagerAppliesAndCapturesPerMonitorAwareInAnUnawareProgram)
{
    HWND window = Make("Unaware Folder");
    ASSERT_TRUE(Foreground(window));
    // Opened from the program's own loop, the manager is one of its unaware
    // windows; it applies the entry whose name is in the window's title.
    ASSERT_TRUE(process->PostExport("ManagePos"));
    HWND manager = WaitForDialogOf(process->ProcessId(), IDC_APPLY_PLACEMENT);
    ASSERT_NE(manager, nullptr);
    Counted();
    Press(manager, IDC_APPLY_PLACEMENT);
    EXPECT_TRUE(PlacedAt(*process, window, kOtherPlace));
    EXPECT_TRUE(WaitUntil([] { return Library().GetWorkin() == 0; }));
    EXPECT_TRUE(AllPerMonitor(Counted()));

    // Its Add captures the window.
    ASSERT_TRUE(process->PostExport("ManagePos"));
    manager = WaitForDialogOf(process->ProcessId(), IDC_APPLY_PLACEMENT);
    ASSERT_NE(manager, nullptr);
    Counted();
    Press(manager, IDC_ADD_PLACEMENT);
    HWND add = WaitForDialogOf(process->ProcessId(), IDC_ADD_CAPTURE);
    ASSERT_NE(add, nullptr);
    Press(add, IDOK);
    HWND edit = WaitForDialogOf(process->ProcessId(), IDC_EDIT_NAME);
    ASSERT_NE(edit, nullptr);
    EXPECT_EQ(ControlText(edit, IDC_EDIT_NORMAL_LEFT), std::to_string(kOtherPlace.left));
    EXPECT_TRUE(AllPerMonitor(Counted()));
    Press(edit, IDCANCEL);
    ASSERT_TRUE(WaitUntilClosed(edit));
    Press(manager, IDCANCEL);
    EXPECT_TRUE(WaitUntil([] { return Library().GetWorkin() == 0; }));
}

}  // namespace
