#include "announced_windows.h"

#include "hook_context.h"
#include "window_table.h"
#include "../shared/fixed_texts.h"

namespace {

WindowTable<kAnnouncedRecords> announced;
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

// A window of this process is marked only once it is in the table, which
// takes the mark off again.
void MarkOwnWindow(HWND window)
{
    if (ClaimWindowPlace(announced, window) >= 0)
        SetPropA(window, Mark(), reinterpret_cast<HANDLE>(1));
}

BOOL CALLBACK MarkIfShown(HWND window, LPARAM)
{
    if (!IsWindowVisible(window) || GetWindow(window, GW_OWNER) != nullptr || GetPropA(window, Mark()) != nullptr)
        return TRUE;
    if (IsWindowOfThisProcess(window))
        MarkOwnWindow(window);
    else
        SetPropA(window, Mark(), reinterpret_cast<HANDLE>(1));
    return TRUE;
}

}  // namespace

bool IsFirstAnnouncement(HWND window)
{
    const LPCSTR mark = Mark();
    if (markAtom == 0)
        return true;
    if (GetPropA(window, mark) != nullptr) {
        // Marked by start-up or an earlier load of the library: from now on
        // this process takes the mark off.
        if (FindWindowPlace(announced, window) < 0)
            ClaimWindowPlace(announced, window);
        return false;
    }
    MarkOwnWindow(window);
    return true;
}

void ForgetAnnouncedWindow(HWND window)
{
    const int place = FindWindowPlace(announced, window);
    if (place < 0)
        return;
    RemovePropA(window, Mark());
    ReleaseWindowPlace(announced, place);
}

void MarkShownWindows()
{
    Mark();
    if (markAtom != 0)
        EnumWindows(MarkIfShown, 0);
}
