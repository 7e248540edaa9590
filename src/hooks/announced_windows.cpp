#include "announced_windows.h"

#include "window_records.h"
#include "../shared/fixed_texts.h"

namespace {

struct AnnouncedRecord {
    HWND volatile window;
};

WindowRecords<AnnouncedRecord, kAnnouncedRecords> announced;
ATOM markAtom = 0;  // 0 until first needed

// The atom is found, or added, once per process and never deleted: marks
// set by an earlier load of the library keep their meaning.
LPCSTR Mark()
{
    if (markAtom == 0) {
        ATOM atom = GlobalFindAtomA(kAnnouncedProperty);
        markAtom = atom != 0 ? atom : GlobalAddAtomA(kAnnouncedProperty);
    }
    return MAKEINTATOM(markAtom);
}

}  // namespace

bool IsFirstAnnouncement(HWND window)
{
    const LPCSTR mark = Mark();
    if (markAtom == 0)
        return true;
    if (GetPropA(window, mark) != nullptr) {
        // Marked by an earlier load of the library: this one removes it.
        if (FindWindowRecord(announced, window) == nullptr)
            ClaimWindowRecord(announced, window);
        return false;
    }
    if (ClaimWindowRecord(announced, window) != nullptr)
        SetPropA(window, mark, reinterpret_cast<HANDLE>(1));
    return true;
}

void ForgetAnnouncedWindow(HWND window)
{
    AnnouncedRecord* record = FindWindowRecord(announced, window);
    if (record == nullptr)
        return;
    RemovePropA(window, Mark());
    ReleaseWindowRecord(announced, *record);
}
