// The companions that bring the library's hooks to the programs of the
// other machines: Quibra64.exe to the x64 programs of a 64-bit Windows, and
// QuibraA64.exe to the ARM64 programs of an ARM64 Windows (which, as
// Windows 11, runs x64 programs too, and then needs both). The host starts
// those its Windows needs right after InitQuibraDLL, watches them from its
// window's timer without ever waiting on them, starts one again when it
// ends unasked (a bounded number of times), and stops them before
// CloseQuibraDLL. On a 32-bit Windows none of this runs.
#pragma once

#include <windows.h>

// What the host can tell the user about the programs of one companion.
enum class Coverage {
    NotNeeded,  // this Windows runs no programs of its machine
    Starting,   // the companion runs and is installing its hooks
    Covered,    // the companion runs with its hooks installed
    Missing,    // the companion is not beside the program
    GaveUp,     // the companion ended more often than it is started again
};

// The companions, by the machine of the programs each serves.
enum CompanionKind { X64Companion, Arm64Companion, kCompanionKinds };

// A companion that ends unasked is started again at once, at most this many
// times in a row; a run of a minute or more gives back the whole allowance.
constexpr int kCompanionRestarts = 3;

// A Windows whose programs are not all 32-bit: an x64 or an ARM64 one
// (machines.h).
bool IsWindows64();

// Starts the companions this Windows needs; none on a 32-bit one.
void StartCompanion();
// Starts a companion again when it has ended unasked; returns at once.
void WatchCompanion();
Coverage CompanionCoverage(CompanionKind kind);
// Asks the companions to stop and waits for each a bounded time, delivering
// the messages other threads send meanwhile; then ends one that still runs.
void StopCompanion();

// The window's line on the programs of the other machines: the state that
// most needs telling among the companions that run, naming the programs of
// each companion in it ("x64 and ARM64"). Empty on a 32-bit Windows.
constexpr int kCoverageLineBuffer = 256;
void FormatCoverageLine(char (&line)[kCoverageLineBuffer]);
