// "Quibra.exe /export FILE" and "Quibra.exe /import FILE" (also
// "/export:FILE"), for scripts and backups: the placements and options
// written to a file, or a file's in place of the list and the options. No
// window opens: the program tells what came of it
// (host/startup/command_line_report.h) and ends with an exit code that says
// it (host/base/exit_codes.h). A running Quibra's list is the one exported
// or replaced; without one, the profile that Quibra would start with is
// loaded, and a change saved back to it.
#pragma once

#include "../startup/command_line.h"
#include "../startup/profile_choice.h"

// Carries the command out with the profile chosen as a start would choose
// it (a layout's, host/exchange/layout_command.h, too); the program's exit
// code.
int RunFileCommand(const FileCommand& command, const ProfileChoice& profile);
