// Fixed per-process tables of windows, for the hooks: the windows a hook
// keeps something about, each at a place whose index a table of the hook's
// own records shares. The threads of the process claim and release places
// with interlocked operations; the records at a place belong to its claimer
// until release. The count of places in use lets every other window pass
// without a look at the table.
#pragma once

#include <windows.h>

template <int Size>
struct WindowTable {
    HWND volatile windows[Size];  // null: free
    volatile LONG inUse;
};

// The work behind the functions below, on `size` places.
int ScanWindowPlaces(HWND volatile* windows, int size, HWND window);
int ClaimWindowPlace(HWND volatile* windows, int size, volatile LONG& inUse, HWND window);
void ReleaseWindowPlace(HWND volatile& place, volatile LONG& inUse);

// `window`'s place, or -1.
template <int Size>
int FindWindowPlace(WindowTable<Size>& table, HWND window)
{
    return table.inUse == 0 ? -1 : ScanWindowPlaces(table.windows, Size, window);
}

// A free place claimed for `window`, or -1 when the table is full. A full
// table may hold windows that went without the hooks seeing them go (a
// creation that failed after the hook, a thread that ended): their places
// are freed before the table is given up as full.
template <int Size>
int ClaimWindowPlace(WindowTable<Size>& table, HWND window)
{
    return ClaimWindowPlace(table.windows, Size, table.inUse, window);
}

template <int Size>
void ReleaseWindowPlace(WindowTable<Size>& table, int place)
{
    ReleaseWindowPlace(table.windows[place], table.inUse);
}
