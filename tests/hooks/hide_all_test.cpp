// The hide-all toggle over windows of other processes: which windows it
// hides or minimises (on a desktop of Windows 10 and 11 too), the order they
// come back in, the options, and what a damaged count in the block brings
// back.
#include "running_library.h"

#include <algorithm>
#include <string>
#include <vector>

#include "shared/fixed_texts.h"
#include "support/replica_desktop.h"
#include "support/watchdog.h"

namespace {

bool Recorded(HWND window)
{
    const SharedBlock& b = *sharedBlock;
    for (int i = 0; i < b.hiddenCount && i < kHiddenWindowSlots; ++i) {
        if (WindowFromWord(b.HiddenWindowTable[i]) == window)
            return true;
    }
    return false;
}

class HideAllTest : public RunningLibraryWithHelper {
protected:
    static void SetOptions(int minimize, int filter)
    {
        sharedBlock->Minimize = minimize;
        sharedBlock->Filter = filter;
    }
};

TEST_F(HideAllTest, HidesEligibleWindowsAndBringsThemBackLastFirst)
{
    std::vector<HWND> eligible;
    for (const char* title : {"First", "Second", "Third"})
        eligible.push_back(process->CreateWindowTitled(title));
    HWND untitled = process->CreateWindowTitled("");
    HWND manager = process->CreateWindowTitled("Program Manager");
    HWND alreadyHidden = process->CreateWindowTitled("Hidden before", 0, 0, 100, 100, WS_OVERLAPPEDWINDOW);
    ShowWindow(HostWindow(), SW_SHOWNOACTIVATE);

    ActivateNow();
    EXPECT_EQ(Library().GetActive(), 1);
    EXPECT_EQ(Library().GetWorkin(), 0);
    for (HWND window : eligible) {
        EXPECT_FALSE(IsWindowVisible(window));
        EXPECT_TRUE(Recorded(window));
    }
    for (HWND window : {untitled, manager, HostWindow()}) {
        EXPECT_TRUE(IsWindowVisible(window));
        EXPECT_FALSE(Recorded(window));
    }
    EXPECT_FALSE(Recorded(alreadyHidden));

    // Back in the reverse of the order they were met in.
    std::vector<HWND> table;
    for (int i = 0; i < sharedBlock->hiddenCount; ++i)
        table.push_back(WindowFromWord(sharedBlock->HiddenWindowTable[i]));
    ActivateNow();
    EXPECT_EQ(Library().GetActive(), 0);
    EXPECT_EQ(sharedBlock->hiddenCount, 0);
    std::vector<std::pair<int, HWND>> shown;
    for (HWND window : table) {
        if (std::find(eligible.begin(), eligible.end(), window) != eligible.end()) {
            EXPECT_TRUE(IsWindowVisible(window));
            shown.emplace_back(process->ShownStamp(window), window);
        }
    }
    ASSERT_EQ(shown.size(), eligible.size());
    for (size_t i = 1; i < shown.size(); ++i)
        EXPECT_GT(shown[i - 1].first, shown[i].first) << "recorded " << i - 1 << " came back before " << i;
    ShowWindow(HostWindow(), SW_HIDE);
}

TEST_F(HideAllTest, MinimizeOptionMinimisesAndTheOptionIsReadAnewOnTheWayBack)
{
    SetOptions(1, 0);
    HWND plain = process->CreateWindowTitled("Plain");
    HWND minimised = process->CreateWindowTitled("Minimised", 100, 100, 300, 200,
                                                 WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MINIMIZE);
    ASSERT_TRUE(IsIconic(minimised));
    ActivateNow();
    EXPECT_TRUE(IsIconic(plain));
    EXPECT_TRUE(IsWindowVisible(plain));
    EXPECT_FALSE(Recorded(minimised));
    ActivateNow();
    EXPECT_FALSE(IsIconic(plain));
    EXPECT_TRUE(IsIconic(minimised));

    // Hidden with Minimize off, brought back with it on: restored.
    SetOptions(0, 0);
    ActivateNow();
    EXPECT_FALSE(IsWindowVisible(plain));
    EXPECT_TRUE(Recorded(minimised));  // visible and minimised: hidden like any other
    SetOptions(1, 0);
    ActivateNow();
    EXPECT_TRUE(IsWindowVisible(plain));
    EXPECT_FALSE(IsIconic(plain));

    // Minimised with it on, brought back with it off: shown, still minimised.
    ShowWindow(minimised, SW_RESTORE);
    ActivateNow();
    EXPECT_TRUE(IsIconic(plain));
    SetOptions(0, 0);
    ActivateNow();
    EXPECT_TRUE(IsWindowVisible(plain));
    EXPECT_TRUE(IsIconic(plain));
}

TEST_F(HideAllTest, FilterLeavesTheShellsProcessAlone)
{
    HelperProcess shell;
    HWND manager = shell.CreateWindowTitled("Program Manager");
    HWND tray = shell.CreateWindowTitled("Shell tray");
    HWND other = process->CreateWindowTitled("Other program");
    Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);  // finds the shell again
    EXPECT_EQ(sharedBlock->programManagerProcessId, shell.ProcessId());

