// The exit codes of a Quibra.exe run that opens no window (an export, an
// import, a layout brought back or saved, "/?", a command line refused), as scripts read them. Their
// meanings, as "/?" and the user guide list them, are in host_texts.h.
#pragma once

constexpr int kExitDone        = 0;
constexpr int kExitBadFile     = 1;  // no good placements file (the report names the line)
constexpr int kExitBusy        = 2;  // a command of Quibra runs, or Quibra is starting or ending
constexpr int kExitFileAccess  = 3;  // the file cannot be read or written
constexpr int kExitOther       = 4;  // the library, the profile, a full list
constexpr int kExitCommandLine = 5;  // an argument not known, a value missing, two commands
constexpr int kExitNoLayout    = 6;  // the profile has no layout of the name
constexpr int kExitNotRunning  = 7;  // Quibra is not running: no window of another program can be placed
