// A window is placed automatically once in its life. Windows announces a
// top-level unowned window to the shell hooks each time it becomes visible
// (and withdraws it each time it is hidden); Wine announces it once, when it
// is created. So the helper replays what Windows adds to every hide and
// show: it calls the library's shell hook with HSHELL_WINDOWDESTROYED and
// HSHELL_WINDOWCREATED in its own process, after each real path.
#include "running_library.h"

#include <functional>
#include <string>
#include <vector>

#include "hooks/system_menu.h"
#include "hooks/window_records.h"
#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "support/placement_checks.h"
#include "support/unicode_titles.h"

namespace {

const RECT kEntryPlace = {220, 160, 620, 460};
const RECT kMoved      = {60, 70, 460, 350};  // where the person put it afterwards
constexpr char kName[] = "Shown again";

class ShownAgainTest : public RunningLibraryWithHelper {
protected:
    void SetUp() override
    {
        RunningLibraryWithHelper::SetUp();
        AddEntry(kName, kEntryPlace);
    }

    int Call(helper::Command command, HWND window = nullptr, int value = 0)
    {
        helper::Request request = {};
        request.command = command;
        request.window = HandleWord(window);
        request.values[0] = value;
        helper::Reply reply = {};
        return process->Call(request, reply) ? reply.result : -1;
    }
    // What Windows tells the shell hooks when the window is hidden, and
    // when it is shown again.
    void Withdrawn(HWND window) { process->CallShellHook(HSHELL_WINDOWDESTROYED, window); }
    void Announced(HWND window) { process->CallShellHook(HSHELL_WINDOWCREATED, window); }

    WINDOWPLACEMENT PlacementOf(HWND window) { return ::PlacementOf(*process, window); }
    // Moved by the person, as the window's own thread sees it done.
    void MoveTo(HWND window, const RECT& rect, UINT showCmd = SW_SHOWNORMAL)
    {
        ASSERT_TRUE(SetNormal(*process, window, rect, showCmd));
    }
    testing::AssertionResult IsAt(HWND window, const RECT& rect, UINT showCmd = SW_SHOWNORMAL)
    {
        const WINDOWPLACEMENT p = PlacementOf(window);
        if (SameRect(p.rcNormalPosition, rect) && p.showCmd == showCmd && IsWindowVisible(window))
            return testing::AssertionSuccess();
        const RECT& r = p.rcNormalPosition;
        return testing::AssertionFailure() << "at " << r.left << "," << r.top << "," << r.right << "," << r.bottom
                                           << " show state " << p.showCmd
                                           << (IsWindowVisible(window) ? "" : ", hidden");
    }

    // A new window that the library has placed, then moved by the person.
    HWND PlacedThenMoved(UINT showCmd = SW_SHOWNORMAL)
    {
        HWND window = process->CreateWindowTitled(std::string(kName) + " - editor");
        EXPECT_TRUE(PlacedAt(*process, window, kEntryPlace));
        MoveTo(window, kMoved, showCmd);
        return window;
    }

