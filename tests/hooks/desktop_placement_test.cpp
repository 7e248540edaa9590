// Windows open on the virtual desktop their placement names, against the
// tests' stand-in for Windows' virtual desktop manager: a window of another
// process goes there as it opens, whether it was created visible or shown
// later, at its first show before anyone sees it, at its placement, moved by its own process and thread, with the
// person's desktop unchanged; a desktop made again under the same name is
// found by it, a deleted one leaves the window where Windows opens it;
// Alt+digit and Apply move it through its own process; a placement that
// names no desktop never loads the desktops module; and so for Wine's own
// Notepad.
#include "running_library.h"

#include <dwmapi.h>

#include <ostream>
#include <string>

#include "hooks/remembered_places.h"
#include "placements/placement_tests.h"
#include "resources/resource.h"
#include "shared/fixed_texts.h"
#include "support/dialog_driver.h"
#include "support/keyboard.h"
#include "support/system_program.h"
#include "virtual_desktops/stand_in_desktops.h"

namespace {

const RECT kPlace = {230, 170, 630, 470};
constexpr int kMusic = 1;  // the second desktop, where the windows go

// An identifier that no desktop has.
constexpr GUID kGoneDesktop = {0x0DDBA11, 0x6E57, 0x4A11, {0x8E, 0x55, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6D}};

DesktopChoice ChoiceOf(const GUID& id, const std::wstring& name)
{
    DesktopChoice choice = {};
    choice.id = id;
    lstrcpynW(choice.name, name.c_str(), kDesktopNameBuffer);
    return choice;
}

std::string DesktopsFileName()
{
    const std::wstring file = kDesktopsFile;
    return std::string(file.begin(), file.end());
}

// Three desktops, the first current, as the person keeps them.
class DesktopPlacementTest : public RunningLibraryWithHelper {
protected:
    void SetUp() override
    {
        if (!desktops.Installed())
            GTEST_SKIP() << "the system has a virtual desktop manager of its own";
        RunningLibraryWithHelper::SetUp();
    }

    DesktopChoice Chosen(int desktop) const { return ChoiceOf(desktops.Id(desktop), desktops.Name(desktop)); }
    int AddOnDesktop(const char* name, const DesktopChoice& choice, const RECT& place = kPlace)
    {
        const int slot = AppendNormalEntry(name, place);
        EXPECT_TRUE(WriteEntryDesktop(slot, &choice));
        return slot;
    }
    bool ReachesDesktop(HWND window, int desktop) const
    {
        return WaitUntil([&] { return desktops.DesktopOf(window) == desktop; });
    }
    // The move was the window's own process's, on its own thread, and
    // Windows never refused one.
    void ExpectMovedByItsOwnThread(HWND window) const
    {
        EXPECT_EQ(desktops.LastMoverThread(), GetWindowThreadProcessId(window, nullptr));
        EXPECT_EQ(desktops.LastMoverProcess(), process->ProcessId());
        EXPECT_EQ(desktops.Refusals(), 0);
    }

    StandInDesktops desktops{{L"Work", L"Music", L""}};
};

struct CreationCase {
    const char* style;
    DWORD windowStyle;  // 0: created visible
};
void PrintTo(const CreationCase& creation, std::ostream* out)
{
    *out << creation.style;
}

class DesktopOpeningTest : public DesktopPlacementTest, public testing::WithParamInterface<CreationCase> {
protected:
    HWND Open(const char* title)
    {
        HWND window = process->CreateWindowTitled(title, 100, 100, 300, 200, GetParam().windowStyle);
        if (window != nullptr && GetParam().windowStyle != 0)
            process->Show(window, SW_SHOWNORMAL);
        return window;
    }
};

TEST_P(DesktopOpeningTest, AWindowOpensOnItsPlacementsDesktopWithThePersonStaying)
{
    AddOnDesktop("Player", Chosen(kMusic));
    HWND window = Open("Player");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ReachesDesktop(window, kMusic));
    EXPECT_TRUE(PlacedAt(*process, window, kPlace));
    EXPECT_EQ(desktops.Current(), 0) << "the person was taken to another desktop";
    EXPECT_EQ(desktops.Moves(), 1) << "moved more than once as it opened";
    EXPECT_TRUE(desktops.LastMovedUnseen()) << "moved only once it could be seen";
    ExpectMovedByItsOwnThread(window);
    EXPECT_EQ(DesktopCloaking(window), static_cast<DWORD>(DWM_CLOAKED_SHELL));
}

// Windows may not know a window before it is first shown: it goes to its
// desktop as soon as the shell has it.
TEST_P(DesktopOpeningTest, AWindowTheShellKnowsOnlyOnceShownGoesAsItAppears)
{
    desktops.KnowWindowsOnlyOnceShown(true);
    AddOnDesktop("Player", Chosen(kMusic));
    HWND window = Open("Player");
    ASSERT_NE(window, nullptr);
    EXPECT_TRUE(ReachesDesktop(window, kMusic));
    EXPECT_TRUE(PlacedAt(*process, window, kPlace));
    EXPECT_EQ(desktops.Moves(), 1);
    ExpectMovedByItsOwnThread(window);
}

INSTANTIATE_TEST_SUITE_P(BothCreations, DesktopOpeningTest,
                         testing::Values(CreationCase{"CreatedVisible", 0},
                                         CreationCase{"CreatedHiddenThenShown", WS_OVERLAPPEDWINDOW}),
                         [](const testing::TestParamInfo<CreationCase>& info) { return info.param.style; });

