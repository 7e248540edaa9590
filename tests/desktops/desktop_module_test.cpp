// The desktops module as the library calls it, in the test process, against
// the tests' stand-in for Windows' virtual desktop manager: the person's
// desktops read from the registry as Explorer writes it, a window of this
// process moved to the desktop its choice means (by identifier, else by
// name, else not at all), another process's window never moved, a
// window's desktop read for capture, and each thread's COM apartment and
// last error as they were.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "desktops/desktop_module.h"
#include "support/helper_process.h"
#include "support/registry_fixture.h"
#include "virtual_desktops/stand_in_desktops.h"

namespace {

constexpr wchar_t kWindowClass[] = L"QuibraDesktopsTestWindow";

// A top-level window of this process and thread, visible unless its style
// says otherwise, with a child window of id 1.
class OwnWindow {
public:
    explicit OwnWindow(HWND owner = nullptr, DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE)
    {
        WNDCLASSW windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcW;
        windowClass.hInstance = GetModuleHandleW(nullptr);
        windowClass.lpszClassName = kWindowClass;
        RegisterClassW(&windowClass);
        window_ = CreateWindowExW(0, kWindowClass, L"Desktops test window", style, 100, 100, 300, 200, owner,
                                  nullptr, GetModuleHandleW(nullptr), nullptr);
        CreateWindowExW(0, L"BUTTON", L"Child", WS_CHILD | WS_VISIBLE, 10, 10, 80, 24, window_,
                        reinterpret_cast<HMENU>(1), GetModuleHandleW(nullptr), nullptr);
    }
    ~OwnWindow() { DestroyWindow(window_); }
    OwnWindow(const OwnWindow&) = delete;
    OwnWindow& operator=(const OwnWindow&) = delete;
    operator HWND() const { return window_; }

private:
    HWND window_ = nullptr;
};

DesktopChoice ChoiceOf(const GUID& id, const std::wstring& name)
{
    DesktopChoice choice = {};
    choice.id = id;
    lstrcpynW(choice.name, name.c_str(), kDesktopNameBuffer);
    return choice;
}

// An identifier that no desktop has.
constexpr GUID kGoneDesktop = {0x0DDBA11, 0x6E57, 0x4A11, {0x8E, 0x55, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6D}};

// Three desktops as a person keeps them: the first current, the third
// without a name of its own ("Desktop 3" in Task View).
class DesktopModuleTest : public testing::Test {
protected:
    void SetUp() override
    {
        ASSERT_NE(Desktops().module, nullptr);
        if (!desktops.Installed())
            GTEST_SKIP() << "the system has a virtual desktop manager of its own";
    }

    DesktopChoice Chosen(int desktop) const { return ChoiceOf(desktops.Id(desktop), desktops.Name(desktop)); }
    BOOL Move(HWND window, const DesktopChoice& choice) const
    {
        return Desktops().MoveToChosenDesktop(window, &choice);
    }
    // The manager was not even asked.
    void ExpectNoCall() const
    {
        EXPECT_EQ(desktops.Moves(), 0);
        EXPECT_EQ(desktops.Refusals(), 0);
        EXPECT_EQ(desktops.Failures(), 0);
    }