    // The Unhide dialog, opened in the helper as Alt+grave accent opens it
    // in the program in front, with only `window`'s row selected and Unhide
    // pressed.
    void UnhideThroughTheDialog(HWND window)
    {
        ASSERT_TRUE(process->PostExport("Unhide"));
        HWND dialog = WaitForTopLevel(process->ProcessId(), "#32770", "Quibra");
        ASSERT_NE(dialog, nullptr);
        HWND list = GetDlgItem(dialog, IDC_UNHIDE_LIST);
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        const int row = ListRowOf(list, window);
        if (row != -1)
            SendMessageA(list, LB_SETSEL, TRUE, row);
        Click(dialog, IDC_UNHIDE_BUTTON);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    }
};

TEST_F(ShownAgainTest, AWindowShownAgainStaysWhereItWasMoved)
{
    struct Case {
        const char* path;
        UINT showCmd;  // the state it was left in
        std::function<void(HWND)> hideAndShow;
    };
    const Case cases[] = {
        {"hide-all twice", SW_SHOWNORMAL,
         [&](HWND window) {
             ActivateNow();
             ASSERT_FALSE(IsWindowVisible(window));
             Withdrawn(window);
             ActivateNow();
         }},
        {"its own hide, then Unhide", SW_SHOWNORMAL,
         [&](HWND window) {
             process->Show(window, SW_HIDE);
             Withdrawn(window);
             UnhideThroughTheDialog(window);
         }},
        {"the Hide item, then Unhide", SW_SHOWNORMAL,
         [&](HWND window) {
             SetForegroundWindow(window);
             ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
             PostMessageA(window, WM_SYSCOMMAND, IDM_HIDE, 0);  // as choosing the item sends it
             ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
             Withdrawn(window);
             UnhideThroughTheDialog(window);
         }},
        {"its own hide and show", SW_SHOWNORMAL,
         [&](HWND window) {
             process->Show(window, SW_HIDE);
             Withdrawn(window);
             process->Show(window, SW_SHOW);
         }},
        {"its own hide and show, maximised", SW_SHOWMAXIMIZED,
         [&](HWND window) {
             process->Show(window, SW_HIDE);
             Withdrawn(window);
             process->Show(window, SW_SHOW);
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.path);
        HWND window = PlacedThenMoved(c.showCmd);
        for (int time = 1; time <= 2; ++time) {
            SCOPED_TRACE(time);
            c.hideAndShow(window);
            ASSERT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));
            Announced(window);
            EXPECT_TRUE(IsAt(window, kMoved, c.showCmd));
        }
        process->Destroy(window);
    }
}

TEST_F(ShownAgainTest, ANewWindowWithTheSameTitleIsStillPlaced)
{
    HWND first = PlacedThenMoved();
    process->Show(first, SW_HIDE);
    Withdrawn(first);
    process->Show(first, SW_SHOW);
    Announced(first);
    ASSERT_TRUE(IsAt(first, kMoved));
    HWND second = process->CreateWindowTitled(process->Title(first));
    EXPECT_TRUE(PlacedAt(*process, second, kEntryPlace));
    process->Destroy(first);
    HWND third = process->CreateWindowTitled(process->Title(second));
    EXPECT_TRUE(PlacedAt(*process, third, kEntryPlace));
    process->Destroy(second);
    process->Destroy(third);
}

// Windows announces a window created hidden at its first show; Wine
// announces it at its creation already. Either way the first announcement
// places it, and none after.
TEST_F(ShownAgainTest, AWindowCreatedHiddenIsPlacedAtItsFirstShowOnly)
{
    HWND window = process->CreateWindowTitled(kName, 100, 100, 300, 200, WS_OVERLAPPEDWINDOW);
    process->Show(window, SW_SHOW);
    Announced(window);
    ASSERT_TRUE(IsAt(window, kEntryPlace));
    MoveTo(window, kMoved);
    process->Show(window, SW_HIDE);
    Withdrawn(window);
    process->Show(window, SW_SHOW);
    Announced(window);
    EXPECT_TRUE(IsAt(window, kMoved));
    process->Destroy(window);
}

// Made while Quibra is not running: the one on the screen was shown before
// Quibra started, the hidden one is shown for the first time after.
TEST_F(ShownAgainTest, WindowsMadeBeforeQuibraStartedArePlacedOnlyAtAFirstShow)
{
    Library().CloseQuibraDLL();
    HWND shown = process->CreateWindowTitled(kName);
    HWND hidden = process->CreateWindowTitled(kName, 100, 100, 300, 200, WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(StaysAt(*process, shown, kHelperPlace));
    Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);  // with the entry saved by the close
    ASSERT_EQ(ListedNames(), std::vector<std::string>{kName});
    process->Show(shown, SW_HIDE);
    Withdrawn(shown);
    process->Show(shown, SW_SHOW);
    Announced(shown);
    EXPECT_TRUE(IsAt(shown, kHelperPlace));
    process->Show(hidden, SW_SHOW);
    Announced(hidden);
    EXPECT_TRUE(IsAt(hidden, kEntryPlace));
    process->Destroy(shown);
    process->Destroy(hidden);
}

