// Resource numbers of the library, shared by the resource scripts and the code.
#pragma once

#define IDR_VERSION        1

// Dialog templates and the About bitmap.
#define IDD_MANAGER        100
#define IDD_ADD_PLACEMENT  101
#define IDD_EDIT_PLACEMENT 102
#define IDD_UNHIDE         103
#define IDD_OPTIONS        104
#define IDD_ABOUT          105
#define IDB_ABOUT          108

// Controls of the placement manager, add and edit dialogs.

// Controls of the unhide, options and about dialogs.
