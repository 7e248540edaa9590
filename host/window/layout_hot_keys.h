// The layouts' hot keys: each registered with RegisterHotKey on the host's
// window, under the id kLayoutHotKeyFirst + its index, so that WM_HOTKEY
// names the layout to bring back. A key a person chooses for a layout is
// refused when another program holds it (RegisterHotKey fails), when it is
// one of the library's own keys (its keyboard hook takes Alt with CapsLock,
// ` and 0 to 9, whatever else is held: no RegisterHotKey tells of them), or
// when another layout has it; the refusal names the key and its holder.
#pragma once

#include <windows.h>

#include <string>
#include <vector>

#include "../layouts/layout_records.h"

// The hot-key ids of the layouts, and the one a key is tried under.
constexpr int    kLayoutHotKeyFirst = 0x5100;
constexpr int    kLayoutHotKeyLimit = 0x100;  // layouts past it have no hot key
constexpr int    kHotKeyTrialId     = kLayoutHotKeyFirst + kLayoutHotKeyLimit;

// A key as the hot-key control gives it, as people read it (HotKeyText,
// host/layouts/hot_key_text.h): "Ctrl+Alt+W"; "" for none.
std::string HotKeyName(WORD hotKey);

// Why `hotKey` cannot be the hot key of the layout `self` of `layouts`
// (UTF-8), tried on `window`; "" when it can, or when it is none.
std::string HotKeyRefusal(HWND window, WORD hotKey, const std::vector<Layout>& layouts, size_t self);

// Registers the hot key of each layout on `window`, in place of those
// registered before; a key another program holds stays unregistered. The
// keys left unregistered, with their layouts' names, as people read them
// (UTF-8): `Ctrl+Alt+W ("Work"), ...`; "" when every key is registered.
std::string RegisterLayoutHotKeys(HWND window, const std::vector<Layout>& layouts);
void UnregisterLayoutHotKeys(HWND window);

// The layout a WM_HOTKEY's id names; null when it names none.
const Layout* LayoutOfHotKey(const std::vector<Layout>& layouts, WPARAM id);
