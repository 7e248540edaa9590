// The host's text helpers: printf-style formatting into a string, text
// between a code page (the system's, or UTF-8) and UTF-16, and a text
// without the spaces and tabs at its ends.
#pragma once

#include <windows.h>
#include <string>

std::string Formatted(const char* format, ...);
std::wstring Widened(UINT codePage, const std::string& text);
std::string Narrowed(UINT codePage, const std::wstring& text);
std::string Trimmed(const std::string& text);
