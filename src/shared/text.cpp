// Substring search of entry names in window titles, and the length and
// copy of a field that may lack its terminator.
#include "text.h"

#include <windows.h>

namespace {

// The `count` characters at `a` and at `b` are the same.
bool SameCharacters(const char* a, const char* b, int count)
{
    for (int i = 0; i < count; ++i) {
        if (a[i] != b[i])
            return false;
    }
    return true;
}

}  // namespace

bool ContainsName(const char* text, const char* name, int nameSize)
{
    // The name's length, and on the way whether the text is as long: a
    // longer name cannot occur, and the rest of it is never read.
    int length = 0;
    for (; length < nameSize && name[length] != '\0'; ++length) {
        if (text[length] == '\0')
            return false;
    }
    if (length == 0)
        return true;
    // Every place where the name could start, until the text ends under its
    // last character. Only places whose first and last characters both fit
    // are compared in full.
    const char first = name[0];
    const char last = name[length - 1];
    for (const char* at = text;; ++at) {
        const char end = at[length - 1];
        if (end == '\0')
            return false;
        if (end == last && at[0] == first && SameCharacters(at + 1, name + 1, length - 1))
            return true;
    }
}

int FieldLength(const char* field, int fieldSize)
{
    int length = 0;
    while (length < fieldSize && field[length] != '\0')
        ++length;
    return length;
}

void CopyField(FieldText& copy, const char* field)
{
    lstrcpynA(copy, field, sizeof(copy));
}
