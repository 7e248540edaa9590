// The Edit dialog's desktop list against the tests' stand-in for Windows'
// virtual desktop manager: any desktop, then the person's desktops in Task
// View's order; the choice stored on OK; a stored desktop that has gone
// still shown and kept; only "Any desktop", and why, where the system keeps
// no list; and capture in the Add dialog taking the window's desktop.
#include "placement_dialog_fixture.h"

#include "dialogs/placement_texts.h"
#include "placements/placement_tests.h"
#include "virtual_desktops/stand_in_desktops.h"

namespace {

using EditDesktopDialogTest = PlacementDialogTest;

// An identifier that no desktop has.
constexpr GUID kGoneDesktop = {0x0DDBA11, 0x6E57, 0x4A11, {0x8E, 0x55, 0x00, 0x00, 0x00, 0x00, 0x00, 0x6E}};

#define SKIP_WITHOUT_STAND_IN(desktops)                                                \
    if (!(desktops).Installed())                                                       \
    GTEST_SKIP() << "the system has a virtual desktop manager of its own"

bool NamesDesktop(int slot, const GUID& id, const wchar_t* name)
{
    const DesktopChoice* desktop = EntryDesktop(slot);
    return desktop != nullptr && InlineIsEqualGUID(desktop->id, id) && lstrcmpW(desktop->name, name) == 0;
}

TEST_F(EditDesktopDialogTest, ListsThePersonsDesktopsAndStoresTheChoice)
{
    const StandInDesktops desktops({L"Work", L"Music", L""});
    SKIP_WITHOUT_STAND_IN(desktops);
    const int slot = AddEntry("Notepad", 0, NormalPositionSet);
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(ComboItems(edit, IDC_EDIT_DESKTOP),
                  (std::vector<std::string>{kAnyDesktopRow, "Work", "Music", "Desktop 3"}));
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_DESKTOP), 0);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_DESKTOP_NOTE), "");
        ChooseComboRow(edit, IDC_EDIT_DESKTOP, 2);
        EXPECT_TRUE(Eventually([&] {
            return ControlText(edit, IDC_EDIT_MEANING)
                == "Places every window whose title contains \"Notepad\", on the desktop \"Music\".";
        })) << ControlText(edit, IDC_EDIT_MEANING);
        Shoot(edit, "edit-placement-desktop");
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_TRUE(NamesDesktop(slot, desktops.Id(1), L"Music"));

    // Shown again; "Leave these windows alone" turns the list off and keeps
    // no desktop.
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_DESKTOP), 2);
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(edit, IDC_EDIT_DESKTOP)));
        Click(edit, IDC_EDIT_LEAVE_ALONE);
        EXPECT_TRUE(Eventually([&] { return !IsWindowEnabled(GetDlgItem(edit, IDC_EDIT_DESKTOP)); }));
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_EQ(EntryDesktop(slot), nullptr);
}

TEST_F(EditDesktopDialogTest, AnyDesktopClearsTheChoice)
{
    const StandInDesktops desktops({L"Work", L"Music"});
    SKIP_WITHOUT_STAND_IN(desktops);
    const int slot = AddEntry("Calculator", 0, NormalPositionSet);
    DesktopChoice music = {desktops.Id(1), L"Music"};
    ASSERT_TRUE(WriteEntryDesktop(slot, &music));
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_DESKTOP), 2);
        ChooseComboRow(edit, IDC_EDIT_DESKTOP, 0);
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_EQ(EntryDesktop(slot), nullptr);
}

TEST_F(EditDesktopDialogTest, AStoredDesktopThatHasGoneStillShowsAndIsKept)
{
    const StandInDesktops desktops({L"Work", L"Music"});
    SKIP_WITHOUT_STAND_IN(desktops);
    const int slot = AddEntry("Chat window", 0, NormalPositionSet);
    DesktopChoice gone = {kGoneDesktop, L"Chat"};
    ASSERT_TRUE(WriteEntryDesktop(slot, &gone));
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(ComboItems(edit, IDC_EDIT_DESKTOP),
                  (std::vector<std::string>{kAnyDesktopRow, "Work", "Music", "Chat"}));
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_DESKTOP), 3);
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_TRUE(NamesDesktop(slot, kGoneDesktop, L"Chat"));
}

TEST_F(EditDesktopDialogTest, WithoutAListOfDesktopsOffersAnyDesktopAndSaysWhy)
{
    const StandInDesktops desktops(std::vector<std::wstring>{});
    SKIP_WITHOUT_STAND_IN(desktops);
    const int slot = AddEntry("Notepad", 0, NormalPositionSet);
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(ComboItems(edit, IDC_EDIT_DESKTOP), (std::vector<std::string>{kAnyDesktopRow}));
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_DESKTOP), 0);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_DESKTOP_NOTE), kNoDesktopsNote);
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_EQ(EntryDesktop(slot), nullptr);
}

// The person works on their second desktop, where the captured window is.
TEST_F(EditDesktopDialogTest, CaptureTakesTheWindowsDesktop)
{
    StandInDesktops desktops({L"Work", L"Music", L""}, 1);
    SKIP_WITHOUT_STAND_IN(desktops);
    HWND owner = OpenOwner("Music player");
    desktops.Place(owner, 1);
    const int slot = sharedBlock->slotCount;
    RunManager([&](HWND manager) {
        HWND edit = CaptureInAdd(manager);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NAME), "Music player");
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_DESKTOP), 2);
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_TRUE(NamesDesktop(slot, desktops.Id(1), L"Music"));
}

}  // namespace
