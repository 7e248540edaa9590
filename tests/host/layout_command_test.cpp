// "/layout NAME" and "/save-layout NAME" as the program carries them out
// with no Quibra running: the exit codes of a layout that is not there, of
// one that cannot be placed, and of a name too long; a layout saved into
// the profile, replacing one of its name but keeping its hot key and tie.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "host/base/exit_codes.h"
#include "host/exchange/layout_command.h"
#include "host/layouts/layout_store.h"
#include "host/startup/command_line_report.h"
#include "support/registry_fixture.h"
#include "layout_records_compare.h"

namespace {

const char kProfile[] = "Test.Layouts.Command";

class LayoutCommandTest : public testing::Test {
protected:
    static void SetUpTestSuite() { OpenCommandLineReport(true); }
    void SetUp() override { DeleteProfile(kProfile); }
    void TearDown() override { DeleteProfile(kProfile); }

    static int Run(FileCommandKind kind, const std::wstring& name)
    {
        FileCommand command;
        command.kind = kind;
        command.layout = name;
        ProfileChoice profile;
        lstrcpynA(profile.lastUsed, kProfile, kTextBuffer);
        lstrcpynA(profile.chosen, kProfile, kTextBuffer);
        return RunLayoutCommand(command, profile);
    }
};

TEST_F(LayoutCommandTest, BringingBackSaysWhetherTheLayoutIsThereAndThatNoQuibraRuns)
{
    EXPECT_EQ(Run(FileCommandKind::BringBackLayout, L"Work"), kExitNoLayout);
    ASSERT_TRUE(WriteLayouts(kProfile, {SampleLayout(L"Work")}));
    EXPECT_EQ(Run(FileCommandKind::BringBackLayout, L"Home"), kExitNoLayout);
    EXPECT_EQ(Run(FileCommandKind::BringBackLayout, L"WORK"), kExitNotRunning);
    EXPECT_EQ(Run(FileCommandKind::BringBackLayout, std::wstring(kLayoutNameLimit + 1, L'w')), kExitCommandLine);
}

TEST_F(LayoutCommandTest, SavingReplacesTheLayoutOfItsNameKeepingItsHotKeyAndTie)
{
    ASSERT_TRUE(WriteLayouts(kProfile, {SampleLayout(L"Work")}));
    EXPECT_EQ(Run(FileCommandKind::SaveLayout, L"Evening"), kExitDone);
    EXPECT_EQ(Run(FileCommandKind::SaveLayout, L"work"), kExitDone);
    EXPECT_EQ(Run(FileCommandKind::SaveLayout, std::wstring(kLayoutNameLimit + 1, L'e')), kExitCommandLine);
    const std::vector<Layout> layouts = ReadLayouts(kProfile);
    ASSERT_EQ(layouts.size(), 2u);
    EXPECT_EQ(layouts[0].name, L"work");
    EXPECT_EQ(layouts[0].hotKey, SampleLayout(L"").hotKey);
    EXPECT_TRUE(layouts[0].withMonitors);
    EXPECT_FALSE(layouts[0].monitors.empty());
    EXPECT_EQ(layouts[1].name, L"Evening");
    EXPECT_EQ(layouts[1].hotKey, 0);
    EXPECT_FALSE(layouts[1].withMonitors);
}

}  // namespace
