#include "profile_choice.h"

#include <stdio.h>
#include <string.h>

#include "start_choice.h"
#include "../base/host_texts.h"

namespace {

constexpr int kMessageBuffer = 1024;
// An argument quoted in a message is cut to this many characters.
constexpr int kQuotedArgument = 200;

bool Usable(const char* name, size_t length)
{
    return length > 0 && length <= kProfileNameLimit && memchr(name, '\0', length) == nullptr;
}

enum class Option { None, NameFollows, NameAttached };

// Whether `argument` is "/profile" or "-profile" (any case), alone or with
// ":NAME" attached (then `attached` is the name).
Option ProfileOption(const char* argument, const char*& attached)
{
    const char* rest = AfterSwitch(argument, kProfileOption);
    if (rest == nullptr)
        return Option::None;
    if (rest[0] == '\0')
        return Option::NameFollows;
    if (rest[0] != ':')
        return Option::None;
    attached = rest + 1;
    return Option::NameAttached;
}

// Takes `name` as the chosen profile, or tells why it cannot be taken.
void TakeName(const char* name, ProfileChoice& choice, TellUser tell)
{
    const size_t length = strlen(name);
    if (Usable(name, length)) {
        lstrcpynA(choice.chosen, name, kTextBuffer);
        return;
    }
    char message[kMessageBuffer];
    if (length == 0)
        snprintf(message, sizeof(message), kProfileEmptyText, choice.chosen);
    else
        snprintf(message, sizeof(message), kProfileTooLongText, static_cast<int>(length),
                 kProfileNameLimit, choice.chosen);
    tell(message);
}

void TellUnknown(const char* argument, TellUser tell)
{
    char message[kMessageBuffer];
    snprintf(message, sizeof(message), kUnknownArgumentText, kQuotedArgument, argument);
    tell(message);
}

}  // namespace

void ReadLastUsedProfile(char (&profile)[kTextBuffer])
{
    lstrcpynA(profile, kDefaultProfile, kTextBuffer);
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsRoot, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return;
    char stored[kTextBuffer];
    DWORD type = 0;
    DWORD size = sizeof(stored);
    if (RegQueryValueExA(key, kProfileValue, nullptr, &type, reinterpret_cast<BYTE*>(stored), &size)
            == ERROR_SUCCESS
        && type == REG_SZ) {
        // A stored string need not end in a zero.
        size_t length = size;
        while (length > 0 && stored[length - 1] == '\0')
            --length;
        if (Usable(stored, length)) {
            stored[length] = '\0';
            lstrcpynA(profile, stored, kTextBuffer);
        }
    }
    RegCloseKey(key);
}

void RememberProfile(const char* profile)
{
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsRoot, 0, nullptr, REG_OPTION_NON_VOLATILE,
                        KEY_SET_VALUE, nullptr, &key, nullptr) != ERROR_SUCCESS)
        return;
    RegSetValueExA(key, kProfileValue, 0, REG_SZ, reinterpret_cast<const BYTE*>(profile),
                   static_cast<DWORD>(lstrlenA(profile) + 1));
    RegCloseKey(key);
}

void ChooseProfile(int count, char* const* arguments, const char* lastUsed,
                   ProfileChoice& choice, TellUser tell)
{
    lstrcpynA(choice.lastUsed, lastUsed, kTextBuffer);
    lstrcpynA(choice.chosen, lastUsed, kTextBuffer);
    for (int i = 0; i < count; ++i) {
        // The start in the notification area, the take-over and "/quiet" are start_choice's.
        if (IsStartSwitch(arguments[i]))
            continue;
        // Export and import, with their file, are file_command's.
        bool fileAttached = false;
        if (IsFileCommandSwitch(arguments[i], &fileAttached)) {
            if (!fileAttached && i + 1 < count)
                ++i;
            continue;
        }
        const char* attached = nullptr;
        switch (ProfileOption(arguments[i], attached)) {
        case Option::None:
            TellUnknown(arguments[i], tell);
            break;
        case Option::NameFollows:
            // A switch that follows is not the name.
            TakeName(i + 1 < count && !IsStartSwitch(arguments[i + 1]) && !IsFileCommandSwitch(arguments[i + 1])
                         ? arguments[++i] : "", choice, tell);
            break;
        case Option::NameAttached:
            TakeName(attached, choice, tell);
            break;
        }
    }
}
