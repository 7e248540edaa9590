// Programs run as administrator and programs that are not, for the tests.
// The test programs run with the token they were started with: under Wine 8
// a full, elevated one (Wine starts its programs elevated), on Windows as
// the user started them. These give a test the other kind to start
// programs with.
#pragma once

#include <windows.h>

// This user's token without elevation, to start programs with as Windows
// starts them for the user: this process's own when it is not elevated,
// else the limited one linked to it; null when there is none. Kept for the
// whole run.
HANDLE LimitedToken();

// Whether this test program runs elevated.
bool TestRunsElevated();

// Whether a process runs elevated, by its token.
bool RunsElevated(HANDLE process);

// Starts the command line as CreateProcess does, with `token` when one is
// given; false when it cannot be started.
bool StartProcess(HANDLE token, char* commandLine, PROCESS_INFORMATION& process);
