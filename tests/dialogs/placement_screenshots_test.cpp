// Screenshots of the manager, Add and Edit dialogs as people see them, saved
// in the screenshot folder for review (manager.bmp, add-placement.bmp,
// edit-placement.bmp).
#include "placement_dialog_fixture.h"

namespace {

using PlacementScreenshots = PlacementDialogTest;

TEST_F(PlacementScreenshots, ManagerAddAndEdit)
{
    AddEntry("Untitled - Notepad", 1, NormalPositionSet);
    AddEntry("Microsoft Word", 2, NormalPositionSet | MaxPositionSet);
    const int edited = AddEntry("Inbox - Mail", 3, NormalPositionSet | MinPositionSet | MaxPositionSet);
    WINDOWPLACEMENT& p = Entry(edited).position;
    p.showCmd = SW_SHOWMAXIMIZED;
    p.rcNormalPosition = {120, 80, 920, 680};
    p.ptMinPosition = {160, 700};
    p.ptMaxPosition = {-1, -1};
    AddEntry("Exploring - C:\\Windows", 0, NormalPositionSet);
    AddEntry("Calculator");
    for (const char* title : {"Exploring - C:\\Windows", "Calculator"})
        windows_.push_back(helper->CreateWindowTitled(title));
    OpenOwner("Inbox - Mail");
    RunManager([&](HWND manager) {
        Shoot(manager, "manager");
        Click(manager, IDC_ADD_PLACEMENT);
        HWND add = WaitForAddDialog();
        ASSERT_NE(add, nullptr);
        Shoot(add, "add-placement");
        Click(add, IDCANCEL);
        ASSERT_TRUE(WaitUntilClosed(add));
        Click(manager, IDC_EDIT_PLACEMENT);
        HWND edit = WaitForEditDialog();
        ASSERT_NE(edit, nullptr);
        ChooseComboRow(edit, IDC_EDIT_SHORTCUT, 3);
        ASSERT_TRUE(Eventually([&] { return !ControlText(edit, IDC_EDIT_SHORTCUT_STATUS).empty(); }));
        Shoot(edit, "edit-placement");
        Click(edit, IDCANCEL);
    });
}

}  // namespace
