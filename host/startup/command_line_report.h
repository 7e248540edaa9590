// Where a run of the command line that opens no window (an export or an
// import, "/?", a command line refused) tells what came of it, so that a
// script or a scheduled task never waits on a message box: the
// standard error handle when the program was given one (a redirected or
// piped run), else the console of the program that started it (a command
// prompt), else a message box, unless "/quiet" asks for none; then the exit
// code alone tells. A redirected handle gets the text in the OEM code page,
// as console programs write theirs, one line to a paragraph.
#pragma once

#include <string>

enum class ReportKind {
    Done,         // told where it can be read after the run, never in a box
    Information,  // asked for ("/?"): told wherever it can be read, in a box too
    Warning,      // an argument passed over; the command goes on
    Failure,      // the command was not carried out
};

// Chooses where the reports go; once, before the first.
void OpenCommandLineReport(bool quiet);

// `message`: paragraphs parted by blank lines; `caption`: the box's.
void Report(ReportKind kind, const char* caption, const std::string& message);

// A warning of the program's (the profile choice's TellUser).
void ReportWarning(const char* message);
