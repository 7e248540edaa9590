// Quibra.exe on a 64-bit Windows, from start to Exit, with its companion
// Quibra64.exe: what its window says about 64-bit programs, a companion that
// dies started again (up to the bound), and the library at work in 64-bit
// programs from the list the 32-bit host loaded.
#include "host/host_process.h"

#include <stdio.h>
#include <vector>

#include "host/companion/companion_protocol.h"
#include "host/companion/companion_process.h"
#include "host/resources/host_resource.h"
#include "host/base/host_texts.h"
#include "resources/resource.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/elevation.h"
#include "support/helper_process.h"
#include "support/keyboard.h"
#include "support/placement_checks.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

const RECT kPlace = {210, 160, 610, 460};
const char kEntryName[] = "Placed by Quibra";

// The line of an x64 Windows, where Quibra64.exe alone serves the 64-bit
// programs.
std::string CoverageText(Coverage coverage)
{
    char line[kCoverageLineBuffer];
    snprintf(line, sizeof(line), kCoverageTexts[static_cast<int>(coverage)], k64BitProgramsName, companion::kFile);
    return line;
}

class HostCompanionTest : public HostTest {
protected:
    void TearDown() override
    {
        HostTest::TearDown();
        EXPECT_TRUE(RunningProcesses(companion::kFile).empty()) << "a Quibra64.exe was left running";
    }

    static void SeedPlacement()
    {
        WriteStoredEntry(kProfile, 0, NormalStoredEntry(kEntryName, kPlace));
    }

    // The host's companion, once it runs and the window says it covers
    // 64-bit programs; 0 if that did not come.
    static DWORD CoveringCompanion(HostProcess& host, DWORD other = 0)
    {
        DWORD found = 0;
        WaitUntil([&] {
            const std::vector<DWORD> ids = RunningProcesses(companion::kFile, host.Id());
            found = ids.size() == 1 && ids[0] != other ? ids[0] : 0;
            return found != 0 && ControlText(host.Window(), IDC_COVERAGE) == CoverageText(Coverage::Covered);
        }, 10000);
        return found;
    }

    static void Kill(DWORD processId) { ASSERT_TRUE(KillProcess(processId)); }

    static std::string Arguments() { return std::string("/profile ") + kProfile; }
};

TEST_F(HostCompanionTest, TheWindowSaysThat64BitProgramsAreCovered)
{
    // As Windows starts it for the user: without administrator rights.
    HostProcess host(Arguments(), "", LimitedToken());
    HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    ASSERT_NE(CoveringCompanion(host), 0u) << "coverage: " << ControlText(window, IDC_COVERAGE);
    EXPECT_TRUE(IsWindowVisible(GetDlgItem(window, IDC_COVERAGE)));
    // Wine draws a program's first window inactive: have it drawn as the
    // active window it is.
    SendMessageA(window, WM_NCACTIVATE, GetForegroundWindow() == window, 0);
    SaveHostScreenshot(window, "host-window");
}

// Quibra64.exe brings the hooks to 64-bit programs at the host's own level:
// to the elevated ones too once Quibra runs as administrator, and never
// beyond what the user gave Quibra.
TEST_F(HostCompanionTest, TheCompanionRunsAtTheHostsLevel)
{
    if (!TestRunsElevated() || LimitedToken() == nullptr)
        GTEST_SKIP() << "the test starts Quibra run as administrator: it must run elevated";
    for (const bool elevated : {false, true}) {
        SCOPED_TRACE(elevated ? "run as administrator" : "without administrator rights");
        HostProcess host(Arguments(), "", elevated ? nullptr : LimitedToken());
        ASSERT_NE(host.Window(), nullptr);
        const DWORD companionId = CoveringCompanion(host);
        ASSERT_NE(companionId, 0u);
        HANDLE companionProcess = OpenProcess(PROCESS_QUERY_INFORMATION | SYNCHRONIZE, FALSE, companionId);
        ASSERT_NE(companionProcess, nullptr);
        EXPECT_EQ(RunsElevated(host.Process()), elevated);
        EXPECT_EQ(RunsElevated(companionProcess), elevated);
        host.Command(IDC_EXIT);
        EXPECT_TRUE(host.WaitForExit());
        EXPECT_EQ(WaitForSingleObject(companionProcess, 10000), WAIT_OBJECT_0);
        CloseHandle(companionProcess);
    }
}

