// Virtual desktops as placements name them, for the tests: a choice built
// from a desktop's identifier and name, and two compared whole.
#pragma once

#include "shared/desktop_choice.h"

// The desktop of `id`, a GUID as Windows writes one ("" for none), and of
// `name`.
DesktopChoice Desktop(const char* id, const wchar_t* name);
bool SameDesktop(const DesktopChoice& a, const DesktopChoice& b);
