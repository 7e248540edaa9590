// Test programs map the shared block through the library's own attach, so
// they see the very block that QUIBRA.DLL shares with every other process.
// A fault ends the program at once with a report of it, and every program
// it started (helpers, the host) ends with it, however it ends: none is left
// on the desktop for the next test program.
#include <gtest/gtest.h>

#include "shared/shared_block.h"
#include "support/watchdog.h"

namespace {

// A job that ends its processes when its last handle, this program's, closes.
void EndStartedProgramsWithThisOne()
{
    HANDLE job = CreateJobObjectA(nullptr, nullptr);
    JOBOBJECT_EXTENDED_LIMIT_INFORMATION limits = {};
    limits.BasicLimitInformation.LimitFlags = JOB_OBJECT_LIMIT_KILL_ON_JOB_CLOSE;
    if (job == nullptr || !SetInformationJobObject(job, JobObjectExtendedLimitInformation, &limits, sizeof(limits))
        || !AssignProcessToJobObject(job, GetCurrentProcess()))
        fprintf(stderr, "programs started by the tests may outlive them (error %lu)\n", GetLastError());
}

}  // namespace

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    ReportFaults();
    EndStartedProgramsWithThisOne();
    if (!AttachSharedBlock(GetModuleHandleA(nullptr))) {
        fprintf(stderr, "cannot map the shared block\n");
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    DetachSharedBlock();
    return result;
}
