// The files that ship beside the program (the library, the companion) are
// found in the program's own folder, whatever the current directory is.
#pragma once

#include <windows.h>

// The full path of `name` in the program's folder; false when it does not fit.
bool PathBesideProgram(const char* name, char (&path)[MAX_PATH]);
