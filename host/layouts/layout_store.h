// The layouts of a profile, in a key of their own:
// HKEY_CURRENT_USER\Software\Tolvenix\Quibra\<profile>\Layouts. A profile
// without it has none. Every program that changes them (the host window,
// a command line's /save-layout or /import) tells the running Quibra, which
// reads them again (its hot keys, tray menu and dialog follow).
#pragma once

#include <vector>

#include "layout_records.h"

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
