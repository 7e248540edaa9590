// Registry load and save of options and placements.
#include "settings_store.h"

#include <stddef.h>

#include "placement_list.h"
#include "placement_tests.h"
#include "../shared/fixed_texts.h"
#include "../shared/guid_text.h"
#include "../shared/module_function.h"

namespace {

constexpr int kNumberBuffer = 12;  // a slot number in decimal

// "Software\Tolvenix\Quibra\<profile>\<below>" in `path`. false when the
// profile is empty or the path does not fit: such a profile is neither
// loaded nor saved.
bool ProfileKeyPath(char (&path)[kTextBuffer], const char* profile, const char* below)
{
    const int rootLength    = sizeof(kSettingsRoot) - 1;
    const int profileLength = FieldLength(profile, kTextBuffer);
    const int belowLength   = lstrlenA(below);
    if (profileLength == 0 || rootLength + 1 + profileLength + 1 + belowLength > kTextCount)
        return false;
    char* at = path;
    CopyMemory(at, kSettingsRoot, rootLength);
    at += rootLength;
    *at++ = '\\';
    CopyMemory(at, profile, profileLength);
    at += profileLength;
    *at++ = '\\';
    CopyMemory(at, below, belowLength + 1);
    return true;
}

bool FitsKeyPath(const char* profile)
{
    char path[kTextBuffer];
    return ProfileKeyPath(path, profile, kPlacementsKey);
}

HKEY OpenKey(HKEY parent, const char* path)
{
    HKEY key = nullptr;
    return RegOpenKeyExA(parent, path, 0, KEY_ALL_ACCESS, &key) == ERROR_SUCCESS ? key : nullptr;
}

HKEY CreateKey(HKEY parent, const char* path)
{
    HKEY key = nullptr;
    return RegCreateKeyExA(parent, path, 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS,
                           nullptr, &key, nullptr) == ERROR_SUCCESS ? key : nullptr;
}

void FormatNumber(char (&text)[kNumberBuffer], int number)
{
    wsprintfA(text, "%d", number);
}

// Reads a value into a field of `size` bytes. A value that fits replaces the
// field's first bytes; a missing value, or one longer than the field, leaves
// the field as it was. The type is not asked for.
void ReadValue(HKEY key, const char* name, void* field, DWORD size)
{
    BYTE data[kTextBuffer];
    DWORD length = size;
    if (RegQueryValueExA(key, name, nullptr, nullptr, data, &length) == ERROR_SUCCESS)
        CopyMemory(field, data, length < size ? length : size);
}

bool WriteValue(HKEY key, const char* name, DWORD type, const void* data, DWORD size)
{
    return RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size) == ERROR_SUCCESS;
}

// The program and the desktop's name are kept in Unicode, through calls
// looked up where they are needed: the library imports no more than it
// must. The value names are ASCII, kept once, and widened for those calls.
using WideQuery = LONG(WINAPI*)(HKEY, LPCWSTR, LPDWORD, LPDWORD, LPBYTE, LPDWORD);
using WideSet   = LONG(WINAPI*)(HKEY, LPCWSTR, DWORD, DWORD, const BYTE*, DWORD);

constexpr int kValueNameBuffer = 16;  // room for the longest value name

void WidenName(const char* name, wchar_t (&wide)[kValueNameBuffer])
{
    int i = 0;
    for (; name[i] != '\0' && i < kValueNameBuffer - 1; ++i)
        wide[i] = static_cast<unsigned char>(name[i]);
    wide[i] = L'\0';
}

// The value `name` in `text`, a buffer of `size` characters, cut to it;
// empty when the value is missing or does not fit.
void ReadWideValue(HKEY key, const char* name, wchar_t* text, DWORD size)
{
    wchar_t wide[kValueNameBuffer];
    WidenName(name, wide);
    DWORD bytes = size * sizeof(wchar_t);
    const auto query = LoadedFunction<WideQuery>(kAdvapi32Library, "RegQueryValueExW");
    if (query == nullptr || query(key, wide, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &bytes) != ERROR_SUCCESS)
        text[0] = L'\0';
    text[size - 1] = L'\0';
}

// Writes `text` as the value `name`, or removes the value when the text is
// empty: an entry saved in this subkey before may have left it.
bool WriteWideValue(HKEY key, const char* name, const wchar_t* text)
{
    if (text[0] == L'\0') {
        RegDeleteValueA(key, name);
        return true;
    }
    wchar_t wide[kValueNameBuffer];
    WidenName(name, wide);
    const auto set = LoadedFunction<WideSet>(kAdvapi32Library, "RegSetValueExW");
    return set != nullptr
        && set(key, wide, 0, REG_SZ, reinterpret_cast<const BYTE*>(text), (lstrlenW(text) + 1) * sizeof(wchar_t))
               == ERROR_SUCCESS;
}

