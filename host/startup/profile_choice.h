// The profile the host runs with. Named on the command line ("/profile NAME"
// or "/profile:NAME") or else the last used one, remembered in the registry
// ("Default" before any was). The library moves the settings when the two
// differ: the last used profile is its load profile, the chosen one its save
// profile.
#pragma once

#include <windows.h>

#include "shared/text.h"

#include "command_line.h"

// The longest name whose settings keys fit the library's 512-byte key paths.
constexpr int kProfileNameLimit = 468;

struct ProfileChoice {
    char lastUsed[kTextBuffer];  // the profile the settings are in now
    char chosen[kTextBuffer];    // the profile they are to be in from now on
};

// Tells the user about an argument that cannot be used.
using TellUser = void (*)(const char* message);

// The last used profile from the registry, "Default" when none (or none that
// can be used) is stored.
void ReadLastUsedProfile(char (&profile)[kTextBuffer]);
// Stores `profile` as the last used one.
void RememberProfile(const char* profile);

// Fills `choice` from the last used profile and the profile the command
// line names. A name too long to be used is told to the user and passed
// over: the profile stays as it was.
void ChooseProfile(const CommandLine& line, const char* lastUsed, ProfileChoice& choice, TellUser tell);
