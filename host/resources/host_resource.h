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

#ifndef IDC_STATIC
#define IDC_STATIC         (-1)
#endif

// The main window's class, named in its template: the library knows the
// host's window by it (kHostClassName).
#define HOST_WINDOW_CLASS  "Quibra"
