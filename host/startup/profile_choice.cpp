#include "profile_choice.h"

#include <stdio.h>
#include <string.h>

#include "../base/host_text.h"
#include "../base/host_texts.h"

namespace {

constexpr int kMessageBuffer = 1024;

bool Usable(const char* name, size_t length)
{
    return length > 0 && length <= kProfileNameLimit && memchr(name, '\0', length) == nullptr;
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

void ChooseProfile(const CommandLine& line, const char* lastUsed, ProfileChoice& choice, TellUser tell)
{
    lstrcpynA(choice.lastUsed, lastUsed, kTextBuffer);
    lstrcpynA(choice.chosen, lastUsed, kTextBuffer);
    if (!line.profileNamed)
        return;
    const std::string name = Narrowed(CP_ACP, line.profile);
    if (Usable(name.c_str(), name.size())) {
        lstrcpynA(choice.chosen, name.c_str(), kTextBuffer);
        return;
    }
    char message[kMessageBuffer];
    snprintf(message, sizeof(message), kProfileTooLongText, static_cast<int>(name.size()), kProfileNameLimit,
             choice.chosen);
    tell(message);
}
