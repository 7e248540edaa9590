// Window titles in scripts that the Western code page lacks, as the tests of
// the lists of titles use them.
#pragma once

#include <windows.h>

#include <string>

// Cyrillic and an emoji (outside the Basic Multilingual Plane: two UTF-16
// units), with a dash between them; and its letters alone, which a font of
// a list must hold (the emoji may be missing from every font of the system).
extern const char kForeignTitle[];
extern const char kForeignLetters[];
// Only characters that a Western code page holds, a few of them outside ASCII.
extern const char kWesternTitle[];

std::wstring Wide(const std::string& utf8);
// Whether the ANSI code page of this system holds every character of `utf8`.
bool CodePageHolds(const std::string& utf8);
// A list box row's or a combo box item's text, read as Unicode.
std::wstring ListRowText(HWND list, int row);
std::wstring ComboItemText(HWND combo, int item);
// The row or item whose item data is `window`, -1 if none.
int ListRowOf(HWND list, HWND window);
int ComboItemOf(HWND combo, HWND window);
// Whether the font that `control` draws with has a glyph for each character.
bool FontHolds(HWND control, const std::wstring& text);
