// Placements that name the program or the window class of the windows they
// place, on real windows of other processes: the helper's, a UWP frame's as
// Windows hosts it (replayed), and those of a program nobody here wrote,
// Wine's own Notepad.
#include "running_library.h"

#include <string>

#include "placements/placement_tests.h"
#include "placements/window_placement.h"
#include "support/dialog_driver.h"
#include "support/system_program.h"

namespace {

const RECT kFirst  = {200, 150, 600, 450};
const RECT kSecond = {20, 30, 420, 330};
constexpr char kRuleClass[] = "QuibraRuleClass";

std::wstring Widened(const std::string& text)
{
    return std::wstring(text.begin(), text.end());
}

// The helper's program by its file name, in upper case: names compare
// without regard to case.
std::wstring HelperProgram()
{
    std::wstring name = Widened(helper::kHelperFile);
    CharUpperW(&name[0]);
    return name;
}

int AddRule(const char* name, const std::wstring& program, const char* windowClass, const RECT& normal)
{
    const int slot = AppendNormalEntry(name, normal);
    PlacementTests tests = {};
    lstrcpynW(tests.program, program.c_str(), kProgramBuffer);
    lstrcpynA(tests.windowClass, windowClass, kClassBuffer);
    EXPECT_TRUE(WriteEntryTests(slot, tests));
    return slot;
}

using ProgramRulesTest = RunningLibraryWithSuiteHelper;

TEST_F(ProgramRulesTest, APlacementNamingOnlyAProgramPlacesEveryWindowOfIt)
{
    AddRule("", L"notepad.exe", "", kSecond);
    AddRule("", HelperProgram(), "", kFirst);
    HWND titled = process->CreateWindowTitled("Whatever page it shows");
    HWND untitled = process->CreateWindowTitled("");
    EXPECT_TRUE(PlacedAt(titled, kFirst));
    EXPECT_TRUE(PlacedAt(untitled, kFirst));
    // Placed at its creation already, where Windows creates it.
    HelperProcess::Sight sight = {};
    ASSERT_TRUE(WaitUntil([&] { return process->FirstSight(titled, sight) && sight.painted; }));
    EXPECT_TRUE(SameRect(sight.createdAt, OnScreen(kFirst)));
    process->Destroy(titled);
    process->Destroy(untitled);
}

TEST_F(ProgramRulesTest, AClassTestWithANamePlacesOnlyWindowsWithBoth)
{
    AddRule("Doc", L"", kRuleClass, kFirst);
    AddRule("Doc", L"", "", kSecond);
    HWND both = process->CreateWindowOfClass(kRuleClass, "Doc 1");
    HWND nameOnly = process->CreateWindowTitled("Doc 2");
    HWND classOnly = process->CreateWindowOfClass(kRuleClass, "Mail");
    EXPECT_TRUE(PlacedAt(both, kFirst));
    EXPECT_TRUE(PlacedAt(nameOnly, kSecond));
    EXPECT_TRUE(StaysAt(classOnly));
    for (HWND window : {both, nameOnly, classOnly})
        process->Destroy(window);
}

TEST_F(ProgramRulesTest, AnExplorerWindowIsPlacedAgainByTheFirstRuleItsNewTitleMatches)
{
    HWND explorer = process->CreateWindowOfClass("CabinetWClass", "Start");
    ASSERT_TRUE(StaysAt(explorer));
    AddRule("Folder", L"explorer.exe", "", kSecond);
    AddRule("Folder", HelperProgram(), "CabinetWClass", kFirst);
    ASSERT_TRUE(process->SetTitle(explorer, "Folder B"));
    EXPECT_TRUE(PlacedAt(explorer, kFirst));
    process->Destroy(explorer);
}

// Windows shows a UWP app's frame, a window of ApplicationFrameHost.exe,
// once the app's own window is inside it, and announces it then. The helper
// stands for ApplicationFrameHost.exe under its file name; the frames are
// made while no hooks run, as none announces them before they are shown.
TEST_F(ProgramRulesTest, AUwpFrameIsPlacedByTheProgramOfTheAppInsideIt)
{
    const std::string folder = BitnessFolder("frame-host");
    const std::string frameHostFile = folder + "ApplicationFrameHost.exe";
    CreateDirectoryA((ProgramDirectory() + folder).c_str(), nullptr);
    ASSERT_TRUE(CopyFileA((ProgramDirectory() + helper::kHelperFile).c_str(),
                          (ProgramDirectory() + frameHostFile).c_str(), FALSE));
    {
        Library().CloseQuibraDLL();
        HelperProcess frameHost(frameHostFile.c_str());
        ASSERT_TRUE(frameHost.Ready());
        const DWORD hidden = WS_OVERLAPPEDWINDOW;
        HWND withApp = frameHost.CreateWindowTitled("Calculator", 100, 100, 300, 200, hidden, nullptr,
                                                    "ApplicationFrameWindow");
        HWND starting = frameHost.CreateWindowTitled("Calculator", 100, 100, 300, 200, hidden, nullptr,
                                                     "ApplicationFrameWindow");
        HWND app = process->CreateWindowTitled("", 0, 0, 300, 200, WS_CHILD | WS_VISIBLE, withApp,
                                               "Windows.UI.Core.CoreWindow");
        ASSERT_EQ(GetAncestor(app, GA_PARENT), withApp);

        Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
        AddRule("", L"ApplicationFrameHost.exe", "", kSecond);
        AddRule("", HelperProgram(), "", kFirst);
        for (HWND frame : {withApp, starting}) {
            frameHost.Show(frame, SW_SHOWNORMAL);
            frameHost.CallShellHook(HSHELL_WINDOWCREATED, frame);
        }
        EXPECT_TRUE(::PlacedAt(frameHost, withApp, kFirst));
        EXPECT_TRUE(::PlacedAt(frameHost, starting, kSecond)) << "a frame with no app in it yet";

        // Captured from any other program, the frame offers the app's program.
        const int slot = sharedBlock->slotCount;
        ASSERT_NE(CapturePlacement(withApp, slot), 0);
        PlacementTests captured;
        ReadEntryTests(slot, captured);
        EXPECT_STREQ(captured.program, Widened(helper::kHelperFile).c_str());
        EXPECT_STREQ(captured.windowClass, "ApplicationFrameWindow");
        process->Destroy(app);
    }
    DeleteFileA((ProgramDirectory() + frameHostFile).c_str());
}

// Wine's Notepad.
TEST_F(ProgramRulesTest, ARealProgramIsPlacedByAPlacementThatNamesOnlyItsProgram)
{
    AddRule("", L"regedit.exe", "", kSecond);
    AddRule("", L"NOTEPAD.EXE", "", kFirst);
    const SystemProgram notepad(L"notepad.exe");
    ASSERT_TRUE(notepad.Started());
    HWND window = WaitForTopLevel(notepad.ProcessId(), "Notepad", nullptr, 20000);
    EXPECT_NE(window, nullptr) << "Notepad showed no window";
    RECT at = {};
    const RECT expected = OnScreen(kFirst);
    EXPECT_TRUE(window != nullptr && WaitUntil([&] {
        GetWindowRect(window, &at);
        return SameRect(at, expected);
    })) << "at " << at.left << "," << at.top << "," << at.right << "," << at.bottom;
}

}  // namespace