// The desktop the placement named was removed and made again under its
// name, or was renamed and keeps its identifier; once deleted, with no
// desktop of its name, the window opens where Windows opens it.
TEST_F(DesktopPlacementTest, ADesktopIsFoundByNameOrLeftAlone)
{
    AddOnDesktop("Made again", ChoiceOf(kGoneDesktop, L"Music"));
    AddOnDesktop("Renamed", Chosen(2));
    AddOnDesktop("Deleted", ChoiceOf(kGoneDesktop, L"Chat"));
    desktops.Rename(2, L"Games");
    HWND madeAgain = process->CreateWindowTitled("Made again");
    HWND renamed = process->CreateWindowTitled("Renamed");
    HWND deleted = process->CreateWindowTitled("Deleted");
    EXPECT_TRUE(ReachesDesktop(madeAgain, kMusic));
    EXPECT_TRUE(ReachesDesktop(renamed, 2));
    EXPECT_TRUE(PlacedAt(*process, deleted, kPlace));
    EXPECT_EQ(desktops.DesktopOf(deleted), 0);
    EXPECT_EQ(desktops.Current(), 0);
    EXPECT_EQ(desktops.Refusals(), 0);
}

// Alt+digit is read in the foreground window's own thread. Apply from
// another program (the host's manager) sets the placement there and then
// follows it up from this process, as ApplyAndRemember does once Windows
// has let it set the placement (Wine lets no program set another's).
TEST_F(DesktopPlacementTest, AltDigitAndApplyMoveTheWindowThroughItsOwnProcess)
{
    HWND window = process->CreateWindowTitled("Elsewhere");
    ASSERT_TRUE(StaysAt(*process, window, kHelperPlace));
    const int byShortcut = AddOnDesktop("", Chosen(kMusic));
    Entry(byShortcut).shortcutKey = 4;
    ASSERT_TRUE(SetForegroundWindow(window));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
    SendAltChord('4');
    EXPECT_TRUE(ReachesDesktop(window, kMusic));
    ExpectMovedByItsOwnThread(window);
    EXPECT_TRUE(WaitUntil([] { return Library().GetWorkin() == 0; }));

    const int byApply = AddOnDesktop("", Chosen(2));
    ASSERT_NE(NoticeMessage(), 0u);
    FollowAppliedPlacement(window, byApply);
    EXPECT_TRUE(ReachesDesktop(window, 2));
    ExpectMovedByItsOwnThread(window);
    EXPECT_EQ(desktops.Current(), 0);
}

// The manager, open in the window's own program, applies the placement
// there.
TEST_F(DesktopPlacementTest, TheManagersApplyMovesTheWindow)
{
    HWND window = process->CreateWindowTitled("");
    ASSERT_TRUE(StaysAt(*process, window, kHelperPlace));
    AddOnDesktop("", Chosen(kMusic));
    ASSERT_TRUE(process->PostExport("ManagePos"));
    HWND manager = WaitForDialogOf(process->ProcessId(), IDC_APPLY_PLACEMENT);
    ASSERT_NE(manager, nullptr);
    Click(manager, IDC_APPLY_PLACEMENT);
    EXPECT_TRUE(ReachesDesktop(window, kMusic));
    ExpectMovedByItsOwnThread(window);
    EXPECT_TRUE(WaitUntil([] { return Library().GetWorkin() == 0; }));
}

TEST_F(DesktopPlacementTest, APlacementThatNamesNoDesktopNeverLoadsTheDesktopsModule)
{
    AddEntry("Plain", kPlace);
    HWND plain = process->CreateWindowTitled("Plain");
    HWND hidden = process->CreateWindowTitled("Plain", 100, 100, 300, 200, WS_OVERLAPPEDWINDOW);
    ASSERT_TRUE(process->Show(hidden, SW_SHOWNORMAL));
    EXPECT_TRUE(PlacedAt(*process, plain, kPlace));
    EXPECT_TRUE(PlacedAt(*process, hidden, kPlace));
    EXPECT_FALSE(process->ModuleLoaded(DesktopsFileName()));
    EXPECT_EQ(desktops.Moves(), 0);
}

// Wine's Notepad, by a placement that names its program and the desktop.
TEST_F(DesktopPlacementTest, ARealProgramOpensOnItsPlacementsDesktop)
{
    const int slot = AddOnDesktop("", Chosen(kMusic));
    PlacementTests tests = {};
    lstrcpynW(tests.program, L"NOTEPAD.EXE", kProgramBuffer);
    ASSERT_TRUE(WriteEntryTests(slot, tests));
    const SystemProgram notepad(L"notepad.exe");
    ASSERT_TRUE(notepad.Started());
    HWND window = WaitForTopLevel(notepad.ProcessId(), "Notepad", nullptr, 20000);
    EXPECT_NE(window, nullptr) << "Notepad showed no window";
    EXPECT_TRUE(window != nullptr && ReachesDesktop(window, kMusic));
    EXPECT_EQ(desktops.LastMoverProcess(), notepad.ProcessId());
    EXPECT_EQ(desktops.Refusals(), 0);
    EXPECT_EQ(desktops.Current(), 0);
}

}  // namespace
