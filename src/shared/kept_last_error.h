// The last error belongs to the program on whose thread the library runs:
// the program may be about to read it when a hook procedure or a command of
// the library is called in between. A KeptLastError notes it where it is
// constructed and gives it back when it ends, whichever way the function
// that holds it returns. Two calls into the system, no more: construct one
// only where the library acts, never on the path that every message takes.
#pragma once

#include <windows.h>

class KeptLastError {
public:
    KeptLastError() : own_(GetLastError()) {}
    ~KeptLastError() { SetLastError(own_); }
    KeptLastError(const KeptLastError&) = delete;
    KeptLastError& operator=(const KeptLastError&) = delete;

private:
    DWORD own_;
};
