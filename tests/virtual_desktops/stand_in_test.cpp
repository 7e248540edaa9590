// The tests' stand-in for Windows' virtual desktop manager answers as
// Windows does: a process moves its own windows and no other's, the person
// stays on their desktop, the registry holds the desktops as Explorer
// writes them, and the library sees the windows of other desktops cloaked.
#include <gtest/gtest.h>

#include <dwmapi.h>
#include <objbase.h>
#include <shobjidl.h>

#include <algorithm>
#include <string>
#include <vector>

#include "hooks/running_library.h"
#include "support/registry_fixture.h"
#include "virtual_desktops/desktop_table.h"
#include "virtual_desktops/manager_call.h"
#include "virtual_desktops/stand_in_desktops.h"

namespace {

constexpr char kWindowClass[] = "QuibraStandInTestWindow";

// A window of the test process, shown unless asked otherwise.
HWND OwnWindow(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, HWND owner = nullptr)
{
    static const ATOM registered = [] {
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kWindowClass;
        return RegisterClassA(&windowClass);
    }();
    (void)registered;
    return CreateWindowExA(0, kWindowClass, "Stand-in test", style, 50, 50, 300, 200, owner, nullptr,
                           GetModuleHandleA(nullptr), nullptr);
}

// One call in this process, on a thread of its own in a single-threaded
// apartment.
HRESULT Call(helper::DesktopMethod method, HWND window, GUID& desktop, BOOL& onCurrent)
{
    ManagerCall call = {method, helper::SingleThreadedThread, window, desktop, FALSE, false, 0, 0};
    const HRESULT result = CallManager(call);
    desktop = call.desktop;
    onCurrent = call.onCurrent;
    return result;
}

HRESULT Move(HWND window, const GUID& desktop)
{
    GUID id = desktop;
    BOOL unused = FALSE;
    return Call(helper::MoveToDesktop, window, id, unused);
}

HRESULT DesktopId(HWND window, GUID& desktop)
{
    BOOL unused = FALSE;
    return Call(helper::GetDesktopId, window, desktop, unused);
}

HRESULT OnCurrent(HWND window, BOOL& onCurrent)
{
    GUID unused = {};
    return Call(helper::IsOnCurrentDesktop, window, unused, onCurrent);
}

bool RegistryGuid(const std::wstring& key, const wchar_t* value, GUID& id)
{
    DWORD size = sizeof(id);
    DWORD type = 0;
    return RegGetValueW(HKEY_CURRENT_USER, key.c_str(), value, RRF_RT_ANY, &type, &id, &size) == ERROR_SUCCESS
           && type == REG_BINARY && size == sizeof(id);
}

std::wstring RegistryText(HKEY root, const std::wstring& key, const wchar_t* value, DWORD* type = nullptr)
{
    wchar_t text[MAX_PATH] = L"";
    DWORD size = sizeof(text);
    DWORD found = REG_NONE;
    if (RegGetValueW(root, key.c_str(), value, RRF_RT_ANY, &found, text, &size) != ERROR_SUCCESS)
        return L"(none)";
    if (type != nullptr)
        *type = found;
    return text;
}

std::wstring NameKey(const GUID& id)
{
    return std::wstring(desktops::kKey) + L"\\Desktops\\" + GuidText(id);
}

std::wstring SessionKey()
{
    wchar_t key[MAX_PATH];
    desktops::SessionKeyName(key);
    return key;
}

class StandInTest : public testing::Test {
protected:
    void SetUp() override
    {
        if (!standIn.Installed())
            GTEST_SKIP() << "the system has a virtual desktop manager of its own";
    }
    void TearDown() override
    {
        for (HWND window : made)
            DestroyWindow(window);
    }

    HWND Made(HWND window)
    {
        made.push_back(window);
        return window;
    }

