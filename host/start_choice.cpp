#include "start_choice.h"

#include <string.h>

#include "host_texts.h"

const char* AfterSwitch(const char* argument, const char* name)
{
    const size_t length = strlen(name);
    if ((argument[0] != '/' && argument[0] != '-') || _strnicmp(argument + 1, name, length) != 0)
        return nullptr;
    return argument + 1 + length;
}

bool IsTraySwitch(const char* argument)
{
    const char* rest = AfterSwitch(argument, kTrayOption);
    return rest != nullptr && rest[0] == '\0';
}

bool StartsInTray(int count, char* const* arguments)
{
    for (int i = 0; i < count; ++i) {
        if (IsTraySwitch(arguments[i]))
            return true;
    }
    return false;
}

bool IsFileCommandSwitch(const char* argument, bool* attached)
{
    for (const char* name : kFileCommandOptions) {
        const char* rest = AfterSwitch(argument, name);
        if (rest != nullptr && (rest[0] == '\0' || rest[0] == ':')) {
            if (attached != nullptr)
                *attached = rest[0] == ':';
            return true;
        }
    }
    return false;
}
