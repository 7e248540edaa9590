// The layouts in the registry.
#include "layout_store.h"

#include <shlwapi.h>
#include <wchar.h>

#include <string>

#include "shared/fixed_texts.h"
#include "shared/guid_text.h"
#include "shared/text.h"

namespace {

// Keeps a profile's layouts in the current user's part of the registry as a tree of numbered
// subkeys: one per layout, and below each a list of monitors and a list of windows. Writing and
// reading mirror each other value by value, so a value added on one side needs its counterpart on
// the other. Writing deletes the old tree before it builds the new one and reports whether
// everything went in. Reading reports no failure: a missing key gives an empty list, and a missing
// value its default.
constexpr int kNumberBuffer = 16;

std::string LayoutsPath(const char* profile)
{
    return std::string(kSettingsRoot) + "\\" + profile + "\\" + kLayoutsKey;
}

// The path of the numbered subkey `index` below a key's subkey `list`, or
// below the key itself when `list` is null.
std::wstring ItemPath(const wchar_t* list, size_t index)
{
    // Room for the ten digits of the largest 32-bit number and the ending zero.
    wchar_t number[kNumberBuffer];
    swprintf(number, kNumberBuffer, L"%u", static_cast<unsigned>(index));
    return list != nullptr ? std::wstring(list) + L"\\" + number : number;
}

// ---------------------------------------------------------------- writing

bool PutText(HKEY key, const wchar_t* name, const std::wstring& text)
{
    // The size is in bytes and counts the ending zero: "abc" is stored as (3 + 1) * 2 = 8 bytes.
    return RegSetValueExW(key, name, 0, REG_SZ, reinterpret_cast<const BYTE*>(text.c_str()),
                          static_cast<DWORD>((text.size() + 1) * sizeof(wchar_t))) == ERROR_SUCCESS;
}

bool PutBytes(HKEY key, const wchar_t* name, DWORD type, const void* bytes, DWORD size)
{
    return RegSetValueExW(key, name, 0, type, static_cast<const BYTE*>(bytes), size) == ERROR_SUCCESS;
}

bool PutNumber(HKEY key, const wchar_t* name, DWORD number)
{
    return PutBytes(key, name, REG_DWORD, &number, sizeof(number));
}

std::wstring GuidText(const GUID& id)
{
    char text[kGuidTextBuffer];
    FormatGuid(id, text);
    wchar_t wide[kGuidTextBuffer];
    // The length of -1 makes the conversion take the ending zero along, which the returned string
    // relies on.
    MultiByteToWideChar(CP_ACP, 0, text, -1, wide, kGuidTextBuffer);
    return wide;
}

// The numbered subkey `index` of `parent`'s subkey `list`, made anew.
HKEY CreateItem(HKEY parent, const wchar_t* list, size_t index)
{
    HKEY key = nullptr;
    // Keys missing on the way are created too, so the list's own key appears with its first item,
    // and an empty list leaves no key at all. The caller closes the key returned.
    if (RegCreateKeyExW(parent, ItemPath(list, index).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE,
                        nullptr, &key, nullptr) != ERROR_SUCCESS)
        return nullptr;
    return key;
}

bool PutMonitor(HKEY key, const LayoutMonitor& monitor)
{
    // A rectangle is stored as its raw 16 bytes, which GetBytes accepts back only at exactly that
    // size.
    return PutText(key, kMonitorPathValue, monitor.path)
        && PutNumber(key, kMonitorOrdinalValue, static_cast<DWORD>(monitor.ordinal))
        && PutBytes(key, kRectangleValue, REG_BINARY, &monitor.rect, sizeof(monitor.rect));
}

bool PutWindow(HKEY key, const SavedWindow& window)
{
    // A monitor index of -1 is stored as 0xFFFFFFFF, and the cast in SavedWindowIn turns it back
    // into -1. The first value that fails ends the chain, and the rest of this window's values are
    // not written.
    return PutText(key, kSavedProgramValue, window.program) && PutText(key, kSavedClassValue, window.windowClass)
        && PutText(key, kSavedTitleValue, window.title)
        && PutNumber(key, kSavedMonitorValue, static_cast<DWORD>(window.monitor))
        && PutNumber(key, kSavedShowValue, window.showCmd) && PutNumber(key, kSavedFlagsValue, window.flags)
        && PutBytes(key, kRectangleValue, REG_BINARY, &window.normal, sizeof(window.normal))
        && PutText(key, kSavedDesktopValue, GuidText(window.desktop))
        && PutBytes(key, kSavedHandleValue, REG_QWORD, &window.window, sizeof(window.window))
        && PutNumber(key, kSavedProcessValue, window.process);
}

template <typename Item, typename Put>
bool PutList(HKEY layoutKey, const wchar_t* list, const std::vector<Item>& items, Put put)
{
    bool all = true;
    for (size_t i = 0; i < items.size(); ++i) {
        HKEY key = CreateItem(layoutKey, list, i);
        // `all` stands last so that an earlier failure does not keep the later items from being
        // written; it only makes the result false.
        all = key != nullptr && put(key, items[i]) && all;
        if (key != nullptr)
            RegCloseKey(key);
    }
    return all;
}

bool WriteLayoutKey(HKEY layoutsKey, size_t index, const Layout& layout)
{
    HKEY key = CreateItem(layoutsKey, nullptr, index);
    if (key == nullptr)
        return false;
    bool all = PutText(key, kLayoutNameValue, layout.name) && PutNumber(key, kLayoutHotKeyValue, layout.hotKey)
            && PutNumber(key, kLayoutTiedValue, layout.withMonitors ? 1 : 0);
    // PutList is called before `all` is looked at, so both lists are written even when a value
    // above failed.
    all = PutList(key, kLayoutMonitorsKey, layout.monitors, PutMonitor) && all;
    all = PutList(key, kLayoutWindowsKey, layout.windows, PutWindow) && all;
    RegCloseKey(key);
    return all;
}

// ---------------------------------------------------------------- reading

std::wstring GetText(HKEY key, const wchar_t* name)
{
    DWORD type = 0;
    DWORD size = 0;
    // The first call asks only for type and size. A value of another type, REG_EXPAND_SZ included,
    // reads as empty text.
    if (RegQueryValueExW(key, name, nullptr, &type, nullptr, &size) != ERROR_SUCCESS || type != REG_SZ)
        return L"";
    // One character more than the data needs: the buffer is never empty and ends in a zero even if
    // the stored text does not. Eight bytes give 4 + 1 = 5 characters.
    std::wstring text(size / sizeof(wchar_t) + 1, L'\0');
    // Should the value have grown since its size was asked, this call fails and the text is empty.
    if (RegQueryValueExW(key, name, nullptr, &type, reinterpret_cast<BYTE*>(&text[0]), &size) != ERROR_SUCCESS)
        return L"";
    // A stored string need not end in a zero.
    text.resize(wcsnlen(text.c_str(), size / sizeof(wchar_t)));
    return text;
}

// A value of exactly `size` bytes; false, `bytes` as they were, otherwise.
bool GetBytes(HKEY key, const wchar_t* name, void* bytes, DWORD size)
{
    // Goes in as the room there is and comes out as the size found: a longer value makes the call
    // fail, a shorter one fails the comparison.
    DWORD read = size;
    return RegQueryValueExW(key, name, nullptr, nullptr, static_cast<BYTE*>(bytes), &read) == ERROR_SUCCESS
        && read == size;
}

DWORD GetNumber(HKEY key, const wchar_t* name, DWORD otherwise)
{
    DWORD number = otherwise;
    // Only the size is checked, not the type: any value of four bytes is taken as a number, and
    // one of another size counts as missing.
    return GetBytes(key, name, &number, sizeof(number)) ? number : otherwise;
}

LayoutMonitor MonitorIn(HKEY key)
{
    // The rectangle stays all zero when its value is missing.
    LayoutMonitor monitor;
    monitor.path = GetText(key, kMonitorPathValue);
    monitor.ordinal = static_cast<int>(GetNumber(key, kMonitorOrdinalValue, 0));
    GetBytes(key, kRectangleValue, &monitor.rect, sizeof(monitor.rect));
    return monitor;
}

SavedWindow SavedWindowIn(HKEY key)
{
    SavedWindow window;
    window.program = GetText(key, kSavedProgramValue);
    window.windowClass = GetText(key, kSavedClassValue);
    window.title = GetText(key, kSavedTitleValue);
    // Without a value the window belongs to no monitor, as -1 says.
    window.monitor = static_cast<int>(GetNumber(key, kSavedMonitorValue, static_cast<DWORD>(-1)));
    window.showCmd = GetNumber(key, kSavedShowValue, SW_SHOWNORMAL);
    window.flags = GetNumber(key, kSavedFlagsValue, 0);
    GetBytes(key, kRectangleValue, &window.normal, sizeof(window.normal));
    char id[kGuidTextBuffer] = "";
    WideCharToMultiByte(CP_ACP, 0, GetText(key, kSavedDesktopValue).c_str(), -1, id, kGuidTextBuffer, nullptr,
                        nullptr);
    ParseGuid(id, window.desktop);  // all zero when the text is no GUID
    GetBytes(key, kSavedHandleValue, &window.window, sizeof(window.window));
    window.process = GetNumber(key, kSavedProcessValue, 0);
    return window;
}

// The numbered subkeys of `parent`'s `list`, from "0" to the first missing.
template <typename Item, typename Get>
void GetList(HKEY parent, const wchar_t* list, size_t limit, std::vector<Item>& items, Get get)
{
    // The numbers must run from 0 without a gap: with subkeys 0, 1 and 3 the list has two items,
    // and 3 is never reached. Items from `limit` on are not read.
    for (size_t i = 0; i < limit; ++i) {
        HKEY key = nullptr;
        if (RegOpenKeyExW(parent, ItemPath(list, i).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
            return;
        items.push_back(get(key));
        RegCloseKey(key);
    }
}

Layout LayoutIn(HKEY key)
{
    Layout layout;
    layout.name = GetText(key, kLayoutNameValue);
    // The limit is applied here as well, since the registry may hold a longer name than a layout
    // may have.
    if (layout.name.size() > kLayoutNameLimit)
        layout.name.resize(kLayoutNameLimit);
    layout.hotKey = static_cast<WORD>(GetNumber(key, kLayoutHotKeyValue, 0));
    layout.withMonitors = GetNumber(key, kLayoutTiedValue, 0) != 0;
    GetList(key, kLayoutMonitorsKey, kLayoutMonitorLimit, layout.monitors, MonitorIn);
    GetList(key, kLayoutWindowsKey, kLayoutWindowLimit, layout.windows, SavedWindowIn);
    return layout;
}

bool HasLayouts(const char* profile)
{
    // The key alone counts, even with no layout in it. WriteLayouts leaves such a key for an empty
    // list, so a profile whose layouts were all removed still has layouts in this sense, and
    // CarryLayouts leaves it alone.
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, LayoutsPath(profile).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

}  // namespace

std::vector<Layout> ReadLayouts(const char* profile)
{
    std::vector<Layout> layouts;
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, LayoutsPath(profile).c_str(), 0, KEY_READ, &key) != ERROR_SUCCESS)
        return layouts;
    // With no list name the layouts are numbered directly below the profile's layouts key, as
    // WriteLayoutKey puts them.
    GetList(key, nullptr, kLayoutLimit, layouts, LayoutIn);
    RegCloseKey(key);
    return layouts;
}

bool WriteLayouts(const char* profile, const std::vector<Layout>& layouts)
{
    const std::string path = LayoutsPath(profile);
    // Without this, subkeys of a longer earlier list would stay and be read as items: going from
    // three layouts to two would leave "2" behind. The result is not looked at, because on a first
    // save there is nothing to delete.
    SHDeleteKeyA(HKEY_CURRENT_USER, path.c_str());
    HKEY key = nullptr;
    if (RegCreateKeyExA(HKEY_CURRENT_USER, path.c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE, KEY_WRITE, nullptr,
                        &key, nullptr) != ERROR_SUCCESS)
        return false;
    bool all = true;
    for (size_t i = 0; i < layouts.size() && i < kLayoutLimit; ++i)
        all = WriteLayoutKey(key, i, layouts[i]) && all;
    RegCloseKey(key);
    // Of 65 layouts the first 64 are written and the result is still false, so the caller learns
    // that one was left out.
    return all && layouts.size() <= kLayoutLimit;
}

const Layout* FindLayout(const std::vector<Layout>& layouts, const std::wstring& name)
{
    // The first layout of the name wins, compared without regard to case. The pointer returned
    // points into `layouts`, and holds only until that vector is changed or gone.
    for (const Layout& layout : layouts) {
        if (lstrcmpiW(layout.name.c_str(), name.c_str()) == 0)
            return &layout;
    }
    return nullptr;
}

void TellLayoutsChanged()
{
    // Posted, not sent, so the caller does not wait for the host to act on it. With no such window
    // nothing happens. A registered message has the same number in every process that registers
    // the same name.
    if (HWND running = FindWindowA(kHostClassName, nullptr))
        PostMessageA(running, RegisterWindowMessageA(kLayoutsChangedMessageName), 0, 0);
}

void CarryLayouts(const char* from, const char* to)
{
    // Names differing only in case lead to the same registry key, which would be copied onto
    // itself. A target that has layouts already keeps them.
    if (lstrcmpiA(from, to) == 0 || HasLayouts(to) || !HasLayouts(from))
        return;
    HKEY source = nullptr;
    HKEY target = nullptr;
    // The target's key is created only once the source is open. Otherwise a failed carry would
    // leave an empty key, which HasLayouts would take for layouts the next time.
    if (RegOpenKeyExA(HKEY_CURRENT_USER, LayoutsPath(from).c_str(), 0, KEY_READ, &source) == ERROR_SUCCESS
        && RegCreateKeyExA(HKEY_CURRENT_USER, LayoutsPath(to).c_str(), 0, nullptr, REG_OPTION_NON_VOLATILE,
                           KEY_ALL_ACCESS, nullptr, &target, nullptr) == ERROR_SUCCESS)
        SHCopyKeyW(source, nullptr, target, 0);
    // Both start as null, so that only the keys actually opened are closed, whichever call failed.
    if (source != nullptr)
        RegCloseKey(source);
    if (target != nullptr)
        RegCloseKey(target);
}
