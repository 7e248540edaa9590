// The rules a placement applies besides where the window goes, in the
// window's own process and thread, once its placement has been applied:
// - Always on top: the window is made topmost.
// - Opacity, in per cent: the window is made layered (WS_EX_LAYERED) with
//   that opacity (SetLayeredWindowAttributes), never below kLeastOpacity so
//   that a person can always see it. A window that its program made layered
//   draws its own transparency and is left as it is; one the library made
//   translucent carries a mark (kTranslucentProperty) and takes a later
//   opacity, 100 per cent too. A window not yet translucent needs nothing
//   for 100 per cent.
// A rule that an entry does not set leaves the window as it is: a topmost
// window stays topmost, a translucent one translucent.
#pragma once

#include <windows.h>
#include <stdint.h>

constexpr int kLeastOpacity = 20;
constexpr int kFullOpacity  = 100;

// The entry in `slot`'s rules, for `window`, a window of this process.
void ApplyPlacementRules(HWND window, int slot);

// The opacity that entry flags ask for: 0 for none, else a stored value held
// to kLeastOpacity to kFullOpacity.
int RuleOpacity(uint32_t flags);
