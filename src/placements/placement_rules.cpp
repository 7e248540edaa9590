// Topmost and opacity rules.
#include "placement_rules.h"

#include "placement_list.h"
#include "../shared/fixed_texts.h"
#include "../shared/module_function.h"
#include "../shared/window_mark.h"

namespace {

// Calls only the rules make are looked up where they are used.
using SetLongFunction = LONG(WINAPI*)(HWND, int, LONG);
using SetLayeredFunction = BOOL(WINAPI*)(HWND, COLORREF, BYTE, DWORD);

void SetOpacity(HWND window, int percent)
{
    const LPCSTR mark = WindowMark(kTranslucentProperty);
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    const bool ours = mark != nullptr && GetPropA(window, mark) != nullptr;
    if (mark == nullptr || (!ours && ((exStyle & WS_EX_LAYERED) || percent == kFullOpacity)))
        return;
    const auto setLong = LoadedFunction<SetLongFunction>(kUser32Library, "SetWindowLongA");
    const auto setLayered = LoadedFunction<SetLayeredFunction>(kUser32Library, "SetLayeredWindowAttributes");
    if (setLong == nullptr || setLayered == nullptr)
        return;
    SetPropA(window, mark, reinterpret_cast<HANDLE>(1));
    if (!(exStyle & WS_EX_LAYERED))
        setLong(window, GWL_EXSTYLE, exStyle | WS_EX_LAYERED);
    setLayered(window, 0, static_cast<BYTE>(percent * 255 / kFullOpacity), LWA_ALPHA);
}

}  // namespace

void ApplyPlacementRules(HWND window, int slot)
{
    const uint32_t flags = Entry(slot).flags;
    if (flags & AlwaysOnTopSet)
        SetWindowPos(window, HWND_TOPMOST, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOACTIVATE);
    if (const int opacity = RuleOpacity(flags))
        SetOpacity(window, opacity);
}

int RuleOpacity(uint32_t flags)
{
    const int opacity = OpacityOf(flags);
    return opacity == 0 ? 0 : opacity < kLeastOpacity ? kLeastOpacity : opacity > kFullOpacity ? kFullOpacity : opacity;
}
