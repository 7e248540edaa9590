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

// The tests of a placement besides its name; an empty text is no test.
// The program is an executable's file name ("notepad.exe") or its full
// path, compared without regard to case, in Unicode as paths are; the class
// is compared exactly, as the library reads class names.
constexpr int kProgramBuffer = MAX_PATH;  // characters, the terminator's included
constexpr int kClassBuffer   = 260;       // bytes: a class name has at most 256 characters
struct PlacementTests {
    wchar_t program[kProgramBuffer];
    char    windowClass[kClassBuffer];
};

// Filter and Minimize, each 0 or non-zero.
struct OptionsRecord {
    int32_t filter;
    int32_t minimize;
};

// Every option the profile keeps, each 0 or non-zero. The record says in
// `size` how many of its bytes the program knows, and only the options
// within them are read or written: a record that stops before an option
// leaves it as it is, and a later build may add options at the end.
struct SettingsOptions {
    uint32_t size;            // sizeof(SettingsOptions), or less
    int32_t  filter;
    int32_t  minimize;
    int32_t  putWindowsBack;  // windows go back when the displays change
};

static_assert(sizeof(PlacementRecord) == 564, "record layout");
static_assert(sizeof(OptionsRecord) == 8, "record layout");
static_assert(sizeof(SettingsOptions) == 16, "record layout");
static_assert(sizeof(PlacementTests) == 780, "record layout");
