#include "stand_in_desktops.h"

#include <dwmapi.h>
#include <objbase.h>
#include <shobjidl.h>

#include "support/helper_process.h"
#include "support/replayed_cloaking.h"
#include "support/top_level_windows.h"
#include "virtual_desktops/desktop_table.h"

const char* const kStandInManagerFile = sizeof(void*) == 8 ? "test_desktop_manager64.dll" : "test_desktop_manager.dll";

namespace {

constexpr wchar_t kClassKey[] = L"Software\\Classes\\CLSID\\{AA509086-5CA9-4C25-8F95-589D3C07B48A}";
constexpr wchar_t kServerKey[] = L"Software\\Classes\\CLSID\\{AA509086-5CA9-4C25-8F95-589D3C07B48A}\\InprocServer32";
constexpr char kStandInFile32[] = "test_desktop_manager.dll";
constexpr char kStandInFile64[] = "test_desktop_manager64.dll";

// Whether a StandInDesktops lives in this process.
bool active = false;

std::wstring Wide(const std::string& text)
{
    std::wstring wide(text.size(), L'\0');
    for (size_t i = 0; i < text.size(); ++i)
        wide[i] = static_cast<unsigned char>(text[i]);
    return wide;
}

bool IsWindows64()
{
    BOOL wow64 = FALSE;
    return sizeof(void*) == 8 || (IsWow64Process(GetCurrentProcess(), &wow64) && wow64);
}

// The server that CoCreateInstance finds for this process, "" for none.
std::wstring RegisteredServer()
{
    wchar_t path[MAX_PATH] = L"";
    DWORD size = sizeof(path);
    if (RegGetValueW(HKEY_CLASSES_ROOT, L"CLSID\\{AA509086-5CA9-4C25-8F95-589D3C07B48A}\\InprocServer32", nullptr,
                     RRF_RT_REG_SZ, nullptr, path, &size) == ERROR_SUCCESS)
        return path;
    HKEY key = nullptr;
    if (RegOpenKeyExW(HKEY_CLASSES_ROOT, L"CLSID\\{AA509086-5CA9-4C25-8F95-589D3C07B48A}", 0, KEY_READ, &key)
        != ERROR_SUCCESS)
        return L"";
    RegCloseKey(key);
    return L"(the system's own)";
}

bool EndsWith(const std::wstring& text, const std::wstring& end)
{
    return text.size() >= end.size() && lstrcmpiW(text.c_str() + text.size() - end.size(), end.c_str()) == 0;
}

bool Register(const std::string& file, REGSAM view)
{
    const std::wstring path = Wide(ProgramDirectory() + file);
    if (GetFileAttributesW(path.c_str()) == INVALID_FILE_ATTRIBUTES)
        return false;
    HKEY key = nullptr;
    if (RegCreateKeyExW(HKEY_LOCAL_MACHINE, kServerKey, 0, nullptr, 0, KEY_WRITE | view, nullptr, &key, nullptr)
        != ERROR_SUCCESS)
        return false;
    static constexpr wchar_t kModel[] = L"Both";
    RegSetValueExW(key, nullptr, 0, REG_SZ, reinterpret_cast<const BYTE*>(path.c_str()),
                   static_cast<DWORD>((path.size() + 1) * sizeof(wchar_t)));
    RegSetValueExW(key, L"ThreadingModel", 0, REG_SZ, reinterpret_cast<const BYTE*>(kModel), sizeof(kModel));
    RegCloseKey(key);
    return true;
}

void Unregister(REGSAM view)
{
    HKEY classes = nullptr;
    if (RegOpenKeyExW(HKEY_LOCAL_MACHINE, L"Software\\Classes\\CLSID", 0, KEY_ALL_ACCESS | view, &classes)
        != ERROR_SUCCESS)
        return;
    RegDeleteTreeW(classes, kClassKey + lstrlenW(L"Software\\Classes\\CLSID\\"));
    RegCloseKey(classes);
}

void WriteGuid(const wchar_t* key, const wchar_t* value, const GUID& id)
{
    RegSetKeyValueW(HKEY_CURRENT_USER, key, value, REG_BINARY, &id, sizeof(id));
}

std::wstring NameKey(const GUID& id)
{
    return std::wstring(desktops::kKey) + L"\\Desktops\\" + GuidText(id);
}

std::vector<GUID> Desktops()
{
    GUID ids[desktops::kMostDesktops];
    const int count = desktops::ReadDesktops(ids);
    return std::vector<GUID>(ids, ids + count);
}

int IndexOf(const GUID& id)
{
    const std::vector<GUID> ids = Desktops();
    for (size_t i = 0; i < ids.size(); ++i) {
        if (IsEqualGUID(ids[i], id))
            return static_cast<int>(i);
    }
    return -1;
}

void WriteList(const std::vector<GUID>& ids)
{
    if (ids.empty())
        RegDeleteKeyValueW(HKEY_CURRENT_USER, desktops::kKey, desktops::kIdsValue);
    else
        RegSetKeyValueW(HKEY_CURRENT_USER, desktops::kKey, desktops::kIdsValue, REG_BINARY, ids.data(),
                        static_cast<DWORD>(ids.size() * sizeof(GUID)));
}

void SetName(const GUID& id, const std::wstring& name)
{
    const std::wstring key = NameKey(id);
    if (name.empty()) {
        RegDeleteKeyValueW(HKEY_CURRENT_USER, key.c_str(), desktops::kNameValue);
        return;
    }
    RegSetKeyValueW(HKEY_CURRENT_USER, key.c_str(), desktops::kNameValue, REG_SZ, name.c_str(),
                    static_cast<DWORD>((name.size() + 1) * sizeof(wchar_t)));
}

}  // namespace

