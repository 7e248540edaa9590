// The program of a window, read from its process, and program tests
// compared with it in upper case.
#include "window_program.h"

#include "../shared/module_function.h"
#include "../shared/system_records.h"
#include "../shared/text.h"

namespace {

constexpr wchar_t kFrameHostFile[] = L"ApplicationFrameHost.exe";
constexpr char    kAppWindowClass[] = "Windows.UI.Core.CoreWindow";

// Looked up where they are needed, none of them on a hook's common path: the
// library imports no more than it must. Windows before Vista lacks the
// process path: a program test holds for no window there.
using UpperCaseFunction   = int(WINAPI*)(LCID, DWORD, LPCWSTR, int, LPWSTR, int);
using ProcessPathFunction = BOOL(WINAPI*)(HANDLE, DWORD, LPWSTR, PDWORD);

// This process's program, read once. Threads that race to read it write
// the same values; it is used once `ownProgramRead` is set.
ProgramForm   ownProgram;
bool          ownIsFrameHost;
volatile LONG ownProgramRead = 0;

bool IsSeparator(wchar_t c) { return c == L'\\' || c == L'/'; }

// In the invariant upper case that Windows compares file names in.
void UpperCase(wchar_t (&text)[kProgramBuffer])
{
    wchar_t upper[kProgramBuffer];
    const auto map = LoadedFunction<UpperCaseFunction>(kKernel32Library, "LCMapStringW");
    if (map != nullptr && map(LOCALE_INVARIANT, LCMAP_UPPERCASE, text, -1, upper, kProgramBuffer) > 0)
        CopyWideText(text, upper, kProgramBuffer);
}

uint16_t DigestOf(const wchar_t* upperName)
{
    uint32_t hash = 2166136261u;
    for (const wchar_t* at = upperName; *at != L'\0'; ++at)
        hash = (hash ^ static_cast<uint16_t>(*at)) * 16777619u;
    return static_cast<uint16_t>(hash ^ (hash >> 16));
}

// The path of a process's program; empty when it cannot be read whole.
bool ReadProcessPath(DWORD processId, wchar_t (&path)[kProgramBuffer])
{
    DWORD length = 0;
    const auto processPath = LoadedFunction<ProcessPathFunction>(kKernel32Library, "QueryFullProcessImageNameW");
    HANDLE process = processPath != nullptr ? OpenProcess(PROCESS_QUERY_LIMITED_INFORMATION, FALSE, processId)
                                            : nullptr;
    if (process != nullptr) {
        length = kProgramBuffer;
        if (!processPath(process, 0, path, &length))
            length = 0;
        CloseHandle(process);
    }
    path[length < static_cast<DWORD>(kProgramBuffer) ? length : 0] = L'\0';
    return path[0] != L'\0';
}

bool IsFrameHost(const ProgramForm& program)
{
    return ProgramTestHolds(kFrameHostFile, program);
}

// The window of the app that a UWP frame shows: a child of the frame.
HWND AppWindowIn(HWND frame)
{
    for (HWND child = GetWindow(frame, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        if (ClassIs(child, kAppWindowClass))
            return child;
    }
    return nullptr;
}

void ReadOwnProgramOnce()
{
    if (ownProgramRead != 0)
        return;
    wchar_t path[kProgramBuffer];
    ReadProcessPath(GetCurrentProcessId(), path);
    MakeProgramForm(path, ownProgram);
    ownIsFrameHost = IsFrameHost(ownProgram);
    MemoryBarrier();
    InterlockedExchange(&ownProgramRead, 1);
}

}  // namespace

const wchar_t* FileNameOf(const wchar_t* path)
{
    const wchar_t* name = path;
    for (const wchar_t* at = path; *at != L'\0'; ++at) {
        if (IsSeparator(*at))
            name = at + 1;
    }
    return name;
}

void MakeProgramForm(const wchar_t* path, ProgramForm& form)
{
    int length = 0;
    for (; length < kProgramBuffer - 1 && path[length] != L'\0'; ++length)
        form.upper[length] = IsSeparator(path[length]) ? L'\\' : path[length];
    form.upper[length] = L'\0';
    UpperCase(form.upper);
    form.nameAt = static_cast<int>(FileNameOf(form.upper) - form.upper);
    form.digest = DigestOf(form.upper + form.nameAt);
}

uint16_t ProgramDigest(const wchar_t* program)
{
    ProgramForm form;
    MakeProgramForm(program, form);
    return form.digest;
}

bool ProgramTestHolds(const wchar_t* test, const ProgramForm& program)
{
    ProgramForm wanted;
    MakeProgramForm(test, wanted);
    if (wanted.upper[0] == L'\0' || wanted.digest != program.digest)
        return false;
    // A test with a folder in it is a whole path; one without, a file name.
    return SameText(wanted.upper, wanted.nameAt > 0 ? program.upper : program.upper + program.nameAt);
}

const ProgramForm& ProgramOfWindow(HWND window, ProgramForm& room)
{
    ReadOwnProgramOnce();
    if (!ownIsFrameHost && ProcessOfWindow(window) == GetCurrentProcessId())
        return ownProgram;
    wchar_t path[kProgramBuffer];
    ReadWindowProgram(window, path);
    MakeProgramForm(path, room);
    return room;
}

bool ReadWindowProgram(HWND window, wchar_t (&path)[kProgramBuffer])
{
    const DWORD processId = ProcessOfWindow(window);
    if (!ReadProcessPath(processId, path))
        return false;
    ProgramForm program;
    MakeProgramForm(path, program);
    if (!IsFrameHost(program))
        return true;
    // A UWP frame's program is the app it shows, once the app's window is in
    // it; until then, the frame host's own.
    const HWND app = AppWindowIn(window);
    const DWORD appProcess = app != nullptr ? ProcessOfWindow(app) : processId;
    return appProcess == processId || ReadProcessPath(appProcess, path);
}
