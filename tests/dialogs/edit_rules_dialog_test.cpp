// The Edit dialog's title mode, rules and "Leave these windows alone",
// driven as a person would: the line that says in words what the entry
// matches as the fields change, what is stored on OK and shown again, and
// the manager's row of an entry that leaves its windows alone.
#include "placement_dialog_fixture.h"

#include "placements/placement_rules.h"
#include "placements/placement_tests.h"

namespace {

using EditRulesDialogTest = PlacementDialogTest;

// The opacity list's row that holds `percent` (0: none).
int OpacityRow(HWND edit, int percent)
{
    const std::vector<LRESULT> data = ItemData(edit, IDC_EDIT_OPACITY);
    for (size_t row = 0; row < data.size(); ++row) {
        if (data[row] == percent)
            return static_cast<int>(row);
    }
    return -1;
}

std::string Meaning(HWND edit)
{
    return ControlText(edit, IDC_EDIT_MEANING);
}

TEST_F(EditRulesDialogTest, TheDialogSaysInWordsWhatTheEntryMatchesAsTheFieldsChange)
{
    const int slot = AddEntry("Notepad", 0, NormalPositionSet);
    struct Case {
        const char* name;
        const char* program;
        const char* windowClass;
        int         mode;
        bool        leaveAlone;
        const char* says;
    };
    const Case cases[] = {
        {"Notepad", "", "", TitleContains, false, "Places every window whose title contains \"Notepad\"."},
        {"Calculator", "", "", TitleIsExactly, false, "Places every window whose title is exactly \"Calculator\"."},
        {"Ticket", "", "", TitleStartsWith, false, "Places every window whose title starts with \"Ticket\"."},
        {"Ticket*", "", "", TitleMatchesPattern, false,
         "Places every window whose whole title matches \"Ticket*\" (* stands for any text, ? for any one "
         "character)."},
        {"", "firefox.exe", "", TitleContains, false, "Places every window, of firefox.exe."},
        {"", "", "", TitleIsExactly, false, "Give the placement a name, a program or a window class."},
        {"", "", "Notepad", TitleIsExactly, false,
         "Places every window that has no title, of the window class \"Notepad\"."},
        {"Picture-in-Picture", "firefox.exe", "MozillaDialogClass", TitleIsExactly, true,
         "Leaves alone every window whose title is exactly \"Picture-in-Picture\", of firefox.exe, of the window "
         "class \"MozillaDialogClass\", and keeps it from the placements below."},
    };
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(Meaning(edit), cases[0].says) << "as the dialog opens";
        Type(edit, IDC_EDIT_NAME, "Quarterly report");
        EXPECT_TRUE(Eventually([&] {
            return Meaning(edit) == "Places every window whose title contains \"Quarterly report\".";
        })) << "as the name is typed: " << Meaning(edit);
        for (const Case& c : cases) {
            SCOPED_TRACE(c.says);
            Type(edit, IDC_EDIT_NAME, c.name);
            Type(edit, IDC_EDIT_PROGRAM, c.program);
            Type(edit, IDC_EDIT_CLASS, c.windowClass);
            ChooseComboRow(edit, IDC_EDIT_TITLE_MODE, c.mode);
            if ((IsDlgButtonChecked(edit, IDC_EDIT_LEAVE_ALONE) == BST_CHECKED) != c.leaveAlone)
                Click(edit, IDC_EDIT_LEAVE_ALONE);
            EXPECT_TRUE(Eventually([&] { return Meaning(edit) == c.says; })) << Meaning(edit);
        }
        Shoot(edit, "edit-placement-leave-alone");
        Click(edit, IDCANCEL);
    });
}

