// What Quibra.exe and its companions Quibra64.exe (x64) and QuibraA64.exe
// (ARM64) agree on: the companions' files, their command line and their
// exit codes, the same for both.
//
// The host starts the companion with two handles that it inherits: the
// host's own process, whose end ends the companion too (the 64-bit hooks
// never outlive the host), and an unnamed event that the host sets to ask
// it to stop. No named object is involved, so no other program can stop it.
//   Quibra64.exe /host:HANDLE /stop:HANDLE      (handle values in hex)
#pragma once

#include <windows.h>
#include <stdio.h>

namespace companion {

constexpr char kFile[] = "Quibra64.exe";
constexpr char kFileArm64[] = "QuibraA64.exe";

constexpr char kHostSwitch[] = "/host:";
constexpr char kStopSwitch[] = "/stop:";

// The command line: room for the quoted path and both switches.
constexpr int kCommandLineBuffer = MAX_PATH + 64;

// How the companion ended.
enum ExitCode : DWORD {
    kStopped        = 0,  // the host asked it to stop; hooks removed
    kHostEnded      = 1,  // the host process ended; hooks removed
    kNoHost         = 2,  // not started by a host: no valid handles on its command line
    kLibraryMissing = 3,  // QUIBRA64.DLL, or its companion exports, missing beside it
    kHooksFailed    = 4,  // the library could not install all four hooks
    kEndedByHost    = 5,  // did not stop when asked, and the host ended it
};

inline unsigned long long HandleNumber(HANDLE handle)
{
    return static_cast<unsigned long long>(reinterpret_cast<ULONG_PTR>(handle));
}

// The companion's command line for `path`; false when it does not fit.
inline bool FormatCommandLine(char (&line)[kCommandLineBuffer], const char* path, HANDLE host, HANDLE stop)
{
    const int length = snprintf(line, sizeof(line), "\"%s\" %s%llx %s%llx", path, kHostSwitch,
                                HandleNumber(host), kStopSwitch, HandleNumber(stop));
    return length > 0 && length < kCommandLineBuffer;
}

}  // namespace companion
