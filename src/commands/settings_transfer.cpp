// The placement list and the options handed to a program and taken from it
// as plain records. Each exchange is a command of its own, under the
// Working guard, and a change is saved as the commands save theirs.
#include "quibra_exports.h"

#include <stddef.h>

#include "command_frame.h"
#include "../placements/entry_copy.h"
#include "../placements/settings_store.h"
#include "../shared/shared_block.h"

namespace {

// This process holds Working for the WritePlacements that ends the
// exchange a ReadPlacements began. The library gives Working back should
// the process end first.
bool exchangeOpen = false;

// The desktops this process's exchanges carry beside the records; null:
// none.
DesktopChoice* exchangedDesktops = nullptr;

// How many options a record of `size` bytes holds after its size, in the
// order of the block's from `filter` on.
int OptionsWithin(uint32_t size)
{
    const int within = (static_cast<int>(size) - static_cast<int>(offsetof(SettingsOptions, filter)))
                     / static_cast<int>(sizeof(int32_t));
    return within < 0 ? 0 : within > kOptionCount ? kOptionCount : within;
}

// The exchange of the list with `count` options from `fields` on (none for
// a null `fields`).
INT ReadWith(PlacementRecord* records, PlacementTests* tests, INT capacity, int32_t* fields, int count,
             INT* copied, INT keepWorking)
{
    if (!BeginCommand())
        return 0;
    const int entries = CopyEntriesOut(records, tests, exchangedDesktops, capacity);
    if (copied != nullptr)
        *copied = entries;
    for (int i = 0; fields != nullptr && i < count; ++i)
        fields[i] = OptionInBlock(i);
    exchangeOpen = keepWorking != 0;
    if (!exchangeOpen)
        EndCommand();
    return 1;
}

INT WriteWith(const PlacementRecord* records, const PlacementTests* tests, INT entries, const int32_t* fields,
              int count)
{
    if (!exchangeOpen && !BeginCommand())
        return 0;
    exchangeOpen = false;
    const bool fits = entries >= 0 && entries <= kPlacementSlots;
    if (fits) {
        ReplaceEntries(records, tests, exchangedDesktops, entries);
        for (int i = 0; fields != nullptr && i < count; ++i)
            OptionInBlock(i) = fields[i];
        SaveSettings();
    }
    EndCommand();
    return fits ? 1 : -1;
}

constexpr int kRecordOptions = 2;  // an OptionsRecord's: Filter and Minimize

}  // namespace

INT WINAPI ReadPlacementsAndTests(PlacementRecord* records, PlacementTests* tests, INT capacity,
                                  OptionsRecord* options, INT* count, INT keepWorking)
{
    return ReadWith(records, tests, capacity, options != nullptr ? &options->filter : nullptr, kRecordOptions,
                    count, keepWorking);
}

INT WINAPI ReadPlacements(PlacementRecord* records, INT capacity, OptionsRecord* options, INT* count,
                          INT keepWorking)
{
    return ReadPlacementsAndTests(records, nullptr, capacity, options, count, keepWorking);
}

INT WINAPI ReadSettings(PlacementRecord* records, PlacementTests* tests, INT capacity, SettingsOptions* options,
                        INT* count, INT keepWorking)
{
    return ReadWith(records, tests, capacity, options != nullptr ? &options->filter : nullptr,
                    options != nullptr ? OptionsWithin(options->size) : 0, count, keepWorking);
}

INT WINAPI WritePlacementsAndTests(const PlacementRecord* records, const PlacementTests* tests, INT count,
                                   const OptionsRecord* options)
{
    return WriteWith(records, tests, count, options != nullptr ? &options->filter : nullptr, kRecordOptions);
}

INT WINAPI WritePlacements(const PlacementRecord* records, INT count, const OptionsRecord* options)
{
    return WritePlacementsAndTests(records, nullptr, count, options);
}

INT WINAPI WriteSettings(const PlacementRecord* records, const PlacementTests* tests, INT count,
                         const SettingsOptions* options)
{
    return WriteWith(records, tests, count, options != nullptr ? &options->filter : nullptr,
                     options != nullptr ? OptionsWithin(options->size) : 0);
}

void WINAPI ExchangeDesktops(DesktopChoice* desktops)
{
    exchangedDesktops = desktops;
}
