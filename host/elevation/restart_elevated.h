// Restarting Quibra as administrator: Quibra.exe started again with the
// "runas" verb, which asks the user to allow it, with the profile in use, the
// switch that takes over from this Quibra, and "/tray" when its window is
// closed. The new Quibra asks this one to leave once it runs
// (single_instance.h); until then, and for good when the user declines,
// this one goes on as it is.
#pragma once

#include <windows.h>

#include <string>

enum class Restart {
    Started,   // the elevated Quibra runs, and will take over
    Declined,  // the user said no to the prompt: nothing changes
    Failed,    // it could not be started
};

// Starts the elevated Quibra from a thread of its own: the prompt keeps its
// caller waiting until the user answers, and the host's thread goes on
// delivering messages meanwhile. When it is over, `doneMessage` comes to
// `owner` with the Restart in wParam and, on failure, the error in lParam.
// False when the thread cannot be started.
bool StartElevatedQuibra(HWND owner, UINT doneMessage, const char* profile, bool inTray);

// `text` as one argument of a command line, as programs read their
// arguments back: quoted, with its quotes and the backslashes before them
// escaped.
std::string QuotedArgument(const std::string& text);