TEST_F(EditRulesDialogTest, TheModeAndTheRulesAreStoredAsChosenAndShownAgain)
{
    const int slot = AddEntry("Ticket", 4, NormalPositionSet);
    Entry(slot).flags = WithOpacity(Entry(slot).flags, 85);  // from a file: no step of the list
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_TITLE_MODE), TitleContains);
        EXPECT_EQ(IsDlgButtonChecked(edit, IDC_EDIT_TOPMOST), BST_UNCHECKED);
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_OPACITY), OpacityRow(edit, 85));
        EXPECT_EQ(ControlText(edit, IDC_EDIT_OPACITY), "Opacity 85 %");
        // None, 100 down to 20 in steps, and the stored 85 between 90 and 80.
        EXPECT_EQ(ItemData(edit, IDC_EDIT_OPACITY),
                  (std::vector<LRESULT>{0, 100, 90, 85, 80, 70, 60, 50, 40, 30, 20}));
        ChooseComboRow(edit, IDC_EDIT_TITLE_MODE, TitleStartsWith);
        Click(edit, IDC_EDIT_TOPMOST);
        EXPECT_TRUE(Eventually([&] { return IsDlgButtonChecked(edit, IDC_EDIT_TOPMOST) == BST_CHECKED; }));
        ChooseComboRow(edit, IDC_EDIT_OPACITY, OpacityRow(edit, 60));
        Shoot(edit, "edit-placement-rules");
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    const uint32_t flags = Entry(slot).flags;
    EXPECT_EQ(TitleModeOf(flags), TitleStartsWith);
    EXPECT_TRUE(flags & AlwaysOnTopSet);
    EXPECT_EQ(OpacityOf(flags), 60);
    EXPECT_FALSE(flags & LeaveAloneSet);
    EXPECT_EQ(Entry(slot).shortcutKey, 4);

    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_TITLE_MODE), TitleStartsWith);
        EXPECT_EQ(IsDlgButtonChecked(edit, IDC_EDIT_TOPMOST), BST_CHECKED);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_OPACITY), "Opacity 60 %");
        EXPECT_EQ(OpacityRow(edit, 85), -1) << "only a stored value between steps gets a row";
        ChooseComboRow(edit, IDC_EDIT_OPACITY, OpacityRow(edit, 0));
        Click(edit, IDC_EDIT_TOPMOST);
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_FALSE(Entry(slot).flags & AlwaysOnTopSet);
    EXPECT_EQ(OpacityOf(Entry(slot).flags), 0);
    EXPECT_EQ(TitleModeOf(Entry(slot).flags), TitleStartsWith);
}

TEST_F(EditRulesDialogTest, LeavingWindowsAloneTurnsThePlacingFieldsOffAndKeepsNothingOfThem)
{
    const int slot = AddEntry("Picture-in-Picture", 6, NormalPositionSet | MaxPositionSet | AlwaysOnTopSet);
    Entry(slot).position.showCmd = SW_SHOWMAXIMIZED;
    Entry(slot).flags = WithOpacity(Entry(slot).flags, 50) | 0x80;  // and a bit of another build's
    AddEntry("Below");
    const int placingControls[] = {IDC_EDIT_SHORTCUT, IDC_EDIT_SHOW_STATE, IDC_EDIT_NORMAL, IDC_EDIT_NORMAL_LEFT,
                                   IDC_EDIT_MAXIMIZED, IDC_EDIT_MAX_X, IDC_EDIT_TOPMOST, IDC_EDIT_OPACITY};
    RunEditor(slot, [&](HWND, HWND edit) {
        for (int id : placingControls)
            EXPECT_TRUE(IsWindowEnabled(GetDlgItem(edit, id))) << id;
        Click(edit, IDC_EDIT_LEAVE_ALONE);
        EXPECT_TRUE(Eventually([&] { return !IsWindowEnabled(GetDlgItem(edit, IDC_EDIT_SHORTCUT)); }));
        for (int id : placingControls)
            EXPECT_FALSE(IsWindowEnabled(GetDlgItem(edit, id))) << id;
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(edit, IDC_EDIT_TITLE_MODE)));
        ChooseComboRow(edit, IDC_EDIT_TITLE_MODE, TitleIsExactly);
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    const PlacementEntry& e = Entry(slot);
    EXPECT_EQ(e.flags, WithTitleMode(LeaveAloneSet | 0x80, TitleIsExactly));
    EXPECT_EQ(e.shortcutKey, 0);
    EXPECT_EQ(e.position.showCmd, static_cast<UINT>(SW_SHOW));
    EXPECT_STREQ(e.name, "Picture-in-Picture");
    RunManager([&](HWND manager) {
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST),
                  (std::vector<std::string>{"Leave alone: Picture-in-Picture", "Below"}));
        Click(manager, IDCANCEL);
    });
    // Turned off again, the fields come back as the boxes say.
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(edit, IDC_EDIT_SHORTCUT)));
        Click(edit, IDC_EDIT_LEAVE_ALONE);
        EXPECT_TRUE(Eventually([&] { return IsWindowEnabled(GetDlgItem(edit, IDC_EDIT_SHORTCUT)); }));
        EXPECT_TRUE(IsWindowEnabled(GetDlgItem(edit, IDC_EDIT_NORMAL)));
        EXPECT_FALSE(IsWindowEnabled(GetDlgItem(edit, IDC_EDIT_NORMAL_LEFT))) << "its box is not ticked";
        Click(edit, IDCANCEL);
    });
}

}  // namespace