    SetOptions(0, 1);
    ActivateNow();
    EXPECT_TRUE(IsWindowVisible(tray));
    EXPECT_FALSE(IsWindowVisible(other));
    ActivateNow();

    SetOptions(0, 0);
    ActivateNow();
    EXPECT_FALSE(IsWindowVisible(tray));
    EXPECT_TRUE(IsWindowVisible(manager));
    ActivateNow();
    EXPECT_TRUE(IsWindowVisible(tray));
}

TEST_F(HideAllTest, WithoutAShellFilterHasNoEffect)
{
    EXPECT_EQ(sharedBlock->programManagerProcessId, 0u);
    SetOptions(0, 1);
    HWND window = process->CreateWindowTitled("Any program");
    ActivateNow();
    EXPECT_FALSE(IsWindowVisible(window));
    ActivateNow();
    EXPECT_TRUE(IsWindowVisible(window));
}

TEST_F(HideAllTest, NothingHappensWhileACommandRuns)
{
    HWND window = process->CreateWindowTitled("Untouched");
    sharedBlock->Working = 1;
    ActivateNow();
    EXPECT_EQ(Library().GetActive(), 0);
    EXPECT_TRUE(IsWindowVisible(window));
    EXPECT_EQ(Library().GetWorkin(), 1);
    sharedBlock->Working = 0;
}

TEST_F(HideAllTest, WindowsThatWentAwayAreSkippedOnTheWayBack)
{
    HWND first = process->CreateWindowTitled("Stays");
    HWND gone = process->CreateWindowTitled("Goes away");
    HWND last = process->CreateWindowTitled("Stays too");
    ActivateNow();
    ASSERT_TRUE(Recorded(gone));
    process->Destroy(gone);
    ActivateNow();
    EXPECT_EQ(Library().GetActive(), 0);
    EXPECT_TRUE(IsWindowVisible(first));
    EXPECT_TRUE(IsWindowVisible(last));
}

TEST_F(HideAllTest, PastTheTablesLastSlotWindowsAreLeftAlone)
{
    std::vector<HWND> windows;
    for (int i = 0; i < 300; ++i)
        windows.push_back(process->CreateWindowTitled("Many " + std::to_string(i), 10, 10, 120, 80));
    ActivateNow();
    EXPECT_EQ(sharedBlock->hiddenCount, kHiddenWindowSlots);
    const long hidden = std::count_if(windows.begin(), windows.end(),
                                      [](HWND w) { return !IsWindowVisible(w); });
    EXPECT_LE(hidden, kHiddenWindowSlots);
    EXPECT_GE(hidden, kHiddenWindowSlots - 8);  // a few places may go to other programs' windows
    for (HWND window : windows)
        EXPECT_EQ(IsWindowVisible(window) == FALSE, Recorded(window));
    ActivateNow();
    for (HWND window : windows)
        EXPECT_TRUE(IsWindowVisible(window));
}

// A count that a faulty process wrote into the block (above the table,
// negative, huge) brings back at most the table's windows, and nothing faults.
TEST_F(HideAllTest, AWildHiddenCountShowsAtMostTheTablesWindows)
{
    const std::vector<HWND> tabled = {process->CreateWindowTitled("Tabled first"),
                                      process->CreateWindowTitled("Tabled second")};
    // A hidden window's handle in every word of the first slot's name, which
    // lies a few words past the table (the list is empty).
    HWND beyond = process->CreateWindowTitled("Past the table", 0, 0, 100, 100, WS_OVERLAPPEDWINDOW);
    std::vector<uint32_t> words(sizeof(Entry(0).name) / sizeof(uint32_t), HandleWord(beyond));
    CopyMemory(Entry(0).name, words.data(), sizeof(Entry(0).name));

    for (const int32_t count : {kHiddenWindowSlots + 100, INT32_MAX, -1, INT32_MIN}) {
        SCOPED_TRACE(testing::Message() << "hiddenCount " << count);
        for (HWND window : tabled)
            process->Show(window, SW_SHOW);
        ActivateNow();
        ASSERT_TRUE(Recorded(tabled[0]) && Recorded(tabled[1]));
        sharedBlock->hiddenCount = count;
        Watched("ShowAll with hiddenCount " + std::to_string(count), [] { ActivateNow(); });
        EXPECT_EQ(Library().GetActive(), 0);
        EXPECT_FALSE(IsWindowVisible(beyond)) << "a window whose handle lies past the table was shown";
        if (count > 0) {
            for (HWND window : tabled)
                EXPECT_TRUE(IsWindowVisible(window));
        }
    }
}

