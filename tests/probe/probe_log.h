// The tests' probe hook: a tiny DLL of the tests' own that installs one hook
// of each kind the library installs, desktop-wide, and records in a small
// named mapping every call that reaches it about the windows or input of
// one watched process. Installed before the library's hooks, it runs after
// them, so it sees exactly what they pass on. Every field has a fixed size,
// so probes and tests of either bitness read the same log.
#pragma once

#include <windows.h>
#include <stdint.h>

namespace probe {

constexpr char kMappingName[] = "Quibra Test Probe Log";
constexpr int  kEvents = 32768;

enum Hook : uint32_t { NoHook, KeyboardHook, ShellHook, CallWndProcHook, CbtHook, kHookKinds };

// One call that reached a probe hook.
struct Event {
    uint32_t hook;       // Hook; 0 until the event is written in full
    int32_t  code;       // the hook code
    uint32_t wParam;     // the hook's wParam, or the sent message's
    uint32_t lParam;     // the hook's lParam, or the sent message's
    uint32_t message;    // the sent message (call-window hook only)
    uint32_t window;     // the window the call is about, if any
    uint32_t processId;  // the process the probe ran in
};

struct Log {
    uint32_t      watchedProcess;      // 0: nothing is recorded
    uint32_t      hooks[kHookKinds];   // the probe's own handles, by Hook
    volatile LONG count;               // events claimed; those past kEvents are lost
    Event         events[kEvents];
};

// The probe of each bitness, beside the tests.
#ifdef _WIN64
constexpr char kProbeFile[] = "test_probe64.dll";
#else
constexpr char kProbeFile[] = "test_probe.dll";
#endif

// Exports (cdecl, undecorated): InstallProbe installs the four hooks and is 1
// when all are in; RemoveProbe removes them.
using InstallFunction = int (*)();
using RemoveFunction  = void (*)();

}  // namespace probe
