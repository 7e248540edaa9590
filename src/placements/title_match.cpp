// The four title modes. The name is read only as far as each mode needs it,
// so that a long name costs no more than the title it is held against.
#include "title_match.h"

namespace {

// The length of the run of `name` (a field of `nameSize` bytes) that the
// title begins with: up to the name's end when the whole name does.
int CommonStart(const char* title, const char* name, int nameSize)
{
    int i = 0;
    while (i < nameSize && name[i] != '\0' && title[i] == name[i])
        ++i;
    return i;
}

bool EndsAt(const char* name, int at, int nameSize)
{
    return at == nameSize || name[at] == '\0';
}

// The whole title against a pattern. A star takes no characters at first;
// when what follows it fails, it takes more, up to the next place where
// what follows can begin, and the rest is tried again from there. Only the
// last star is ever taken back to, since any match of the rest after an
// earlier star would also suit the last one: each restart moves on along
// the title.
bool MatchesPattern(const char* title, const char* pattern, int patternSize)
{
    int p = 0;
    int star = -1;  // the pattern's last star met, or none
    const char* resume = title;
    while (*title != '\0') {
        const char c = EndsAt(pattern, p, patternSize) ? '\0' : pattern[p];
        if (c != '\0' && (c == '?' || c == *title)) {
            ++p;
            ++title;
        } else if (c == '*') {
            star = p++;
            resume = title;
        } else if (star >= 0) {
            p = star + 1;
            ++resume;
            const char next = EndsAt(pattern, p, patternSize) ? '\0' : pattern[p];
            if (next != '\0' && next != '?' && next != '*') {
                while (*resume != '\0' && *resume != next)
                    ++resume;
            }
            title = resume;
        } else {
            return false;
        }
    }
    while (!EndsAt(pattern, p, patternSize) && pattern[p] == '*')
        ++p;
    return EndsAt(pattern, p, patternSize);
}

}  // namespace

bool TitleMatches(const char* title, const char* name, int nameSize, TitleMode mode)
{
    switch (mode) {
    case TitleIsExactly:
    case TitleStartsWith: {
        const int common = CommonStart(title, name, nameSize);
        return EndsAt(name, common, nameSize) && (mode == TitleStartsWith || title[common] == '\0');
    }
    case TitleMatchesPattern:
        return MatchesPattern(title, name, nameSize);
    default:
        return ContainsName(title, name, nameSize);
    }
}
