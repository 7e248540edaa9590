#include "layout_hot_keys.h"

#include <commctrl.h>

#include "../base/host_text.h"
#include "../base/host_texts.h"
#include "../layouts/hot_key_text.h"

namespace {

// The hot-key control's modifier bits, and RegisterHotKey's for each.
struct ModifierRow {
    BYTE hotKeyBit;
    UINT registerBit;
};
constexpr ModifierRow kModifierRows[] = {
    {HOTKEYF_CONTROL, MOD_CONTROL},
    {HOTKEYF_SHIFT,   MOD_SHIFT},
    {HOTKEYF_ALT,     MOD_ALT},
};

// The keys the library's keyboard hook takes while Alt is held
// (src/hooks/keyboard_hook.cpp): hide-all, Unhide, the placements and the
// placements' shortcuts.
constexpr BYTE kLibraryAltKeys[] = {VK_CAPITAL, VK_OEM_3, '0', '1', '2', '3', '4', '5', '6', '7', '8', '9'};

// A key held down sends one WM_HOTKEY, not one per repeat: MOD_NOREPEAT,
// which the headers declare only for Windows 7 on.
constexpr UINT kNoRepeat = 0x4000;

BYTE KeyOf(WORD hotKey) { return LOBYTE(hotKey); }
BYTE ModifiersOf(WORD hotKey) { return HIBYTE(hotKey); }

UINT RegisterModifiers(WORD hotKey)
{
    UINT modifiers = kNoRepeat;
    for (const ModifierRow& row : kModifierRows) {
        if (ModifiersOf(hotKey) & row.hotKeyBit)
            modifiers |= row.registerBit;
    }
    return modifiers;
}

bool Register(HWND window, int id, WORD hotKey)
{
    return RegisterHotKey(window, id, RegisterModifiers(hotKey), KeyOf(hotKey)) != FALSE;
}

bool IsLibraryKey(WORD hotKey)
{
    if ((ModifiersOf(hotKey) & HOTKEYF_ALT) == 0)
        return false;
    for (const BYTE key : kLibraryAltKeys) {
        if (key == KeyOf(hotKey))
            return true;
    }
    return false;
}

// The same key, whichever of its keyboard's twins (HOTKEYF_EXT) was struck.
bool SameKey(WORD a, WORD b)
{
    constexpr WORD kTwinBit = HOTKEYF_EXT << 8;
    return (a & ~kTwinBit) == (b & ~kTwinBit);
}

// Whether another program holds the key: tried under an id of its own.
bool HeldElsewhere(HWND window, WORD hotKey)
{
    if (!Register(window, kHotKeyTrialId, hotKey))
        return true;
    UnregisterHotKey(window, kHotKeyTrialId);
    return false;
}

int registeredCount = 0;  // the layouts' ids registered on the window, from the first

}  // namespace

std::string HotKeyName(WORD hotKey)
{
    return KeyOf(hotKey) != 0 ? HotKeyText(hotKey) : "";
}

std::string HotKeyRefusal(HWND window, WORD hotKey, const std::vector<Layout>& layouts, size_t self)
{
    if (KeyOf(hotKey) == 0 || (self < layouts.size() && SameKey(layouts[self].hotKey, hotKey)))
        return "";
    const std::string name = HotKeyName(hotKey);
    if (IsLibraryKey(hotKey))
        return Formatted(kHotKeyOfQuibraText, name.c_str());
    for (size_t i = 0; i < layouts.size(); ++i) {
        if (i != self && SameKey(layouts[i].hotKey, hotKey))
            return Formatted(kHotKeyOfLayoutText, name.c_str(), Narrowed(CP_UTF8, layouts[i].name).c_str());
    }
    if (HeldElsewhere(window, hotKey))
        return Formatted(kHotKeyOfOtherProgramText, name.c_str());
    return "";
}

std::string RegisterLayoutHotKeys(HWND window, const std::vector<Layout>& layouts)
{
    UnregisterLayoutHotKeys(window);
    const int count = layouts.size() < kLayoutHotKeyLimit ? static_cast<int>(layouts.size()) : kLayoutHotKeyLimit;
    std::string unregistered;
    for (int i = 0; i < count; ++i) {
        const WORD hotKey = layouts[i].hotKey;
        if (KeyOf(hotKey) == 0 || IsLibraryKey(hotKey) || Register(window, kLayoutHotKeyFirst + i, hotKey))
            continue;
        unregistered += (unregistered.empty() ? "" : kUnregisteredHotKeyJoin)
            + Formatted(kUnregisteredHotKeyItem, HotKeyName(hotKey).c_str(),
                        Narrowed(CP_UTF8, layouts[i].name).c_str());
    }
    registeredCount = count;
    return unregistered;
}

void UnregisterLayoutHotKeys(HWND window)
{
    for (int i = 0; i < registeredCount; ++i)
        UnregisterHotKey(window, kLayoutHotKeyFirst + i);
    registeredCount = 0;
}

const Layout* LayoutOfHotKey(const std::vector<Layout>& layouts, WPARAM id)
{
    if (id < static_cast<WPARAM>(kLayoutHotKeyFirst) || id >= kLayoutHotKeyFirst + layouts.size()
        || id >= static_cast<WPARAM>(kLayoutHotKeyFirst + kLayoutHotKeyLimit))
        return nullptr;
    return &layouts[id - kLayoutHotKeyFirst];
}
