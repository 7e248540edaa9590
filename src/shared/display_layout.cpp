#include "display_layout.h"

#include "monitor_identity.h"
#include "shared_block.h"
#include "system_records.h"
#include "text.h"

namespace {

// The layout as this process last read the monitors' identities, with what
// it read them at: the display watch, and a digest of the monitor list
// (each monitor's rectangle and display's name, in the list's order).
// QueryDisplayConfig is slow and the layout is read at every settle of a
// placed window: the identities are read again only when the displays may
// have changed since, the host having seen a change begin or settle, or the
// list being another.
struct KnownLayout {
    volatile LONG inUse;  // a thread of this process reads or renews it
    LONG          restores;
    LONG          changing;
    uint32_t      monitors;
    uint32_t      layout;  // kNoLayout: not read yet
};

KnownLayout known;

BOOL CALLBACK AddListedMonitor(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    MONITORINFOEXA info;
    if (!ReadMonitorInfo(monitor, info, sizeof(info)))
        return TRUE;
    uint32_t& digest = *reinterpret_cast<uint32_t*>(data);
    digest = DigestBytes(digest, &info.rcMonitor, sizeof(info.rcMonitor));
    digest = DigestBytes(digest, info.szDevice, FieldLength(info.szDevice, sizeof(info.szDevice)));
    return TRUE;
}

uint32_t MonitorList()
{
    uint32_t digest = kDigestStart;
    EnumDisplayMonitors(nullptr, nullptr, AddListedMonitor, reinterpret_cast<LPARAM>(&digest));
    return digest;
}

// The monitors' hashes are added up: the order of the list does not count.
uint32_t LayoutOfIdentities()
{
    MonitorIdentity identities[kIdentityMonitors];
    const int count = ReadMonitorIdentities(identities);
    uint32_t layout = 0;
    for (int m = 0; m < count; ++m) {
        const uint32_t identity = IdentityDigest(identities[m]);
        const uint32_t hash = DigestBytes(kDigestStart, &identities[m].rect, sizeof(identities[m].rect));
        layout += DigestBytes(hash, &identity, sizeof(identity));
    }
    return layout != kNoLayout ? layout : 1;
}

}  // namespace

uint32_t DisplayLayoutNow()
{
    const DisplayWatch& watch = sharedBlock->displayWatch;
    const LONG restores = watch.restores;
    const LONG changing = watch.changing;
    // Another thread of this process has the known layout: this one reads
    // the identities for itself.
    if (InterlockedCompareExchange(&known.inUse, 1, 0) != 0)
        return LayoutOfIdentities();
    const uint32_t monitors = MonitorList();
    if (known.layout == kNoLayout || known.restores != restores || known.changing != changing
        || known.monitors != monitors)
        known = {1, restores, changing, monitors, LayoutOfIdentities()};
    const uint32_t layout = known.layout;
    InterlockedExchange(&known.inUse, 0);
    return layout;
}
