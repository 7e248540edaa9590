// Keystrokes: the keyboard hook runs for every key taken from every queue of
// the desktop. Its procedure called directly on keys that are not hot keys,
// next to a procedure that only passes them on.
#include "benchmarks.h"

#include "hook_calls.h"
#include "hooks/hook_procedures.h"
#include "measured_dlls.h"

namespace {

// Keystroke flags in lParam: a repeat count of 1 and the key's scan code,
// then Alt held, key already down, key being released.
constexpr LPARAM kAltDown   = LPARAM(1) << 29;
constexpr LPARAM kWasDown   = LPARAM(1) << 30;
constexpr LPARAM kReleasing = LPARAM(1) << 31;

// Typing: each letter pressed and released without Alt, and pressed with Alt
// (a fresh Alt press of a key that is not a hot key).
std::vector<HookCall> Typing()
{
    std::vector<HookCall> calls;
    for (WPARAM key = 'A'; key <= 'Z'; ++key) {
        const LPARAM press = 1 | (LPARAM(MapVirtualKeyA(static_cast<UINT>(key), 0)) << 16);
        calls.push_back({HC_ACTION, key, press});
        calls.push_back({HC_ACTION, key, press | kWasDown | kReleasing});
        calls.push_back({HC_ACTION, key, press | kAltDown});
    }
    return calls;
}

}  // namespace

void BenchKeystrokes()
{
    // The procedure does its work only while the library's hooks are in force.
    StartLibrary();
    CompareDirectCalls("KeyboardHookProc on keys that are not hot keys", KeyboardHookProc,
                       ReferenceHooks().keyboardProc, Typing(), "ns/key");
    CloseLibrary();
}
