// Saving a layout into a profile: the desktop now (CaptureLayout) as the
// layout of a name, replacing a layout of that name (compared without
// regard to case) but keeping its hot key and its tie to its monitors, or
// after the others; the running Quibra is told (TellLayoutsChanged).
#pragma once

#include "layout_records.h"

// Puts `layout` in place of the one of its name in `layouts`, with that
// one's hot key and tie, or after them all.
void PutLayoutInPlace(std::vector<Layout>& layouts, Layout layout);

// Saves the desktop now as the layout `name` of `profile`; false when the
// layouts could not be written. `saved`: the layout as saved.
bool SaveLayout(const char* profile, const std::wstring& name, Layout& saved);
