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
// The switch with which an export or import run with no console shows no
// message box: "/quiet".
constexpr char kQuietOption[] = "quiet";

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
    "Usage: Quibra.exe [/profile NAME] [/tray | /export FILE | /import FILE] [/quiet]\n\n"
    "/profile NAME uses the settings of the profile NAME.\n"
    "/tray starts Quibra with only its icon in the notification area.\n"
    "/export FILE writes the placements and options to FILE.\n"
    "/import FILE puts the placements and options of FILE in place of yours.\n"
    "/quiet shows no message when /export or /import runs without a console.";

// The main window and the notification area.
constexpr char kOpenItemText[] = "&Open Quibra";
constexpr char kExitItemText[] = "E&xit";
// What the desktop is like, by [Active][Minimize].
constexpr const char* kDesktopTexts[2][2] = {
    {"Your windows are shown.", "Your windows are shown."},
    {"Quibra has hidden your windows.", "Quibra has minimized your windows."},
};
// The line on 64-bit programs, by Coverage (host/companion/companion_process.h); a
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

// Export and import of the placements: the window's and the menu's items,
// the command line's switches ("/export FILE", "/import FILE"), the file
// dialogs and the messages.
constexpr char kExportOption[] = "export";
constexpr char kImportOption[] = "import";
constexpr const char* kFileCommandOptions[] = {kExportOption, kImportOption};
constexpr char kExportItemText[] = "&Export placements...";
constexpr char kImportItemText[] = "&Import placements...";
constexpr char kExportCaption[] = "Export placements";
constexpr char kImportCaption[] = "Import placements";
constexpr wchar_t kPlacementFileFilter[] = L"Quibra placements (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
constexpr wchar_t kPlacementFileExtension[] = L"txt";
constexpr wchar_t kPlacementFileName[] = L"Quibra placements.txt";
// "1 placement", "2 placements": %d with the word that fits.
constexpr const char* kPlacementCounts[2] = {"%d placement", "%d placements"};
// %s: the placements counted; %s: the file.
constexpr char kExportedText[] = "Quibra has exported %s and its options to\n\n%s";
// %s: the placements counted; %s: " and the options", or nothing.
constexpr char kImportedText[] = "Quibra has imported %s%s.";
constexpr char kAndTheOptionsText[] = " and the options";
// By whether the file holds the options. %s: the file's name; %s: its
// placements counted.
constexpr const char* kImportQuestionTexts[2] = {
    "%s holds %s.\n\n"
    "Replace makes your placements those of the file. Add puts the file's placements after yours.\n\n"
    "Your options stay as they are.",
    "%s holds %s and the options.\n\n"
    "Replace makes your placements and your options those of the file. Add puts the file's "
    "placements after yours and keeps your options.",
};
// %s: "exported" or "changed".
constexpr char kExchangeBusyText[] =
    "A command of Quibra is running: one of its dialogs is open. Close it, then try again.\n\n"
    "Nothing was %s.";
constexpr char kNothingExported[] = "exported";
constexpr char kNothingChanged[] = "changed";
// %s: the file; %s: why.
constexpr char kCannotWriteText[] = "Quibra cannot write the file\n\n%s\n\n%s\n\nNothing was exported.";
constexpr char kCannotReadText[] = "Quibra cannot read the file\n\n%s\n\n%s\n\nNothing was changed.";
constexpr char kFileTooLargeText[] = "The file is too large for a file of Quibra placements.";
// %s: the file; %d: the line; %s: what is wrong there.
constexpr char kBadFileText[] = "Quibra cannot import the file\n\n%s\n\nLine %d: %s\n\nNothing was changed.";
// %s: the file's placements counted; %s: the list's; %d: the most the list holds.
constexpr char kTooManyText[] =
    "The %s of the file and your %s are more than the %d that Quibra holds.\n\n"
    "Nothing was changed.";
constexpr char kLibraryStartedMessage[] = "Quibra Host Library Started";
// The command line's file commands. %s: the switch.
constexpr char kFileMissingText[] = "The file name after /%s is missing.\n\nNothing was exported or imported.";
constexpr char kFileCommandTwiceText[] =
    "Give only one of /export FILE and /import FILE.\n\nNothing was exported or imported.";
constexpr char kExchangeMissingText[] =
    "This QUIBRA.DLL cannot export or import placements. Reinstall Quibra.";
constexpr char kUnsettledText[] =
    "Quibra is starting or ending and does not answer. Try again in a moment.\n\n"
    "Nothing was exported or imported.";
// %s: the running Quibra's profile; %s: the profile asked for.
constexpr char kOtherProfileText[] =
    "Quibra is running with the profile \"%s\", and /export and /import work on the placements it "
    "uses. Leave out /profile, or exit Quibra to work on the profile \"%s\".\n\n"
    "Nothing was exported or imported.";
// Programs run as administrator. The start that takes over from the running
// Quibra ("/takeover"), as Quibra restarts itself as administrator; the
// running one answers the message by leaving.
constexpr char kTakeOverOption[]  = "takeover";
constexpr char kHandOverMessage[] = "Quibra Host Hand Over";
constexpr char kRestartElevatedText[] = "Restart as &administrator";
// Whether Quibra runs as administrator, by Elevation (host/elevation/elevation.h).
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
constexpr char kHandOverHungText[] =
    "The running Quibra does not answer: Quibra cannot restart as administrator while it runs.\n\n"
    "End the running Quibra and go on as administrator? The windows it hid stay hidden until you "
    "show them again.\n\n"
    "With No, the running Quibra stays as it is.";
constexpr char kHandOverFailedText[] =
    "Quibra could not restart as administrator: the running Quibra did not answer. Exit it, then "
    "start Quibra as administrator.";
