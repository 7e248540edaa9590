// How a name is tested against a title in each of the four title modes.
#include <gtest/gtest.h>

#include <string>

#include "placements/title_match.h"

namespace {

struct TitleCase {
    const char* title;
    const char* name;
    TitleMode   mode;
    bool        matches;
};

constexpr TitleMode kContains = TitleContains;
constexpr TitleMode kExactly  = TitleIsExactly;
constexpr TitleMode kStarts   = TitleStartsWith;
constexpr TitleMode kPattern  = TitleMatchesPattern;

const TitleCase kTitleCases[] = {
    {"Report - Editor", "Editor", kContains, true},
    {"Report - Editor", "editor", kContains, false},  // capitals count
    {"Report - Editor", "", kContains, true},
    {"Calculator", "Calculator", kExactly, true},
    {"Calculator - Scientific", "Calculator", kExactly, false},
    {"Calc", "Calculator", kExactly, false},
    {"Calculator", "calculator", kExactly, false},
    {"", "", kExactly, true},
    {"Calculator", "", kExactly, false},
    {"Ticket 4711 - Tracker", "Ticket", kStarts, true},
    {"My Ticket", "Ticket", kStarts, false},
    {"Tick", "Ticket", kStarts, false},
    {"ticket 4711", "Ticket", kStarts, false},
    {"Anything", "", kStarts, true},
    {"Ticket 4711", "Ticket*", kPattern, true},
    {"Ticket", "Ticket*", kPattern, true},  // a star takes no characters too
    {"My Ticket", "Ticket*", kPattern, false},
    {"ticket 4711", "Ticket*", kPattern, false},
    {"Ticket", "*Ticket", kPattern, true},
    {"notes.txt - Notepad", "*.txt - Notepad", kPattern, true},
    {"notes.txt.bak - Notepad", "*.txt - Notepad", kPattern, false},
    {"a.txt", "?.txt", kPattern, true},
    {"ab.txt", "?.txt", kPattern, false},
    {".txt", "?.txt", kPattern, false},
    {"Picture-in-Picture", "*in*", kPattern, true},
    {"Picture-in-Picture", "P*P*", kPattern, true},
    {"abcbc", "*bc", kPattern, true},  // the star takes back what it gave
    {"abcbd", "*bc", kPattern, false},
    {"aaaaaaab", "*a*a*b", kPattern, true},
    {"abc", "a*b*c*d", kPattern, false},
    {"", "*", kPattern, true},
    {"", "**", kPattern, true},
    {"", "", kPattern, true},
    {"x", "", kPattern, false},  // the whole title: an empty pattern is an empty title
    {"Report", "Report", kPattern, true},
    {"Report - Editor", "Report", kPattern, false},
};

TEST(TitleMatchTest, EachModeTestsTheTitleAsItSays)
{
    for (const TitleCase& c : kTitleCases) {
        SCOPED_TRACE(std::string(c.title) + " / " + c.name + " / mode " + std::to_string(c.mode));
        char name[kTextBuffer] = "";
        lstrcpynA(name, c.name, kTextBuffer);
        EXPECT_EQ(TitleMatches(c.title, name, kTextBuffer, c.mode), c.matches);
    }
}

// A name field filled to its end has no terminator: no mode reads past it.
TEST(TitleMatchTest, ANameThatFillsItsFieldIsReadNoFurther)
{
    struct Field {
        char name[kTextBuffer];
        char after[8];  // what would be read past the field
    } field;
    memset(field.name, 'x', sizeof(field.name));
    memcpy(field.after, "xxxxxxx", sizeof(field.after));
    const std::string title(kTextCount - 1, 'x');
    for (const TitleMode mode : {kContains, kExactly, kStarts, kPattern})
        EXPECT_FALSE(TitleMatches(title.c_str(), field.name, kTextBuffer, mode)) << mode;
    const std::string whole(kTextBuffer, 'x');
    EXPECT_TRUE(TitleMatches(whole.c_str(), field.name, kTextBuffer, kExactly));
    field.name[kTextCount] = '*';
    EXPECT_TRUE(TitleMatches((whole + "yz").c_str(), field.name, kTextBuffer, kPattern));
}

}  // namespace
