// Display layouts. A layout is the set of monitors now attached, each with
// its rectangle and its identity (monitor_identity.h), not its display's
// name, which may change while the monitor stays: a laptop on its own, the
// same laptop at its desk with a second monitor, or at a lower resolution,
// are three layouts. Windows are remembered per layout by a 32-bit id of it, the same
// in every process and build for the same set, in whatever order the
// system lists the monitors; 0 is no layout.
//
// The rectangles are physical pixels: the id is read inside a
// PerMonitorPositions, as every position is.
#pragma once

#include <windows.h>
#include <stdint.h>

constexpr uint32_t kNoLayout = 0;

// The layout in force now, as the monitor list says (GetMonitorInfo). The
// identities are read again only when the displays may have changed since
// this process last read them: the display watch has moved on (a change
// began or settled), or a monitor came, went, or changed its rectangle or
// name. Only the first kIdentityMonitors monitors count (monitor_identity.h).
uint32_t DisplayLayoutNow();
