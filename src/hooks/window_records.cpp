#include "window_records.h"

#include "../shared/fixed_texts.h"
#include "../shared/shared_block.h"
#include "../shared/window_mark.h"

namespace {

// The windows by place, as handle words (shared_block.h); 0: free.
volatile LONG windows[kWindowRecords];
WindowRecord records[kWindowRecords];
volatile LONG inUse = 0;
LPCSTR announcedMark = nullptr;  // until first needed

LONG WordOf(HWND window)
{
    return static_cast<LONG>(HandleWord(window));
}

int FindPlace(HWND window)
{
    if (inUse == 0)
        return -1;
    const LONG word = WordOf(window);
    for (int place = 0; place < kWindowRecords; ++place) {
        if (windows[place] == word)
            return place;
    }
    return -1;
}

void ReleasePlace(int place)
{
    if (InterlockedExchange(&windows[place], 0) != 0)
        InterlockedDecrement(&inUse);
}

int TryClaim(HWND window)
{
    const LONG word = WordOf(window);
    for (int place = 0; place < kWindowRecords; ++place) {
        if (InterlockedCompareExchange(&windows[place], word, 0) == 0) {
            InterlockedIncrement(&inUse);
            return place;
        }
    }
    return -1;
}

int ClaimPlace(HWND window)
{
    const int place = TryClaim(window);
    if (place >= 0)
        return place;
    for (int stale = 0; stale < kWindowRecords; ++stale) {
        const LONG held = windows[stale];
        if (held != 0 && !IsWindow(WindowFromWord(static_cast<uint32_t>(held))))
            ReleasePlace(stale);
    }
    return TryClaim(window);
}

int16_t Short(LONG value)
{
    return static_cast<int16_t>(value < -32768 ? -32768 : value > 32767 ? 32767 : value);
}

WindowRecord* RecordAt(int place)
{
    return place < 0 ? nullptr : &records[place];
}

}  // namespace

ShortRect ToShortRect(const RECT& rect)
{
    return {Short(rect.left), Short(rect.top), Short(rect.right), Short(rect.bottom)};
}

RECT FromShortRect(const ShortRect& rect)
{
    return {rect.left, rect.top, rect.right, rect.bottom};
}

WindowRecord* FindWindowRecord(HWND window)
{
    return RecordAt(FindPlace(window));
}

WindowRecord* WindowRecordFor(HWND window)
{
    if (WindowRecord* found = FindWindowRecord(window))
        return found;
    WindowRecord* record = RecordAt(ClaimPlace(window));
    if (record != nullptr)
        ZeroMemory(record, sizeof(*record));
    return record;
}

// Marks set by an earlier load of the library keep their meaning: the atom
// is never deleted.
LPCSTR AnnouncedMark()
{
    if (announcedMark == nullptr)
        announcedMark = WindowMark(kAnnouncedProperty);
    return announcedMark;
}

// A window of this process is marked only once it has a record, which takes
// the mark off again.
bool MarkAnnounced(HWND window, WindowRecord* record)
{
    const LPCSTR mark = AnnouncedMark();
    if (mark == nullptr)
        return false;
    const bool marked = GetPropA(window, mark) != nullptr;
    if (record != nullptr && !record->announced) {
        SetPropA(window, mark, reinterpret_cast<HANDLE>(1));
        record->announced = true;
    }
    return marked;
}

void ForgetWindow(HWND window)
{
    const int place = FindPlace(window);
    if (place < 0)
        return;
    if (records[place].announced)
        RemovePropA(window, AnnouncedMark());
    ReleasePlace(place);
}
