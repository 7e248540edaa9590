// The templates of the manager, Add and Edit dialogs as QUIBRA.DLL holds
// them: dialog style, size, caption and font, and every control in template
// (tab) order with its class, id, text, rectangle and exact style.
#include <gtest/gtest.h>

#include "resources/resource.h"
#include "support/dialog_template.h"

namespace {

constexpr DWORD kButton = kChild | BS_PUSHBUTTON | WS_TABSTOP;
constexpr DWORD kDefault = kChild | BS_DEFPUSHBUTTON | WS_TABSTOP;
constexpr DWORD kLabel = kChild | SS_LEFT | WS_GROUP;
constexpr DWORD kHeading = kChild | SS_CENTER | WS_GROUP;
constexpr DWORD kField = kChild | ES_AUTOHSCROLL | WS_BORDER | WS_TABSTOP;
constexpr DWORD kDropList = kChild | CBS_DROPDOWNLIST | WS_VSCROLL | WS_TABSTOP;
constexpr DWORD kCheck = kChild | BS_AUTOCHECKBOX | WS_TABSTOP;
constexpr DWORD kModal = DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU;

TEST(PlacementTemplates, ManagerMatchesItsTable)
{
    DialogTemplate expected = LibraryDialog(0x90C800C2, 278, 156, "Quibra");
    expected.controls = {
        {-1, "Static", "&Window placements:", 10, 5, 200, 10, kLabel},
        {IDC_PLACEMENT_LIST, "ListBox", "", 10, 15, 200, 132,
         kChild | LBS_NOTIFY | LBS_WANTKEYBOARDINPUT | WS_BORDER | WS_VSCROLL | WS_TABSTOP},
        {IDC_APPLY_PLACEMENT, "Button", "Apply", 220, 15, 50, 14, kDefault},
        {IDCANCEL, "Button", "Close", 220, 30, 50, 14, kButton},
        {IDC_ADD_PLACEMENT, "Button", "&Add...", 220, 50, 50, 14, kButton},
        {IDC_EDIT_PLACEMENT, "Button", "&Edit...", 220, 65, 50, 14, kButton},
        {IDC_DELETE_PLACEMENT, "Button", "De&lete", 220, 80, 50, 14, kButton},
        {IDC_CLEAR_PLACEMENTS, "Button", "&Clear All", 220, 95, 50, 14, kButton},
        {IDC_MOVE_UP, "Button", "Move &Up", 220, 115, 50, 14, kButton},
        {IDC_MOVE_DOWN, "Button", "Move &Down", 220, 129, 50, 14, kButton},
    };
    ExpectTemplate(IDD_MANAGER, expected);
}

TEST(PlacementTemplates, AddMatchesItsTable)
{
    DialogTemplate expected = LibraryDialog(0x90C800C0, 227, 61, "Add Window Placement");
    expected.controls = {
        {-1, "Static", "Choose a window placement to add:", 5, 5, 120, 10, kLabel},
        {IDC_ADD_NEW, "Button", "&New", 10, 20, 80, 10,
         kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        // Wider than 80 units: room for the colon.
        {IDC_ADD_CAPTURE, "Button", "&Capture from window:", 10, 30, 100, 10, kChild | BS_AUTORADIOBUTTON},
        {IDC_ADD_WINDOWS, "ComboBox", "", 20, 40, 200, 100, kDropList},
        {IDOK, "Button", "OK", 170, 5, 50, 14, kDefault},
        {IDCANCEL, "Button", "Cancel", 170, 22, 50, 14, kButton},
    };
    ExpectTemplate(IDD_ADD_PLACEMENT, expected);
}

TEST(PlacementTemplates, EditMatchesItsTable)
{
    // The first 25 controls as they always were, the tests besides the name
    // below them, then how the name is tested, the rules and the line that
    // says what the entry matches, with the desktop list between the two.
    DialogTemplate expected = LibraryDialog(kModal, 277, 315, "Edit Window Placement");
    expected.controls = {
        {-1, "Static", "N&ame:", 10, 10, 45, 10, kLabel},
        {IDC_EDIT_NAME, "Edit", "", 60, 8, 150, 12, kField},
        {-1, "Static", "&Shortcut key:", 10, 30, 45, 10, kLabel},
        {IDC_EDIT_SHORTCUT, "ComboBox", "", 60, 28, 35, 96, kDropList},
        {1027, "Static", "", 100, 30, 105, 10, kChild | SS_LEFTNOWORDWRAP},
        {-1, "Static", "&Orientation:", 10, 50, 45, 10, kLabel},
        {1021, "ComboBox", "", 60, 48, 150, 58, kDropList},
        {-1, "Button", "Position", 10, 75, 260, 90, kChild | BS_GROUPBOX},
        {-1, "Static", "Left", 105, 88, 25, 10, kHeading},
        {-1, "Static", "Top", 145, 88, 25, 10, kHeading},
        {-1, "Static", "Right", 185, 88, 25, 10, kHeading},
        {-1, "Static", "Bottom", 225, 88, 25, 10, kHeading},
        {1026, "Button", "Normal &window:", 25, 100, 70, 10, kCheck},
        {IDC_EDIT_NORMAL_LEFT, "Edit", "", 105, 98, 25, 12, kField},
        {IDC_EDIT_NORMAL_TOP, "Edit", "", 145, 98, 25, 12, kField},
        {IDC_EDIT_NORMAL_RIGHT, "Edit", "", 185, 98, 25, 12, kField},
        {IDC_EDIT_NORMAL_BOTTOM, "Edit", "", 225, 98, 25, 12, kField},
        {1025, "Button", "Mi&nimized:", 25, 120, 70, 10, kCheck},
        {1017, "Edit", "", 105, 118, 25, 12, kField},
        {1018, "Edit", "", 145, 118, 25, 12, kField},
        {1024, "Button", "Ma&ximized:", 25, 140, 70, 10, kCheck},
        {1015, "Edit", "", 105, 138, 25, 12, kField},
        {1016, "Edit", "", 145, 138, 25, 12, kField},
        {IDOK, "Button", "OK", 220, 8, 50, 14, kDefault},
        {IDCANCEL, "Button", "Cancel", 220, 28, 50, 14, kButton},
        {-1, "Static", "&Program:", 10, 177, 45, 10, kLabel},
        {IDC_EDIT_PROGRAM, "Edit", "", 60, 175, 210, 12, kField},
        {-1, "Static", "Window &class:", 10, 194, 50, 10, kLabel},
        {IDC_EDIT_CLASS, "Edit", "", 60, 192, 210, 12, kField},
        {IDC_EDIT_TITLE_MODE, "ComboBox", "", 10, 209, 260, 60, kDropList},
        {IDC_EDIT_TOPMOST, "Button", "A&lways on top", 10, 228, 90, 10, kCheck},
        {IDC_EDIT_OPACITY, "ComboBox", "", 130, 226, 140, 100, kDropList},
        {IDC_EDIT_LEAVE_ALONE, "Button", "L&eave these windows alone", 10, 245, 150, 10, kCheck},
        {-1, "Static", "&Desktop:", 10, 262, 45, 10, kLabel},
        {IDC_EDIT_DESKTOP, "ComboBox", "", 60, 260, 100, 100, kDropList},
        {IDC_EDIT_DESKTOP_NOTE, "Static", "", 165, 259, 105, 20, kChild | SS_LEFT},
        {IDC_EDIT_MEANING, "Static", "", 10, 281, 260, 30, kChild | SS_LEFT},
    };
    ExpectTemplate(IDD_EDIT_PLACEMENT, expected);
}

}  // namespace
