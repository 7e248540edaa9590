// The host's text helpers: printf-style formatting into a string, text
// between a code page (the system's, or UTF-8) and UTF-16, UTF-8 in the
// system's code page, and a text without the spaces and tabs at its ends.
#pragma once

#include <windows.h>
#include <string>

std::string Formatted(const char* format, ...);
std::wstring Widened(UINT codePage, const std::string& text);
std::string Narrowed(UINT codePage, const std::wstring& text);
// A UTF-8 text (a message, a file's problem) in the system's code page, for
// the ANSI calls that show it.
std::string InCodePage(const std::string& utf8);
std::string Trimmed(const std::string& text);
