// A monitor whose display comes back under another name ("\\.\DISPLAY2"
// waking as "\\.\DISPLAY3", as when a monitor sleeps or a TV is switched
// off) is the same monitor: the windows the display-change memory knows on
// it go back there. Wine never renames a display, so the test replays the
// rename where the library reads it, in this process: its GetMonitorInfoA
// and the DisplayConfigGetDeviceInfo it looks up give the new name, and
// QueryDisplayConfig's device paths stay as Wine gives them. The test
// process is the window's process (its own window has a placement and the
// library's hooks) and plays the host, calling DisplaysChanging and
// DisplaysSettled as the host calls them; the second monitor is detached
// and attached for real.
#include "hooks/running_library.h"

#include <memory>

#include "hooks/remembered_places.h"
#include "monitors/two_monitors.h"
#include "support/import_slot.h"

namespace {

constexpr char kOldName[] = "\\\\.\\DISPLAY2";
constexpr char kNewName[] = "\\\\.\\DISPLAY3";
constexpr wchar_t kOldWideName[] = L"\\\\.\\DISPLAY2";
constexpr wchar_t kNewWideName[] = L"\\\\.\\DISPLAY3";

decltype(&GetMonitorInfoA) systemGetMonitorInfo = nullptr;
decltype(&GetProcAddress) systemGetProcAddress = nullptr;
decltype(&DisplayConfigGetDeviceInfo) systemGetDeviceInfo = nullptr;
// How often the library was told the new name, by each function.
int renamedMonitorInfos = 0;
int renamedSourceNames = 0;

BOOL WINAPI RenamingGetMonitorInfoA(HMONITOR monitor, LPMONITORINFO info)
{
    if (!systemGetMonitorInfo(monitor, info))
        return FALSE;
    auto* named = static_cast<MONITORINFOEXA*>(info);
    if (info->cbSize >= sizeof(MONITORINFOEXA) && lstrcmpA(named->szDevice, kOldName) == 0) {
        lstrcpynA(named->szDevice, kNewName, CCHDEVICENAME);
        ++renamedMonitorInfos;
    }
    return TRUE;
}

LONG WINAPI RenamingGetDeviceInfo(DISPLAYCONFIG_DEVICE_INFO_HEADER* header)
{
    const LONG result = systemGetDeviceInfo(header);
    auto* source = reinterpret_cast<DISPLAYCONFIG_SOURCE_DEVICE_NAME*>(header);
    if (result == ERROR_SUCCESS && header->type == DISPLAYCONFIG_DEVICE_INFO_GET_SOURCE_NAME
        && lstrcmpW(source->viewGdiDeviceName, kOldWideName) == 0) {
        lstrcpynW(source->viewGdiDeviceName, kNewWideName, CCHDEVICENAME);
        ++renamedSourceNames;
    }
    return result;
}

FARPROC WINAPI RenamingGetProcAddress(HMODULE module, LPCSTR name)
{
    const FARPROC found = systemGetProcAddress(module, name);
    if (IS_INTRESOURCE(name) || found == nullptr || lstrcmpA(name, "DisplayConfigGetDeviceInfo") != 0)
        return found;
    systemGetDeviceInfo = reinterpret_cast<decltype(&DisplayConfigGetDeviceInfo)>(reinterpret_cast<void*>(found));
    return reinterpret_cast<FARPROC>(reinterpret_cast<void*>(&RenamingGetDeviceInfo));
}

// The rename, in the library's import slots while this lives.
class RenamedSecondDisplay {
public:
    RenamedSecondDisplay()
    {
        Replace("user32.dll", "GetMonitorInfoA", &RenamingGetMonitorInfoA, systemGetMonitorInfo);
        Replace("kernel32.dll", "GetProcAddress", &RenamingGetProcAddress, systemGetProcAddress);
    }
    ~RenamedSecondDisplay()
    {
        for (const auto& [slot, system] : held_)
            ReplaceImport(slot, system);
    }
    RenamedSecondDisplay(const RenamedSecondDisplay&) = delete;
    RenamedSecondDisplay& operator=(const RenamedSecondDisplay&) = delete;
    bool InPlace() const { return held_.size() == 2; }

private:
    template <typename Function>
    void Replace(const char* dll, const char* function, Function replay, Function& system)
    {
        ULONG_PTR* slot = ImportSlot(Library().module, dll, function);
        ULONG_PTR was = 0;
        if (slot == nullptr || !ReplaceImport(slot, reinterpret_cast<ULONG_PTR>(replay), &was))
            return;
        system = reinterpret_cast<Function>(was);
        held_.push_back({slot, was});
    }
    std::vector<std::pair<ULONG_PTR*, ULONG_PTR>> held_;
};

constexpr char kWindowClass[] = "QuibraRenamedDisplayWindow";

// Workspace coordinates, which Wine counts from the screen's corner.
const RECT kPlaced = {1400, 100, 1800, 400};
const RECT kMoved  = {1600, 250, 2000, 550};  // where the person put it since

// This thread's messages, for a moment: the X server's reports of the
// window's moves come in as messages.
void Pump(DWORD ms)
{
    const DWORD start = GetTickCount();
    do {
        MSG message;
        while (PeekMessageA(&message, nullptr, 0, 0, PM_REMOVE)) {
            TranslateMessage(&message);
            DispatchMessageA(&message);
        }
        Sleep(10);
    } while (GetTickCount() - start < ms);
}

class RenamedDisplayTest : public RunningLibrary {
protected:
    void SetUp() override
    {
        if (!OnTheSessionsMonitors())
            GTEST_SKIP() << "not on the test session's two monitors";
        ASSERT_TRUE(RestoreMonitors()) << "the session's display has not two monitors";
        RunningLibrary::SetUp();
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kWindowClass;
        RegisterClassA(&windowClass);
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        if (window != nullptr)
            DestroyWindow(window);
        RunningLibrary::TearDown();
        EXPECT_TRUE(RestoreMonitors());
    }

