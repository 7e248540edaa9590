#include "monitor_identity.h"

#include "module_function.h"
#include "system_records.h"

namespace {

// QueryDisplayConfig's records as Windows 7 and later lay them out: the
// library is compiled with the declarations of older systems, which lack
// them. Only the fields read here are named.
constexpr UINT32 kOnlyActivePaths = 0x00000002;  // QDC_ONLY_ACTIVE_PATHS
constexpr UINT32 kGetSourceName   = 1;           // DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME
constexpr UINT32 kGetTargetName   = 2;           // DISPLAYCONFIG_DEVICE_INFO_GET_TARGET_NAME

struct ConfigPath {              // DISPLAYCONFIG_PATH_INFO
    LUID   sourceAdapter;        // sourceInfo
    UINT32 sourceId;
    UINT32 sourceRest[2];
    LUID   targetAdapter;        // targetInfo
    UINT32 targetId;
    UINT32 targetRest[9];
    UINT32 flags;
};
struct ConfigMode {              // DISPLAYCONFIG_MODE_INFO
    UINT64 room[8];
};
struct DeviceInfoHeader {        // DISPLAYCONFIG_DEVICE_INFO_HEADER
    UINT32 type;
    UINT32 size;
    LUID   adapterId;
    UINT32 id;
};
struct SourceName {              // DISPLAYCONFIG_SOURCE_DEVICE_NAME
    DeviceInfoHeader header;
    wchar_t          gdiName[CCHDEVICENAME];  // viewGdiDeviceName
};
struct TargetName {              // DISPLAYCONFIG_TARGET_DEVICE_NAME
    DeviceInfoHeader header;
    UINT32           rest[4];
    wchar_t          friendlyName[64];
    wchar_t          devicePath[kMonitorPathBuffer];  // monitorDevicePath
};
static_assert(sizeof(ConfigPath) == 72 && sizeof(ConfigMode) == 64, "QueryDisplayConfig's records");
static_assert(sizeof(SourceName) == 84 && sizeof(TargetName) == 420, "DisplayConfigGetDeviceInfo's records");

using QueryConfigFunction = LONG(WINAPI*)(UINT32, UINT32*, ConfigPath*, UINT32*, ConfigMode*, void*);
using DeviceInfoFunction = LONG(WINAPI*)(DeviceInfoHeader*);

// Each active path joins a display to one monitor and has a source mode and
// a target mode; a system with more paths than this is read by names alone.
constexpr UINT32 kConfigPaths = kIdentityMonitors;
constexpr UINT32 kConfigModes = 2 * kConfigPaths;

constexpr uint32_t kDigestStep = 16777619u;  // FNV-1a

struct IdentityReading {
    MonitorIdentity* identities;
    int count;
};

// Each monitor, with its display's name standing in for its path.
BOOL CALLBACK AddIdentity(HMONITOR monitor, HDC, LPRECT, LPARAM data)
{
    IdentityReading& reading = *reinterpret_cast<IdentityReading*>(data);
    if (reading.count == kIdentityMonitors)
        return FALSE;
    MONITORINFOEXA info;
    if (!ReadMonitorInfo(monitor, info, sizeof(info)))
        return TRUE;
    MonitorIdentity& identity = reading.identities[reading.count++];
    identity.monitor = monitor;
    identity.rect = info.rcMonitor;
    identity.ordinal = 0;
    int i = 0;
    for (; i < CCHDEVICENAME - 1 && info.szDevice[i] != '\0'; ++i) {
        identity.device[i] = info.szDevice[i];
        identity.path[i] = static_cast<unsigned char>(info.szDevice[i]);
    }
    identity.device[i] = '\0';
    identity.path[i] = L'\0';
    return TRUE;
}

// The monitor whose display's name is `name` (the names are ASCII); null
// when none has it.
MonitorIdentity* IdentityNamed(const IdentityReading& reading, const wchar_t* name)
{
    for (int m = 0; m < reading.count; ++m) {
        const char* device = reading.identities[m].device;
        int i = 0;
        while (i < CCHDEVICENAME && device[i] != '\0' && static_cast<unsigned char>(device[i]) == name[i])
            ++i;
        if (i < CCHDEVICENAME && device[i] == '\0' && name[i] == L'\0')
            return &reading.identities[m];
    }
    return nullptr;
}

// Each monitor's device path from the system's active paths. A display
// shown on several monitors at once (a clone) takes its first monitor's.
void ReadDevicePaths(const IdentityReading& reading)
{
    const auto query = LoadedFunction<QueryConfigFunction>(kUser32Library, "QueryDisplayConfig");
    const auto deviceInfo = LoadedFunction<DeviceInfoFunction>(kUser32Library, "DisplayConfigGetDeviceInfo");
    if (query == nullptr || deviceInfo == nullptr)
        return;
    ConfigPath paths[kConfigPaths];
    ConfigMode modes[kConfigModes];
    UINT32 pathCount = kConfigPaths;
    UINT32 modeCount = kConfigModes;
    if (query(kOnlyActivePaths, &pathCount, paths, &modeCount, modes, nullptr) != ERROR_SUCCESS)
        return;
    bool found[kIdentityMonitors] = {};
    for (UINT32 p = 0; p < pathCount && p < kConfigPaths; ++p) {
        SourceName source;
        source.header = {kGetSourceName, sizeof(source), paths[p].sourceAdapter, paths[p].sourceId};
        TargetName target;
        target.header = {kGetTargetName, sizeof(target), paths[p].targetAdapter, paths[p].targetId};
        if (deviceInfo(&source.header) != ERROR_SUCCESS || deviceInfo(&target.header) != ERROR_SUCCESS
            || target.devicePath[0] == L'\0')
            continue;
        source.gdiName[CCHDEVICENAME - 1] = L'\0';
        target.devicePath[kMonitorPathBuffer - 1] = L'\0';
        MonitorIdentity* identity = IdentityNamed(reading, source.gdiName);
        if (identity == nullptr || found[identity - reading.identities])
            continue;
        found[identity - reading.identities] = true;
        for (int i = 0; i < kMonitorPathBuffer; ++i)
            identity->path[i] = target.devicePath[i];
    }
}

bool SameMonitorPath(const wchar_t* a, const wchar_t* b)
{
    int i = 0;
    while (i < kMonitorPathBuffer - 1 && a[i] != L'\0' && a[i] == b[i])
        ++i;
    return a[i] == b[i];
}

// Top, then left: the order in which monitors of the same path count.
bool AboveOrLeftOf(const RECT& a, const RECT& b)
{
    return a.top != b.top ? a.top < b.top : a.left < b.left;
}

}  // namespace

