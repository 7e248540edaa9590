// Substring search of entry names in window titles.
#include "text.h"

#include <string.h>

bool ContainsName(const char* text, const char* name, int nameSize)
{
    const size_t nameLength = strnlen(name, static_cast<size_t>(nameSize));
    if (nameLength == 0)
        return true;
    const char first = name[0];
    for (const char* at = strchr(text, first); at != nullptr; at = strchr(at + 1, first)) {
        if (strncmp(at, name, nameLength) == 0)
            return true;
    }
    return false;
}