    // A window of this thread at `rect`, placed by the entry in `slot` as
    // the manager's Apply places a window: the library's notice follows.
    HWND OpenPlaced(int slot, const RECT& rect)
    {
        HWND opened = CreateWindowExA(0, kWindowClass, "A document of this process", WS_OVERLAPPEDWINDOW | WS_VISIBLE,
                                      rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top, nullptr,
                                      nullptr, GetModuleHandleA(nullptr), nullptr);
        Pump(300);
        SendNotifyMessageA(opened, NoticeMessage(), kPlacedNotice, slot);
        return opened;
    }
    static void MoveTo(HWND window, const RECT& rect)
    {
        SetWindowPos(window, nullptr, rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top,
                     SWP_NOZORDER | SWP_NOACTIVATE);
        Pump(300);
    }
    static testing::AssertionResult At(HWND window, const RECT& expected)
    {
        WINDOWPLACEMENT p = {};
        p.length = sizeof(p);
        GetWindowPlacement(window, &p);
        if (SameRect(p.rcNormalPosition, expected) && p.showCmd == SW_SHOWNORMAL)
            return testing::AssertionSuccess();
        return testing::AssertionFailure() << "at " << RectText(p.rcNormalPosition) << ", show state " << p.showCmd
                                           << "; expected at " << RectText(expected);
    }
    // As the host calls the library around a change of the displays; the
    // library's notice reaches this thread's window before DisplaysSettled
    // returns.
    static void Changing() { reinterpret_cast<void(WINAPI*)()>(Export("DisplaysChanging"))(); }
    static void Settled() { reinterpret_cast<void(WINAPI*)()>(Export("DisplaysSettled"))(); }

    HWND window = nullptr;
};

// The same window, the same changes: the second monitor comes back under
// its own name, and under another.
TEST_F(RenamedDisplayTest, AWindowGoesBackToItsMonitorWhicheverNameItsDisplayComesBackUnder)
{
    for (const bool renames : {false, true}) {
        SCOPED_TRACE(renames ? "back as DISPLAY3" : "back as DISPLAY2");
        if (window != nullptr)
            DestroyWindow(window);
        ClearEntries();
        window = OpenPlaced(AddEntry("Second monitor", kPlaced), kPlaced);
        ASSERT_TRUE(At(window, kPlaced));
        MoveTo(window, kMoved);

        // The monitor sleeps: Windows moves the window onto the first.
        Changing();
        ASSERT_TRUE(DetachSecondMonitor());
        const RECT ontoFirst = Shifted(kMoved, -kSecondMonitor.left);
        MoveTo(window, ontoFirst);
        Settled();
        ASSERT_TRUE(At(window, ontoFirst));

        // It wakes.
        Changing();
        std::unique_ptr<RenamedSecondDisplay> renamed;
        if (renames) {
            renamed = std::make_unique<RenamedSecondDisplay>();
            ASSERT_TRUE(renamed->InPlace());
        }
        renamedMonitorInfos = renamedSourceNames = 0;
        ASSERT_TRUE(AttachSecondMonitor());
        Settled();
        if (renames) {
            EXPECT_GT(renamedMonitorInfos, 0);
            EXPECT_GT(renamedSourceNames, 0);
        }
        EXPECT_TRUE(At(window, kMoved));
        EXPECT_EQ(MonitorFromWindow(window, MONITOR_DEFAULTTONULL),
                  MonitorFromPoint({kSecondMonitor.left + 10, 10}, MONITOR_DEFAULTTONULL));
    }
}

}  // namespace
