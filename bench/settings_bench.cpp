// Settings: saving and loading a full placement list (454 entries, every
// other one with a program and a class test) through the settings store,
// next to the raw registry calls that write and read the same values: the
// same keys, value names, types and sizes, and the same calls in the same
// order (the removal of the tests' and the desktop's values an entry lacks
// included), with nothing else around them.
#include "benchmarks.h"

#include <string>
#include <vector>

#include "measure.h"
#include "measured_dlls.h"
#include "placements/placement_list.h"
#include "placements/placement_tests.h"
#include "placements/settings_store.h"
#include "results_table.h"
#include "shared/fixed_texts.h"
#include "shared/guid_text.h"
#include "support/registry_fixture.h"

namespace {

constexpr int kRuns = 11;  // cheap runs; registry timings are noisy

struct RawKeys {
    std::string general, placements;
    std::vector<std::string> numbers;  // "0" to "454": one past the last entry
};

RawKeys Keys()
{
    RawKeys keys = {ProfileKey(kBenchProfile, kGeneralKey), ProfileKey(kBenchProfile, kPlacementsKey), {}};
    for (int n = 0; n <= kPlacementSlots; ++n)
        keys.numbers.push_back(std::to_string(n));
    return keys;
}

void FillList()
{
    ZeroMemory(sharedBlock, kSharedBlockSize);
    ClearEntries();
    lstrcpynA(sharedBlock->loadProfile, kBenchProfile, kTextCount);
    lstrcpynA(sharedBlock->saveProfile, kBenchProfile, kTextCount);
    for (int i = 0; i < kPlacementSlots; ++i) {
        PlacementEntry& e = Entry(sharedBlock->slotCount);
        wsprintfA(e.name, "Window placement %d - Document %d", i, i * 7);
        e.position.length = sizeof(WINDOWPLACEMENT);
        e.position.showCmd = SW_SHOWNORMAL;
        e.position.rcNormalPosition = {i, i, 300 + i, 200 + i};
        e.flags = NormalPositionSet;
        e.shortcutKey = static_cast<uint8_t>(i % 10);
        PlacementTests tests = {};
        if (i % 2 == 1) {
            wsprintfW(tests.program, L"C:\\Program Files\\Vendor %d\\program%d.exe", i, i);
            wsprintfA(tests.windowClass, "WindowClass%d", i);
        }
        WriteEntryTests(sharedBlock->slotCount, tests);
        AppendEntry();
    }
}

HKEY Create(HKEY parent, const std::string& path)
{
    HKEY key = nullptr;
    RegCreateKeyExA(parent, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS, nullptr,
                    &key, nullptr);
    return key;
}

HKEY Open(HKEY parent, const std::string& path)
{
    HKEY key = nullptr;
    RegOpenKeyExA(parent, path.c_str(), 0, KEY_ALL_ACCESS, &key);
    return key;
}

void Write(HKEY key, const char* name, DWORD type, const void* data, DWORD size)
{
    RegSetValueExA(key, name, 0, type, static_cast<const BYTE*>(data), size);
}

void Read(HKEY key, const char* name, void* field, DWORD size)
{
    RegQueryValueExA(key, name, nullptr, nullptr, static_cast<BYTE*>(field), &size);
}

// The value names that the store widens for its Unicode calls.
std::wstring Wide(const char* name)
{
    return std::wstring(name, name + lstrlenA(name));
}

// The tests' values of the entry in `slot`, written where it has them and
// removed where it has not, and the desktop's values, removed: the list
// names none.
void WriteTests(HKEY key, int slot)
{
    PlacementTests tests;
    ReadEntryTests(slot, tests);
    if (tests.program[0] != L'\0')
        RegSetValueExW(key, Wide(kProgramValue).c_str(), 0, REG_SZ, reinterpret_cast<const BYTE*>(tests.program),
                       (lstrlenW(tests.program) + 1) * sizeof(wchar_t));
    else
        RegDeleteValueA(key, kProgramValue);
    if (tests.windowClass[0] != '\0')
        Write(key, kWindowClassValue, REG_SZ, tests.windowClass, lstrlenA(tests.windowClass) + 1);
    else
        RegDeleteValueA(key, kWindowClassValue);
    RegDeleteValueA(key, kDesktopValue);
    RegDeleteValueA(key, kDesktopNameValue);
}

void ReadTests(HKEY key, PlacementTests& tests, DesktopChoice& desktop)
{
    DWORD size = sizeof(tests.program);
    RegQueryValueExW(key, Wide(kProgramValue).c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(tests.program),
                     &size);
    Read(key, kWindowClassValue, tests.windowClass, sizeof(tests.windowClass));
    char id[kGuidTextBuffer] = "";
    Read(key, kDesktopValue, id, sizeof(id));
    size = sizeof(desktop.name);
    RegQueryValueExW(key, Wide(kDesktopNameValue).c_str(), nullptr, nullptr, reinterpret_cast<BYTE*>(desktop.name),
                     &size);
}

// What SaveSettings does for a list in slots 0 to 453 and one profile:
// both options, every entry, and the one deletion that finds no leftover.
void RawSave(const RawKeys& keys)
{
    const SharedBlock& b = *sharedBlock;
    const LONG filter = b.Filter, minimize = b.Minimize;
    HKEY general = Create(HKEY_CURRENT_USER, keys.general);
    Write(general, kFilterValue, REG_DWORD, &filter, sizeof(filter));
    Write(general, kMinimizeValue, REG_DWORD, &minimize, sizeof(minimize));
    RegCloseKey(general);
    HKEY placements = Create(HKEY_CURRENT_USER, keys.placements);
    for (int n = 0; n < kPlacementSlots; ++n) {
        const PlacementEntry& e = b.slots[n];
        HKEY key = Create(placements, keys.numbers[n]);
        Write(key, kNameValue, REG_SZ, e.name, lstrlenA(e.name) + 1);
        Write(key, kPositionValue, REG_BINARY, &e.position, sizeof(e.position));
        Write(key, kFlagsValue, REG_BINARY, &e.flags, sizeof(e.flags));
        Write(key, kShortcutKeyValue, REG_BINARY, &e.shortcutKey, sizeof(e.shortcutKey));
        WriteTests(key, n);
        RegCloseKey(key);
    }
    RegDeleteKeyA(placements, keys.numbers[kPlacementSlots].c_str());
    RegCloseKey(placements);
}

// What LoadSettings does for the same store, into the same slots.
void RawLoad(const RawKeys& keys)
{
    SharedBlock& b = *sharedBlock;
    LONG filter = 0, minimize = 0;
    HKEY general = Open(HKEY_CURRENT_USER, keys.general);
    Read(general, kFilterValue, &filter, sizeof(filter));
    Read(general, kMinimizeValue, &minimize, sizeof(minimize));
    RegCloseKey(general);
    b.Filter = filter;
    b.Minimize = minimize;
    HKEY placements = Open(HKEY_CURRENT_USER, keys.placements);
    for (int n = 0; n < kPlacementSlots; ++n) {
        PlacementEntry& e = b.slots[n];
        HKEY key = Open(placements, keys.numbers[n]);
        Read(key, kNameValue, e.name, sizeof(e.name));
        Read(key, kPositionValue, &e.position, sizeof(e.position));
        Read(key, kFlagsValue, &e.flags, sizeof(e.flags));
        Read(key, kShortcutKeyValue, &e.shortcutKey, sizeof(e.shortcutKey));
        PlacementTests tests = {};
        DesktopChoice desktop = {};
        ReadTests(key, tests, desktop);
        WriteEntryTests(n, tests);
        WriteEntryDesktop(n, &desktop);
        RegCloseKey(key);
    }
    RegCloseKey(placements);
}

Measurement Milliseconds(const std::function<void()>& work)
{
    return [=] { return TimeOf(work) * 1e3; };
}

}  // namespace

void BenchSettings()
{
    DeleteProfile(kBenchProfile);
    FillList();
    const RawKeys keys = Keys();
    const std::vector<double> saves = MediansOf(kRuns, {Milliseconds(SaveSettings),
                                                        Milliseconds([&] { RawSave(keys); })});
    AddRow("SaveSettings, 454 entries, half with tests / raw registry writes", saves[0], "ms", saves[1],
           RatioAtMost(1.3));

    const std::vector<double> loads = MediansOf(kRuns, {Milliseconds(LoadSettings),
                                                        Milliseconds([&] { RawLoad(keys); })});
    AddRow("LoadSettings, 454 entries, half with tests / raw registry reads", loads[0], "ms", loads[1],
           RatioAtMost(1.3));
    if (sharedBlock->slotCount != kPlacementSlots)
        AddNote("LoadSettings did not load the full list back");
    DeleteProfile(kBenchProfile);
}
