// What the stand-in virtual desktop manager of the tests knows, in the two
// places where Windows keeps it: the person's desktops in the registry, as
// Explorer writes them (HKCU\...\Explorer\VirtualDesktops), and each
// window's desktop in a named mapping that every process of the desktop
// sees, a fixed table of (window, desktop) rows. A window without a row is
// on the current desktop, as a new window opens there; an owned window is
// on its root owner's. The stand-in COM server (stand_in_manager.cpp) and
// the tests' own calls (stand_in_desktops.h) read and write both through
// these functions, which allocate nothing.
#pragma once

#include <windows.h>
#include <stdint.h>

namespace desktops {

constexpr int kMostDesktops = 16;
constexpr int kWindowRows   = 256;
constexpr int kNameBuffer   = 64;  // characters, the terminator's included

constexpr wchar_t kKey[]            = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\VirtualDesktops";
constexpr wchar_t kSessionInfoKey[] = L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\SessionInfo";
constexpr wchar_t kIdsValue[]       = L"VirtualDesktopIDs";
constexpr wchar_t kCurrentValue[]   = L"CurrentVirtualDesktop";
constexpr wchar_t kNameValue[]      = L"Name";

// The one desktop of a system on which the person never made a second: it
// has no list in the registry.
constexpr GUID kOnlyDesktop = {0x5D0A1E55, 0x0DE5, 0x4C0E, {0x9A, 0x1E, 0x0D, 0xE5, 0x4C, 0x00, 0x00, 0x01}};

// Switches that the tests set, rows of the table.
enum Behaviour : uint32_t {
    // The shell knows no window before its first show: a window that is not
    // visible and has no row yet is an unknown element.
    UnknownUntilShown = 1,
};

struct WindowRow {
    uint32_t window;  // the handle's low 32 bits, which are the same in both bitnesses; 0: free
    GUID     desktop;
};

struct Table {
    uint32_t  behaviour;       // Behaviour bits
    LONG      moves;           // MoveWindowToDesktop calls that moved a window
    LONG      refusals;        // ... that answered E_ACCESSDENIED
    LONG      failures;        // ... that failed otherwise
    uint32_t  lastMoverProcess;
    uint32_t  lastMoverThread;
    uint32_t  lastMovedUnseen;  // 1: the last window moved was not visible yet
    WindowRow rows[kWindowRows];
};

// The table, mapped once per process (created by the first); null when it
// cannot be. Writers hold the lock for the few instructions of a change.
Table* OpenTable();
void   LockTable();
void   UnlockTable();

HWND     WindowOf(uint32_t word);
uint32_t WordOf(HWND window);

// The person's desktops in their order; 0 where there is no list.
int ReadDesktops(GUID (&ids)[kMostDesktops]);
// The current desktop: Windows 11's value, else Windows 10's of this
// session, else the first of the list, else kOnlyDesktop.
GUID CurrentDesktop();
bool IsKnownDesktop(const GUID& id);
// The Windows 10 key of this session's current desktop, under HKCU.
void SessionKeyName(wchar_t (&name)[MAX_PATH]);

// The row of `window` (of any process), or null.
WindowRow* RowOf(Table& table, HWND window);
// Puts `window` on `desktop` in its row, made where it has none; false
// when the table is full. The caller holds the lock.
bool SetRow(Table& table, HWND window, const GUID& desktop);
// The desktop of a window as the shell sees it: its root owner's row, else
// the current desktop.
GUID DesktopOfWindow(HWND window);

}  // namespace desktops
