// Profiles in the real registry for tests: seeding values, reading them back,
// and removing the test profiles before and after each test.
#pragma once

#include <windows.h>
#include <string>
#include <vector>

// "Software\Tolvenix\Quibra\" + profile + (below ? "\" + below : "")
std::string ProfileKey(const std::string& profile, const std::string& below = "");

bool KeyExists(const std::string& path);
void DeleteProfile(const std::string& profile);
void WriteRegistryValue(const std::string& path, const std::string& name, DWORD type,
                        const void* data, DWORD size);
void WriteDword(const std::string& path, const std::string& name, DWORD value);
void WriteString(const std::string& path, const std::string& name, const std::string& value);
// Makes the key (created if need be) readable and removable only: a save
// that opens it to write fails there.
void DenyWriting(const std::string& path);
// The value's bytes and type; false when it is missing.
bool ReadRegistryValue(const std::string& path, const std::string& name,
                       std::vector<BYTE>& data, DWORD& type);

// An entry as the store holds it, for seeding and comparing.
struct StoredEntry {
    std::string     name;
    WINDOWPLACEMENT position;
    DWORD           flags;
    BYTE            shortcutKey;
};
void WriteStoredEntry(const std::string& profile, int number, const StoredEntry& entry);
// An entry with only its normal position set, to `normal`.
StoredEntry NormalStoredEntry(const std::string& name, const RECT& normal);
// The names of the profile's stored entries, in their numbering.
std::vector<std::string> StoredNames(const std::string& profile);