int ReadMonitorIdentities(MonitorIdentity (&identities)[kIdentityMonitors])
{
    IdentityReading reading = {identities, 0};
    EnumDisplayMonitors(nullptr, nullptr, AddIdentity, reinterpret_cast<LPARAM>(&reading));
    ReadDevicePaths(reading);
    for (int m = 0; m < reading.count; ++m) {
        MonitorIdentity& identity = identities[m];
        for (int other = 0; other < reading.count; ++other) {
            if (other != m && SameMonitorPath(identities[other].path, identity.path)
                && AboveOrLeftOf(identities[other].rect, identity.rect))
                ++identity.ordinal;
        }
    }
    return reading.count;
}

uint32_t DigestBytes(uint32_t digest, const void* bytes, int count)
{
    const BYTE* at = static_cast<const BYTE*>(bytes);
    for (int i = 0; i < count; ++i)
        digest = (digest ^ at[i]) * kDigestStep;
    return digest;
}

uint32_t IdentityDigest(const MonitorIdentity& identity)
{
    int length = 0;
    while (length < kMonitorPathBuffer && identity.path[length] != L'\0')
        ++length;
    const uint32_t digest = DigestBytes(kDigestStart, identity.path, length * static_cast<int>(sizeof(wchar_t)));
    return DigestBytes(digest, &identity.ordinal, sizeof(identity.ordinal));
}
