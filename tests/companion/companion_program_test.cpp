// Quibra64.exe on its own, started by the test as the host starts it, for
// the block that this 32-bit test process started: its 64-bit hooks come
// with it and go with it, when asked and when its host ends, and it does
// nothing at all for a caller that is not a host.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "companion/companion_run.h"
#include "host/companion/companion_protocol.h"
#include "shared/shared_block.h"
#include "support/helper_process.h"
#include "support/library.h"
#include "support/placement_checks.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

const char kProfile[] = "Test.Companion";
const char kEntryName[] = "Placed in a 64-bit program";
const RECT kPlace = {210, 160, 610, 460};
constexpr DWORD kEndLimitMs = 5000;

std::vector<uint32_t> CompanionHandles()
{
    const CompanionHooks& hooks = sharedBlock->companionHooks[kBuild64];
    return {hooks.keyboardHook, hooks.shellHook, hooks.callWndProcHook, hooks.cbtHook};
}

bool HooksInstalled()
{
    for (uint32_t handle : CompanionHandles()) {
        if (handle == 0)
            return false;
    }
    return true;
}

bool HooksRemoved()
{
    return CompanionHandles() == std::vector<uint32_t>(4, 0u);
}

class CompanionProgramTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Library().module, nullptr);
        DeleteProfile(kProfile);
        WriteStoredEntry(kProfile, 0, NormalStoredEntry(kEntryName, kPlace));
        Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
        programs = std::make_unique<HelperProcess>(helper::kHelperFile64);
        ASSERT_TRUE(programs->Ready());
    }
    void TearDown() override
    {
        programs.reset();
        Library().CloseQuibraDLL();
        DeleteProfile(kProfile);
    }

    // A new window of a 64-bit program: placed while the companion's hooks
    // are installed, the last ones on the desktop.
    bool NewWindowPlaced(const char* which)
    {
        HWND window = programs->CreateWindowTitled(std::string(kEntryName) + ": " + which);
        return PlacedAt(*programs, window, kPlace);
    }
    bool NewWindowLeftAlone(const char* which)
    {
        HWND window = programs->CreateWindowTitled(std::string(kEntryName) + ": " + which);
        return StaysAt(*programs, window, kHelperPlace);
    }

    std::unique_ptr<HelperProcess> programs;  // 64-bit
};

TEST_F(CompanionProgramTest, InstallsTheHooksWithoutAWindowAndRemovesThemWhenAsked)
{
    CompanionRun companion;
    ASSERT_TRUE(companion.Started());
    ASSERT_TRUE(WaitUntil(HooksInstalled)) << "Quibra64.exe installed no hooks";
    EXPECT_TRUE(NewWindowPlaced("first"));
    EXPECT_EQ(VisibleWindowsOf(companion.Id()), 0);

    companion.AskToStop();
    DWORD code = STILL_ACTIVE;
    ASSERT_TRUE(companion.EndsWithin(kEndLimitMs, &code)) << "Quibra64.exe did not stop when asked";
    EXPECT_EQ(code, companion::kStopped);
    EXPECT_TRUE(HooksRemoved());
    EXPECT_TRUE(NewWindowLeftAlone("second"));
}

TEST_F(CompanionProgramTest, EndsWithItsHost)
{
    // A 32-bit helper stands in for the host.
    HelperProcess host;
    ASSERT_TRUE(host.Ready());
    CompanionRun companion(host.Process());
    ASSERT_TRUE(WaitUntil(HooksInstalled)) << "Quibra64.exe installed no hooks";
    EXPECT_TRUE(NewWindowPlaced("while the host runs"));

    host.Kill();
    DWORD code = STILL_ACTIVE;
    ASSERT_TRUE(companion.EndsWithin(kEndLimitMs, &code)) << "Quibra64.exe outlived its host";
    EXPECT_EQ(code, companion::kHostEnded);
    EXPECT_TRUE(HooksRemoved());
    EXPECT_TRUE(NewWindowLeftAlone("after the host ended"));
}

TEST_F(CompanionProgramTest, WithoutALiveHostItEndsAtOnceAndInstallsNothing)
{
    HelperProcess ended;
    ASSERT_TRUE(ended.Ready());
    ended.Kill();
    HANDLE event = CreateEventA(nullptr, TRUE, FALSE, nullptr);
    std::vector<std::unique_ptr<CompanionRun>> runs;
    runs.push_back(std::make_unique<CompanionRun>(""));
    runs.push_back(std::make_unique<CompanionRun>("/host:1234 /stop:5678"));
    runs.push_back(std::make_unique<CompanionRun>("/host:zz /stop:"));
    runs.push_back(std::make_unique<CompanionRun>(event));           // an event as the host
    runs.push_back(std::make_unique<CompanionRun>(ended.Process())); // a host that has ended
    for (size_t i = 0; i < runs.size(); ++i) {
        ASSERT_TRUE(runs[i]->Started()) << "case " << i;
        DWORD code = STILL_ACTIVE;
        EXPECT_TRUE(runs[i]->EndsWithin(kEndLimitMs, &code)) << "case " << i;
        EXPECT_EQ(code, companion::kNoHost) << "case " << i;
    }
    EXPECT_TRUE(HooksRemoved());
    CloseHandle(event);
}

}  // namespace
