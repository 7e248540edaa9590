// Monitors known by their device paths, and the display layouts made of
// them, over monitors replayed as Windows reports them: the test program's
// own EnumDisplayMonitors and GetMonitorInfoA, and the QueryDisplayConfig
// and DisplayConfigGetDeviceInfo that its code looks up with GetProcAddress,
// answer from a table through the program's import slots. Wine's session
// here has one monitor, and no two of the same path.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "shared/display_layout.h"
#include "shared/monitor_identity.h"
#include "shared/shared_block.h"
#include "support/import_slot.h"

namespace {

// Two monitors of one model, and one of another, as Windows names them.
constexpr wchar_t kModelPath[] = L"\\\\?\\DISPLAY#DEL4321#5&1a2b3c4&0&UID4352#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}";
constexpr wchar_t kOtherPath[] = L"\\\\?\\DISPLAY#GSM5B09#5&1a2b3c4&0&UID4357#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}";

// A monitor's place in the table is its identity throughout the doubles: it gives the handle, the
// source id and the target id, and place 0 is the primary monitor.
struct ReplayedMonitor {
    RECT           rect;
    std::string    device;
    const wchar_t* path;  // null: the system names no device path for it
};

// The table the doubles answer from, and how often the configuration was
// asked for.
std::vector<ReplayedMonitor> replayed;
// False makes ReplayedGetProcAddress answer null for both configuration functions. SetUp turns it
// on again, so a test that clears it does not affect the next.
bool configFunctions = true;
int queries = 0;

// The doubles put this adapter in each path and refuse a request that names another, so the caller
// has to hand on the adapter it found in the path.
constexpr LUID kAdapter = {0x1234, 0};
// Keeps target ids apart from source ids: monitor 1 is source 1 but target 0x1101. A source id
// passed where a target id belongs is refused instead of naming some monitor by luck.
constexpr UINT32 kFirstTarget = 0x1100;

// Made-up handles, distinct and never null: place 0 gives 0x10000, place 1 gives 0x10010. They
// mean something to ReplayedGetMonitorInfoA alone, which finds the monitor by computing them
// again.
HMONITOR HandleOf(size_t index)
{
    return reinterpret_cast<HMONITOR>(static_cast<ULONG_PTR>(0x10000 + index * 16));
}

BOOL WINAPI ReplayedEnumDisplayMonitors(HDC, LPCRECT, MONITORENUMPROC callback, LPARAM data)
{
    for (size_t m = 0; m < replayed.size(); ++m) {
        // The callback gets a pointer to a copy, so nothing it does to the rectangle can alter the
        // table.
        RECT rect = replayed[m].rect;
        if (!callback(HandleOf(m), nullptr, &rect, data))
            break;
    }
    return TRUE;
}

BOOL WINAPI ReplayedGetMonitorInfoA(HMONITOR monitor, LPMONITORINFO info)
{
    for (size_t m = 0; m < replayed.size(); ++m) {
        if (HandleOf(m) != monitor)
            continue;
        info->rcMonitor = info->rcWork = replayed[m].rect;
        info->dwFlags = m == 0 ? MONITORINFOF_PRIMARY : 0;
        // The size tells which structure the caller passed. A plain MONITORINFO has no room for
        // the device name, and writing one would run past its end.
        if (info->cbSize >= sizeof(MONITORINFOEXA))
            lstrcpynA(static_cast<MONITORINFOEXA*>(info)->szDevice, replayed[m].device.c_str(), CCHDEVICENAME);
        return TRUE;
    }
    return FALSE;
}

// One active path for each monitor, listed last monitor first: the paths
// come in an order of their own, not the monitor list's. The source of path
// p is the display with the monitor's name, its target that monitor.
LONG WINAPI ReplayedQueryDisplayConfig(UINT32 flags, UINT32* pathCount, DISPLAYCONFIG_PATH_INFO* paths,
                                       UINT32* modeCount, DISPLAYCONFIG_MODE_INFO* modes,
                                       DISPLAYCONFIG_TOPOLOGY_ID* topology)
{
    // Counted before the arguments are checked, so a refused call counts as well as an answered
    // one.
    ++queries;
    const UINT32 count = static_cast<UINT32>(replayed.size());
    // Only one form of the call is answered: active paths, both arrays given, and no topology,
    // which Windows accepts only with QDC_DATABASE_CURRENT.
    if (flags != QDC_ONLY_ACTIVE_PATHS || topology != nullptr || paths == nullptr || modes == nullptr)
        return ERROR_INVALID_PARAMETER;
    // Each path needs one source mode and one target mode, so two monitors take room for 2 paths
    // and 4 modes. The check comes before any write to the arrays.
    if (*pathCount < count || *modeCount < 2 * count)
        return ERROR_INSUFFICIENT_BUFFER;
    for (UINT32 p = 0; p < count; ++p) {
        // With four monitors, path 0 describes monitor 3 and path 3 monitor 0. Code that paired
        // the nth path with the nth listed monitor would give monitors each other's paths.
        const UINT32 monitor = count - 1 - p;
        paths[p] = {};
        paths[p].sourceInfo.adapterId = kAdapter;
        paths[p].sourceInfo.id = monitor;
        // Modes lie in pairs, source before target: path 1 points at modes 2 and 3, which the end
        // of the loop body fills with the matching types.
        paths[p].sourceInfo.modeInfoIdx = 2 * p;
        paths[p].targetInfo.adapterId = kAdapter;
        paths[p].targetInfo.id = kFirstTarget + monitor;
        paths[p].targetInfo.modeInfoIdx = 2 * p + 1;
        paths[p].targetInfo.targetAvailable = TRUE;
        paths[p].flags = DISPLAYCONFIG_PATH_ACTIVE;
        modes[2 * p] = {};
        modes[2 * p].infoType = DISPLAYCONFIG_MODE_INFO_TYPE_SOURCE;
        modes[2 * p + 1] = {};
        modes[2 * p + 1].infoType = DISPLAYCONFIG_MODE_INFO_TYPE_TARGET;
    }
    *pathCount = count;
    *modeCount = 2 * count;
    return ERROR_SUCCESS;
}

LONG WINAPI ReplayedDisplayConfigGetDeviceInfo(DISPLAYCONFIG_DEVICE_INFO_HEADER* header)
{
    // Both parts of the LUID are compared, as the structure has no equality operator of its own.
    if (header->adapterId.LowPart != kAdapter.LowPart || header->adapterId.HighPart != kAdapter.HighPart)
        return ERROR_INVALID_PARAMETER;
    // The type and the size are checked before the cast below, because the header is only the
    // first member of a larger structure and the answer is written beyond it.
    if (header->type == DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME && header->size == sizeof(DISPLAYCONFIG_SOURCE_DEVICE_NAME)
        && header->id < replayed.size()) {
        auto* source = reinterpret_cast<DISPLAYCONFIG_SOURCE_DEVICE_NAME*>(header);
        // This name is what joins the two lists: GetMonitorInfoA reports it in ANSI for a monitor,
        // and here the same text comes back in Unicode for a path's source.
        MultiByteToWideChar(CP_ACP, 0, replayed[header->id].device.c_str(), -1, source->viewGdiDeviceName,
                            CCHDEVICENAME);
        return ERROR_SUCCESS;
    }
    // The subtraction is unsigned, so an id below kFirstTarget wraps to a huge number and fails
    // the bounds check below. Target 0x1101 gives monitor 1.
    const UINT32 monitor = header->id - kFirstTarget;
    if (header->type == DISPLAYCONFIG_DEVICE_INFO_GET_TARGET_NAME && header->size == sizeof(DISPLAYCONFIG_TARGET_DEVICE_NAME)
        && monitor < replayed.size()) {
        auto* target = reinterpret_cast<DISPLAYCONFIG_TARGET_DEVICE_NAME*>(header);
        const wchar_t* path = replayed[monitor].path;
        // A monitor that reports nothing of itself.
        lstrcpynW(target->monitorDevicePath, path != nullptr ? path : L"", 128);
        // The friendly name is the same for both device paths in this file, so a test that tells
        // models apart cannot pass on the strength of this name.
        lstrcpynW(target->monitorFriendlyDeviceName, path != nullptr ? L"DELL U2720Q" : L"", 64);
        return ERROR_SUCCESS;
    }
    return ERROR_INVALID_PARAMETER;
}

// Kept by SetUp from the import slot. The double calls through it first on each lookup, so it has
// to be set before the program looks anything up.
decltype(&GetProcAddress) systemGetProcAddress = nullptr;

FARPROC WINAPI ReplayedGetProcAddress(HMODULE module, LPCSTR name)
{
    const FARPROC found = systemGetProcAddress(module, name);
    // A name may be an ordinal in place of a pointer, and comparing that as text would read an
    // invalid address. A function the system does not find stays not found, whatever the table
    // holds.
    if (IS_INTRESOURCE(name) || found == nullptr)
        return found;
    void* replay = nullptr;
    if (lstrcmpA(name, "QueryDisplayConfig") == 0)
        replay = reinterpret_cast<void*>(&ReplayedQueryDisplayConfig);
    else if (lstrcmpA(name, "DisplayConfigGetDeviceInfo") == 0)
        replay = reinterpret_cast<void*>(&ReplayedDisplayConfigGetDeviceInfo);
    else
        return found;
    // Before Windows 7, and on a system that lacks them.
    return configFunctions ? reinterpret_cast<FARPROC>(replay) : nullptr;
}

// One import slot to redirect: the DLL and function name that find it in the program's import
// table, and the address to put there.
struct Replacement {
    const char* dll;
    const char* function;
    void*       replay;
};
const Replacement kReplacements[] = {
    {"user32.dll", "EnumDisplayMonitors", reinterpret_cast<void*>(&ReplayedEnumDisplayMonitors)},
    {"user32.dll", "GetMonitorInfoA", reinterpret_cast<void*>(&ReplayedGetMonitorInfoA)},
    {"kernel32.dll", "GetProcAddress", reinterpret_cast<void*>(&ReplayedGetProcAddress)},
};

// Redirects the imports for the length of one test and puts them back afterwards, together with
// the fields of the shared display watch that the tests change.
class MonitorIdentityTest : public testing::Test {
protected:
    void SetUp() override
    {
        configFunctions = true;
        queries = 0;
        for (const Replacement& r : kReplacements) {
            ULONG_PTR* slot = ImportSlot(GetModuleHandleA(nullptr), r.dll, r.function);
            // A fatal failure here skips the test's body but not TearDown, which then puts back
            // just the slots already noted in held.
            ASSERT_NE(slot, nullptr) << r.function;
            ULONG_PTR system = 0;
            ASSERT_TRUE(ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(r.replay), &system));
            held.push_back({slot, system});
            // Of the replaced functions, this is the one whose double still needs the original, so
            // its address is kept a second time where the double can reach it.
            if (r.replay == reinterpret_cast<void*>(&ReplayedGetProcAddress))
                systemGetProcAddress = reinterpret_cast<decltype(&GetProcAddress)>(system);
        }
        watchBefore = sharedBlock->displayWatch;
    }
    void TearDown() override
    {
        for (const auto& [slot, system] : held)
            ReplaceImport(slot, system);
        sharedBlock->displayWatch.restores = watchBefore.restores;
        sharedBlock->displayWatch.changing = watchBefore.changing;
    }