// Writes the text as the value `name`, or removes the value when the text
// is empty.
bool WriteTextValue(HKEY key, const char* name, const char* text)
{
    if (text[0] == '\0') {
        RegDeleteValueA(key, name);
        return true;
    }
    return WriteValue(key, name, REG_SZ, text, lstrlenA(text) + 1);
}

// The entry's tests and desktop, where its subkey has them (no older
// profile does).
void LoadTests(HKEY key, int slot)
{
    PlacementTests tests;
    ReadWideValue(key, kProgramValue, tests.program, kProgramBuffer);
    tests.windowClass[0] = '\0';
    ReadValue(key, kWindowClassValue, tests.windowClass, sizeof(tests.windowClass));
    tests.windowClass[kClassBuffer - 1] = '\0';
    WriteEntryTests(slot, tests);

    DesktopChoice desktop;
    char id[kGuidTextBuffer];
    id[0] = '\0';
    ReadValue(key, kDesktopValue, id, sizeof(id));
    id[kGuidTextLength] = '\0';
    ParseGuid(id, desktop.id);
    ReadWideValue(key, kDesktopNameValue, desktop.name, kDesktopNameBuffer);
    WriteEntryDesktop(slot, &desktop);
}

// Writes the entry's tests and desktop, and removes the values of those it
// lacks.
bool SaveTests(HKEY key, int slot)
{
    PlacementTests tests;
    ReadEntryTests(slot, tests);
    DesktopChoice desktop;
    ReadEntryDesktop(slot, desktop);
    char id[kGuidTextBuffer];
    id[0] = '\0';
    if (Entry(slot).tests & DesktopSet)
        FormatGuid(desktop.id, id);
    return WriteWideValue(key, kProgramValue, tests.program)
        && WriteTextValue(key, kWindowClassValue, tests.windowClass) && WriteTextValue(key, kDesktopValue, id)
        && WriteWideValue(key, kDesktopNameValue, desktop.name);
}

static_assert(sizeof(kOptionValues) / sizeof(kOptionValues[0]) == kOptionCount, "a value for every option");

void LoadOptions(HKEY general)
{
    for (int i = 0; i < kOptionCount; ++i) {
        LONG value = OptionInBlock(i);
        ReadValue(general, kOptionValues[i], &value, sizeof(value));
        OptionInBlock(i) = value;
    }
}

// An entry's values besides its name, binary, in the order they are written.
struct EntryValue {
    const char* name;
    uint16_t    offset;  // of the field in PlacementEntry
    uint16_t    size;
};
constexpr EntryValue kBinaryValues[] = {
    {kPositionValue, offsetof(PlacementEntry, position), sizeof(WINDOWPLACEMENT)},
    {kFlagsValue, offsetof(PlacementEntry, flags), sizeof(uint32_t)},
    {kShortcutKeyValue, offsetof(PlacementEntry, shortcutKey), sizeof(uint8_t)},
};

void LoadEntry(HKEY key, PlacementEntry& e)
{
    ReadValue(key, kNameValue, e.name, sizeof(e.name));
    e.name[kTextCount] = '\0';
    for (const EntryValue& value : kBinaryValues)
        ReadValue(key, value.name, reinterpret_cast<BYTE*>(&e) + value.offset, value.size);
}

void LoadEntries(HKEY placements)
{
    ClearEntries();
    // The numbering ends at the first missing subkey, and the list at its
    // last slot.
    for (int n = 0; n < kPlacementSlots; ++n) {
        char number[kNumberBuffer];
        FormatNumber(number, n);
        HKEY key = OpenKey(placements, number);
        if (key == nullptr)
            break;
        LoadEntry(key, Entry(sharedBlock->slotCount));
        LoadTests(key, sharedBlock->slotCount);
        AppendEntry();
        RegCloseKey(key);
    }
}

void SaveOptions(HKEY general)
{
    for (int i = 0; i < kOptionCount; ++i) {
        const LONG value = OptionInBlock(i);
        WriteValue(general, kOptionValues[i], REG_DWORD, &value, sizeof(value));
    }
}

// Each value is written from a copy: the entry lies in the shared block.
bool SaveEntry(HKEY key, const PlacementEntry& e)
{
    char data[kTextBuffer];
    lstrcpynA(data, e.name, kTextBuffer);
    if (!WriteValue(key, kNameValue, REG_SZ, data, lstrlenA(data) + 1))
        return false;
    for (const EntryValue& value : kBinaryValues) {
        CopyMemory(data, reinterpret_cast<const BYTE*>(&e) + value.offset, value.size);
        if (!WriteValue(key, value.name, REG_BINARY, data, value.size))
            return false;
    }
    return true;
}

