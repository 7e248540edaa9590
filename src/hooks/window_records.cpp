#include "window_records.h"

#include "../shared/fixed_texts.h"

namespace {

HWND volatile windows[kWindowRecords];  // by place; null: free
WindowRecord records[kWindowRecords];
volatile LONG inUse = 0;
ATOM markAtom = 0;  // 0 until first needed

int FindPlace(HWND window)
{
    if (inUse == 0)
        return -1;
    for (int place = 0; place < kWindowRecords; ++place) {
        if (windows[place] == window)
            return place;
    }
    return -1;
}

void ReleasePlace(int place)
{
    if (InterlockedExchangePointer(reinterpret_cast<PVOID volatile*>(&windows[place]), nullptr) != nullptr)
        InterlockedDecrement(&inUse);
}

int TryClaim(HWND window)
{
    for (int place = 0; place < kWindowRecords; ++place) {
        if (InterlockedCompareExchangePointer(reinterpret_cast<PVOID volatile*>(&windows[place]), window,
                                              nullptr) == nullptr) {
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
        HWND held = windows[stale];
        if (held != nullptr && !IsWindow(held))
            ReleasePlace(stale);
    }
    return TryClaim(window);
}

WindowRecord* RecordAt(int place)
{
    return place < 0 ? nullptr : &records[place];
}

}  // namespace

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

void ReleaseIfEmpty(WindowRecord& record)
{
    if (!record.announced && !record.created && !record.placed)
        ReleasePlace(static_cast<int>(&record - records));
}

// Marks set by an earlier load of the library keep their meaning: the atom
// is never deleted.
LPCSTR AnnouncedMark()
{
    if (markAtom == 0) {
        ATOM atom = GlobalFindAtomA(kAnnouncedProperty);
        markAtom = atom != 0 ? atom : GlobalAddAtomA(kAnnouncedProperty);
    }
    return markAtom != 0 ? MAKEINTATOM(markAtom) : nullptr;
}

// A window of this process is marked only once it has a record, which takes
// the mark off again.
bool MarkAnnounced(HWND window)
{
    const LPCSTR mark = AnnouncedMark();
    WindowRecord* record = mark != nullptr ? WindowRecordFor(window) : nullptr;
    if (record == nullptr)
        return false;
    if (!record->announced)
        SetPropA(window, mark, reinterpret_cast<HANDLE>(1));
    record->announced = true;
    return true;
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
