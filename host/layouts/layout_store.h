// The layouts of a profile, in a key of their own:
// HKEY_CURRENT_USER\Software\Tolvenix\Quibra\<profile>\Layouts. A profile
// without it has none. Every program that changes them (the host window,
// a command line's /save-layout or /import) tells the running Quibra, which
// reads them again (its hot keys, tray menu and dialog follow).
#pragma once

#include <vector>

#include "layout_records.h"

// The key of the layouts below the profile's, and the values of a layout's
// numbered subkey ("0", "1", ... in their order): its name (Unicode), hot
// key and tie to its monitors (DWORDs), and the numbered subkeys of its
// monitors (path, ordinal, rectangle as four LONGs) and windows (program,
// class and title in Unicode; monitor, state, flags; normal rectangle; the
// desktop as Windows writes GUIDs; the window's handle as a QWORD and its
// process).
constexpr char    kLayoutsKey[]         = "Layouts";
constexpr wchar_t kLayoutNameValue[]    = L"Name";
constexpr wchar_t kLayoutHotKeyValue[]  = L"Hot Key";
constexpr wchar_t kLayoutTiedValue[]    = L"With Monitors";
constexpr wchar_t kLayoutMonitorsKey[]  = L"Monitors";
constexpr wchar_t kLayoutWindowsKey[]   = L"Windows";
constexpr wchar_t kMonitorPathValue[]   = L"Path";
constexpr wchar_t kMonitorOrdinalValue[] = L"Ordinal";
constexpr wchar_t kRectangleValue[]     = L"Rectangle";
constexpr wchar_t kSavedProgramValue[] = L"Program";
constexpr wchar_t kSavedClassValue[]   = L"Class";
constexpr wchar_t kSavedTitleValue[]   = L"Title";
constexpr wchar_t kSavedMonitorValue[] = L"Monitor";
constexpr wchar_t kSavedShowValue[]    = L"Show";
constexpr wchar_t kSavedFlagsValue[]   = L"Flags";
constexpr wchar_t kSavedDesktopValue[] = L"Desktop";
constexpr wchar_t kSavedHandleValue[]  = L"Window";
constexpr wchar_t kSavedProcessValue[] = L"Process";

// The layouts of `profile`, in their order; empty when it has none or
// they cannot be read.
std::vector<Layout> ReadLayouts(const char* profile);
// Replaces the layouts of `profile` with `layouts`; false when they could
// not all be written (those written stay).
bool WriteLayouts(const char* profile, const std::vector<Layout>& layouts);

// The layout of `name` (compared without regard to case); null when none.
const Layout* FindLayout(const std::vector<Layout>& layouts, const std::wstring& name);

// The registered message by which the running Quibra's window hears that
// the layouts have changed, and the telling of it (posted, not waited for).
constexpr char kLayoutsChangedMessageName[] = "Quibra Layouts Changed";
void TellLayoutsChanged();

// At start, before the library moves the settings from the last used
// profile `from` to the chosen one `to` (it then removes `from`'s key, and
// its Layouts with it): the layouts go along, unless `to` has its own.
void CarryLayouts(const char* from, const char* to);
