// The placement list and the options handed to a program and taken from it
// as plain records. Each exchange is a command of its own, under the
// Working guard, and a change is saved as the commands save theirs.
#include "quibra_exports.h"

#include "command_frame.h"
#include "../placements/entry_copy.h"
#include "../placements/settings_store.h"
#include "../shared/shared_block.h"

namespace {

// This process holds Working for the WritePlacements that ends the
// exchange a ReadPlacements began. The library gives Working back should
// the process end first.
bool exchangeOpen = false;

}  // namespace

INT WINAPI ReadPlacementsAndTests(PlacementRecord* records, PlacementTests* tests, INT capacity,
                                  OptionsRecord* options, INT* count, INT keepWorking)
{
    if (!BeginCommand())
        return 0;
    const int copied = CopyEntriesOut(records, tests, capacity);
    if (count != nullptr)
        *count = copied;
    if (options != nullptr) {
        options->filter = sharedBlock->Filter;
        options->minimize = sharedBlock->Minimize;
    }
    exchangeOpen = keepWorking != 0;
    if (!exchangeOpen)
        EndCommand();
    return 1;
}

INT WINAPI ReadPlacements(PlacementRecord* records, INT capacity, OptionsRecord* options, INT* count,
                          INT keepWorking)
{
    return ReadPlacementsAndTests(records, nullptr, capacity, options, count, keepWorking);
}

INT WINAPI WritePlacementsAndTests(const PlacementRecord* records, const PlacementTests* tests, INT count,
                                   const OptionsRecord* options)
{
    if (!exchangeOpen && !BeginCommand())
        return 0;
    exchangeOpen = false;
    const bool fits = count >= 0 && count <= kPlacementSlots;
    if (fits) {
        ReplaceEntries(records, tests, count);
        if (options != nullptr) {
            sharedBlock->Filter = options->filter;
            sharedBlock->Minimize = options->minimize;
        }
        SaveSettings();
    }
    EndCommand();
    return fits ? 1 : -1;
}

INT WINAPI WritePlacements(const PlacementRecord* records, INT count, const OptionsRecord* options)
{
    return WritePlacementsAndTests(records, nullptr, count, options);
}
