#include "desktop_list.h"

#include "../shared/guid_text.h"
#include "../shared/kept_last_error.h"
#include "../shared/text.h"
#include "desktop_exports.h"

namespace {

constexpr wchar_t kVirtualDesktopsKey[] =
    L"Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\VirtualDesktops";
constexpr wchar_t kDesktopIdsValue[]    = L"VirtualDesktopIDs";
// Desktops\{id}, under the key above.
constexpr wchar_t kDesktopKeyPrefix[]   = L"Desktops\\";
constexpr wchar_t kDesktopNameValue[]   = L"Name";
constexpr wchar_t kUnnamedDesktop[]     = L"Desktop %d";

constexpr int kDesktopKeyBuffer = sizeof kDesktopKeyPrefix / sizeof(wchar_t) - 1 + kGuidTextBuffer;

// A value of `type` under `subKey` of the desktops' key into `data`, at
// most `size` bytes; the bytes read, 0 when there is no such value or it
// does not fit.
DWORD ReadDesktopsValue(const wchar_t* subKey, const wchar_t* name, DWORD type, void* data, DWORD size)
{
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CURRENT_USER, subKey, 0, KEY_QUERY_VALUE, &key) != ERROR_SUCCESS)
        return 0;
    DWORD found = REG_NONE;
    const LONG read = RegQueryValueExW(key, name, nullptr, &found, static_cast<BYTE*>(data), &size);
    RegCloseKey(key);
    return read == ERROR_SUCCESS && found == type ? size : 0;
}

}  // namespace

int ReadDesktopIds(GUID (&ids)[kMostDesktops])
{
    const DWORD size = ReadDesktopsValue(kVirtualDesktopsKey, kDesktopIdsValue, REG_BINARY, ids, sizeof ids);
    return static_cast<int>(size / sizeof(GUID));
}

void ReadDesktopName(const GUID& id, int place, wchar_t (&name)[kDesktopNameBuffer])
{
    wchar_t keyName[sizeof kVirtualDesktopsKey / sizeof(wchar_t) + kDesktopKeyBuffer];
    char idText[kGuidTextBuffer];
    FormatGuid(id, idText);
    wsprintfW(keyName, L"%s\\%s%hs", kVirtualDesktopsKey, kDesktopKeyPrefix, idText);

    // Read whole, then cut: a name longer than a choice holds is still the
    // person's, and cut the same way wherever it is compared.
    wchar_t given[kTextBuffer] = L"";
    const DWORD size =
        ReadDesktopsValue(keyName, kDesktopNameValue, REG_SZ, given, sizeof given - sizeof(wchar_t));
    given[size / sizeof(wchar_t)] = L'\0';
    if (given[0] != L'\0')
        CopyWideText(name, given, kDesktopNameBuffer);
    else
        wsprintfW(name, kUnnamedDesktop, place + 1);
}

int DESKTOPS_EXPORT ListDesktops(DesktopChoice* desktops, int capacity)
{
    const KeptLastError kept;
    if (desktops == nullptr || capacity <= 0)
        return 0;
    GUID ids[kMostDesktops];
    const int count = ReadDesktopIds(ids);
    const int listed = count < capacity ? count : capacity;
    for (int place = 0; place < listed; ++place) {
        desktops[place].id = ids[place];
        ReadDesktopName(ids[place], place, desktops[place].name);
    }
    return listed;
}
