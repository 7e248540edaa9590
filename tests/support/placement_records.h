// Placement records, as the library hands them over, for the tests: built
// blank, compared field by field, named, and put into a slot of the block.
#pragma once

#include <string>
#include <vector>

#include "placements/settings_records.h"
#include "shared/shared_block.h"

// A record with no position in force, holding what an entry holds then.
PlacementRecord BlankRecord(const std::string& name, UINT showCommand, uint32_t flags, uint8_t shortcutKey);
bool SameRecord(const PlacementRecord& a, const PlacementRecord& b);
std::vector<std::string> RecordNames(const std::vector<PlacementRecord>& records);
// Makes `entry` hold the record's fields, unlinked, for AppendEntry to link.
void FillEntry(PlacementEntry& entry, const PlacementRecord& record);
