// The desktops module: what the library does with the person's virtual
// desktops lives in a DLL of its own beside the library (QUIBRAVD.DLL,
// QUIBRAVD64.DLL, QUIBRAVDA64.DLL), so that a program none of whose windows
// goes to a desktop, and whose system menu never opens, never loads it, nor
// the COM it uses. It is loaded from the library's own folder at its first use,
// never from the program's, and stays until the process ends. Its
// functions are bound by ordinal.
#pragma once

#include <windows.h>

#include "desktop_choice.h"

// The module's functions by ordinal, and the types they are called through
// (src/desktops/desktop_exports.h says what each does).
enum DesktopsOrdinal {
    kMoveToChosenDesktop = 1,
    kReadWindowDesktop   = 2,
    kListDesktops        = 3,
    kAddDesktopMenu      = 4,
    kMoveToMenuDesktop   = 5,
};
using MoveToChosenDesktopFunction = BOOL(WINAPI*)(HWND window, const DesktopChoice* choice);
using ReadWindowDesktopFunction   = BOOL(WINAPI*)(HWND window, DesktopChoice* choice);
using ListDesktopsFunction        = int(WINAPI*)(DesktopChoice* desktops, int capacity);
using AddDesktopMenuFunction      = HMENU(WINAPI*)(HMENU systemMenu, HWND window, UINT position);
using MoveToMenuDesktopFunction   = BOOL(WINAPI*)(HWND window, UINT command);

// The system commands of "Move to desktop": desktop N (from 0) of the
// person's, in Task View's order, is kFirstDesktopCommand + N *
// kDesktopCommandStep, for at most kDesktopCommandCount desktops; below
// the system's own commands and the Hide item's.
inline constexpr UINT kFirstDesktopCommand = 0xE000;
inline constexpr UINT kDesktopCommandStep  = 0x10;
inline constexpr UINT kDesktopCommandCount = 64;

inline bool IsDesktopCommand(WPARAM command)
{
    return command >= kFirstDesktopCommand && command < kFirstDesktopCommand + kDesktopCommandCount * kDesktopCommandStep;
}

// The module's function at `ordinal`; null where the module or the
// function is missing.
FARPROC DesktopsFunction(int ordinal);
