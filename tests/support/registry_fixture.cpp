#include "registry_fixture.h"

#include <sddl.h>

#include "placements/settings_store.h"
#include "shared/shared_block.h"
#include "shared/fixed_texts.h"

std::string ProfileKey(const std::string& profile, const std::string& below)
{
    std::string path = std::string(kSettingsRoot) + "\\" + profile;
    if (!below.empty())
        path += "\\" + below;
    return path;
}

// Opens (or creates) a key one level at a time: the platform's ANSI calls
// may refuse a long path given whole.
HKEY OpenPath(const std::string& path, bool create)
{
    HKEY key = HKEY_CURRENT_USER;
    size_t start = 0;
    while (start <= path.size()) {
        size_t end = path.find('\\', start);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(start, end - start);
        HKEY next = nullptr;
        const LONG status = create
            ? RegCreateKeyExA(key, part.c_str(), 0, nullptr, 0, KEY_ALL_ACCESS, nullptr, &next, nullptr)
            : RegOpenKeyExA(key, part.c_str(), 0, KEY_ALL_ACCESS, &next);
        if (key != HKEY_CURRENT_USER)
            RegCloseKey(key);
        if (status != ERROR_SUCCESS)
            return nullptr;
        key = next;
        start = end + 1;
    }
    return key;
}

bool KeyExists(const std::string& path)
{
    HKEY key = OpenPath(path, false);
    if (key == nullptr)
        return false;
    RegCloseKey(key);
    return true;
}

void DeleteProfile(const std::string& profile)
{
    HKEY root;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, kSettingsRoot, 0, nullptr, 0, KEY_ALL_ACCESS, nullptr,
                        &root, nullptr) != ERROR_SUCCESS)
        return;
    DeleteKeyTree(root, profile.c_str());
    RegCloseKey(root);
}

void WriteRegistryValue(const std::string& path, const std::string& name, DWORD type,
                        const void* data, DWORD size)
{
    HKEY key = OpenPath(path, true);
    if (key == nullptr)
        return;
    RegSetValueExA(key, name.c_str(), 0, type, static_cast<const BYTE*>(data), size);
    RegCloseKey(key);
}

void WriteDword(const std::string& path, const std::string& name, DWORD value)
{
    WriteRegistryValue(path, name, REG_DWORD, &value, sizeof(value));
}

void WriteString(const std::string& path, const std::string& name, const std::string& value)
{
    WriteRegistryValue(path, name, REG_SZ, value.c_str(), static_cast<DWORD>(value.size() + 1));
}

void DenyWriting(const std::string& path)
{
    HKEY key = OpenPath(path, true);
    if (key == nullptr)
        return;
    // Everyone may read the key and delete it, nothing more.
    PSECURITY_DESCRIPTOR descriptor = nullptr;
    if (ConvertStringSecurityDescriptorToSecurityDescriptorA("D:P(A;;KRSD;;;WD)", SDDL_REVISION_1,
                                                             &descriptor, nullptr)) {
        RegSetKeySecurity(key, DACL_SECURITY_INFORMATION, descriptor);
        LocalFree(descriptor);
    }
    RegCloseKey(key);
}

bool ReadRegistryValue(const std::string& path, const std::string& name,
                       std::vector<BYTE>& data, DWORD& type)
{
    HKEY key = OpenPath(path, false);
    if (key == nullptr)
        return false;
    DWORD size = 0;
    LONG status = RegQueryValueExA(key, name.c_str(), nullptr, &type, nullptr, &size);
    if (status == ERROR_SUCCESS) {
        data.assign(size, 0);
        status = RegQueryValueExA(key, name.c_str(), nullptr, &type, data.data(), &size);
        data.resize(size);
    }
    RegCloseKey(key);
    return status == ERROR_SUCCESS;
}

void WriteStoredEntry(const std::string& profile, int number, const StoredEntry& entry)
{
    const std::string path = ProfileKey(profile, std::string(kPlacementsKey) + "\\" + std::to_string(number));
    WriteString(path, kNameValue, entry.name);
    WriteRegistryValue(path, kPositionValue, REG_BINARY, &entry.position, sizeof(entry.position));
    WriteRegistryValue(path, kFlagsValue, REG_BINARY, &entry.flags, sizeof(entry.flags));
    WriteRegistryValue(path, kShortcutKeyValue, REG_BINARY, &entry.shortcutKey, 1);
}

StoredEntry NormalStoredEntry(const std::string& name, const RECT& normal)
{
    StoredEntry entry = {name, {}, NormalPositionSet, 0};
    entry.position.length = sizeof(WINDOWPLACEMENT);
    entry.position.showCmd = SW_SHOWNORMAL;
    entry.position.rcNormalPosition = normal;
    return entry;
}

std::vector<std::string> StoredNames(const std::string& profile)
{
    std::vector<std::string> names;
    for (int n = 0;; ++n) {
        std::vector<BYTE> data;
        DWORD type = 0;
        if (!ReadRegistryValue(ProfileKey(profile, std::string(kPlacementsKey) + "\\" + std::to_string(n)),
                               kNameValue, data, type))
            return names;
        data.push_back(0);
        names.push_back(reinterpret_cast<const char*>(data.data()));
    }
}
