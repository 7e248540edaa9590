#include "placement_records.h"

#include <string.h>

PlacementRecord BlankRecord(const std::string& name, UINT showCommand, uint32_t flags, uint8_t shortcutKey)
{
    PlacementRecord r = {};
    lstrcpynA(r.name, name.c_str(), kTextBuffer);
    r.position.length = sizeof(WINDOWPLACEMENT);
    r.position.showCmd = showCommand;
    r.position.ptMinPosition = {-1, -1};
    r.position.ptMaxPosition = {-1, -1};
    r.flags = flags;
    r.shortcutKey = shortcutKey;
    return r;
}

bool SameRecord(const PlacementRecord& a, const PlacementRecord& b)
{
    return strcmp(a.name, b.name) == 0 && memcmp(&a.position, &b.position, sizeof(a.position)) == 0
        && a.flags == b.flags && a.shortcutKey == b.shortcutKey;
}

std::vector<std::string> RecordNames(const std::vector<PlacementRecord>& records)
{
    std::vector<std::string> names;
    for (const PlacementRecord& r : records)
        names.push_back(r.name);
    return names;
}

void FillEntry(PlacementEntry& entry, const PlacementRecord& record)
{
    ZeroMemory(&entry, sizeof(entry));
    lstrcpynA(entry.name, record.name, kTextBuffer);
    entry.position = record.position;
    entry.flags = record.flags;
    entry.shortcutKey = record.shortcutKey;
}