    StandInDesktops standIn{{L"Work", L"", L"Chat"}, 0};
    std::vector<HWND> made;
};

TEST_F(StandInTest, MovesAWindowOfItsOwnProcessAndThePersonStaysWhereTheyAre)
{
    HWND window = Made(OwnWindow());
    HWND owned = Made(OwnWindow(WS_POPUP | WS_CAPTION | WS_VISIBLE, window));
    GUID desktop = {};
    BOOL onCurrent = FALSE;
    ASSERT_EQ(DesktopId(window, desktop), S_OK);
    EXPECT_EQ(desktop, standIn.Id(0)) << "a new window opens on the current desktop";
    ASSERT_EQ(OnCurrent(window, onCurrent), S_OK);
    EXPECT_TRUE(onCurrent);
    EXPECT_EQ(DesktopCloaking(window), 0u);

    ASSERT_EQ(Move(window, standIn.Id(2)), S_OK);
    EXPECT_EQ(standIn.DesktopOf(window), 2);
    ASSERT_EQ(DesktopId(window, desktop), S_OK);
    EXPECT_EQ(desktop, standIn.Id(2));
    ASSERT_EQ(OnCurrent(window, onCurrent), S_OK);
    EXPECT_FALSE(onCurrent);
    EXPECT_EQ(DesktopCloaking(window), static_cast<DWORD>(DWM_CLOAKED_SHELL));
    EXPECT_EQ(standIn.Current(), 0) << "the person was switched";
    GUID current = {};
    ASSERT_TRUE(RegistryGuid(desktops::kKey, desktops::kCurrentValue, current));
    EXPECT_EQ(current, standIn.Id(0));
    EXPECT_EQ(standIn.Moves(), 1);
    EXPECT_EQ(standIn.LastMoverProcess(), GetCurrentProcessId());

    // An owned window goes with its owner, and is not moved on its own.
    EXPECT_EQ(standIn.DesktopOf(owned), 2);
    EXPECT_EQ(DesktopCloaking(owned), static_cast<DWORD>(DWM_CLOAKED_SHELL));
    EXPECT_EQ(Move(owned, standIn.Id(1)), TYPE_E_ELEMENTNOTFOUND);
    std::vector<HWND> onThird = standIn.WindowsOn(2);
    std::sort(onThird.begin(), onThird.end());
    std::vector<HWND> expected = {owned, window};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(onThird, expected) << "the reverse: the windows on desktop 3";
}

TEST_F(StandInTest, RefusesAnotherProcesssWindowWhichItsOwnProcessMoves)
{
    HelperProcess other;
    ASSERT_TRUE(other.Ready());
    HWND theirs = other.CreateWindowTitled("Another program's window");
    HWND ours = Made(OwnWindow());
    EXPECT_EQ(Move(theirs, standIn.Id(1)), E_ACCESSDENIED);
    EXPECT_EQ(standIn.DesktopOf(theirs), 0);
    EXPECT_EQ(standIn.Refusals(), 1);
    EXPECT_EQ(standIn.Moves(), 0);

    // The helper moves its own; each process sees the other's windows where they are.
    GUID desktop = standIn.Id(1);
    ASSERT_EQ(other.CallDesktopManager(helper::MoveToDesktop, theirs, desktop), S_OK);
    EXPECT_EQ(standIn.DesktopOf(theirs), 1);
    EXPECT_EQ(standIn.LastMoverProcess(), other.ProcessId());
    desktop = standIn.Id(0);
    EXPECT_EQ(other.CallDesktopManager(helper::MoveToDesktop, ours, desktop), E_ACCESSDENIED);
    ASSERT_EQ(Move(ours, standIn.Id(2)), S_OK);
    desktop = {};
    ASSERT_EQ(other.CallDesktopManager(helper::GetDesktopId, ours, desktop), S_OK);
    EXPECT_EQ(desktop, standIn.Id(2));
    BOOL onCurrent = TRUE;
    ASSERT_EQ(other.CallDesktopManager(helper::IsOnCurrentDesktop, theirs, desktop, &onCurrent), S_OK);
    EXPECT_FALSE(onCurrent);
    EXPECT_EQ(standIn.Refusals(), 2);
    EXPECT_EQ(standIn.Moves(), 2);
}

// What Windows answers for windows and desktops that cannot be moved to.
TEST_F(StandInTest, FailsAsWindowsDoes)
{
    HWND gone = OwnWindow();
    DestroyWindow(gone);
    HWND parent = Made(OwnWindow());
    HWND child = CreateWindowExA(0, "STATIC", "", WS_CHILD | WS_VISIBLE, 0, 0, 20, 20, parent, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    HWND window = Made(OwnWindow());
    const GUID deleted = standIn.Id(1);
    standIn.Delete(1);
    GUID unknown = {};
    CoCreateGuid(&unknown);

    struct Case {
        const char* what;
        HWND window;
        GUID desktop;
        HRESULT move, get;
    };
    const Case cases[] = {
        {"a destroyed window", gone, standIn.Id(1), E_INVALIDARG, E_INVALIDARG},
        {"a child window", child, standIn.Id(1), E_INVALIDARG, E_INVALIDARG},
        {"a desktop never made", window, unknown, E_INVALIDARG, S_OK},
        {"a deleted desktop", window, deleted, E_INVALIDARG, S_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(Move(c.window, c.desktop), c.move);
        GUID desktop = {};
        EXPECT_EQ(DesktopId(c.window, desktop), c.get);
        BOOL onCurrent = FALSE;
        EXPECT_EQ(OnCurrent(c.window, onCurrent), c.get);
    }
    EXPECT_EQ(standIn.Failures(), 4);
    EXPECT_EQ(standIn.Moves(), 0);
}

// Where the shell knows a window only once it is shown, a window not yet
// shown cannot be moved, and can once it is.
TEST_F(StandInTest, AWindowNotYetShownIsUnknownWhereTheShellSaysSo)
{
    standIn.KnowWindowsOnlyOnceShown(true);
    HWND window = Made(OwnWindow(WS_OVERLAPPEDWINDOW));
    GUID desktop = {};
    EXPECT_EQ(DesktopId(window, desktop), TYPE_E_ELEMENTNOTFOUND);
    EXPECT_EQ(Move(window, standIn.Id(1)), TYPE_E_ELEMENTNOTFOUND);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    EXPECT_EQ(Move(window, standIn.Id(1)), S_OK);
    ShowWindow(window, SW_HIDE);
    EXPECT_EQ(DesktopId(window, desktop), S_OK) << "a window moved once stays known";
    EXPECT_EQ(desktop, standIn.Id(1));

    standIn.KnowWindowsOnlyOnceShown(false);
    HWND hidden = Made(OwnWindow(WS_OVERLAPPEDWINDOW));
    EXPECT_EQ(Move(hidden, standIn.Id(2)), S_OK);
}

// ThreadingModel "Both": a single-threaded apartment, the multithreaded
// one, and a thread that only uses the process's multithreaded apartment
// all create it and are answered, and keep their apartment.
TEST_F(StandInTest, AnswersInEveryApartment)
{
    HWND window = Made(OwnWindow());
    struct Case {
        helper::DesktopThread thread;
        APTTYPE apartment;
    };
    for (const Case& c : {Case{helper::SingleThreadedThread, APTTYPE_STA}, Case{helper::MultithreadedThread, APTTYPE_MTA},
                          Case{helper::ImplicitMultithreadedThread, APTTYPE_MTA}}) {
        SCOPED_TRACE(testing::Message() << "thread " << c.thread);
        for (int desktop : {1, 0}) {
            ManagerCall call = {helper::MoveToDesktop, c.thread, window, standIn.Id(desktop), FALSE, false, 0, 0};
            EXPECT_EQ(CallManager(call), S_OK);
            EXPECT_EQ(standIn.DesktopOf(window), desktop);
            EXPECT_EQ(standIn.LastMoverThread(), call.callerThread);
            EXPECT_TRUE(call.apartmentAfter);
            EXPECT_EQ(call.apartmentType, c.apartment);
        }
    }
}

// Each bitness's programs find the DLL of their bitness: on a 64-bit
// Windows, the 32-bit one in the 32-bit registry view.
TEST_F(StandInTest, IsRegisteredInTheViewOfEachBitness)
{
    struct Case {
        REGSAM view;
        const char* file;
    };
    std::vector<Case> cases = {{0, kStandInManagerFile}};
    if (sizeof(void*) == 8)
        cases.push_back({KEY_WOW64_32KEY, "test_desktop_manager.dll"});
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        HKEY key = nullptr;
        ASSERT_EQ(RegOpenKeyExW(HKEY_LOCAL_MACHINE,
                                L"Software\\Classes\\CLSID\\{AA509086-5CA9-4C25-8F95-589D3C07B48A}\\InprocServer32",
                                0, KEY_READ | c.view, &key),
                  ERROR_SUCCESS);
        const std::wstring server = RegistryText(key, L"", nullptr);
        const std::wstring model = RegistryText(key, L"", L"ThreadingModel");
        RegCloseKey(key);
        const std::string file = ProgramDirectory() + c.file;
        EXPECT_EQ(lstrcmpiW(server.c_str(), std::wstring(file.begin(), file.end()).c_str()), 0);
        EXPECT_EQ(model, L"Both");
    }
}

// The windows of the desktop the person leaves stay on it, cloaked; a
// window made afterwards opens on the new one.
TEST_F(StandInTest, WindowsStayBehindWhenThePersonSwitches)
{
    HWND before = Made(OwnWindow());
    standIn.SwitchTo(1);
    HWND after = Made(OwnWindow());
    EXPECT_EQ(standIn.Current(), 1);
    EXPECT_EQ(standIn.DesktopOf(before), 0);
    EXPECT_EQ(standIn.DesktopOf(after), 1);
    EXPECT_EQ(DesktopCloaking(before), static_cast<DWORD>(DWM_CLOAKED_SHELL));
    EXPECT_EQ(DesktopCloaking(after), 0u);
    BOOL onCurrent = TRUE;
    ASSERT_EQ(OnCurrent(before, onCurrent), S_OK);
    EXPECT_FALSE(onCurrent);
}

// The registry holds the desktops as Explorer writes them, with the current
// one where each version of Windows keeps it, and follows the person's
// renaming and deleting.
TEST(StandInRegistry, HoldsTheDesktopsAsExplorerWritesThem)
{
    struct Case {
        const char* what;
        CurrentRecord record;
        bool windows11Value, windows10Value;
    };
    for (const Case& c : {Case{"Windows 11", CurrentRecord::Windows11, true, false},
                          Case{"Windows 10", CurrentRecord::Windows10, false, true},
                          Case{"before the first switch", CurrentRecord::NotYet, false, false}}) {
        SCOPED_TRACE(c.what);
        StandInDesktops standIn({L"Music", L"", L"Chat"}, c.record == CurrentRecord::NotYet ? 0 : 1, c.record);
        if (!standIn.Installed())
            GTEST_SKIP() << "the system has a virtual desktop manager of its own";
        std::vector<BYTE> ids;
        DWORD type = REG_NONE;
        ASSERT_TRUE(ReadRegistryValue("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\VirtualDesktops",
                                      "VirtualDesktopIDs", ids, type));
        EXPECT_EQ(type, static_cast<DWORD>(REG_BINARY));
        ASSERT_EQ(ids.size(), 3 * sizeof(GUID));
        for (int i = 0; i < 3; ++i) {
            const GUID id = standIn.Id(i);
            EXPECT_EQ(memcmp(ids.data() + i * sizeof(GUID), &id, sizeof(GUID)), 0) << i;
        }
        EXPECT_NE(standIn.Id(0), standIn.Id(1));

        GUID current = {};
        EXPECT_EQ(RegistryGuid(desktops::kKey, desktops::kCurrentValue, current), c.windows11Value);
        EXPECT_EQ(RegistryGuid(SessionKey(), desktops::kCurrentValue, current), c.windows10Value);
        if (c.windows11Value || c.windows10Value) {
            EXPECT_EQ(current, standIn.Id(1));
        }
        EXPECT_EQ(standIn.Current(), c.record == CurrentRecord::NotYet ? 0 : 1);

        DWORD nameType = REG_NONE;
        EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, NameKey(standIn.Id(0)), L"Name", &nameType), L"Music");
        EXPECT_EQ(nameType, static_cast<DWORD>(REG_SZ));
        EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, NameKey(standIn.Id(1)), L"Name"), L"(none)");
        EXPECT_EQ(standIn.Name(1), L"Desktop 2");
        EXPECT_EQ(GuidText(standIn.Id(2)).size(), 38u);
    }
}

