// The companions the host starts, by the machines Windows reports: the
// native machine that IsWow64Process2 gives, and the machines whose programs
// GetMachineTypeAttributes says run (Windows 11). Wine reports an x64
// Windows; the test replays what the other Windows report, an ARM64 one
// above all, through this program's own import slots: GetProcAddress's, by
// which the host binds both functions, and CreateProcessA's, whose double
// notes each companion the host starts and fails as a program of another
// machine fails, so that the host gives up on each and says so.
#include <gtest/gtest.h>

#include <set>
#include <string>

#include "host/companion/companion_process.h"
#include "host/companion/machines.h"
#include "support/import_slot.h"

namespace {

struct ReportedWindows {
    const char*      name;
    USHORT           native;
    bool             hasMachineAttributes;
    USHORT           running[3];  // the machines whose programs run, where it has
};

ReportedWindows reported;
std::set<std::string> startedFiles;
decltype(&GetProcAddress) systemGetProcAddress = nullptr;
decltype(&CreateProcessA) systemCreateProcess = nullptr;

BOOL WINAPI ReplayedIsWow64Process2(HANDLE, USHORT* process, USHORT* native)
{
    // A 64-bit process runs under no WOW64, emulated or not.
    *process = IMAGE_FILE_MACHINE_UNKNOWN;
    *native = reported.native;
    return TRUE;
}

HRESULT WINAPI ReplayedMachineTypeAttributes(USHORT machine, int* attributes)
{
    constexpr int kUserEnabled = 1;
    *attributes = 0;
    for (const USHORT running : reported.running) {
        if (running == machine)
            *attributes = kUserEnabled;
    }
    return S_OK;
}

template <typename Function>
FARPROC AsFarProc(Function function)
{
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(function));
}

FARPROC WINAPI ReplayedGetProcAddress(HMODULE module, LPCSTR name)
{
    if (!IS_INTRESOURCE(name) && lstrcmpA(name, "IsWow64Process2") == 0)
        return AsFarProc(&ReplayedIsWow64Process2);
    if (!IS_INTRESOURCE(name) && lstrcmpA(name, "GetMachineTypeAttributes") == 0)
        return reported.hasMachineAttributes ? AsFarProc(&ReplayedMachineTypeAttributes) : nullptr;
    return systemGetProcAddress(module, name);
}

BOOL WINAPI NotedCreateProcess(LPCSTR application, LPSTR, LPSECURITY_ATTRIBUTES, LPSECURITY_ATTRIBUTES, BOOL,
                               DWORD, LPVOID, LPCSTR, LPSTARTUPINFOA, LPPROCESS_INFORMATION)
{
    const std::string path = application != nullptr ? application : "";
    startedFiles.insert(path.substr(path.find_last_of('\\') + 1));
    SetLastError(ERROR_BAD_EXE_FORMAT);
    return FALSE;
}

class CompanionStartTest : public testing::Test {
protected:
    void SetUp() override
    {
        startedFiles.clear();
        const HMODULE program = GetModuleHandleA(nullptr);
        createSlot = ImportSlot(program, "kernel32.dll", "CreateProcessA");
        ASSERT_NE(createSlot, nullptr);
        ULONG_PTR held = 0;
        ASSERT_TRUE(ReplaceImport(createSlot, reinterpret_cast<ULONG_PTR>(&NotedCreateProcess), &held));
        systemCreateProcess = reinterpret_cast<decltype(&CreateProcessA)>(held);
    }
    void TearDown() override
    {
        StopCompanion();
        if (createSlot != nullptr && systemCreateProcess != nullptr)
            ReplaceImport(createSlot, reinterpret_cast<ULONG_PTR>(systemCreateProcess));
        if (lookUpSlot != nullptr && systemGetProcAddress != nullptr)
            ReplaceImport(lookUpSlot, reinterpret_cast<ULONG_PTR>(systemGetProcAddress));
    }
    void Replay(const ReportedWindows& windows)
    {
        reported = windows;
        if (lookUpSlot != nullptr)
            return;
        lookUpSlot = ImportSlot(GetModuleHandleA(nullptr), "kernel32.dll", "GetProcAddress");
        ASSERT_NE(lookUpSlot, nullptr);
        ULONG_PTR held = 0;
        ASSERT_TRUE(ReplaceImport(lookUpSlot, reinterpret_cast<ULONG_PTR>(&ReplayedGetProcAddress), &held));
        systemGetProcAddress = reinterpret_cast<decltype(&GetProcAddress)>(held);
    }
    std::string Line()
    {
        char line[kCoverageLineBuffer];
        FormatCoverageLine(line);
        return line;
    }

