// A virtual desktop a placement names: its identifier, and its name, by
// which it is found again when the identifier has gone. All-zero id and
// empty name: any desktop.
#pragma once

#include <windows.h>

inline constexpr int kDesktopNameBuffer = 64;  // characters, the terminator's included
struct DesktopChoice {
    GUID    id;
    wchar_t name[kDesktopNameBuffer];
};
static_assert(sizeof(DesktopChoice) == 144, "record layout");
