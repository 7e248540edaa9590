// A layout's hot key (HKM_GETHOTKEY's form, layout_records.h) in words, as
// the placements file writes it and messages name it: the modifiers Ctrl,
// Shift and Alt in that order, then the key, joined by "+" ("Ctrl+Alt+W",
// "Shift+F5", "Ctrl+Page Down"); a key without a name of its own is its
// virtual-key code in hex ("Ctrl+0xBA"). Read back in any case, with the
// modifiers in any order. The extended-key bit follows from the key (the
// arrows and the keys above them, Num /), as the hot-key control sets it.
#pragma once

#include <windows.h>

#include <string>

std::string HotKeyText(WORD hotKey);
// False when `text` is no hot key: no key, an unknown word, a modifier twice.
bool ReadHotKeyText(const std::string& text, WORD& hotKey);
