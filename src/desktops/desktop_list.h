// The person's virtual desktops as Windows keeps them for the signed-in
// user, in the key VirtualDesktops of HKEY_CURRENT_USER's Explorer settings
// (desktop_list.cpp names it): VirtualDesktopIDs, their identifiers in Task
// View's order, 16 bytes each, and Desktops\{id}\Name, the name the person
// gave one. Read afresh at each call, since the person adds, removes and
// renames desktops at any time; never through the shell's undocumented
// interfaces, which change between builds of Windows.
#pragma once

#include <windows.h>

#include "../shared/desktop_choice.h"
#include "../shared/desktops_module.h"

// More desktops than anyone keeps: their identifiers are read on the stack.
// A longer list reads as none.
inline constexpr int kMostDesktops = kDesktopCommandCount;

// The identifiers, in order, into `ids`; their count, 0 where Windows keeps
// no list (a system before Windows 10, or a person who never had a second
// desktop).
int ReadDesktopIds(GUID (&ids)[kMostDesktops]);

// The name of the desktop `id` at `place` (from 0) in that list: the
// person's, or "Desktop N" as Task View shows a desktop without one. A
// longer name is cut to what a DesktopChoice holds.
void ReadDesktopName(const GUID& id, int place, wchar_t (&name)[kDesktopNameBuffer]);
