#include "display_layout.h"

#include "system_records.h"
#include "text.h"

namespace {

constexpr uint32_t kHashStart = 2166136261u;  // FNV-1a
constexpr uint32_t kHashStep  = 16777619u;

uint32_t HashBytes(uint32_t hash, const void* bytes, int count)
{
    const BYTE* at = static_cast<const BYTE*>(bytes);
    for (int i = 0; i < count; ++i)
        hash = (hash ^ at[i]) * kHashStep;
    return hash;
}

// The monitors' hashes are added up: the order of the list does not count.
BOOL CALLBACK AddMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    MONITORINFOEXA info;
    if (!ReadMonitorInfo(monitor, info, sizeof(info)))
        return TRUE;
    uint32_t hash = HashBytes(kHashStart, &info.rcMonitor, sizeof(info.rcMonitor));
    hash = HashBytes(hash, info.szDevice, FieldLength(info.szDevice, sizeof(info.szDevice)));
    *reinterpret_cast<uint32_t*>(data) += hash;
    return TRUE;
}

}  // namespace

uint32_t DisplayLayoutNow()
{
    uint32_t layout = 0;
    EnumDisplayMonitors(nullptr, nullptr, AddMonitor, reinterpret_cast<LPARAM>(&layout));
    return layout != kNoLayout ? layout : 1;
}
