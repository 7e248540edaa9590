#include "window_mark.h"

LPCSTR WindowMark(const char* name)
{
    ATOM atom = GlobalFindAtomA(name);
    if (atom == 0)
        atom = GlobalAddAtomA(name);
    return atom != 0 ? MAKEINTATOM(atom) : nullptr;
}

void SetWindowMark(HWND window, const char* name)
{
    if (const LPCSTR mark = WindowMark(name))
        SetPropA(window, mark, reinterpret_cast<HANDLE>(1));
}
