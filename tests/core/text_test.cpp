// Matching a name to a title: case-sensitive substring search of a name
// field that may lack its terminator, never reading past the title's end or
// the name's field, checked case by case and against a plain search.
#include <gtest/gtest.h>

#include <windows.h>
#include <string.h>

#include <random>
#include <string>

#include "shared/text.h"

namespace {

struct MatchCase {
    const char* text;
    const char* name;
    bool        expected;
};

const MatchCase kCases[] = {
    {"Text Editor", "", true},
    {"", "", true},
    {"", "a", false},
    {"Text Editor", "Text", true},          // at the start
    {"Text Editor", "xt E", true},          // inside
    {"Text Editor", "Editor", true},        // at the end
    {"Text Editor", "r", true},             // one character, the last
    {"Text Editor", "Text Editor", true},   // the whole title
    {"Text Editor", "Text Editor!", false}, // one longer than the title
    {"Text Edit", "Text Editor", false},    // the title is the start of the name
    {"Text Editor", "editor", false},       // case counts
    {"Text Editor", "TXt", false},
    {"Text Editor", "Teor", false},         // first and last characters fit, the middle not
    {"Text Editor", "Tex Editor", false},
    {"aaab", "aab", true},                  // a near miss just before the match
    {"aaaa", "aab", false},
    {"abababc", "ababc", true},
    {"C:\\Folder B", "Folder B", true},
};

TEST(ContainsNameTest, MatchesNamesInTitlesCaseByCase)
{
    for (const MatchCase& c : kCases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\" in \"" + c.text + "\"");
        char field[kTextBuffer] = "";
        lstrcpynA(field, c.name, kTextBuffer);
        EXPECT_EQ(ContainsName(c.text, field, kTextBuffer), c.expected);
    }
}

TEST(ContainsNameTest, ReadsTheNameFieldOnlyUpToItsSize)
{
    // "Edit" in a field of 4 bytes, without a terminator; beyond it lies "or".
    const char bytes[] = "Editor";
    struct FieldCase { const char* text; int size; bool expected; };
    const FieldCase cases[] = {
        {"Edit", 4, true}, {"Text Edit", 4, true}, {"Text Edi", 4, false},
        {"Edi", 3, true},  {"xyz", 0, true},       {"Editor", 6, true}, {"Edito", 6, false},
    };
    for (const FieldCase& c : cases) {
        SCOPED_TRACE(std::string(c.text) + " / " + std::to_string(c.size));
        EXPECT_EQ(ContainsName(c.text, bytes, c.size), c.expected);
    }
}

TEST(ContainsNameTest, TakesTheLongestNamesAndTitles)
{
    const std::string title(kTextCount - 1, 'a');  // 510 characters
    char field[kTextBuffer];
    memset(field, 'a', sizeof(field));              // 512, no terminator
    EXPECT_FALSE(ContainsName(title.c_str(), field, kTextBuffer));
    EXPECT_TRUE(ContainsName(title.c_str(), field, kTextCount - 1));
    // 511 characters, the most a stored name holds, ending in b; titles set
    // by WM_SETTEXT may be longer than 510.
    field[kTextCount - 1] = 'b';
    field[kTextCount] = '\0';
    EXPECT_FALSE(ContainsName(title.c_str(), field, kTextBuffer));
    EXPECT_TRUE(ContainsName((title + "b").c_str(), field, kTextBuffer));
    EXPECT_TRUE(ContainsName(("x" + title + "b").c_str(), field, kTextBuffer));
    EXPECT_FALSE(ContainsName((title + "a").c_str(), field, kTextBuffer));
}

// Text placed at the very end of a readable page, with no access beyond it:
// a read past its end faults.
class PageEnd {
public:
    PageEnd()
    {
        SYSTEM_INFO system;
        GetSystemInfo(&system);
        page_ = system.dwPageSize;
        base_ = static_cast<char*>(VirtualAlloc(nullptr, 2 * page_, MEM_COMMIT, PAGE_READWRITE));
        DWORD old;
        VirtualProtect(base_ + page_, page_, PAGE_NOACCESS, &old);
    }
    ~PageEnd() { VirtualFree(base_, 0, MEM_RELEASE); }

    // `bytes` copied so that its last byte is the page's last.
    const char* Place(const void* bytes, size_t size)
    {
        char* at = base_ + page_ - size;
        memcpy(at, bytes, size);
        return at;
    }

private:
    DWORD page_ = 0;
    char* base_ = nullptr;
};

TEST(ContainsNameTest, NeverReadsPastTheTitleOrTheField)
{
    PageEnd titles, names;
    struct EdgeCase { const char* text; const char* name; bool expected; };
    const EdgeCase cases[] = {
        {"Edit", "Editor", false}, {"Edit", "dit", true}, {"Edit", "t", true}, {"Edit", "x", false},
        {"", "Editor", false},     {"Edit", "itx", false},
    };
    for (const EdgeCase& c : cases) {
        SCOPED_TRACE(std::string("\"") + c.name + "\" in \"" + c.text + "\"");
        const char* text = titles.Place(c.text, strlen(c.text) + 1);
        const int size = static_cast<int>(strlen(c.name));  // a field exactly as long as the name
        const char* field = names.Place(c.name, size);
        EXPECT_EQ(ContainsName(text, field, size), c.expected);
    }
}

TEST(ContainsNameTest, AgreesWithAPlainSearchOnRandomTexts)
{
    std::mt19937 random(5);
    auto word = [&](int longest) {
        std::string text(random() % (longest + 1), 'a');
        for (char& c : text)
            c = static_cast<char>('a' + random() % 3);
        return text;
    };
    for (int round = 0; round < 20000; ++round) {
        const std::string text = word(12), name = word(5);
        SCOPED_TRACE("\"" + name + "\" in \"" + text + "\"");
        ASSERT_EQ(ContainsName(text.c_str(), name.c_str(), kTextBuffer), text.find(name) != std::string::npos);
    }
}

}  // namespace
