// Display layouts. A layout is the set of monitors now attached, each with
// its rectangle and its device name: a laptop on its own, the same laptop
// at its desk with a second monitor, or at a lower resolution, are three
// layouts. Windows are remembered per layout by a 32-bit id of it, the same
// in every process and build for the same set, in whatever order the
// system lists the monitors; 0 is no layout.
//
// The rectangles are physical pixels: the id is read inside a
// PerMonitorPositions, as every position is.
#pragma once

#include <windows.h>
#include <stdint.h>

constexpr uint32_t kNoLayout = 0;

// The layout in force now, as the monitor list says (GetMonitorInfo).
uint32_t DisplayLayoutNow();
