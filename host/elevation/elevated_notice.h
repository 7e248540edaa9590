// The notice that the focus is in a program out of Quibra's reach. While
// Quibra runs without administrator rights it follows the foreground window
// with an event hook of its own, out of context (the system calls it on the
// host's thread, from its message loop: nothing is polled), and tells the
// user once per run about each program that runs elevated, or whose process
// it cannot open to ask.
#pragma once

#include <windows.h>

// Called with the program's name the first time one of its windows comes
// to the foreground.
using TellElevatedProgram = void (*)(const char* program);

// Starts following the foreground; false when the system would not.
bool FollowForeground(TellElevatedProgram tell);
void StopFollowingForeground();
