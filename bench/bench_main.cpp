// The benchmarks of `make bench`: each family measures its subject next to a
// reference in the same run; the table of all figures is printed at the end.
// Progress goes to standard error. Figures never make the run fail.
//   quibra_bench.exe, and quibra_bench64.exe for the 64-bit build
//   quibra_bench64.exe --32-bit-files, where no 32-bit program runs: the
//     32-bit library's size and imports, read from its files, and a note of
//     the families that quibra_bench.exe could not measure
//   quibra_bench.exe --family "creating windows": that family alone
#include <stdio.h>
#include <string.h>

#include <string>

#include "benchmarks.h"
#include "placements/placement_list.h"
#include "results_table.h"
#include "shared/fixed_texts.h"
#include "shared/shared_block.h"

namespace {

constexpr char k32BitFilesSwitch[] = "--32-bit-files";

struct Family {
    const char* name;
    void (*run)();
    // quibra_bench64.exe runs it too: what the bitness changes, QUIBRA64.DLL's
    // hooks as every 64-bit program meets them, its matching code and the
    // DLL itself.
    bool bothBuilds;
};

// Families that fill the shared block themselves come first; the ones that
// start the library follow; the probes of fresh processes last.
constexpr Family kFamilies[] = {
    {"matching a new window", BenchMatching, true},
    {"keystrokes", BenchKeystrokes, false},
    {"settings store", BenchSettings, false},
    {"unhandled messages", BenchSentMessages, true},
    {"hide-all", BenchHideAll, false},
    {"placement before first sight", BenchFirstSight, false},
    {"creating windows", BenchCreation, true},
    {"bringing back a layout", BenchLayouts, true},
    {"footprint", BenchFootprint, true},
};

// --family NAME: only that family is measured, as when a change touches it
// alone.
const char* ChosenFamily(int argc, char** argv)
{
    return argc == 3 && strcmp(argv[1], "--family") == 0 ? argv[2] : nullptr;
}

bool Is32BitFilesRun(int argc, char** argv)
{
    return argc == 2 && strcmp(argv[1], k32BitFilesSwitch) == 0;
}

// What the table can hold of the 32-bit build on a machine where its
// program cannot run: its library's files, and which families went unmeasured.
void Report32BitFiles()
{
    SetMeasuredBuild(kBuild32);
    BenchFootprintFiles(kBuild32);
    std::string families;
    for (const Family& family : kFamilies)
        families += (families.empty() ? "" : ", ") + std::string(family.name);
    AddNote("Not measured on this machine, which runs no 32-bit programs: the rows of the 32-bit program ("
            + families + "), but for " + kLibraryFile32 + "'s file size and imports, which the 64-bit program "
            "reads from the file");
}

}  // namespace

int main(int argc, char** argv)
{
    if (IsFootprintProbe(argc, argv))
        return RunFootprintProbe(argv[2], argv[3]);
    if (Is32BitFilesRun(argc, argv)) {
        Report32BitFiles();
        PrintTable();
        return 0;
    }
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
    const char* chosen = ChosenFamily(argc, argv);
    for (const Family& family : kFamilies) {
        if ((kThisBuild == kBuild64 && !family.bothBuilds) || (chosen != nullptr && strcmp(chosen, family.name) != 0))
            continue;
        fprintf(stderr, "bench: %s\n", family.name);
        family.run();
    }
    PrintTable();
    DetachSharedBlock();
    return 0;
}
