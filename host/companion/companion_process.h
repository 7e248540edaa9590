// Quibra64.exe, the companion that brings the library's hooks to the 64-bit
// programs of a 64-bit Windows. The host starts it right after
// InitQuibraDLL, watches it from its window's timer without ever waiting on
// it, starts it again when it ends unasked (a bounded number of times), and
// stops it before CloseQuibraDLL. On a 32-bit Windows none of this runs.
#pragma once

#include <windows.h>

// What the host can tell the user about 64-bit programs.
enum class Coverage {
    NotNeeded,  // a 32-bit Windows: there are no 64-bit programs
    Starting,   // Quibra64.exe runs and is installing its hooks
    Covered,    // Quibra64.exe runs with its hooks installed
    Missing,    // Quibra64.exe is not beside the program
    GaveUp,     // Quibra64.exe ended more often than it is started again
};

// A companion that ends unasked is started again at once, at most this many
// times in a row; a run of a minute or more gives back the whole allowance.
constexpr int kCompanionRestarts = 3;

// A 64-bit Windows: the 32-bit host asks IsWow64Process where it exists.
bool IsWindows64();

// Starts the companion on a 64-bit Windows; nothing on a 32-bit one.
void StartCompanion();
// Starts the companion again when it has ended unasked; returns at once.
void WatchCompanion();
Coverage CompanionCoverage();
// Asks the companion to stop and waits for it a bounded time, delivering the
// messages other threads send meanwhile; then ends it if it still runs.
void StopCompanion();
