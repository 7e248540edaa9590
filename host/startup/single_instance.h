// One Quibra per user session. The first holds a named mutex until it exits;
// a later start asks it, by a registered message, to show its window and
// bring it forward, and then ends. A start that takes over (Quibra
// restarting as administrator) asks it by another message to leave instead,
// waits for its end and holds the mutex from then on. Windows lets an
// elevated program send to one that is not, never the other way round: the
// newcomer asks, the running one answers. A start that exports or imports
// placements asks it, by a third message, whether its library has started.
#pragma once

#include <windows.h>

// The running Quibra's answer to the message: its window is shown.
constexpr LRESULT kShownReply = 0x51424857;
// Its answers to the hand-over message: it is leaving (and hands over the
// windows that hide-all holds hidden), or a command of the library runs.
constexpr LRESULT kLeavingReply = 0x5142484C;
constexpr LRESULT kBusyReply    = 0x51424842;

// The message the running Quibra's window answers with kShownReply.
UINT ShowWindowRequest();
// The message it answers with kLeavingReply or kBusyReply.
UINT HandOverRequest();

// True when no other Quibra runs in this session; `lock` is then held until
// the program closes it at exit. True also when the session cannot tell.
bool TakeInstanceLock(HANDLE& lock);

// Brings the running Quibra's window forward, waiting a few seconds for it
// while that Quibra is still starting.
void ShowRunningInstance();

// The running Quibra's answer to the third message, once its library has
// started and until it closes it.
constexpr LRESULT kLibraryStartedReply = 0x5142534C;

// The message the running Quibra's window answers with kLibraryStartedReply.
UINT LibraryStartedRequest();

enum class Instance {
    Alone,      // no other Quibra runs: `lock` is held
    Running,    // a Quibra runs with its library started
    Unsettled,  // a Quibra holds the session but never started its library
};

// Waits a bounded time for a settled session: no other Quibra (then `lock`
// is taken as by TakeInstanceLock), or one whose library has started.
Instance AwaitSettledInstance(HANDLE& lock);

enum class HandOver {
    Taken,     // the running Quibra has left, handing over; `lock` is held
    Alone,     // it ended before it was asked; `lock` is held
    Busy,      // a command of the library kept it from leaving
    Hung,      // its window does not answer, or it did not end as it said: `hung` is its process
    NoAnswer,  // it did not answer as Quibra does
};

// Asks the running Quibra to leave, for a few seconds while it is busy or
// still starting, and waits for its end. `hung`, a handle to the process of
// the Quibra window that hangs, is the caller's to close or end.
HandOver TakeOverRunningInstance(HANDLE& lock, HANDLE& hung);

// The exit code of a hung Quibra that the user had ended.
constexpr UINT kEndedExitCode = 1;

// Ends the hung Quibra's process (the same user's, found by its window) and
// takes the lock once it has ended; closes `hung`. False when it could not.
bool EndHungInstance(HANDLE hung, HANDLE& lock);
