#include "desktop_choices.h"

#include <gtest/gtest.h>

#include "shared/guid_text.h"

DesktopChoice Desktop(const char* id, const wchar_t* name)
{
    DesktopChoice desktop = {};
    if (id[0] != '\0') {
        EXPECT_TRUE(ParseGuid(id, desktop.id)) << id;
    }
    lstrcpynW(desktop.name, name, kDesktopNameBuffer);
    return desktop;
}

bool SameDesktop(const DesktopChoice& a, const DesktopChoice& b)
{
    return IsEqualGUID(a.id, b.id) && lstrcmpW(a.name, b.name) == 0;
}
