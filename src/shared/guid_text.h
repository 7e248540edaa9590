// A GUID as text, as Windows writes it in the registry:
// "{XXXXXXXX-XXXX-XXXX-XXXX-XXXXXXXXXXXX}" in upper-case hex digits. The
// first three fields are numbers and stand highest byte first; the last
// eight bytes stand in their order. Read back, digits of either case are
// taken.
#pragma once

#include <windows.h>

inline constexpr int kGuidTextLength = 38;
inline constexpr int kGuidTextBuffer = kGuidTextLength + 1;

// The value of a hex digit; -1 for any other character.
inline int HexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    const char lower = static_cast<char>(c | 0x20);
    return lower >= 'a' && lower <= 'f' ? lower - 'a' + 10 : -1;
}

// One walk over the text for both ways: writes the text of the GUID at
// `bytes` into `text` (`read` false), or reads the GUID from it into
// `bytes`, which must be zero. Reading is false when the text is no GUID
// so written, and stops at the first character out of place: never past
// the terminator.
inline bool WalkGuidText(BYTE* bytes, char* text, bool read)
{
    constexpr unsigned kDashes = 1u << 9 | 1u << 14 | 1u << 19 | 1u << 24;
    for (int at = 0, nibble = 0; at < kGuidTextLength; ++at) {
        char c = at == 0 ? '{' : at == kGuidTextLength - 1 ? '}' : (kDashes >> at & 1) ? '-' : '\0';
        if (c == '\0') {
            // The first three fields stand highest byte first.
            const int pair = nibble >> 1;
            BYTE& byte = bytes[pair < 4 ? pair ^ 3 : pair < 8 ? pair ^ 1 : pair];
            const int shift = (~nibble++ & 1) * 4;
            int value = byte >> shift & 15;
            if (read) {
                value = HexDigitValue(text[at]);
                if (value < 0)
                    return false;
                byte = static_cast<BYTE>(byte | value << shift);
                continue;
            }
            c = static_cast<char>(value < 10 ? '0' + value : 'A' - 10 + value);
        }
        if (!read)
            text[at] = c;
        else if (text[at] != c)
            return false;
    }
    if (!read)
        text[kGuidTextLength] = '\0';
    return text[kGuidTextLength] == '\0';
}

inline void FormatGuid(const GUID& id, char (&text)[kGuidTextBuffer])
{
    WalkGuidText(const_cast<BYTE*>(reinterpret_cast<const BYTE*>(&id)), text, false);
}

// False, with `id` all zero, when `text` is not exactly such a GUID.
inline bool ParseGuid(const char* text, GUID& id)
{
    ZeroMemory(&id, sizeof(id));
    if (WalkGuidText(reinterpret_cast<BYTE*>(&id), const_cast<char*>(text), true))
        return true;
    ZeroMemory(&id, sizeof(id));
    return false;
}
