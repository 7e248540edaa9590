// The settings store: the two options and the whole placement list, in the
// current user's registry under Software\Tolvenix\Quibra\<profile>.
// LoadSettings reads `loadProfile` once at start-up; SaveSettings writes
// `saveProfile` and then removes the load profile when it is another key,
// neither holding the save profile's key nor lying inside it, so settings
// move from the old profile to the new. Failures only cut a load or a save
// short, and a save cut short removes nothing; nothing is reported.
#pragma once

#include <windows.h>

void LoadSettings();
void SaveSettings();

// Removes `subkey` of `key` with everything below it.
void DeleteKeyTree(HKEY key, const char* subkey);