TEST_F(HostCompanionTest, ADeadCompanionIsStartedAgainUpToTheBound)
{
    SeedPlacement();
    HostProcess host(Arguments());
    ASSERT_NE(host.Window(), nullptr);
    DWORD companion = CoveringCompanion(host);
    ASSERT_NE(companion, 0u);
    for (int restart = 1; restart <= kCompanionRestarts; ++restart) {
        Kill(companion);
        companion = CoveringCompanion(host, companion);
        ASSERT_NE(companion, 0u) << "not started again after death " << restart;
    }

    Kill(companion);
    EXPECT_TRUE(WaitUntil([&] {
        return ControlText(host.Window(), IDC_COVERAGE) == CoverageText(Coverage::GaveUp);
    })) << ControlText(host.Window(), IDC_COVERAGE);
    EXPECT_TRUE(RunningProcesses(companion::kFile).empty());
    SaveHostScreenshot(host.Window(), "host-window-not-covered");

    // Wine keeps the hooks of a killed process in force: the last companion's
    // do nothing once Quibra has exited.
    HelperProcess programs(helper::kHelperFile64);
    ASSERT_TRUE(programs.Ready());
    host.Command(IDC_EXIT);
    ASSERT_TRUE(host.WaitForExit());
    HWND later = programs.CreateWindowTitled(std::string(kEntryName) + ": after Exit");
    EXPECT_TRUE(StaysAt(programs, later, kHelperPlace));
}

TEST_F(HostCompanionTest, The64BitProgramsWorkWithTheHostsListUntilExit)
{
    SeedPlacement();
    HelperProcess programs(helper::kHelperFile64);
    HelperProcess programs32(helper::kHelperFile32);
    ASSERT_TRUE(programs.Ready());
    ASSERT_TRUE(programs32.Ready());
    HostProcess host(Arguments());
    ASSERT_NE(host.Window(), nullptr);
    ASSERT_NE(CoveringCompanion(host), 0u);

    HWND placed = programs.CreateWindowTitled(std::string(kEntryName) + ": a 64-bit program");
    EXPECT_TRUE(PlacedAt(programs, placed, kPlace));
    ASSERT_NE(programs.TakeForeground(), nullptr);
    SendAltChord('0');
    HWND manager = WaitForDialogOf(programs.ProcessId(), IDC_PLACEMENT_LIST);
    ASSERT_NE(manager, nullptr) << "Alt+0 opened no manager in the 64-bit program";
    EXPECT_EQ(SendDlgItemMessageA(manager, IDC_PLACEMENT_LIST, LB_GETCOUNT, 0, 0), 1);
    EXPECT_EQ(FindListItem(manager, IDC_PLACEMENT_LIST, kEntryName), 0) << "not the host's list";
    // Drawn by the 64-bit program before the picture is taken.
    RedrawWindow(manager, nullptr, nullptr, RDW_INVALIDATE | RDW_UPDATENOW | RDW_ALLCHILDREN);
    SaveScreenshot(manager, "manager-in-64-bit-program");
    PostMessageA(manager, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntilClosed(manager));

    host.Command(IDC_EXIT);
    ASSERT_TRUE(host.WaitForExit());
    EXPECT_TRUE(WaitUntil([] { return RunningProcesses(companion::kFile).empty(); }));
    EXPECT_EQ(sharedBlock->companionHooks[kBuild64].keyboardHook, 0u);
    // No hooks of either build are left.
    HWND later = programs.CreateWindowTitled(std::string(kEntryName) + ": after Exit");
    HWND later32 = programs32.CreateWindowTitled(std::string(kEntryName) + ": 32-bit, after Exit");
    EXPECT_TRUE(StaysAt(programs, later, kHelperPlace));
    EXPECT_TRUE(StaysAt(programs32, later32, kHelperPlace));
}

// The hooks of a companion that was killed and started again do nothing
// once Quibra has exited (Wine keeps them in force).
TEST_F(HostCompanionTest, AKilledCompanionsHooksDoNothingAfterExit)
{
    SeedPlacement();
    HelperProcess programs(helper::kHelperFile64);
    ASSERT_TRUE(programs.Ready());
    HostProcess host(Arguments());
    ASSERT_NE(host.Window(), nullptr);
    const DWORD killed = CoveringCompanion(host);
    ASSERT_NE(killed, 0u);
    Kill(killed);
    ASSERT_NE(CoveringCompanion(host, killed), 0u);

    host.Command(IDC_EXIT);
    ASSERT_TRUE(host.WaitForExit());
    HWND later = programs.CreateWindowTitled(std::string(kEntryName) + ": after Exit");
    EXPECT_TRUE(StaysAt(programs, later, kHelperPlace));
}

TEST_F(HostCompanionTest, TheEndOfTheSessionStopsTheCompanion)
{
    HostProcess host(Arguments());
    ASSERT_NE(host.Window(), nullptr);
    ASSERT_NE(CoveringCompanion(host), 0u);
    SendMessageA(host.Window(), WM_ENDSESSION, TRUE, 0);
    EXPECT_TRUE(RunningProcesses(companion::kFile).empty());
}

}  // namespace
