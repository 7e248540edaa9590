// Resource numbers of Quibra.exe, shared by its resource script and code.
// The program's resources are its own: the library's are in
// src/resources/resource.h.
#pragma once

#define IDR_HOST_VERSION   1
#define IDI_QUIBRA         1
#define IDD_HOST           100

// Controls of the main window. The command ids are also the items of the
// notification area's menu.
#define IDC_HEADING        1000
#define IDC_DESKTOP_STATE  1001
#define IDC_STATUS_BAR     1002
#define IDC_COVERAGE       1003
#define IDC_ACTIVATE       1010
#define IDC_UNHIDE         1011
#define IDC_PLACEMENTS     1012
#define IDC_OPTIONS        1013
#define IDC_ABOUT          1014
#define IDC_ACTIVATE_KEY   1020
#define IDC_UNHIDE_KEY     1021
#define IDC_PLACEMENTS_KEY 1022
#define IDC_EXIT           1030
#define IDC_OPEN           1031
// Programs run as administrator: whether Quibra runs as one, and the
// command that restarts it so (also in the notification area's menu).
#define IDC_ELEVATION        1050
#define IDC_RESTART_ELEVATED 1051

// Export and import of the placements: the main window's buttons (also the
// notification area's menu items), and the dialog that asks how to import.
#define IDC_EXPORT         1060
#define IDC_IMPORT         1061
#define IDD_IMPORT_CHOICE  110
#define IDC_IMPORT_QUESTION 1062
#define IDC_IMPORT_REPLACE 1063
#define IDC_IMPORT_ADD     1064

// Layouts: the main window's button (also the notification area's item)
// that opens their dialog, the dialog, and the small dialog that asks a
// layout's name for Save and Rename. The notification area's menu lists
// the layouts under ids of their own, from the first on.
#define IDC_LAYOUTS              1070
#define IDD_LAYOUTS              120
#define IDC_LAYOUT_LIST          1200
#define IDC_LAYOUT_SAVE          1201
#define IDC_LAYOUT_BRING_BACK    1202
#define IDC_LAYOUT_RENAME        1203
#define IDC_LAYOUT_DELETE        1204
#define IDC_LAYOUT_HOT_KEY_LABEL 1205
#define IDC_LAYOUT_HOT_KEY       1206
#define IDC_LAYOUT_WITH_MONITORS 1207
#define IDC_LAYOUT_NOTE          1208
#define IDC_LAYOUT_RESULT        1209
#define IDD_LAYOUT_NAME          121
#define IDC_LAYOUT_NAME_QUESTION 1220
#define IDC_LAYOUT_NAME          1221
#define IDC_LAYOUT_ITEM_FIRST    0x7000
#define IDC_LAYOUT_ITEM_LIMIT    64

#ifndef IDC_STATIC
#define IDC_STATIC         (-1)
#endif

// The main window's class, named in its template: the library knows the
// host's window by it (kHostClassName).
#define HOST_WINDOW_CLASS  "Quibra"
