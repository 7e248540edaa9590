// Layouts tied to their monitors: a layout saved with "Bring back when these
// monitors return" (Layout::withMonitors) comes back by itself when the
// monitors attached are again the set it was saved on. The host window's
// display watch calls this once the monitors have settled after a display
// change, a moment after the display-change memory has put the windows back.
#pragma once

#include <vector>

#include "layout_bring_back.h"

// The layouts of `layouts` that are tied to their monitors and were saved on
// `monitors` (SameMonitorSet), in their order.
std::vector<const Layout*> LayoutsTiedTo(const std::vector<Layout>& layouts,
                                         const std::vector<LayoutMonitor>& monitors);

// Brings back, one after the other, the layouts of `profile` tied to
// `monitors` (MonitorSetNow() as the watch reads it once they have settled);
// the report of each, in their order. None when no layout is tied to them.
std::vector<BringBackReport> BringBackTiedLayouts(const char* profile, const std::vector<LayoutMonitor>& monitors);
