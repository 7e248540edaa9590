// Titles through the ANSI code page, as the library keeps them: what the code
// page holds is kept as GetWindowTextA would read it, cut where a title read
// with the library's count is cut; a title with anything it cannot hold is
// not kept at all.
#include <gtest/gtest.h>

#include <windows.h>

#include <string>

#include "shared/text.h"

namespace {

TEST(AnsiText, KeepsWhatTheCodePageHoldsAndNothingOfATitleItCannot)
{
    ASSERT_EQ(GetACP(), 1252u) << "the cases are written for the Western code page";
    struct Case {
        const char*    what;
        std::wstring   wide;
        bool           held;
        std::string    ansi;
    };
    const Case cases[] = {
        {"empty", L"", true, ""},
        {"plain", L"Text Editor", true, "Text Editor"},
        {"Western letters and a dash", L"Caf\u00E9 \u2013 Notes", true, "Caf\xE9 \x96 Notes"},
        {"Cyrillic", L"Notes \u0417\u0430\u043C\u0435\u0442\u043A\u0438", false, ""},
        {"an emoji", L"Notes \U0001F30D", false, ""},
        {"longer than a title is read", std::wstring(600, L'L'), true, std::string(kTextCount - 1, 'L')},
        {"unheld past the cut", std::wstring(kTextCount - 1, L'L') + L"\u0417", true,
         std::string(kTextCount - 1, 'L')},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        char ansi[kTextBuffer];
        lstrcpyA(ansi, "stale");
        EXPECT_EQ(ToAnsiText(c.wide.c_str(), ansi), c.held);
        EXPECT_EQ(std::string(ansi), c.ansi);
    }
}

}  // namespace
