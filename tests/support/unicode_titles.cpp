#include "unicode_titles.h"

const char kForeignTitle[]   = u8"Привет, мир \U0001F30D \u2014 Заметки";
const char kForeignLetters[] = u8"Привет, мир \u2014 Заметки";
const char kWesternTitle[]   = u8"Caf\u00E9 \u2013 Notes";

namespace {

constexpr int kLongest = 1024;

std::wstring ItemText(HWND control, UINT lengthMessage, UINT textMessage, int item)
{
    wchar_t text[kLongest] = L"";
    if (SendMessageW(control, lengthMessage, item, 0) < kLongest)
        SendMessageW(control, textMessage, item, reinterpret_cast<LPARAM>(text));
    return text;
}

int ItemOf(HWND control, UINT countMessage, UINT dataMessage, HWND window)
{
    const int count = static_cast<int>(SendMessageA(control, countMessage, 0, 0));
    for (int item = 0; item < count; ++item) {
        if (reinterpret_cast<HWND>(SendMessageA(control, dataMessage, item, 0)) == window)
            return item;
    }
    return -1;
}

}  // namespace

std::wstring Wide(const std::string& utf8)
{
    wchar_t wide[kLongest] = L"";
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide, kLongest);
    return wide;
}

bool CodePageHolds(const std::string& utf8)
{
    BOOL lost = FALSE;
    char ansi[kLongest];
    WideCharToMultiByte(CP_ACP, 0, Wide(utf8).c_str(), -1, ansi, sizeof(ansi), nullptr, &lost);
    return !lost;
}

std::wstring ListRowText(HWND list, int row)
{
    return ItemText(list, LB_GETTEXTLEN, LB_GETTEXT, row);
}

std::wstring ComboItemText(HWND combo, int item)
{
    return ItemText(combo, CB_GETLBTEXTLEN, CB_GETLBTEXT, item);
}

int ListRowOf(HWND list, HWND window)
{
    return ItemOf(list, LB_GETCOUNT, LB_GETITEMDATA, window);
}

int ComboItemOf(HWND combo, HWND window)
{
    return ItemOf(combo, CB_GETCOUNT, CB_GETITEMDATA, window);
}

bool FontHolds(HWND control, const std::wstring& text)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    std::wstring glyphs(text.size(), L'\0');
    const DWORD done = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                                        reinterpret_cast<WORD*>(&glyphs[0]), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return done == text.size() && glyphs.find(L'\xFFFF') == std::wstring::npos;
}
