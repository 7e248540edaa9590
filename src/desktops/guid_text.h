// An identifier as Windows writes one in the registry, in a key's name or a
// value: "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}", its hex digits upper-case.
#pragma once

#include <windows.h>

inline constexpr int kGuidTextLength = 38;
inline constexpr int kGuidTextBuffer = kGuidTextLength + 1;

// Writes `id` into `text` as above, terminated.
void WriteGuidText(const GUID& id, wchar_t (&text)[kGuidTextBuffer]);
