#include "start_choice.h"

#include "../base/host_texts.h"

namespace {

bool HoldsSwitch(int count, char* const* arguments, const char* name)
{
    for (int i = 0; i < count; ++i) {
        if (IsSwitch(arguments[i], name))
            return true;
    }
    return false;
}

}  // namespace

bool IsTraySwitch(const char* argument)
{
    return IsSwitch(argument, kTrayOption);
}

bool StartsInTray(int count, char* const* arguments)
{
    return HoldsSwitch(count, arguments, kTrayOption);
}

bool IsTakeOverSwitch(const char* argument)
{
    return IsSwitch(argument, kTakeOverOption);
}

bool TakesOver(int count, char* const* arguments)
{
    return HoldsSwitch(count, arguments, kTakeOverOption);
}

bool IsQuietSwitch(const char* argument)
{
    return IsSwitch(argument, kQuietOption);
}

bool IsStartSwitch(const char* argument)
{
    return IsTraySwitch(argument) || IsTakeOverSwitch(argument) || IsQuietSwitch(argument);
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