    static std::vector<MonitorIdentity> Identities()
    {
        MonitorIdentity identities[kIdentityMonitors];
        // The count says how many elements were filled, and only those are copied into the vector.
        const int count = ReadMonitorIdentities(identities);
        return {identities, identities + count};
    }
    // The displays settle again, as the host tells the library.
    static void Settled() { ++sharedBlock->displayWatch.restores; }

    std::vector<std::pair<ULONG_PTR*, ULONG_PTR>> held;
    DisplayWatch watchBefore = {};
};

// The ordinal counts from 0 among monitors of one path, by top edge first and then by left edge,
// not by place in the monitor list.
struct Expected {
    std::wstring path;
    int ordinal;
};

struct IdentityCase {
    const char*                  what;
    bool                         configFunctions;
    std::vector<ReplayedMonitor> monitors;
    std::vector<Expected>        expected;  // in the monitor list's order
};

TEST_F(MonitorIdentityTest, MonitorsAreKnownByPathAndByTheirPlaceAmongThoseOfTheSamePath)
{
    // In the second case three monitors share a path, with top left corners (2500, -1080), (0, 0)
    // and (1920, 0). They get ordinals 0, 1 and 2; by left edge alone the first would have come
    // last. The other model counts from 0 on its own.
    const IdentityCase cases[] = {
        {"two of one model side by side, the right one listed first", true,
         {{{1920, 0, 3840, 1080}, "\\\\.\\DISPLAY1", kModelPath}, {{0, 0, 1920, 1080}, "\\\\.\\DISPLAY2", kModelPath}},
         {{kModelPath, 1}, {kModelPath, 0}}},
        {"three of one model: top first, then left; another model apart", true,
         {{{1920, 0, 3840, 1080}, "\\\\.\\DISPLAY1", kModelPath},
          {{0, 0, 1920, 1080}, "\\\\.\\DISPLAY2", kModelPath},
          {{3840, 0, 5760, 1080}, "\\\\.\\DISPLAY3", kOtherPath},
          {{2500, -1080, 4420, 0}, "\\\\.\\DISPLAY4", kModelPath}},
         {{kModelPath, 2}, {kModelPath, 1}, {kOtherPath, 0}, {kModelPath, 0}}},
        {"a monitor without a path: its display's name", true,
         {{{0, 0, 1920, 1080}, "\\\\.\\DISPLAY1", kModelPath}, {{1920, 0, 3840, 1080}, "\\\\.\\DISPLAY2", nullptr}},
         {{kModelPath, 0}, {L"\\\\.\\DISPLAY2", 0}}},
        {"a system without QueryDisplayConfig: the displays' names", false,
         {{{0, 0, 1920, 1080}, "\\\\.\\DISPLAY1", kModelPath}, {{1920, 0, 3840, 1080}, "\\\\.\\DISPLAY2", kModelPath}},
         {{L"\\\\.\\DISPLAY1", 0}, {L"\\\\.\\DISPLAY2", 0}}},
    };
    for (const IdentityCase& c : cases) {
        SCOPED_TRACE(c.what);
        replayed = c.monitors;
        configFunctions = c.configFunctions;
        const std::vector<MonitorIdentity> identities = Identities();
        // Fatal, because the loop below indexes the expected monitors by the number that was read.
        ASSERT_EQ(identities.size(), c.expected.size());
        for (size_t m = 0; m < identities.size(); ++m) {
            SCOPED_TRACE(c.monitors[m].device);
            // The result keeps the order of the monitor list, although the configuration lists its
            // paths the other way round.
            EXPECT_EQ(identities[m].monitor, HandleOf(m));
            EXPECT_TRUE(EqualRect(&identities[m].rect, &c.monitors[m].rect));
            EXPECT_STREQ(identities[m].device, c.monitors[m].device.c_str());
            EXPECT_EQ(std::wstring(identities[m].path), c.expected[m].path);
            EXPECT_EQ(identities[m].ordinal, c.expected[m].ordinal);
        }
    }
}

