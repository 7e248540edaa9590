#include "window_table.h"

namespace {

int TryClaim(HWND volatile* windows, int size, volatile LONG& inUse, HWND window)
{
    for (int place = 0; place < size; ++place) {
        if (InterlockedCompareExchangePointer(reinterpret_cast<PVOID volatile*>(&windows[place]), window,
                                              nullptr) == nullptr) {
            InterlockedIncrement(&inUse);
            return place;
        }
    }
    return -1;
}

}  // namespace

int ScanWindowPlaces(HWND volatile* windows, int size, HWND window)
{
    for (int place = 0; place < size; ++place) {
        if (windows[place] == window)
            return place;
    }
    return -1;
}

int ClaimWindowPlace(HWND volatile* windows, int size, volatile LONG& inUse, HWND window)
{
    const int place = TryClaim(windows, size, inUse, window);
    if (place >= 0)
        return place;
    for (int stale = 0; stale < size; ++stale) {
        HWND held = windows[stale];
        if (held != nullptr && !IsWindow(held))
            ReleaseWindowPlace(windows[stale], inUse);
    }
    return TryClaim(windows, size, inUse, window);
}

void ReleaseWindowPlace(HWND volatile& place, volatile LONG& inUse)
{
    if (InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(&place), nullptr) != nullptr)
        InterlockedDecrement(&inUse);
}