TEST(StandInRegistry, FollowsThePersonsRenamingAndDeleting)
{
    StandInDesktops standIn({L"Music", L"", L"Chat"}, 0);
    if (!standIn.Installed())
        GTEST_SKIP() << "the system has a virtual desktop manager of its own";
    const GUID music = standIn.Id(0);
    const GUID second = standIn.Id(1);
    HWND window = OwnWindow();
    standIn.Place(window, 0);

    standIn.Rename(1, L"Notes");
    EXPECT_EQ(standIn.Id(1), second) << "a renamed desktop keeps its identifier";
    EXPECT_EQ(RegistryText(HKEY_CURRENT_USER, NameKey(second), L"Name"), L"Notes");

    // The current desktop deleted: its windows and the person go to the next.
    standIn.Delete(0);
    ASSERT_EQ(standIn.Count(), 2);
    EXPECT_EQ(standIn.Id(0), second);
    const std::wstring musicKey = NameKey(music);
    EXPECT_FALSE(KeyExists(std::string(musicKey.begin(), musicKey.end())));
    EXPECT_EQ(standIn.DesktopOf(window), 0);
    EXPECT_EQ(standIn.Current(), 0);
    GUID current = {};
    ASSERT_TRUE(RegistryGuid(desktops::kKey, desktops::kCurrentValue, current));
    EXPECT_EQ(current, second);
    EXPECT_EQ(standIn.Add(L"Later"), 2);
    EXPECT_EQ(standIn.Name(2), L"Later");
    DestroyWindow(window);
}

