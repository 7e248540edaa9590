// A test program that hangs or faults ends at once and says where, instead
// of waiting for a debugger or for CTest's time limit.
// - Library code fed a damaged block (wild links, cycles, indices out of
//   range) runs under a Watchdog: should it not return within a few seconds,
//   the program names the walk or index that did not end and the running
//   test, and ends with kHungExitCode.
// - A fault anywhere in the program (ReportFaults, from main) is reported
//   with its address, the running test and what was being watched, and ends
//   the program with the fault's code.
// Either way the library's hooks recorded in the shared block are removed
// first, so that they do not outlive the program.
#pragma once

#include <windows.h>

#include <string>
#include <utility>

constexpr DWORD kWatchdogMs   = 3000;
constexpr UINT  kHungExitCode = 3;

// Watches the calling thread from its construction to its destruction.
class Watchdog {
public:
    explicit Watchdog(const std::string& what, DWORD limitMs = kWatchdogMs);
    ~Watchdog();
    Watchdog(const Watchdog&) = delete;
    Watchdog& operator=(const Watchdog&) = delete;

private:
    static DWORD WINAPI Watch(void* self);

    DWORD  limitMs_;
    HANDLE done_;
    HANDLE thread_;
};

// `code()`'s result, with `code` watched as `what`.
template <typename Code>
auto Watched(const std::string& what, Code&& code) -> decltype(code())
{
    const Watchdog watchdog(what);
    return std::forward<Code>(code)();
}

// What is being watched now, or null.
const char* WatchedNow();

// Makes every fault of the program end it with a report.
void ReportFaults();
