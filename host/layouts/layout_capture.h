// Save layout: every window a person can see and use (the rule that
// hide-all follows, src/commands/usable_windows.h) on every monitor, with
// its program, class, title, monitor, state, normal rectangle and virtual
// desktop, and the set of monitors attached now.
#pragma once

#include "layout_records.h"

// The desktop now as a layout named `name`, with no hot key and not tied to
// its monitors (a layout it replaces keeps its own: the caller carries them).
Layout CaptureLayout(const std::wstring& name);

// The monitors attached now, as a layout keeps them.
std::vector<LayoutMonitor> MonitorSetNow();
// The same monitors, each at the same rectangle, in any order.
bool SameMonitorSet(const std::vector<LayoutMonitor>& a, const std::vector<LayoutMonitor>& b);
