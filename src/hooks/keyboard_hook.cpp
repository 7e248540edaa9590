// The keyboard hook: the library's hot keys, in whatever program has the
// keyboard focus. A handled press is swallowed; everything else passes on.
#include "hook_context.h"
#include "hook_procedures.h"
#include "hook_table.h"
#include "remembered_places.h"

#include "../commands/command_frame.h"
#include "../commands/quibra_exports.h"
#include "../placements/placement_list.h"
#include "../placements/window_placement.h"
#include "../shared/kept_last_error.h"
#include "../shared/shared_block.h"
#include "../shared/whole_program.h"

namespace {

// Keystroke flags in lParam.
constexpr LPARAM kAltDown   = 1 << 29;           // Alt is held
constexpr LPARAM kWasDown   = 1 << 30;           // auto-repeat, or a release
constexpr LPARAM kReleasing = LPARAM(1) << 31;   // the key is being released
constexpr LPARAM kStateBits = kAltDown | kWasDown | kReleasing;

struct HotKey {
    WPARAM key;
    void (WINAPI* command)();
};

constexpr HotKey kCommandKeys[] = {
    {VK_CAPITAL, Activate},
    {'0',        ManagePos},
    {VK_OEM_3,   Unhide},
};

// The first key-down of a key while Alt is held: no auto-repeat, no release.
bool IsFreshAltPress(LPARAM flags)
{
    return (flags & kStateBits) == kAltDown;
}

// Alt+1 to Alt+9 on the main keyboard: the entry with that shortcut, applied
// to the foreground window. Swallowed only when it was applied.
bool ApplyShortcut(WPARAM key)
{
    if (!BeginCommand())
        return false;
    const int slot = FindEntryByShortcut(static_cast<uint8_t>(key - '0'));
    const HWND window = GetForegroundWindow();
    const int applied = ApplyPlacement(window, slot);
    EndCommand();
    if (applied != 0)
        FollowAppliedPlacement(window, slot);
    return applied != 0;
}

const HotKey* FindCommandKey(WPARAM key)
{
    for (const HotKey& hotKey : kCommandKeys) {
        if (hotKey.key == key)
            return &hotKey;
    }
    return nullptr;
}

bool IsShortcutKey(WPARAM key)
{
    return key >= '1' && key <= '9';
}

// A key of the hot-key table struck with Alt held, in this process.
bool IsOwnHotKeyStroke(WPARAM key, LPARAM flags)
{
    return (flags & kAltDown) != 0 && (FindCommandKey(key) != nullptr || IsShortcutKey(key))
        && IsInputOfThisProcess();
}

// Swallowed: a command key, whatever the command did, or an applied shortcut.
HOOK_HANDLER bool OnHotKey(WPARAM key)
{
    const HotKey* command = FindCommandKey(key);
    if (!CommandCanStart())
        return false;
    if (command == nullptr)
        return ApplyShortcut(key);
    command->command();
    return true;
}

}  // namespace

LRESULT CALLBACK KeyboardHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK next = HookToPassOn(KeyboardHook);
    if (code == HC_ACTION && next != nullptr) {
        const KeptLastError lastError;
        if (IsOwnHotKeyStroke(wParam, lParam)) {
            if (IsFreshAltPress(lParam) && OnHotKey(wParam))
                return 1;
            // The release of Alt+CapsLock goes with its press, whatever ran.
            if ((lParam & kStateBits) == kStateBits && wParam == VK_CAPITAL)
                return 1;
        }
    }
    return CallNextHookEx(next, code, wParam, lParam);
}