// A desktop of Windows 10 and 11: what a person works in is hidden, tool
// palettes included, and a running app's frame is minimised; cloaked
// windows, overlays and the helpers kept hidden stay as they are. The way
// back brings each back as it was, with either setting of Minimize.
TEST_F(HideAllTest, OnAWindows10DesktopOnlyThePersonsWindowsGoAndComeBack)
{
    for (const int minimize : {0, 1}) {
        SCOPED_TRACE(minimize ? "Minimize on" : "Minimize off");
        SetOptions(minimize, 0);
        const ReplicaDesktop desktop(*process);
        ASSERT_TRUE(desktop.Made());
        ActivateNow();
        EXPECT_EQ(lstrcmpiA(ReplayedCloaking::BoundFrom().c_str(), (SystemDllFolder() + "dwmapi.dll").c_str()), 0)
            << "cloaking was asked of " << ReplayedCloaking::BoundFrom();
        for (int row = 0; row < replica::RowCount; ++row) {
            const replica::Kind kind = desktop.Row(row).kind;
            HWND window = desktop.Window(row);
            SCOPED_TRACE(desktop.Row(row).title);
            const bool goes = kind == replica::PersonsWindow || kind == replica::RunningFrame;
            const bool minimised = kind == replica::RunningFrame || (goes && minimize);
            EXPECT_EQ(Recorded(window), goes);
            EXPECT_EQ(IsIconic(window) != FALSE, minimised);
            EXPECT_EQ(IsWindowVisible(window) != FALSE, replica::IsVisibleKind(kind) && (!goes || minimised));
        }
        ActivateNow();
        for (int row = 0; row < replica::RowCount; ++row) {
            SCOPED_TRACE(desktop.Row(row).title);
            EXPECT_EQ(IsWindowVisible(desktop.Window(row)) != FALSE, replica::IsVisibleKind(desktop.Row(row).kind));
            EXPECT_FALSE(IsIconic(desktop.Window(row)));
        }
    }
}

// An app's frame that is minimised already is out of the way: it is not
// recorded, and stays minimised on the way back.
TEST_F(HideAllTest, AMinimisedAppFrameStaysAsItIs)
{
    HWND frame = process->CreateWindowOfClass("ApplicationFrameWindow", "Photos",
                                              WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MINIMIZE);
    ASSERT_TRUE(IsIconic(frame));
    for (const int minimize : {0, 1}) {
        SetOptions(minimize, 0);
        ActivateNow();
        EXPECT_FALSE(Recorded(frame));
        ActivateNow();
        EXPECT_TRUE(IsIconic(frame));
        EXPECT_TRUE(IsWindowVisible(frame));
    }
}

// The library runs in every program, and a DLL beside a program may have
// been planted there: hide-all asks the system's own dwmapi.dll, never one
// beside the program. Here a copy of the helper stands beside a dwmapi.dll
// that calls every window cloaked, and its hide-all still hides its window.
TEST_F(HideAllTest, ADwmapiBesideTheProgramIsNeverLoaded)
{
    const std::string folder = BitnessFolder("planted");
    ASSERT_NE(GetFileAttributesA((ProgramDirectory() + folder + "dwmapi.dll").c_str()), INVALID_FILE_ATTRIBUTES);
    for (const char* file : {helper::kHelperFile, kLibraryFile}) {
        const std::string from = ProgramDirectory() + file;
        ASSERT_TRUE(CopyFileA(from.c_str(), (ProgramDirectory() + folder + file).c_str(), FALSE)) << file;
    }
    HelperProcess beside((folder + helper::kHelperFile).c_str());
    ASSERT_TRUE(beside.Ready());
    HWND window = beside.CreateWindowTitled("Beside a planted dwmapi.dll");
    int active = 0;
    ASSERT_TRUE(beside.CallExport("Activate", active));
    EXPECT_EQ(active, 1);
    EXPECT_FALSE(IsWindowVisible(window)) << "hide-all heard that every window was cloaked";
    ASSERT_TRUE(beside.CallExport("Activate", active));
    EXPECT_TRUE(IsWindowVisible(window));
}

}  // namespace
