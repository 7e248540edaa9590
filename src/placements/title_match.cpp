// The four title modes.
#include "title_match.h"

namespace {

// Whether the title begins with the `length` characters of `name`: the
// title's terminator differs from every character of the name, so the title
// is never read past it.
bool BeginsWith(const char* title, const char* name, int length)
{
    for (int i = 0; i < length; ++i) {
        if (title[i] != name[i])
            return false;
    }
    return true;
}

// The whole title against a pattern of `length` characters. A star takes
// no characters at first; when what follows it fails, it takes one more
// and the rest is tried again from there. Only the last star is ever taken
// back to, since any match of the rest after an earlier star would also
// suit the last one: each restart moves on by one character of the title.
bool MatchesPattern(const char* title, const char* pattern, int length)
{
    int p = 0;
    int star = -1;        // the pattern's last star met, or none
    const char* resume = title;
    while (*title != '\0') {
        if (p < length && (pattern[p] == '?' || pattern[p] == *title)) {
            ++p;
            ++title;
        } else if (p < length && pattern[p] == '*') {
            star = p++;
            resume = title;
        } else if (star >= 0) {
            p = star + 1;
            title = ++resume;
        } else {
            return false;
        }
    }
    while (p < length && pattern[p] == '*')
        ++p;
    return p == length;
}

}  // namespace

bool TitleMatches(const char* title, const char* name, int nameSize, TitleMode mode)
{
    const int length = FieldLength(name, nameSize);
    switch (mode) {
    case TitleIsExactly:
        return BeginsWith(title, name, length) && title[length] == '\0';
    case TitleStartsWith:
        return BeginsWith(title, name, length);
    case TitleMatchesPattern:
        return MatchesPattern(title, name, length);
    default:
        return ContainsName(title, name, nameSize);
    }
}