struct SaveWalk {
    HKEY placements;
    int  written;  // entries written completely
    bool failed;
};

bool SaveNextEntry(int slot, void* context)
{
    SaveWalk& walk = *static_cast<SaveWalk*>(context);
    char number[kNumberBuffer];
    FormatNumber(number, walk.written);
    HKEY key = CreateKey(walk.placements, number);
    if (key == nullptr) {
        walk.failed = true;
        return true;
    }
    walk.failed = !SaveEntry(key, Entry(slot)) || !SaveTests(key, slot);
    RegCloseKey(key);
    if (!walk.failed)
        ++walk.written;
    return walk.failed;
}

// Deletes the subkeys numbered from `first` on, up to the first missing one.
void DeleteLeftovers(HKEY placements, int first)
{
    for (int n = first;; ++n) {
        char number[kNumberBuffer];
        FormatNumber(number, n);
        if (RegDeleteKeyA(placements, number) != ERROR_SUCCESS)
            break;
    }
}

// The next name of a key path from `at` on, and its length (0 at the end).
// The registry reads a run of separators, or one at either end, as no key
// of its own.
const char* NextKeyName(const char* at, int& length)
{
    while (*at == '\\')
        ++at;
    length = 0;
    while (at[length] != '\0' && at[length] != '\\')
        ++length;
    return at;
}

// True when the key of profile `inner` is the key of profile `outer` or lies
// below it: compared name by name, and registry names ignore case.
bool KeyLiesWithin(const char* inner, const char* outer)
{
    for (;;) {
        int outerLength = 0;
        int innerLength = 0;
        outer = NextKeyName(outer, outerLength);
        if (outerLength == 0)
            return true;
        inner = NextKeyName(inner, innerLength);
        if (innerLength != outerLength
            || CompareStringA(LOCALE_INVARIANT, NORM_IGNORECASE, inner, innerLength, outer, outerLength)
                   != CSTR_EQUAL)
            return false;
        inner += innerLength;
        outer += outerLength;
    }
}

// Removes the load profile once the save profile holds everything: not when
// the save was cut short, not when either key holds the other (removing it
// would take what was just saved), and not when the load profile was too
// long to be read in the first place.
void RemoveOldProfile()
{
    const char* old = sharedBlock->loadProfile;
    const char* kept = sharedBlock->saveProfile;
    if (old[0] == '\0' || KeyLiesWithin(kept, old) || KeyLiesWithin(old, kept) || !FitsKeyPath(old))
        return;
    HKEY root = OpenKey(HKEY_CURRENT_USER, kSettingsRoot);
    if (root == nullptr)
        return;
    DeleteKeyTree(root, old);
    RegCloseKey(root);
}

}  // namespace

void LoadSettings()
{
    char path[kTextBuffer];
    if (!ProfileKeyPath(path, sharedBlock->loadProfile, kGeneralKey))
        return;
    if (HKEY general = OpenKey(HKEY_CURRENT_USER, path)) {
        LoadOptions(general);
        RegCloseKey(general);
    }
    ProfileKeyPath(path, sharedBlock->loadProfile, kPlacementsKey);
    HKEY placements = OpenKey(HKEY_CURRENT_USER, path);
    if (placements == nullptr)
        return;
    LoadEntries(placements);
    RegCloseKey(placements);
}

void SaveSettings()
{
    char path[kTextBuffer];
    if (!ProfileKeyPath(path, sharedBlock->saveProfile, kGeneralKey))
        return;
    HKEY general = CreateKey(HKEY_CURRENT_USER, path);
    if (general == nullptr)
        return;
    SaveOptions(general);
    RegCloseKey(general);

    ProfileKeyPath(path, sharedBlock->saveProfile, kPlacementsKey);
    HKEY placements = CreateKey(HKEY_CURRENT_USER, path);
    if (placements == nullptr)
        return;
    SaveWalk walk = {placements, 0, false};
    FindEntry(SaveNextEntry, &walk);
    DeleteLeftovers(placements, walk.written);
    RegCloseKey(placements);
    if (!walk.failed)
        RemoveOldProfile();
}

void DeleteKeyTree(HKEY key, const char* subkey)
{
    if (HKEY opened = OpenKey(key, subkey)) {
        char name[kTextBuffer];
        DWORD index = 0;
        for (;;) {
            DWORD length = kTextBuffer;
            if (RegEnumKeyExA(opened, index, name, &length, nullptr, nullptr, nullptr, nullptr)
                != ERROR_SUCCESS)
                break;
            DeleteKeyTree(opened, name);
            // A subkey that could not be removed is tried once and passed over.
            if (HKEY left = OpenKey(opened, name)) {
                RegCloseKey(left);
                ++index;
            }
        }
        RegCloseKey(opened);
    }
    RegDeleteKeyA(key, subkey);
}