// A display renamed ("\\.\DISPLAY2" waking as "\\.\DISPLAY3") is the same
// monitor and the same layout; another monitor in its place, of the same
// name and rectangle, is neither.
TEST_F(MonitorIdentityTest, ARenamedDisplayIsTheSameMonitorAndLayoutAndAnotherMonitorIsNot)
{
    replayed = {{{0, 0, 1920, 1080}, "\\\\.\\DISPLAY1", kModelPath}, {{1920, 0, 3840, 1080}, "\\\\.\\DISPLAY2", kModelPath}};
    Settled();
    const uint32_t second = IdentityDigest(Identities()[1]);
    const uint32_t layout = DisplayLayoutNow();
    // Both monitors have the same path, so a digest of the path alone would make them equal.
    EXPECT_NE(IdentityDigest(Identities()[0]), second) << "two of one model told apart";

    // Just the name changes. The path, the rectangle and the place among equals stay, and the
    // digest has to rest on nothing else.
    replayed[1].device = "\\\\.\\DISPLAY3";
    EXPECT_EQ(IdentityDigest(Identities()[1]), second);
    EXPECT_EQ(DisplayLayoutNow(), layout);

    replayed[1].path = kOtherPath;
    // The monitor list looks as it did before, with the same names and rectangles. Without this
    // signal DisplayLayoutNow would have no cause to read the paths again and would answer with
    // the old layout.
    Settled();
    EXPECT_NE(IdentityDigest(Identities()[1]), second);
    EXPECT_NE(DisplayLayoutNow(), layout);
}

