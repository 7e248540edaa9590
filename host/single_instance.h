// One Quibra per user session. The first holds a named mutex until it exits;
// a later start asks it, by a registered message, to show its window and
// bring it forward, and then ends. A start that exports or imports
// placements asks it instead, by a second message, whether its library has
// started.
#pragma once

#include <windows.h>

// The running Quibra's answer to the message: its window is shown.
constexpr LRESULT kShownReply = 0x51424857;

// The message the running Quibra's window answers with kShownReply.
UINT ShowWindowRequest();

// True when no other Quibra runs in this session; `lock` is then held until
// the program closes it at exit. True also when the session cannot tell.
bool TakeInstanceLock(HANDLE& lock);

// Brings the running Quibra's window forward, waiting a few seconds for it
// while that Quibra is still starting.
void ShowRunningInstance();

// The running Quibra's answer to the second message, once its library has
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
