// The benchmarks of `make bench`: each family measures its subject next to a
// reference in the same run; the table of all figures is printed at the end.
// Progress goes to standard error. Figures never make the run fail.
//   quibra_bench.exe, and quibra_bench64.exe for the 64-bit build
#include <stdio.h>

#include "benchmarks.h"
#include "placements/placement_list.h"
#include "results_table.h"
#include "shared/shared_block.h"

namespace {

struct Family {
    const char* name;
    void (*run)();
};

// Families that fill the shared block themselves come first; the ones that
// start the library follow; the probes of fresh processes last.
#ifndef _WIN64
constexpr Family kFamilies[] = {
    {"matching a new window", BenchMatching},
    {"keystrokes", BenchKeystrokes},
    {"settings store", BenchSettings},
    {"unhandled messages", BenchSentMessages},
    {"hide-all", BenchHideAll},
    {"placement before first sight", BenchFirstSight},
    {"creating windows", BenchCreation},
    {"footprint", BenchFootprint},
};
#else
// quibra_bench64.exe: what the bitness changes, QUIBRA64.DLL's hooks as
// every 64-bit program meets them, its matching code and the DLL itself.
constexpr Family kFamilies[] = {
    {"matching a new window", BenchMatching},
    {"unhandled messages", BenchSentMessages},
    {"creating windows", BenchCreation},
    {"footprint", BenchFootprint},
};
#endif

}  // namespace

int main(int argc, char** argv)
{
    if (IsFootprintProbe(argc, argv))
        return RunFootprintProbe(argv[2], argv[3]);
    // The very block the library shares, for the parts called in this process.
    if (!AttachSharedBlock(GetModuleHandleA(nullptr))) {
        fprintf(stderr, "bench: cannot map the shared block\n");
        return 2;
    }
    if (IsDisplaysRun(argc, argv)) {
        fprintf(stderr, "bench: windows put back when a monitor comes back\n");
        BenchDisplayChanges();
        PrintTable();
        DetachSharedBlock();
        return 0;
    }
    ZeroMemory(sharedBlock, kSharedBlockSize);
    ClearEntries();
    for (const Family& family : kFamilies) {
        fprintf(stderr, "bench: %s\n", family.name);
        family.run();
    }
    PrintTable();
    DetachSharedBlock();
    return 0;
}
