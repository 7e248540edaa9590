#include "chosen_desktop.h"

#include "../shared/text.h"
#include "desktop_list.h"

namespace {

// The place of `id` among the first `count` of `ids`; -1 when it is not there.
int PlaceOfDesktop(const GUID (&ids)[kMostDesktops], int count, const GUID& id)
{
    for (int place = 0; place < count; ++place) {
        if (InlineIsEqualGUID(ids[place], id))
            return place;
    }
    return -1;
}

}  // namespace

bool FindChosenDesktop(const DesktopChoice& choice, GUID& desktop)
{
    GUID ids[kMostDesktops];
    const int count = ReadDesktopIds(ids);
    int found = PlaceOfDesktop(ids, count, choice.id);

    wchar_t wanted[kDesktopNameBuffer];
    CopyWideText(wanted, choice.name, kDesktopNameBuffer);
    for (int place = 0; found < 0 && wanted[0] != L'\0' && place < count; ++place) {
        wchar_t name[kDesktopNameBuffer];
        ReadDesktopName(ids[place], place, name);
        if (SameText(name, wanted))
            found = place;
    }
    if (found < 0)
        return false;
    desktop = ids[found];
    return true;
}

bool ChoiceOfDesktop(const GUID& desktop, DesktopChoice& choice)
{
    ZeroMemory(&choice, sizeof choice);
    GUID ids[kMostDesktops];
    const int place = PlaceOfDesktop(ids, ReadDesktopIds(ids), desktop);
    if (place < 0)
        return false;
    choice.id = desktop;
    ReadDesktopName(desktop, place, choice.name);
    return true;
}
