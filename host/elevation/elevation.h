// Whether a process runs as administrator, as Windows tells it: the token's
// TokenElevation, read through a handle opened only to query it. Windows
// keeps a program that is not elevated out of an elevated one (the library
// is never loaded there, and its hot keys never reach it), and a process
// that Quibra cannot even open for that query is out of its reach alike.
#pragma once

#include <windows.h>

enum class Elevation {
    Unknown,  // a Windows without elevation (before Vista), or a token not read
    Limited,  // the user's programs as they start them
    Full,     // run as administrator
};

// True when the process runs elevated, or cannot be opened to ask.
bool ProcessRunsElevated(DWORD processId);

// How this program runs.
Elevation QuibraElevation();