    ULONG_PTR* createSlot = nullptr;
    ULONG_PTR* lookUpSlot = nullptr;
};

struct StartRow {
    ReportedWindows       windows;
    std::set<std::string> started;
    const char*           line;  // once each start has failed
};

const StartRow kStartRows[] = {
    {{"32-bit Windows", IMAGE_FILE_MACHINE_I386, false, {}}, {}, ""},
    {{"x64 Windows 10", IMAGE_FILE_MACHINE_AMD64, false, {}},
     {"Quibra64.exe"},
     "Quibra has stopped working in 64-bit programs: Quibra64.exe kept ending. Exit Quibra and start it again."},
    {{"x64 Windows 11", IMAGE_FILE_MACHINE_AMD64, true, {IMAGE_FILE_MACHINE_AMD64, IMAGE_FILE_MACHINE_I386}},
     {"Quibra64.exe"},
     "Quibra has stopped working in 64-bit programs: Quibra64.exe kept ending. Exit Quibra and start it again."},
    // No x64 programs run on Windows 10 on ARM.
    {{"ARM64 Windows 10", IMAGE_FILE_MACHINE_ARM64, false, {}},
     {"QuibraA64.exe"},
     "Quibra has stopped working in ARM64 programs: QuibraA64.exe kept ending. Exit Quibra and start it again."},
    {{"ARM64 Windows 11", IMAGE_FILE_MACHINE_ARM64, true,
      {IMAGE_FILE_MACHINE_ARM64, IMAGE_FILE_MACHINE_AMD64, IMAGE_FILE_MACHINE_I386}},
     {"Quibra64.exe", "QuibraA64.exe"},
     "Quibra has stopped working in x64 and ARM64 programs: Quibra64.exe and QuibraA64.exe kept ending. "
     "Exit Quibra and start it again."},
};

TEST_F(CompanionStartTest, TheHostStartsTheCompanionOfEachMachineWhoseProgramsRun)
{
    for (const StartRow& row : kStartRows) {
        SCOPED_TRACE(row.windows.name);
        Replay(row.windows);
        startedFiles.clear();
        StartCompanion();
        EXPECT_EQ(startedFiles, row.started);
        EXPECT_EQ(Line(), row.line);
        StopCompanion();
    }
}

// As Wine reports it, unreplayed: an x64 Windows in a 64-bit prefix, where
// Quibra64.exe alone starts; a 32-bit one in a 32-bit prefix.
TEST_F(CompanionStartTest, WineReportsTheWindowsOfItsPrefix)
{
    BOOL wow64 = FALSE;
    IsWow64Process(GetCurrentProcess(), &wow64);
    if (sizeof(void*) == 4 && !wow64) {
        EXPECT_EQ(NativeMachine(), IMAGE_FILE_MACHINE_I386);
        StartCompanion();
        EXPECT_TRUE(startedFiles.empty());
        return;
    }
    EXPECT_EQ(NativeMachine(), IMAGE_FILE_MACHINE_AMD64);
    EXPECT_TRUE(RunsProgramsOf(IMAGE_FILE_MACHINE_AMD64));
    EXPECT_FALSE(RunsProgramsOf(IMAGE_FILE_MACHINE_ARM64));
    StartCompanion();
    EXPECT_EQ(startedFiles, std::set<std::string>{"Quibra64.exe"});
}

}  // namespace