// Once the test has ended, the system has no virtual desktop manager and no
// desktops again, as Wine has none.
TEST(StandInRegistry, LeavesNothingBehind)
{
    {
        const StandInDesktops standIn;
        if (!standIn.Installed())
            GTEST_SKIP() << "the system has a virtual desktop manager of its own";
    }
    HWND window = OwnWindow();
    GUID desktop = {};
    EXPECT_EQ(DesktopId(window, desktop), REGDB_E_CLASSNOTREG);
    DestroyWindow(window);
    EXPECT_FALSE(KeyExists("Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\VirtualDesktops"));
}

// Hide-all in the library leaves the windows of the person's other desktops
// where they are, as it leaves every cloaked window.
class StandInHideAllTest : public RunningLibraryWithHelper {};

TEST_F(StandInHideAllTest, LeavesTheWindowsOfOtherDesktopsAlone)
{
    StandInDesktops standIn;
    if (!standIn.Installed())
        GTEST_SKIP() << "the system has a virtual desktop manager of its own";
    HWND here = process->CreateWindowTitled("On this desktop");
    HWND there = process->CreateWindowTitled("On desktop 2");
    standIn.Place(there, 1);
    ActivateNow();
    EXPECT_FALSE(IsWindowVisible(here));
    EXPECT_TRUE(IsWindowVisible(there));
    ActivateNow();
    EXPECT_TRUE(IsWindowVisible(here));
    EXPECT_TRUE(IsWindowVisible(there));
}

}  // namespace