TEST_F(ShownAgainTest, AnExplorerWindowIsPlacedAgainWhenItChangesFolder)
{
    ClearEntries();
    AddEntry("Folder B", kEntryPlace);
    HWND explorer = process->CreateWindowOfClass("CabinetWClass", "Folder A");
    ASSERT_TRUE(StaysAt(*process, explorer, kHelperPlace));
    ASSERT_TRUE(process->SetTitle(explorer, "C:\\Folder B"));
    ASSERT_TRUE(PlacedAt(*process, explorer, kEntryPlace));
    MoveTo(explorer, kMoved);
    process->Show(explorer, SW_HIDE);
    Withdrawn(explorer);
    process->Show(explorer, SW_SHOW);
    Announced(explorer);
    EXPECT_TRUE(IsAt(explorer, kMoved));
    ASSERT_TRUE(process->SetTitle(explorer, "D:\\Folder B"));
    EXPECT_TRUE(PlacedAt(*process, explorer, kEntryPlace));
    process->Destroy(explorer);
}

// However many windows a program keeps open, more than the library keeps
// records of, its next one is placed: by its first announcement when it is
// created hidden (Wine makes it at the creation, Windows at the first show),
// and at its creation when it is created visible (where the hooks leave it
// in its creation record, where Windows creates it).
TEST_F(ShownAgainTest, AProgramWithMoreWindowsOpenThanRecordsHasItsNextOnesPlaced)
{
    std::vector<HWND> open;
    for (int i = 0; i < kWindowRecords + 4; ++i) {
        open.push_back(process->CreateWindowTitled("Open window " + std::to_string(i)));
        ASSERT_NE(open.back(), nullptr) << i;
    }
    // The table is full: the last ones have no record, and so no mark.
    ASSERT_EQ(Call(helper::AnnouncedMark, open.front()), 1);
    ASSERT_EQ(Call(helper::AnnouncedMark, open.back()), 0) << "the table of records is not full";

    HWND hidden = process->CreateWindowTitled(kName, 100, 100, 300, 200, WS_OVERLAPPEDWINDOW);
    process->Show(hidden, SW_SHOW);
    EXPECT_TRUE(IsAt(hidden, kEntryPlace));
    HWND visible = process->CreateWindowTitled(std::string(kName) + " - editor");
    HelperProcess::Sight sight = {};
    ASSERT_TRUE(WaitUntil([&] { return process->FirstSight(visible, sight) && sight.painted; }));
    EXPECT_TRUE(SameRect(sight.createdAt, OnScreen(kEntryPlace))) << "created at " << RectText(sight.createdAt);
    EXPECT_TRUE(PlacedAt(*process, visible, kEntryPlace));
}

// What the library remembers of a window is a mark on the window itself,
// taken off before the window is gone.
TEST_F(ShownAgainTest, TheMarkOfAShownWindowGoesWithTheWindow)
{
    HWND shown = process->CreateWindowTitled(kName);
    HWND other = process->CreateWindowTitled("Matches nothing");
    ASSERT_TRUE(PlacedAt(*process, shown, kEntryPlace));
    EXPECT_EQ(Call(helper::AnnouncedMark, shown), 1);
    EXPECT_EQ(Call(helper::AnnouncedMark, other), 1);
    process->Show(shown, SW_HIDE);
    Withdrawn(shown);
    EXPECT_EQ(Call(helper::AnnouncedMark, shown), 1) << "a hidden window is the same window";
    for (HWND window : {shown, other})
        process->Destroy(window);
    EXPECT_EQ(Call(helper::MarksAtEnd), 0);
}

}  // namespace
