#include "title_font.h"

namespace {

constexpr wchar_t kTitleFace[] = L"Microsoft Sans Serif";
static_assert(sizeof(kTitleFace) <= sizeof(LOGFONTW::lfFaceName), "the face name fits, terminator and all");

HFONT FontOf(HWND window)
{
    return reinterpret_cast<HFONT>(SendMessageW(window, WM_GETFONT, 0, 0));
}

}  // namespace

void UseTitleFont(HWND dialog, HWND list)
{
    LOGFONTW face = {};
    if (GetObjectW(FontOf(dialog), sizeof(face), &face) == 0)
        return;
    CopyMemory(face.lfFaceName, kTitleFace, sizeof(kTitleFace));
    face.lfCharSet = DEFAULT_CHARSET;
    if (HFONT font = CreateFontIndirectW(&face))
        SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(font), FALSE);
}

void ReleaseTitleFont(HWND dialog, HWND list)
{
    const HFONT own = FontOf(list);
    const HFONT dialogFont = FontOf(dialog);
    if (own == dialogFont)
        return;
    SendMessageW(list, WM_SETFONT, reinterpret_cast<WPARAM>(dialogFont), FALSE);
    DeleteObject(own);
}
