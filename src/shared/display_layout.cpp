#include "display_layout.h"

#include "monitor_identity.h"
#include "shared_block.h"
#include "system_records.h"
#include "text.h"

namespace {

// One monitor as the layout id counts it: its identity's digest, with the
// rectangle and display's name by which it was last seen.
struct KnownMonitor {
    RECT     rect;
    char     device[CCHDEVICENAME];
    uint32_t identity;
};

// The monitors as this process last read their identities, and the display
// watch as it stood then. QueryDisplayConfig is slow and a layout is read at
// every settle of a placed window: the identities are read again only when
// the displays may have changed since, the host having seen a change begin
// or settle, or the monitors' list, rectangles or names being others.
struct KnownMonitors {
    volatile LONG inUse;  // a thread of this process reads or renews the table
    bool          read;
    LONG          restores;
    LONG          changing;
    int           count;
    KnownMonitor  monitors[kIdentityMonitors];
};

KnownMonitors known;

void Learn(KnownMonitors& table, LONG restores, LONG changing)
{
    MonitorIdentity identities[kIdentityMonitors];
    table.count = ReadMonitorIdentities(identities);
    for (int m = 0; m < table.count; ++m) {
        KnownMonitor& monitor = table.monitors[m];
        monitor.rect = identities[m].rect;
        lstrcpynA(monitor.device, identities[m].device, CCHDEVICENAME);
        monitor.identity = IdentityDigest(identities[m]);
    }
    table.restores = restores;
    table.changing = changing;
    table.read = true;
}

struct Comparison {
    const KnownMonitors* table;
    int count;
    bool same;
};

// Whether the monitors are still listed as the table has them, in its order
// (the order in which ReadMonitorIdentities lists them).
BOOL CALLBACK CompareMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    Comparison& comparison = *reinterpret_cast<Comparison*>(data);
    MONITORINFOEXA info;
    if (!ReadMonitorInfo(monitor, info, sizeof(info)))
        return TRUE;
    const KnownMonitor* seen = comparison.table->monitors + comparison.count++;
    comparison.same = comparison.count <= comparison.table->count && EqualRect(&info.rcMonitor, &seen->rect)
        && SameText(info.szDevice, seen->device);
    return comparison.same && comparison.count < kIdentityMonitors;
}

bool StillKnown(const KnownMonitors& table)
{
    Comparison comparison = {&table, 0, true};
    EnumDisplayMonitors(nullptr, nullptr, CompareMonitor, reinterpret_cast<LPARAM>(&comparison));
    return comparison.same && comparison.count == table.count;
}

// The monitors' hashes are added up: the order of the list does not count.
uint32_t LayoutOf(const KnownMonitors& table)
{
    uint32_t layout = 0;
    for (int m = 0; m < table.count; ++m) {
        const KnownMonitor& monitor = table.monitors[m];
        const uint32_t hash = DigestBytes(kDigestStart, &monitor.rect, sizeof(monitor.rect));
        layout += DigestBytes(hash, &monitor.identity, sizeof(monitor.identity));
    }
    return layout != kNoLayout ? layout : 1;
}

}  // namespace

uint32_t DisplayLayoutNow()
{
    const DisplayWatch& watch = sharedBlock->displayWatch;
    const LONG restores = watch.restores;
    const LONG changing = watch.changing;
    if (InterlockedCompareExchange(&known.inUse, 1, 0) != 0) {
        // Another thread of this process has the table: this one reads the
        // monitors for itself.
        KnownMonitors own;
        Learn(own, restores, changing);
        return LayoutOf(own);
    }
    if (!known.read || known.restores != restores || known.changing != changing || !StillKnown(known))
        Learn(known, restores, changing);
    const uint32_t layout = LayoutOf(known);
    InterlockedExchange(&known.inUse, 0);
    return layout;
}
