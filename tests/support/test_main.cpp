// Test programs map the shared block through the library's own attach, so
// they see the very block that QUIBRA.DLL shares with every other process.
// A fault ends the program at once with a report of it.
#include <gtest/gtest.h>

#include "shared/shared_block.h"
#include "support/watchdog.h"

int main(int argc, char** argv)
{
    testing::InitGoogleTest(&argc, argv);
    ReportFaults();
    if (!AttachSharedBlock(GetModuleHandleA(nullptr))) {
        fprintf(stderr, "cannot map the shared block\n");
        return 2;
    }
    const int result = RUN_ALL_TESTS();
    DetachSharedBlock();
    return result;
}
