// Quibra64.exe started by a test as the host starts it: with inheritable
// handles of a host process and of a stop event on its command line
// (host/companion/companion_protocol.h), or with arguments as they stand.
#pragma once

#include <windows.h>
#include <string>

class CompanionRun {
public:
    // The test's own process as its host.
    CompanionRun();
    // `host`, any handle of the test's, passed as the host's.
    explicit CompanionRun(HANDLE host);
    // These arguments after the program's quoted path.
    explicit CompanionRun(const std::string& arguments);
    // Asks it to stop if it still runs; ends it if it does not.
    ~CompanionRun();
    CompanionRun(const CompanionRun&) = delete;
    CompanionRun& operator=(const CompanionRun&) = delete;

    bool Started() const { return process_.hProcess != nullptr; }
    DWORD Id() const { return process_.dwProcessId; }
    // Sets the stop event, as the host's Exit does.
    void AskToStop() const;
    // Waits for its end; false on time-out.
    bool EndsWithin(DWORD limitMs, DWORD* exitCode = nullptr) const;

private:
    void Start(const std::string& commandLine);
    PROCESS_INFORMATION process_ = {};
    HANDLE stop_ = nullptr;
};

// Its visible top-level windows.
int VisibleWindowsOf(DWORD processId);