std::wstring GuidText(const GUID& id)
{
    wchar_t text[40] = L"";
    StringFromGUID2(id, text, 40);
    return text;
}

DWORD DesktopCloaking(HWND window)
{
    if (!active)
        return 0;
    return IsEqualGUID(desktops::DesktopOfWindow(window), desktops::CurrentDesktop()) ? 0 : DWM_CLOAKED_SHELL;
}

StandInDesktops::StandInDesktops(const std::vector<std::wstring>& names, int current, CurrentRecord record)
    : record_(record)
{
    const std::wstring server = RegisteredServer();
    if (!server.empty() && !EndsWith(server, Wide(std::string("\\") + kStandInFile32))
        && !EndsWith(server, Wide(std::string("\\") + kStandInFile64)))
        return;  // the system's own manager: nothing of the person's is touched
    if (IsWindows64()) {
        for (const auto& [file, view] : {std::pair{kStandInFile32, KEY_WOW64_32KEY}, std::pair{kStandInFile64, KEY_WOW64_64KEY}}) {
            if (Register(file, view))
                registeredViews_.push_back(view);
        }
    } else if (Register(kStandInFile32, 0)) {
        registeredViews_.push_back(0);
    }
    if (registeredViews_.empty() || desktops::OpenTable() == nullptr)
        return;
    installed_ = true;
    Clear();
    std::vector<GUID> ids(names.size());
    for (size_t i = 0; i < names.size(); ++i) {
        CoCreateGuid(&ids[i]);
        SetName(ids[i], names[i]);
    }
    WriteList(ids);
    if (record_ != CurrentRecord::NotYet && !ids.empty())
        WriteCurrent(ids[current]);
    cloaking_ = std::make_unique<ReplayedCloaking>(std::vector<std::pair<HWND, DWORD>>{});
    active = true;
}

StandInDesktops::~StandInDesktops()
{
    active = false;
    cloaking_.reset();
    if (installed_)
        Clear();
    for (REGSAM view : registeredViews_)
        Unregister(view);
}

void StandInDesktops::Clear() const
{
    RegDeleteTreeW(HKEY_CURRENT_USER, desktops::kKey);
    RegDeleteTreeW(HKEY_CURRENT_USER, desktops::kSessionInfoKey);
    desktops::Table* table = desktops::OpenTable();
    desktops::LockTable();
    ZeroMemory(table, sizeof(*table));
    desktops::UnlockTable();
}

void StandInDesktops::WriteCurrent(const GUID& id) const
{
    if (record_ == CurrentRecord::Windows10) {
        wchar_t session[MAX_PATH];
        desktops::SessionKeyName(session);
        WriteGuid(session, desktops::kCurrentValue, id);
    } else {
        WriteGuid(desktops::kKey, desktops::kCurrentValue, id);
    }
}

int StandInDesktops::Count() const
{
    return static_cast<int>(Desktops().size());
}

GUID StandInDesktops::Id(int desktop) const
{
    const std::vector<GUID> ids = Desktops();
    return desktop >= 0 && desktop < static_cast<int>(ids.size()) ? ids[desktop] : GUID{};
}

