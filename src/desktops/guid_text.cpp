#include "guid_text.h"

namespace {

// The digits of `value`, `count` of them, the most significant first; the
// place after them.
wchar_t* WriteHexDigits(wchar_t* at, unsigned long value, int count)
{
    for (int digit = count - 1; digit >= 0; --digit)
        at[count - 1 - digit] = L"0123456789ABCDEF"[(value >> (4 * digit)) & 0xF];
    return at + count;
}

}  // namespace

void WriteGuidText(const GUID& id, wchar_t (&text)[kGuidTextBuffer])
{
    wchar_t* at = text;
    *at++ = L'{';
    at = WriteHexDigits(at, id.Data1, 8);
    *at++ = L'-';
    at = WriteHexDigits(at, id.Data2, 4);
    *at++ = L'-';
    at = WriteHexDigits(at, id.Data3, 4);
    *at++ = L'-';
    // The last eight bytes in the order they are stored, a dash after the first two.
    for (int byte = 0; byte < 8; ++byte) {
        if (byte == 2)
            *at++ = L'-';
        at = WriteHexDigits(at, id.Data4[byte], 2);
    }
    *at++ = L'}';
    *at = L'\0';
}
