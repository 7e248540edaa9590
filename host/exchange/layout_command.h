// "Quibra.exe /layout NAME" and "Quibra.exe /save-layout NAME" (also with a
// colon), for scripts, shortcuts and scheduled tasks: a layout of the
// profile brought back, or the desktop saved as one. No window opens: the
// program tells what came of it (host/startup/command_line_report.h) and
// ends with an exit code that says it (host/base/exit_codes.h). Only the
// running Quibra's hooks can place the windows of other programs, so a
// layout is brought back only while Quibra runs (this process, with the
// library loaded, sends the requests); a layout is saved either way, and
// the running Quibra told. While Quibra runs, its profile is the one used.
#pragma once

#include "../startup/command_line.h"
#include "../startup/profile_choice.h"

int RunLayoutCommand(const FileCommand& command, const ProfileChoice& profile);