std::wstring StandInDesktops::Name(int desktop) const
{
    wchar_t name[desktops::kNameBuffer] = L"";
    DWORD size = sizeof(name);
    if (RegGetValueW(HKEY_CURRENT_USER, NameKey(Id(desktop)).c_str(), desktops::kNameValue, RRF_RT_REG_SZ, nullptr,
                     name, &size) == ERROR_SUCCESS && name[0] != L'\0')
        return name;
    return L"Desktop " + std::to_wstring(desktop + 1);
}

int StandInDesktops::Current() const
{
    return IndexOf(desktops::CurrentDesktop());
}

int StandInDesktops::DesktopOf(HWND window) const
{
    return IndexOf(desktops::DesktopOfWindow(window));
}

std::vector<HWND> StandInDesktops::WindowsOn(int desktop) const
{
    std::vector<HWND> on;
    for (HWND window : TopLevelWindows()) {
        if (DesktopOf(window) == desktop)
            on.push_back(window);
    }
    return on;
}

void StandInDesktops::Rename(int desktop, const std::wstring& name)
{
    SetName(Id(desktop), name);
}

void StandInDesktops::Delete(int desktop)
{
    std::vector<GUID> ids = Desktops();
    if (desktop < 0 || desktop >= static_cast<int>(ids.size()))
        return;
    const GUID gone = ids[desktop];
    const bool wasCurrent = IsEqualGUID(gone, desktops::CurrentDesktop()) != FALSE;
    ids.erase(ids.begin() + desktop);
    const GUID heir = ids.empty() ? desktops::kOnlyDesktop : ids[desktop > 0 ? desktop - 1 : 0];
    desktops::Table* table = desktops::OpenTable();
    desktops::LockTable();
    for (desktops::WindowRow& row : table->rows) {
        if (row.window != 0 && IsEqualGUID(row.desktop, gone))
            row.desktop = heir;
    }
    desktops::UnlockTable();
    RegDeleteTreeW(HKEY_CURRENT_USER, NameKey(gone).c_str());
    WriteList(ids);
    if (wasCurrent && record_ != CurrentRecord::NotYet)
        WriteCurrent(heir);
}

int StandInDesktops::Add(const std::wstring& name)
{
    std::vector<GUID> ids = Desktops();
    GUID id = {};
    CoCreateGuid(&id);
    SetName(id, name);
    ids.push_back(id);
    WriteList(ids);
    return static_cast<int>(ids.size()) - 1;
}

void StandInDesktops::SwitchTo(int desktop)
{
    // The windows that were on the current desktop without a row of their
    // own stay on it.
    const GUID was = desktops::CurrentDesktop();
    desktops::Table* table = desktops::OpenTable();
    desktops::LockTable();
    for (HWND window : TopLevelWindows()) {
        if (GetWindow(window, GW_OWNER) == nullptr && desktops::RowOf(*table, window) == nullptr)
            desktops::SetRow(*table, window, was);
    }
    desktops::UnlockTable();
    if (record_ == CurrentRecord::NotYet)
        record_ = CurrentRecord::Windows11;
    WriteCurrent(Id(desktop));
}

void StandInDesktops::Place(HWND window, int desktop)
{
    desktops::Table* table = desktops::OpenTable();
    desktops::LockTable();
    desktops::SetRow(*table, GetAncestor(window, GA_ROOTOWNER), Id(desktop));
    desktops::UnlockTable();
}

void StandInDesktops::KnowWindowsOnlyOnceShown(bool only)
{
    desktops::Table* table = desktops::OpenTable();
    desktops::LockTable();
    table->behaviour = only ? static_cast<uint32_t>(desktops::UnknownUntilShown) : 0u;
    desktops::UnlockTable();
}

int StandInDesktops::Moves() const { return desktops::OpenTable()->moves; }
int StandInDesktops::Refusals() const { return desktops::OpenTable()->refusals; }
int StandInDesktops::Failures() const { return desktops::OpenTable()->failures; }
DWORD StandInDesktops::LastMoverProcess() const { return desktops::OpenTable()->lastMoverProcess; }
DWORD StandInDesktops::LastMoverThread() const { return desktops::OpenTable()->lastMoverThread; }
bool StandInDesktops::LastMovedUnseen() const { return desktops::OpenTable()->lastMovedUnseen != 0; }
