// The host's own fixed texts: names seen by the platform, the registry and
// the user, each defined once. The library's texts (the host window's class
// name, the settings root) are in shared/fixed_texts.h.
#pragma once

#include "shared/fixed_texts.h"

constexpr char kProgramTitle[] = "Quibra";

// The last used profile: value "Profile" of HKEY_CURRENT_USER\<kSettingsRoot>.
constexpr char kProfileValue[]   = "Profile";
constexpr char kDefaultProfile[] = "Default";

// The command-line option naming the profile: "/profile NAME" or "/profile:NAME".
constexpr char kProfileOption[] = "profile";
// The switch that starts Quibra with only its notification-area icon: "/tray".
constexpr char kTrayOption[] = "tray";

// One instance per session: the running one owns this object and answers the
// message by showing its window.
constexpr char kInstanceMutex[]      = "Local\\Quibra Host Instance";
constexpr char kShowWindowMessage[]  = "Quibra Host Show Window";
constexpr char kTaskbarCreatedMessage[] = "TaskbarCreated";

// Messages.
constexpr char kLibraryMissingText[] =
    "QUIBRA.DLL is missing or damaged. Reinstall Quibra.";
constexpr char kProfileEmptyText[] =
    "The profile name after /profile is empty.\n\n"
    "Quibra goes on with the profile \"%s\".";
constexpr char kProfileTooLongText[] =
    "The profile name after /profile is too long: it has %d characters, "
    "and at most %d fit.\n\nQuibra goes on with the profile \"%s\".";
constexpr char kUnknownArgumentText[] =
    "Quibra does not know the command-line argument \"%.*s\" and leaves it alone.\n\n"
    "Usage: Quibra.exe [/profile NAME] [/tray]\n\n"
    "/profile NAME uses the settings of the profile NAME.\n"
    "/tray starts Quibra with only its icon in the notification area.";

// The main window and the notification area.
constexpr char kOpenItemText[] = "&Open Quibra";
constexpr char kExitItemText[] = "E&xit";
// What the desktop is like, by [Active][Minimize].
constexpr const char* kDesktopTexts[2][2] = {
    {"Your windows are shown.", "Your windows are shown."},
    {"Quibra has hidden your windows.", "Quibra has minimized your windows."},
};
// The line on 64-bit programs, by Coverage (host/companion_process.h); a
// 32-bit Windows shows none.
constexpr const char* kCoverageTexts[] = {
    "",
    "Quibra is getting ready for 64-bit programs...",
    "Quibra works in 64-bit programs too.",
    "Quibra does not work in 64-bit programs: Quibra64.exe is missing. Reinstall Quibra to "
    "repair it.",
    "Quibra has stopped working in 64-bit programs: Quibra64.exe kept ending. Exit Quibra and "
    "start it again.",
};
constexpr char kReadyText[]   = "Ready";
constexpr char kWorkingText[] = "A command of Quibra is running. The others wait until it ends.";
constexpr char kProfileStatusText[] = "Profile: %.*s%s";
constexpr char kStillRunningTitle[] = "Quibra is still running";
constexpr char kStillRunningText[] =
    "Quibra keeps working from the notification area. Click its icon to open it again; "
    "Exit in its menu ends it.";

// Programs run as administrator. The start that takes over from the running
// Quibra ("/takeover"), as Quibra restarts itself as administrator; the
// running one answers the message by leaving.
constexpr char kTakeOverOption[]  = "takeover";
constexpr char kHandOverMessage[] = "Quibra Host Hand Over";
constexpr char kRestartElevatedText[] = "Restart as &administrator";
// Whether Quibra runs as administrator, by Elevation (host/elevation.h).
constexpr const char* kElevationTexts[] = {
    "",
    "Quibra runs without administrator rights: Windows keeps it out of programs run as "
    "administrator, such as Registry Editor or Task Manager.",
    "Quibra runs as administrator: it works in programs run as administrator too.",
};
// The notice about a program out of Quibra's reach, once per program: the
// balloon, and the window's line. %.*s: the program's name.
constexpr int  kNoticeProgramShown   = 48;
constexpr char kUnnamedProgram[]     = "A program";
constexpr char kElevatedNoticeTitle[] = "Quibra does not work in this program";
constexpr char kElevatedNoticeBalloon[] =
    "%.*s runs as administrator, and Windows keeps Quibra out of it: its hot keys, placements and "
    "Hide item do not work there. Click here to restart Quibra as administrator.";
constexpr char kElevatedNoticeLine[] =
    "%.*s runs as administrator, out of Quibra's reach: its hot keys, placements and Hide item do "
    "not work there. Restart Quibra as administrator to use them there too.";
constexpr char kRestartFailedText[] =
    "Quibra could not be started as administrator (error %lu). Quibra goes on as it is.";
constexpr char kHandOverBusyText[] =
    "Quibra could not restart as administrator while one of its dialogs is open. Close the dialog "
    "and choose Restart as administrator again.";
constexpr char kHandOverFailedText[] =
    "Quibra could not restart as administrator: the running Quibra did not answer. Exit it, then "
    "start Quibra as administrator.";
