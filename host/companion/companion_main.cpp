// Quibra64.exe: the 64-bit companion of Quibra.exe on a 64-bit Windows. It
// has no window. It loads QUIBRA64.DLL from beside itself, installs the
// library's 64-bit hooks for the block the host has started, and pumps
// messages (the system calls 64-bit hooks on their installer's thread for
// the programs it cannot load them into) until the host asks it to stop or
// the host process ends; then it removes the hooks and exits. Its command
// line and exit codes are in companion_protocol.h.
#include <windows.h>

#include "companion_protocol.h"
#include "../base/beside_program.h"
#include "../base/bind_export.h"
#include "shared/fixed_texts.h"

namespace {

using HookExport = INT (WINAPI*)();

// Where `name` first stands in `text`, or null. Searched here: the ARM64
// build has no C runtime.
const char* FindText(const char* text, const char* name)
{
    for (const char* at = text; *at != '\0'; ++at) {
        int length = 0;
        while (name[length] != '\0' && at[length] == name[length])
            ++length;
        if (name[length] == '\0')
            return at;
    }
    return nullptr;
}

// The handle that follows `name` on the command line, or null.
HANDLE HandleAfter(const char* commandLine, const char* name)
{
    const char* at = FindText(commandLine, name);
    if (at == nullptr)
        return nullptr;
    ULONG_PTR value = 0;
    for (const char* digit = at + lstrlenA(name); *digit != '\0' && *digit != ' '; ++digit) {
        const char c = *digit;
        const int nibble = c >= '0' && c <= '9' ? c - '0'
            : c >= 'a' && c <= 'f' ? c - 'a' + 10
            : c >= 'A' && c <= 'F' ? c - 'A' + 10 : -1;
        if (nibble < 0 || value > (~ULONG_PTR(0) >> 4))
            return nullptr;
        value = value << 4 | static_cast<ULONG_PTR>(nibble);
    }
    return reinterpret_cast<HANDLE>(value);
}

// A host passes a handle of its live process and one of an event that is
// not yet set; anything else is no host.
bool ReadHostHandles(const char* commandLine, HANDLE& host, HANDLE& stop)
{
    host = HandleAfter(commandLine, companion::kHostSwitch);
    stop = HandleAfter(commandLine, companion::kStopSwitch);
    DWORD hostState = 0;
    return host != nullptr && stop != nullptr && host != stop && GetExitCodeProcess(host, &hostState)
        && hostState == STILL_ACTIVE && WaitForSingleObject(host, 0) == WAIT_TIMEOUT
        && WaitForSingleObject(stop, 0) == WAIT_TIMEOUT;
}

// Delivers this thread's messages, the system's hook calls among them,
// until the host asks to stop or ends.
DWORD PumpUntilStopped(HANDLE host, HANDLE stop)
{
    const HANDLE waits[] = {stop, host};
    for (;;) {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            if (message.message == WM_QUIT)
                return companion::kStopped;
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        switch (MsgWaitForMultipleObjectsEx(2, waits, INFINITE, QS_ALLINPUT, MWMO_INPUTAVAILABLE)) {
        case WAIT_OBJECT_0:
            return companion::kStopped;
        case WAIT_OBJECT_0 + 2:
            break;
        default:  // the host's process has ended, or the handles are gone
            return companion::kHostEnded;
        }
    }
}

}  // namespace

int WINAPI WinMain(HINSTANCE, HINSTANCE, LPSTR commandLine, int)
{
    HANDLE host = nullptr;
    HANDLE stop = nullptr;
    if (!ReadHostHandles(commandLine, host, stop))
        return companion::kNoHost;

    char path[MAX_PATH];
    HMODULE library = PathBesideProgram(kLibraryFile, path) ? LoadLibraryA(path) : nullptr;
    HookExport initHooks = nullptr;
    HookExport closeHooks = nullptr;
    if (!BindExport(library, "InitCompanionHooks", initHooks)
        || !BindExport(library, "CloseCompanionHooks", closeHooks)) {
        if (library != nullptr)
            FreeLibrary(library);
        return companion::kLibraryMissing;
    }

    DWORD result = companion::kHooksFailed;
    if (initHooks() == 1)
        result = PumpUntilStopped(host, stop);
    closeHooks();
    FreeLibrary(library);
    CloseHandle(stop);
    CloseHandle(host);
    return static_cast<int>(result);
}
