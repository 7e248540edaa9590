// The virtual desktop that a placement names, as the library keeps it per
// placement and hands it to a program: the same layout in both builds.
#pragma once

#include <windows.h>

// A virtual desktop a placement names: its identifier, and its name, by
// which it is found again when the identifier has gone. All-zero id and
// empty name: any desktop.
inline constexpr int kDesktopNameBuffer = 64;  // characters, the terminator's included
struct DesktopChoice {
    GUID    id;
    wchar_t name[kDesktopNameBuffer];
};
static_assert(sizeof(DesktopChoice) == 144, "record layout");
