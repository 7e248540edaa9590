// Resource numbers of the library, shared by the resource scripts and the code.
#pragma once

#define IDR_VERSION        1

// The system's control classes by number, as the templates name them: a
// number takes 4 bytes of a template, where the class's name takes 10 to 18.
#define CONTROL_BUTTON   0x0080
#define CONTROL_EDIT     0x0081
#define CONTROL_STATIC   0x0082
#define CONTROL_LISTBOX  0x0083
#define CONTROL_COMBOBOX 0x0085

// Dialog templates and the About bitmap.
#define IDD_MANAGER        100
#define IDD_ADD_PLACEMENT  101
#define IDD_EDIT_PLACEMENT 102
#define IDD_UNHIDE         103
#define IDD_OPTIONS        104
#define IDD_ABOUT          105
#define IDB_ABOUT          108

// Controls of the placement manager, add and edit dialogs.
// Manager (100); "Close" is IDCANCEL.
#define IDC_ADD_PLACEMENT        3
#define IDC_EDIT_PLACEMENT       4
#define IDC_DELETE_PLACEMENT     5
#define IDC_CLEAR_PLACEMENTS     6
#define IDC_PLACEMENT_LIST       1019
#define IDC_MOVE_DOWN            1020
#define IDC_MOVE_UP              1022
#define IDC_APPLY_PLACEMENT      1023
// Add (101).
#define IDC_ADD_NEW              1006
#define IDC_ADD_CAPTURE          1007
#define IDC_ADD_WINDOWS          1014
// Edit (102).
#define IDC_EDIT_NAME            1002
#define IDC_EDIT_NORMAL_LEFT     1008
#define IDC_EDIT_NORMAL_TOP      1009
#define IDC_EDIT_NORMAL_RIGHT    1010
#define IDC_EDIT_NORMAL_BOTTOM   1011
#define IDC_EDIT_SHORTCUT        1013
#define IDC_EDIT_MAX_X           1015
#define IDC_EDIT_MAX_Y           1016
#define IDC_EDIT_MIN_X           1017
#define IDC_EDIT_MIN_Y           1018
#define IDC_EDIT_SHOW_STATE      1021
#define IDC_EDIT_MAXIMIZED       1024
#define IDC_EDIT_MINIMIZED       1025
#define IDC_EDIT_NORMAL          1026
#define IDC_EDIT_SHORTCUT_STATUS 1027
// The Edit dialog's tests besides the name, below its first fields.
#define IDC_EDIT_PROGRAM         1029
#define IDC_EDIT_CLASS           1030
// How the name is tested, the rules besides the position, and the line
// that says in words what the entry matches, below the tests.
#define IDC_EDIT_TITLE_MODE      1031
#define IDC_EDIT_TOPMOST         1032
#define IDC_EDIT_OPACITY         1033
#define IDC_EDIT_LEAVE_ALONE     1034
#define IDC_EDIT_MEANING         1035
// The desktop the entry's windows go to, and why the list may hold no
// desktops, below the rules.
#define IDC_EDIT_DESKTOP         1036
#define IDC_EDIT_DESKTOP_NOTE    1037

// Controls of the unhide, options and about dialogs.
#define IDC_ABOUT_RULE            501
#define IDC_ABOUT_PRODUCT_NAME    1000
#define IDC_ABOUT_PRODUCT_VERSION 1001
#define IDC_ABOUT_COPYRIGHT       1002
#define IDC_ABOUT_COMPANY_NAME    1003
#define IDC_ABOUT_TRADEMARKS      1004
#define IDC_ABOUT_COMMENTS        1005
#define IDC_ABOUT_KEYS            1006
#define IDC_ABOUT_KEY_WORK        1007
#define IDC_OPTIONS_HIDE_ALL      1006
#define IDC_OPTIONS_MINIMIZE_ALL  1007
#define IDC_OPTIONS_SKIP_EXPLORER 1012
#define IDC_OPTIONS_PUT_BACK      1029
#define IDC_UNHIDE_LIST           1019
#define IDC_UNHIDE_BUTTON         1028
