// One Quibra per user session. The first holds a named mutex until it exits;
// a later start asks it, by a registered message, to show its window and
// bring it forward, and then ends.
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
