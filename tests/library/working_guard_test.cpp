// Working, the guard of every command, never outlives the process that
// holds it.
#include <gtest/gtest.h>

#include "commands/command_frame.h"
#include "shared/shared_block.h"
#include "support/helper_process.h"
#include "support/library.h"

namespace {

class WorkingGuardTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Library().module, nullptr);
        sharedBlock->Working = 0;
        sharedBlock->workingHolder = {};
    }
};

TEST_F(WorkingGuardTest, OnlyOneHolderAtATimeAndItIsRecorded)
{
    ASSERT_TRUE(BeginCommand());
    EXPECT_EQ(sharedBlock->workingHolder.processId, static_cast<LONG>(GetCurrentProcessId()));
    HelperProcess other;
    EXPECT_FALSE(other.TakeWorking());
    EXPECT_FALSE(BeginCommand());  // not even this process twice
    EndCommand();
    EXPECT_EQ(sharedBlock->workingHolder.processId, 0);
    EXPECT_TRUE(other.TakeWorking());
    EXPECT_FALSE(BeginCommand());
    EXPECT_FALSE(CommandCanStart());
    other.Quit();
}

TEST_F(WorkingGuardTest, AHolderThatIsKilledIsTakenOver)
{
    HelperProcess holder;
    ASSERT_TRUE(holder.TakeWorking());
    EXPECT_FALSE(BeginCommand());
    EXPECT_EQ(Library().GetWorkin(), 1);
    holder.Kill();
    EXPECT_EQ(Library().GetWorkin(), 0);  // free for the next command to take over
    EXPECT_EQ(sharedBlock->Working, 1);
    EXPECT_TRUE(CommandCanStart());
    ASSERT_TRUE(BeginCommand());
    EXPECT_EQ(sharedBlock->workingHolder.processId, static_cast<LONG>(GetCurrentProcessId()));
    EndCommand();
    EXPECT_EQ(Library().GetWorkin(), 0);
}

TEST_F(WorkingGuardTest, TheLibraryGivesWorkingBackWhenItLeavesTheHolder)
{
    HelperProcess holder;
    int state[4];
    ASSERT_TRUE(holder.LibraryState(state));  // QUIBRA.DLL is loaded there
    ASSERT_TRUE(holder.TakeWorking());
    ASSERT_TRUE(holder.Quit());
    EXPECT_EQ(sharedBlock->Working, 0) << "Working was left to be taken over";
    EXPECT_EQ(sharedBlock->workingHolder.processId, 0);
    EXPECT_EQ(Library().GetWorkin(), 0);
}

TEST_F(WorkingGuardTest, TheLibraryLeavingAnotherProcessLeavesWorkingHeld)
{
    ASSERT_TRUE(BeginCommand());
    {
        HelperProcess other;
        int state[4];
        ASSERT_TRUE(other.LibraryState(state));  // QUIBRA.DLL is loaded there
        EXPECT_EQ(state[1], 1);
        ASSERT_TRUE(other.Quit());
    }
    EXPECT_EQ(sharedBlock->Working, 1);
    EXPECT_EQ(sharedBlock->workingHolder.processId, static_cast<LONG>(GetCurrentProcessId()));
    EXPECT_EQ(Library().GetWorkin(), 1);
    EndCommand();
}

TEST_F(WorkingGuardTest, ALiveProcessStartedAtAnotherTimeIsNotTheHolder)
{
    // A live process under the recorded id: the holder itself while the
    // start times agree, a program that was given the ended holder's id
    // otherwise.
    HelperProcess live;
    ASSERT_TRUE(live.Ready());
    HANDLE process = OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, live.ProcessId());
    ASSERT_NE(process, nullptr);
    FILETIME created = {}, exited, kernel, user;
    ASSERT_TRUE(GetProcessTimes(process, &created, &exited, &kernel, &user));
    CloseHandle(process);
    sharedBlock->Working = 1;
    sharedBlock->workingHolder = {static_cast<LONG>(live.ProcessId()), created.dwLowDateTime,
                                  created.dwHighDateTime};
    EXPECT_EQ(Library().GetWorkin(), 1);
    EXPECT_FALSE(BeginCommand());

    sharedBlock->workingHolder.startLow = created.dwLowDateTime ^ 1;
    EXPECT_EQ(Library().GetWorkin(), 0);
    ASSERT_TRUE(BeginCommand());
    EXPECT_EQ(sharedBlock->workingHolder.processId, static_cast<LONG>(GetCurrentProcessId()));
    EndCommand();
}

TEST_F(WorkingGuardTest, AnUnrecordedHolderCountsAsAlive)
{
    sharedBlock->Working = 1;  // taken, its holder not yet written down
    EXPECT_FALSE(CommandCanStart());
    EXPECT_FALSE(BeginCommand());
    sharedBlock->Working = 0;
}

}  // namespace
