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

bool ToAnsiText(const wchar_t* wide, char (&ansi)[kTextBuffer])
{
    ansi[0] = '\0';
    const int wideLength = lstrlenW(wide);
    const int length = wideLength < kTextCount ? wideLength : kTextCount - 1;
    // Room for the longest characters of any code page, UTF-8's included.
    char converted[3 * kTextBuffer];
    BOOL lost = FALSE;
    // The UTF-8 code page holds every character, and takes no question about it.
    BOOL* const lostCheck = GetACP() == CP_UTF8 ? nullptr : &lost;
    const int bytes = length == 0 ? 0
                                  : WideCharToMultiByte(CP_ACP, 0, wide, length, converted,
                                                        sizeof(converted) - 1, nullptr, lostCheck);
    if ((bytes == 0 && length != 0) || lost)
        return false;
    converted[bytes] = '\0';
    lstrcpynA(ansi, converted, kTextCount);
    return true;
}

int ReadTitle(HWND window, wchar_t (&title)[kTextBuffer])
{
    title[0] = L'\0';
    const int length = InternalGetWindowText(window, title, kTextCount);
    return length > 0 ? length : 0;
}

bool TitleIs(const wchar_t* title, const char* text)
{
    char ansi[kTextBuffer];
    return ToAnsiText(title, ansi) && lstrcmpA(ansi, text) == 0;
}

bool ReadAnsiTitle(HWND window, char (&title)[kTextBuffer])
{
    wchar_t wide[kTextBuffer];
    ReadTitle(window, wide);
    return ToAnsiText(wide, title);
}

void ReadTitleText(HWND window, char (&title)[kTextBuffer])
{
    title[0] = '\0';
    GetWindowTextA(window, title, kTextCount);
}

void ReadClassName(HWND window, char (&className)[kTextBuffer])
{
    className[0] = '\0';
    GetClassNameA(window, className, kTextCount);
}

bool ClassIs(HWND window, const char* name)
{
    char className[kTextBuffer];
    ReadClassName(window, className);
    return lstrcmpA(className, name) == 0;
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

void CopyWideText(wchar_t* to, const wchar_t* from, int size)
{
    int length = 0;
    for (; length < size - 1 && from[length] != L'\0'; ++length)
        to[length] = from[length];
    to[length] = L'\0';
}

namespace {

template <typename Character>
bool SameCharacterRun(const Character* a, const Character* b)
{
    for (; *a == *b; ++a, ++b) {
        if (*a == 0)
            return true;
    }
    return false;
}

}  // namespace

bool SameText(const char* a, const char* b) { return SameCharacterRun(a, b); }
bool SameText(const wchar_t* a, const wchar_t* b) { return SameCharacterRun(a, b); }