    StandInDesktops desktops{{L"Work", L"Music", L""}};
};

// ---------------------------------------------------------------------------
// The list

using DesktopListTest = DesktopModuleTest;

TEST_F(DesktopListTest, ListsThePersonsDesktopsInTaskViewsOrderWithTheirNames)
{
    DesktopChoice listed[8] = {};
    ASSERT_EQ(Desktops().ListDesktops(listed, 8), 3);
    const wchar_t* names[] = {L"Work", L"Music", L"Desktop 3"};
    for (int desktop = 0; desktop < 3; ++desktop) {
        EXPECT_TRUE(InlineIsEqualGUID(listed[desktop].id, desktops.Id(desktop))) << desktop;
        EXPECT_STREQ(listed[desktop].name, names[desktop]) << desktop;
    }
}

TEST_F(DesktopListTest, FollowsWhatThePersonChanges)
{
    desktops.Rename(1, L"");
    desktops.Delete(0);
    desktops.Add(L"Chat");
    DesktopChoice listed[8] = {};
    ASSERT_EQ(Desktops().ListDesktops(listed, 8), 3);
    EXPECT_STREQ(listed[0].name, L"Desktop 1");
    EXPECT_STREQ(listed[1].name, L"Desktop 2");
    EXPECT_STREQ(listed[2].name, L"Chat");
    EXPECT_TRUE(InlineIsEqualGUID(listed[2].id, desktops.Id(2)));
}

TEST_F(DesktopListTest, FillsNoMoreThanItsRoom)
{
    DesktopChoice listed[3] = {};
    listed[2].name[0] = L'x';
    EXPECT_EQ(Desktops().ListDesktops(listed, 2), 2);
    EXPECT_STREQ(listed[1].name, L"Music");
    EXPECT_EQ(listed[2].name[0], L'x');
    EXPECT_EQ(Desktops().ListDesktops(listed, 0), 0);
    EXPECT_EQ(Desktops().ListDesktops(nullptr, 8), 0);
}

TEST_F(DesktopListTest, CutsALongNameToWhatAChoiceHolds)
{
    const std::wstring longName(100, L'n');
    desktops.Rename(0, longName);
    DesktopChoice listed[3] = {};
    ASSERT_EQ(Desktops().ListDesktops(listed, 3), 3);
    EXPECT_EQ(std::wstring(listed[0].name), longName.substr(0, kDesktopNameBuffer - 1));
}

TEST(DesktopListWithoutDesktops, IsEmptyWhereWindowsKeepsNoList)
{
    ASSERT_NE(Desktops().module, nullptr);
    // A person who never made a second desktop: Explorer has written no list.
    const StandInDesktops desktops(std::vector<std::wstring>{});
    if (!desktops.Installed())
        GTEST_SKIP() << "the system has a virtual desktop manager of its own";
    DesktopChoice listed[4] = {};
    EXPECT_EQ(Desktops().ListDesktops(listed, 4), 0);
}

// ---------------------------------------------------------------------------
// Moving a window of this process

using MoveToChosenDesktopTest = DesktopModuleTest;

TEST_F(MoveToChosenDesktopTest, MovesTheWindowAndLeavesThePersonWhereTheyAre)
{
    const OwnWindow window;
    EXPECT_TRUE(Move(window, Chosen(1)));
    EXPECT_EQ(desktops.DesktopOf(window), 1);
    EXPECT_EQ(desktops.Current(), 0);
    EXPECT_EQ(desktops.Moves(), 1);
    EXPECT_EQ(desktops.LastMoverProcess(), GetCurrentProcessId());
    EXPECT_EQ(desktops.LastMoverThread(), GetCurrentThreadId());
}

TEST_F(MoveToChosenDesktopTest, MovesTheRootOwnerOfAnOwnedWindowOfEitherStyle)
{
    // GetParent names the owner of a pop-up window only.
    for (const DWORD style : {DWORD(WS_POPUP | WS_CAPTION | WS_VISIBLE), DWORD(WS_OVERLAPPEDWINDOW | WS_VISIBLE)}) {
        const OwnWindow root;
        const OwnWindow owner(root, style);
        const OwnWindow owned(owner, style);
        ASSERT_NE(static_cast<HWND>(owned), nullptr);
        EXPECT_TRUE(Move(owned, Chosen(2))) << std::hex << style;
        EXPECT_EQ(desktops.DesktopOf(root), 2) << std::hex << style;
        EXPECT_TRUE(Move(GetDlgItem(owned, 1), Chosen(1))) << "a child window, " << std::hex << style;
        EXPECT_EQ(desktops.DesktopOf(root), 1) << std::hex << style;
    }
}

TEST_F(MoveToChosenDesktopTest, FindsARenamedDesktopByItsIdentifier)
{
    const OwnWindow window;
    const DesktopChoice music = Chosen(1);
    desktops.Rename(1, L"Tunes");
    desktops.Add(L"Music");
    EXPECT_TRUE(Move(window, music));
    EXPECT_EQ(desktops.DesktopOf(window), 1);
}

TEST_F(MoveToChosenDesktopTest, FindsTheDesktopByNameOnceItsIdentifierHasGone)
{
    const OwnWindow window;
    const DesktopChoice music = Chosen(1);
    desktops.Delete(1);
    const int madeAgain = desktops.Add(L"Music");
    EXPECT_TRUE(Move(window, music));
    EXPECT_EQ(desktops.DesktopOf(window), madeAgain);
}

TEST_F(MoveToChosenDesktopTest, FindsAnUnnamedDesktopByTheNameTaskViewShows)
{
    const OwnWindow window;
    EXPECT_TRUE(Move(window, ChoiceOf(kGoneDesktop, L"Desktop 3")));
    EXPECT_EQ(desktops.DesktopOf(window), 2);
}

TEST_F(MoveToChosenDesktopTest, LeavesTheWindowWhereNeitherIdentifierNorNameIsThere)
{
    const OwnWindow window;
    desktops.Place(window, 2);
    const DesktopChoice music = Chosen(1);
    desktops.Delete(1);
    EXPECT_FALSE(Move(window, music));
    EXPECT_EQ(desktops.DesktopOf(window), 1);  // the unnamed desktop, now the second
    ExpectNoCall();
}

TEST_F(MoveToChosenDesktopTest, AChoiceOfAnyDesktopMovesNothing)
{
    const OwnWindow window;
    EXPECT_FALSE(Move(window, DesktopChoice{}));
    EXPECT_FALSE(Desktops().MoveToChosenDesktop(window, nullptr));
    EXPECT_FALSE(Move(nullptr, Chosen(1)));
    EXPECT_EQ(desktops.DesktopOf(window), 0);
    ExpectNoCall();
}

TEST_F(MoveToChosenDesktopTest, ANameThatFillsItsFieldIsComparedWithinIt)
{
    const std::wstring longName(kDesktopNameBuffer + 10, L'm');
    desktops.Rename(2, longName);
    DesktopChoice cut = ChoiceOf(kGoneDesktop, L"");
    for (wchar_t& character : cut.name)
        character = L'm';  // no terminator: a record as the shared block may hold it
    const OwnWindow window;
    EXPECT_TRUE(Move(window, cut));
    EXPECT_EQ(desktops.DesktopOf(window), 2);
}

TEST_F(MoveToChosenDesktopTest, AWindowTheShellDoesNotKnowYetStaysWhereItIs)
{
    desktops.KnowWindowsOnlyOnceShown(true);
    const OwnWindow window(nullptr, WS_OVERLAPPEDWINDOW);
    EXPECT_FALSE(Move(window, Chosen(1)));
    EXPECT_EQ(desktops.Failures(), 1);
    ShowWindow(window, SW_SHOWNOACTIVATE);
    EXPECT_TRUE(Move(window, Chosen(1)));
    EXPECT_EQ(desktops.DesktopOf(window), 1);
}

TEST_F(MoveToChosenDesktopTest, NeverMovesAnotherProcesssWindow)
{
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    const HWND other = helper.CreateWindowTitled("Another program's window");
    ASSERT_NE(other, nullptr);
    EXPECT_FALSE(Move(other, Chosen(1)));
    EXPECT_EQ(desktops.DesktopOf(other), 0);
    EXPECT_EQ(desktops.Refusals(), 1);  // E_ACCESSDENIED, as Windows answers
    EXPECT_EQ(desktops.Moves(), 0);
}

// Windows without a manager (Wine itself, or one whose shell does not
// answer): the desktops are listed, the move fails, the program goes on.
TEST(MoveWithoutManager, FailsAndLeavesTheWindowAlone)
{
    ASSERT_NE(Desktops().module, nullptr);
    const char key[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Explorer\\VirtualDesktops";
    const GUID ids[2] = {{0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 1}}, {0x1, 0x2, 0x3, {0, 0, 0, 0, 0, 0, 0, 2}}};
    WriteRegistryValue(key, "VirtualDesktopIDs", REG_BINARY, ids, sizeof ids);
    const OwnWindow window;
    DesktopChoice listed[2] = {};
    EXPECT_EQ(Desktops().ListDesktops(listed, 2), 2);
    EXPECT_FALSE(Desktops().MoveToChosenDesktop(window, &listed[1]));
    DesktopChoice read = listed[1];
    EXPECT_FALSE(Desktops().ReadWindowDesktop(window, &read));
    EXPECT_EQ(read.name[0], L'\0');
    EXPECT_TRUE(IsWindow(window));
    RegDeleteTreeA(HKEY_CURRENT_USER, key);
}

// ---------------------------------------------------------------------------
// A window's desktop, for capture

using ReadWindowDesktopTest = DesktopModuleTest;

TEST_F(ReadWindowDesktopTest, ReadsTheDesktopOfAnyProcesssWindowWithItsName)
{
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    const HWND other = helper.CreateWindowTitled("Another program's window");
    const OwnWindow own;
    desktops.Place(other, 2);
    desktops.Place(own, 1);
    DesktopChoice choice = {};
    ASSERT_TRUE(Desktops().ReadWindowDesktop(other, &choice));
    EXPECT_TRUE(InlineIsEqualGUID(choice.id, desktops.Id(2)));
    EXPECT_STREQ(choice.name, L"Desktop 3");
    ASSERT_TRUE(Desktops().ReadWindowDesktop(own, &choice));
    EXPECT_TRUE(InlineIsEqualGUID(choice.id, desktops.Id(1)));
    EXPECT_STREQ(choice.name, L"Music");
}

TEST(ReadWindowDesktopWithoutList, AWindowOfTheOnlyDesktopReadsAsAnyDesktop)
{
    ASSERT_NE(Desktops().module, nullptr);
    const StandInDesktops desktops(std::vector<std::wstring>{});
    if (!desktops.Installed())
        GTEST_SKIP() << "the system has a virtual desktop manager of its own";
    const OwnWindow window;
    DesktopChoice choice = ChoiceOf(kGoneDesktop, L"Stale");
    EXPECT_FALSE(Desktops().ReadWindowDesktop(window, &choice));
    const DesktopChoice any = {};
    EXPECT_TRUE(InlineIsEqualGUID(choice.id, any.id));
    EXPECT_EQ(choice.name[0], L'\0');
    EXPECT_FALSE(Desktops().ReadWindowDesktop(window, nullptr));
}

// ---------------------------------------------------------------------------
// The thread's own state

// The apartment a thread is in when it calls the module: one it joined, or
// none (which under Wine a thread that has made a window never is: the
// window is then made on the test's thread and moved from this one).
enum class ThreadKind { SingleThreaded, Multithreaded, None };

struct ThreadOutcome {
    Apartment before, during, after;
    bool created, moved, read;
    DWORD lastError;
    DesktopChoice choice;
};

class ThreadStateTest : public DesktopModuleTest, public testing::WithParamInterface<ThreadKind> {
protected:
    // Moves a window to desktop 2 (`moved`) and reads its desktop back,
    // on a new thread of the kind asked for.
    ThreadOutcome OnThreadOfKind(ThreadKind kind)
    {
        ThreadOutcome outcome = {};
        const OwnWindow ofThisThread;
        const DesktopChoice chosen = Chosen(1);
        std::thread([&] {
            const DWORD init = kind == ThreadKind::SingleThreaded ? COINIT_APARTMENTTHREADED : COINIT_MULTITHREADED;
            const bool joins = kind != ThreadKind::None;
            if (joins && FAILED(CoInitializeEx(nullptr, init)))
                return;
            {
                const std::unique_ptr<OwnWindow> ofThatThread(joins ? new OwnWindow : nullptr);
                const HWND window = joins ? static_cast<HWND>(*ofThatThread) : static_cast<HWND>(ofThisThread);
                outcome.before = ApartmentOfThisThread();
                SetLastError(ERROR_FILE_EXISTS);
                outcome.moved = Desktops().MoveToChosenDesktop(window, &chosen);
                outcome.read = Desktops().ReadWindowDesktop(window, &outcome.choice);
                outcome.lastError = GetLastError();
                const Creation creation = LastCreationOnThisThread();
                outcome.created = creation.made;
                outcome.during = creation.apartment;
                outcome.after = ApartmentOfThisThread();
            }
            if (joins)
                CoUninitialize();
        }).join();
        return outcome;
    }
};

TEST_P(ThreadStateTest, TheModuleUsesTheThreadsApartmentAndChangesNothingOfIt)
{
    const ThreadOutcome outcome = OnThreadOfKind(GetParam());
    EXPECT_TRUE(outcome.moved);
    EXPECT_TRUE(outcome.read);
    EXPECT_TRUE(InlineIsEqualGUID(outcome.choice.id, desktops.Id(1)));
    EXPECT_TRUE(outcome.after == outcome.before) << "the thread's apartment changed";
    EXPECT_EQ(outcome.lastError, DWORD(ERROR_FILE_EXISTS));
    ASSERT_TRUE(outcome.created);
    if (GetParam() == ThreadKind::None) {
        // The process's multithreaded apartment, used without joining it.
        EXPECT_TRUE(outcome.during.known);
        EXPECT_EQ(outcome.during.type, APTTYPE_MTA);
        EXPECT_EQ(outcome.during.qualifier, APTTYPEQUALIFIER_IMPLICIT_MTA);
    } else {
        EXPECT_TRUE(outcome.during == outcome.before) << "the manager was made in another apartment";
    }
}

std::string NameOfKind(const testing::TestParamInfo<ThreadKind>& kind)
{
    const char* names[] = {"SingleThreaded", "Multithreaded", "None"};
    return names[static_cast<int>(kind.param)];
}

INSTANTIATE_TEST_SUITE_P(EachKindOfThread, ThreadStateTest,
                         testing::Values(ThreadKind::SingleThreaded, ThreadKind::Multithreaded, ThreadKind::None),
                         NameOfKind);

// ---------------------------------------------------------------------------
// "Move to desktop" in a system menu

// The system commands of the submenu's rows, desktop N at 0xE000 + 16 N.
constexpr UINT kFirstDesktopCommand = 0xE000;

struct MenuRow {
    UINT id;
    std::wstring text;
    bool checked;
    bool operator==(const MenuRow& other) const
    {
        return id == other.id && text == other.text && checked == other.checked;
    }
};

std::vector<MenuRow> RowsOf(HMENU menu)
{
    std::vector<MenuRow> rows;
    for (int position = 0; position < GetMenuItemCount(menu); ++position) {
        wchar_t text[128] = L"";
        GetMenuStringW(menu, position, text, 128, MF_BYPOSITION);
        rows.push_back({GetMenuItemID(menu, position), text,
                        (GetMenuState(menu, position, MF_BYPOSITION) & MF_CHECKED) != 0});
    }
    return rows;
}

using DesktopMenuTest = DesktopModuleTest;

TEST_F(DesktopMenuTest, ListsTheDesktopsByNameWithTheWindowsOwnChecked)
{
    const OwnWindow window;
    desktops.Place(window, 1);
    desktops.Rename(0, L"R&D");
    HMENU systemMenu = GetSystemMenu(window, FALSE);
    const int before = GetMenuItemCount(systemMenu);
    HMENU submenu = Desktops().AddDesktopMenu(systemMenu, window, 1);
    ASSERT_NE(submenu, nullptr);
    EXPECT_EQ(GetMenuItemCount(systemMenu), before + 1);
    EXPECT_EQ(GetSubMenu(systemMenu, 1), submenu);
    wchar_t text[64] = L"";
    GetMenuStringW(systemMenu, 1, text, 64, MF_BYPOSITION);
    EXPECT_STREQ(text, L"Move to &desktop");
    // An '&' of a name shows as itself.
    const std::vector<MenuRow> expected = {
        {kFirstDesktopCommand, L"R&&D", false},
        {kFirstDesktopCommand + 0x10, L"Music", true},
        {kFirstDesktopCommand + 0x20, L"Desktop 3", false},
    };
    EXPECT_EQ(RowsOf(submenu), expected);
    ExpectNoCall();  // reading a window's desktop moves nothing
    DeleteMenu(systemMenu, 1, MF_BYPOSITION);
    EXPECT_FALSE(IsMenu(submenu)) << "the submenu goes with its item";
}

TEST(DesktopMenuWithOneDesktop, IsNotOffered)
{
    ASSERT_NE(Desktops().module, nullptr);
    for (const std::vector<std::wstring>& names : {std::vector<std::wstring>{L"Only"}, std::vector<std::wstring>{}}) {
        const StandInDesktops desktops(names);
        if (!desktops.Installed())
            GTEST_SKIP() << "the system has a virtual desktop manager of its own";
        const OwnWindow window;
        HMENU systemMenu = GetSystemMenu(window, FALSE);
        const int before = GetMenuItemCount(systemMenu);
        EXPECT_EQ(Desktops().AddDesktopMenu(systemMenu, window, 0), nullptr) << names.size() << " desktops";
        EXPECT_EQ(GetMenuItemCount(systemMenu), before);
    }
}

TEST_F(DesktopMenuTest, ItsCommandMovesTheWindowAndLeavesThePersonWhereTheyAre)
{
    const OwnWindow window;
    // The system keeps a system command's low four bits for itself.
    EXPECT_TRUE(Desktops().MoveToMenuDesktop(window, kFirstDesktopCommand + 0x20 + 2));
    EXPECT_EQ(desktops.DesktopOf(window), 2);
    EXPECT_EQ(desktops.Current(), 0);
    EXPECT_EQ(desktops.LastMoverProcess(), GetCurrentProcessId());
    EXPECT_EQ(desktops.Moves(), 1);
    // The system's commands, Hide's, and rows there are none of move nothing.
    for (UINT other : {UINT(SC_CLOSE), 0xEFF0u, kFirstDesktopCommand - 0x10, kFirstDesktopCommand + 0x30,
                       kFirstDesktopCommand + 64 * 0x10}) {
        EXPECT_FALSE(Desktops().MoveToMenuDesktop(window, other)) << std::hex << other;
    }
    EXPECT_EQ(desktops.Moves(), 1);
    EXPECT_EQ(desktops.DesktopOf(window), 2);
}

// The menu's command on a thread in no apartment, as a program's thread
// may be: the process's multithreaded apartment is used without joining it.
TEST_F(DesktopMenuTest, ItsCommandLeavesAThreadWithoutAnApartmentWithoutOne)
{
    const OwnWindow window;
    Apartment before = {}, after = {};
    Creation creation = {};
    BOOL moved = FALSE;
    std::thread([&] {
        before = ApartmentOfThisThread();
        moved = Desktops().MoveToMenuDesktop(window, kFirstDesktopCommand + 0x10);
        creation = LastCreationOnThisThread();
        after = ApartmentOfThisThread();
    }).join();
    EXPECT_TRUE(moved);
    EXPECT_EQ(desktops.DesktopOf(window), 1);
    EXPECT_FALSE(before.known);
    EXPECT_TRUE(after == before) << "the thread's apartment changed";
    ASSERT_TRUE(creation.made);
    EXPECT_EQ(creation.apartment.type, APTTYPE_MTA);
    EXPECT_EQ(creation.apartment.qualifier, APTTYPEQUALIFIER_IMPLICIT_MTA);
}

}  // namespace
