// The probe hook DLL (see probe_log.h). Each hook procedure records the call
// when it concerns the watched process and always passes it on.
#include "probe_log.h"

namespace {

HINSTANCE probeModule = nullptr;
HANDLE    logMapping = nullptr;
probe::Log* probeLog = nullptr;

uint32_t Word(const void* handle)
{
    return static_cast<uint32_t>(reinterpret_cast<ULONG_PTR>(handle));
}

bool IsWatchedWindow(HWND window)
{
    DWORD processId = 0;
    if (probeLog == nullptr || probeLog->watchedProcess == 0 || !GetWindowThreadProcessId(window, &processId))
        return false;
    return processId == probeLog->watchedProcess;
}

// For calls that name no window: the probe runs in the watched process.
bool IsWatchedProcess()
{
    return probeLog != nullptr && probeLog->watchedProcess == GetCurrentProcessId();
}

void Record(probe::Hook hook, int code, WPARAM wParam, LPARAM lParam, UINT message, HWND window)
{
    const LONG index = InterlockedIncrement(&probeLog->count) - 1;
    if (index >= probe::kEvents)
        return;
    probe::Event& e = probeLog->events[index];
    e.code = code;
    e.wParam = static_cast<uint32_t>(wParam);
    e.lParam = static_cast<uint32_t>(lParam);
    e.message = message;
    e.window = Word(window);
    e.processId = GetCurrentProcessId();
    InterlockedExchange(reinterpret_cast<volatile LONG*>(&e.hook), hook);
}

LRESULT PassOn(probe::Hook hook, int code, WPARAM wParam, LPARAM lParam)
{
    const uint32_t handle = probeLog != nullptr ? probeLog->hooks[hook] : 0;
    return CallNextHookEx(reinterpret_cast<HHOOK>(static_cast<ULONG_PTR>(handle)), code, wParam, lParam);
}

// Keystrokes reach the hook on the thread that takes them from its queue.
LRESULT CALLBACK ProbeKeyboard(int code, WPARAM wParam, LPARAM lParam)
{
    if (IsWatchedProcess())
        Record(probe::KeyboardHook, code, wParam, lParam, 0, nullptr);
    return PassOn(probe::KeyboardHook, code, wParam, lParam);
}

LRESULT CALLBACK ProbeShell(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = reinterpret_cast<HWND>(wParam);
    if (code == HSHELL_WINDOWCREATED && IsWatchedWindow(window))
        Record(probe::ShellHook, code, wParam, lParam, 0, window);
    return PassOn(probe::ShellHook, code, wParam, lParam);
}

LRESULT CALLBACK ProbeCallWndProc(int code, WPARAM wParam, LPARAM lParam)
{
    if (code >= 0) {
        const CWPSTRUCT& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        if (IsWatchedWindow(sent.hwnd))
            Record(probe::CallWndProcHook, code, sent.wParam, sent.lParam, sent.message, sent.hwnd);
    }
    return PassOn(probe::CallWndProcHook, code, wParam, lParam);
}

bool CbtNamesWindow(int code)
{
    return code != HCBT_SYSCOMMAND && code != HCBT_KEYSKIPPED && code != HCBT_CLICKSKIPPED
        && code != HCBT_QS;
}

// Most CBT codes name a window in wParam; the others come on the thread that
// carries them out.
LRESULT CALLBACK ProbeCbt(int code, WPARAM wParam, LPARAM lParam)
{
    HWND window = CbtNamesWindow(code) ? reinterpret_cast<HWND>(wParam) : nullptr;
    if (window != nullptr ? IsWatchedWindow(window) : IsWatchedProcess())
        Record(probe::CbtHook, code, wParam, lParam, 0, window);
    return PassOn(probe::CbtHook, code, wParam, lParam);
}

struct ProbeRow {
    probe::Hook hook;
    int         type;
    HOOKPROC    procedure;
};

constexpr ProbeRow kProbes[] = {
    {probe::KeyboardHook,    WH_KEYBOARD,    ProbeKeyboard},
    {probe::ShellHook,       WH_SHELL,       ProbeShell},
    {probe::CallWndProcHook, WH_CALLWNDPROC, ProbeCallWndProc},
    {probe::CbtHook,         WH_CBT,         ProbeCbt},
};

}  // namespace

extern "C" __declspec(dllexport) void RemoveProbe()
{
    if (probeLog == nullptr)
        return;
    for (const ProbeRow& row : kProbes) {
        if (probeLog->hooks[row.hook] != 0)
            UnhookWindowsHookEx(reinterpret_cast<HHOOK>(static_cast<ULONG_PTR>(probeLog->hooks[row.hook])));
        probeLog->hooks[row.hook] = 0;
    }
}

extern "C" __declspec(dllexport) int InstallProbe()
{
    if (probeLog == nullptr)
        return 0;
    RemoveProbe();
    int all = 1;
    for (const ProbeRow& row : kProbes) {
        probeLog->hooks[row.hook] = Word(SetWindowsHookExA(row.type, row.procedure, probeModule, 0));
        all = all && probeLog->hooks[row.hook] != 0;
    }
    return all;
}

BOOL WINAPI DllMain(HINSTANCE module, DWORD reason, LPVOID)
{
    switch (reason) {
    case DLL_PROCESS_ATTACH:
        probeModule = module;
        DisableThreadLibraryCalls(module);
        // Created by whichever process loads the probe first, zeroed then.
        logMapping = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                        sizeof(probe::Log), probe::kMappingName);
        if (logMapping != nullptr)
            probeLog = static_cast<probe::Log*>(MapViewOfFile(logMapping, FILE_MAP_WRITE, 0, 0, 0));
        break;
    case DLL_PROCESS_DETACH:
        if (probeLog != nullptr)
            UnmapViewOfFile(probeLog);
        if (logMapping != nullptr)
            CloseHandle(logMapping);
        break;
    }
    return TRUE;
}