// The configuration is asked for once while nothing changes, and again
// whenever the displays may have changed.
TEST_F(MonitorIdentityTest, TheLayoutReadsTheIdentitiesAgainOnlyWhenTheDisplaysMayHaveChanged)
{
    replayed = {{{0, 0, 1920, 1080}, "\\\\.\\DISPLAY1", kModelPath}, {{1920, 0, 3840, 1080}, "\\\\.\\DISPLAY2", kOtherPath}};
    // Forces a fresh reading, so the exact count below does not depend on what an earlier test
    // left remembered.
    Settled();
    const uint32_t layout = DisplayLayoutNow();
    EXPECT_EQ(queries, 1);
    EXPECT_EQ(DisplayLayoutNow(), layout);
    EXPECT_EQ(DisplayLayoutNow(), layout);
    EXPECT_EQ(queries, 1) << "read again while nothing changed";

    struct Change {
        const char* what;
        void (*make)();
    };
    // The changes build on one another and must run in this order: the second ends what the first
    // began, and the last removes the monitor attached just before it. The lambdas capture
    // nothing, which lets them convert to plain function pointers.
    const Change changes[] = {
        {"a change begins", [] { sharedBlock->displayWatch.changing = 1; }},
        {"it settles", [] {
             sharedBlock->displayWatch.changing = 0;
             Settled();
         }},
        {"a display renamed", [] { replayed[1].device = "\\\\.\\DISPLAY3"; }},
        {"a resolution changed", [] { replayed[1].rect.right = 3200; }},
        {"a monitor attached", [] { replayed.push_back({{-1920, 0, 0, 1080}, "\\\\.\\DISPLAY4", kModelPath}); }},
        {"a monitor detached", [] { replayed.pop_back(); }},
    };
    for (const Change& change : changes) {
        SCOPED_TRACE(change.what);
        const int before = queries;
        change.make();
        DisplayLayoutNow();
        // One query for the change and none for the call after it. In the first step this holds
        // even while the change is still under way.
        EXPECT_EQ(queries, before + 1);
        DisplayLayoutNow();
        EXPECT_EQ(queries, before + 1);
    }
}

}  // namespace
