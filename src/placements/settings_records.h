// The settings as plain records: the form in which the library hands the
// placement list and the options to a program, and takes them from one.
// A placement record is an entry without its links, in list order; the same
// layout in both builds.
#pragma once

#include <windows.h>
#include <stdint.h>

#include "../shared/text.h"

struct PlacementRecord {
    char            name[kTextBuffer];  // zero-terminated ANSI
    WINDOWPLACEMENT position;
    uint32_t        flags;              // NormalPositionSet, MinPositionSet, MaxPositionSet, others kept
    uint8_t         shortcutKey;        // 0: none; 1 to 9: Alt+1 to Alt+9
};

// Filter and Minimize, each 0 or non-zero.
struct OptionsRecord {
    int32_t filter;
    int32_t minimize;
};

static_assert(sizeof(PlacementRecord) == 564, "record layout");
static_assert(sizeof(OptionsRecord) == 8, "record layout");
