#include "desktop_table.h"

namespace desktops {

namespace {

constexpr wchar_t kTableName[] = L"QuibraTestVirtualDesktopTable";
constexpr wchar_t kLockName[]  = L"QuibraTestVirtualDesktopLock";
constexpr DWORD kGuidBytes = sizeof(GUID);

Table* table = nullptr;
HANDLE lock = nullptr;

bool ReadGuidValue(HKEY root, const wchar_t* key, const wchar_t* value, GUID& id)
{
    DWORD type = 0;
    DWORD size = kGuidBytes;
    return RegGetValueW(root, key, value, RRF_RT_REG_BINARY, &type, &id, &size) == ERROR_SUCCESS
           && size == kGuidBytes;
}

}  // namespace

Table* OpenTable()
{
    if (table != nullptr)
        return table;
    // The handles stay open for the process's life: the table lives while
    // any process of the desktop has it.
    HANDLE mapping = CreateFileMappingW(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(Table), kTableName);
    if (mapping == nullptr)
        return nullptr;
    lock = CreateMutexW(nullptr, FALSE, kLockName);
    table = static_cast<Table*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(Table)));
    return table;
}

void LockTable()
{
    if (lock != nullptr)
        WaitForSingleObject(lock, INFINITE);
}

void UnlockTable()
{
    if (lock != nullptr)
        ReleaseMutex(lock);
}

HWND WindowOf(uint32_t word)
{
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<int32_t>(word)));
}

uint32_t WordOf(HWND window)
{
    return static_cast<uint32_t>(reinterpret_cast<ULONG_PTR>(window));
}

int ReadDesktops(GUID (&ids)[kMostDesktops])
{
    DWORD type = 0;
    DWORD size = sizeof(ids);
    if (RegGetValueW(HKEY_CURRENT_USER, kKey, kIdsValue, RRF_RT_REG_BINARY, &type, ids, &size) != ERROR_SUCCESS)
        return 0;
    return static_cast<int>(size / kGuidBytes);
}

void SessionKeyName(wchar_t (&name)[MAX_PATH])
{
    DWORD session = 0;
    ProcessIdToSessionId(GetCurrentProcessId(), &session);
    wsprintfW(name, L"%s\\%lu\\VirtualDesktops", kSessionInfoKey, session);
}

GUID CurrentDesktop()
{
    GUID id = {};
    if (ReadGuidValue(HKEY_CURRENT_USER, kKey, kCurrentValue, id))
        return id;
    wchar_t session[MAX_PATH];
    SessionKeyName(session);
    if (ReadGuidValue(HKEY_CURRENT_USER, session, kCurrentValue, id))
        return id;
    GUID ids[kMostDesktops];
    return ReadDesktops(ids) > 0 ? ids[0] : kOnlyDesktop;
}

bool IsKnownDesktop(const GUID& id)
{
    GUID ids[kMostDesktops];
    const int count = ReadDesktops(ids);
    if (count == 0)
        return IsEqualGUID(id, kOnlyDesktop) != FALSE;
    for (int i = 0; i < count; ++i) {
        if (IsEqualGUID(id, ids[i]))
            return true;
    }
    return false;
}

WindowRow* RowOf(Table& t, HWND window)
{
    const uint32_t word = WordOf(window);
    for (WindowRow& row : t.rows) {
        if (row.window == word && word != 0)
            return &row;
    }
    return nullptr;
}

bool SetRow(Table& t, HWND window, const GUID& desktop)
{
    WindowRow* row = RowOf(t, window);
    for (int i = 0; row == nullptr && i < kWindowRows; ++i) {
        // A row of a window that has gone is free again.
        if (t.rows[i].window == 0 || !IsWindow(WindowOf(t.rows[i].window)))
            row = &t.rows[i];
    }
    if (row == nullptr)
        return false;
    row->window = WordOf(window);
    row->desktop = desktop;
    return true;
}

GUID DesktopOfWindow(HWND window)
{
    Table* t = OpenTable();
    HWND root = GetAncestor(window, GA_ROOTOWNER);
    if (t != nullptr) {
        LockTable();
        const WindowRow* row = RowOf(*t, root != nullptr ? root : window);
        const GUID desktop = row != nullptr ? row->desktop : GUID{};
        UnlockTable();
        if (row != nullptr)
            return desktop;
    }
    return CurrentDesktop();
}

}  // namespace desktops
