// The host's own fixed texts: names seen by the platform, the registry and
// the user, each defined once. The library's texts (the host window's class
// name, the settings root) are in shared/fixed_texts.h.
#pragma once

#include "shared/fixed_texts.h"

#include "exit_codes.h"

constexpr char kProgramTitle[] = "Quibra";

// The last used profile: value "Profile" of HKEY_CURRENT_USER\<kSettingsRoot>.
constexpr char kProfileValue[]   = "Profile";
constexpr char kDefaultProfile[] = "Default";

// The command line's switches (host/startup/command_line.h), each begun
// with "/" or "-" and in any case. "/profile NAME" or "/profile:NAME".
constexpr char kProfileOption[] = "profile";
// The switch that starts Quibra with only its notification-area icon: "/tray".
constexpr char kTrayOption[] = "tray";
// The switch with which a run that opens no window shows no message box:
// "/quiet".
constexpr char kQuietOption[] = "quiet";
// "/?" and "/help" list the switches and the exit codes.
constexpr char kHelpOption[] = "?";
constexpr char kHelpWordOption[] = "help";

// One instance per session: the running one owns this object and answers the
// message by showing its window.
constexpr char kInstanceMutex[]      = "Local\\Quibra Host Instance";
constexpr char kShowWindowMessage[]  = "Quibra Host Show Window";
constexpr char kTaskbarCreatedMessage[] = "TaskbarCreated";
// The hidden window that hears of changes of the displays (window/display_watch.h).
constexpr char kDisplayWatchClass[]  = "Quibra Display Watch";

// Messages.
constexpr char kLibraryMissingText[] =
    "QUIBRA.DLL is missing or damaged. Reinstall Quibra.";
constexpr char kProfileTooLongText[] =
    "The profile name after /profile is too long: it has %d characters, "
    "and at most %d fit.\n\nQuibra goes on with the profile \"%s\".";

// What "/?" writes: the usage, the switches and the exit codes. The user
// guide ("From the command line") has the same two tables, row for row.
constexpr char kUsageText[] =
    "Usage: Quibra.exe [/profile NAME] [/tray | /export FILE | /import FILE | /layout NAME | /save-layout NAME] "
    "[/quiet]";
constexpr char kSwitchesHeading[] = "Each switch may begin with - instead of /, and be written in any case:";
constexpr char kExitCodesHeading[] = "Exit codes of a run that opens no window:";
struct SwitchText {
    const char* form;
    const char* meaning;
};
constexpr SwitchText kSwitchTexts[] = {
    {"/profile NAME", "uses the settings of the profile NAME; also /profile:NAME"},
    {"/tray", "starts Quibra with only its icon in the notification area"},
    {"/export FILE", "writes the placements and options to FILE, with no window; also /export:FILE"},
    {"/import FILE", "makes the placements and options those of FILE, with no window; also /import:FILE"},
    {"/layout NAME", "brings back the layout NAME: moves the windows open now, starts no program; also /layout:NAME"},
    {"/save-layout NAME", "saves the windows open now as the layout NAME, replacing one of that name; "
                          "also /save-layout:NAME"},
    {"/quiet", "shows no message box when no console reads the text: the exit code alone tells"},
    {"/takeover", "takes over from the running Quibra, as Restart as administrator does"},
    {"/?", "lists the switches and the exit codes; also /help"},
};
struct ExitCodeText {
    int         code;
    const char* meaning;
};
constexpr ExitCodeText kExitCodeTexts[] = {
    {kExitDone, "done"},
    {kExitBadFile, "the file is no placements file Quibra can use; the message names the line and what is wrong there"},
    {kExitBusy, "busy: one of Quibra's dialogs is open, or Quibra is starting or ending; try again later"},
    {kExitFileAccess, "the file cannot be read or written; the message gives the system's reason"},
    {kExitOther, "anything else: a missing or damaged QUIBRA.DLL, another profile than the running Quibra's, "
                 "more placements than Quibra holds"},
    {kExitCommandLine, "the command line: an argument Quibra does not know, a switch without its value, "
                       "two of /export, /import, /layout and /save-layout, or a layout name too long"},
    {kExitNoLayout, "the profile has no layout of the name given to /layout"},
    {kExitNotRunning, "Quibra is not running, so the windows of the layout cannot be placed"},
};

// A command line refused: nothing starts, and the running Quibra is not
// asked anything. %.*s: the argument, as given.
constexpr char kUnknownArgumentText[] = "Quibra does not know the command-line argument \"%.*s\".";
// %.*s: the switch, as given; %s: what it takes.
constexpr char kValueMissingText[] = "\"%.*s\" needs a %s after it.";
constexpr char kProfileNameWord[] = "profile name";
constexpr char kFileNameWord[] = "file name";
constexpr char kFileCommandTwiceText[] =
    "\"%.*s\" asks for a second command: give only one of /export FILE, /import FILE, /layout NAME and "
    "/save-layout NAME.";
// %s: one of the three above.
constexpr char kRefusedText[] = "%s\n\nRun Quibra.exe /? to see the switches it knows.\n\nNothing was done.";

// The main window and the notification area.
constexpr char kOpenItemText[] = "&Open Quibra";
constexpr char kExitItemText[] = "E&xit";
// What the desktop is like, by [Active][Minimize].
constexpr const char* kDesktopTexts[2][2] = {
    {"Your windows are shown.", "Your windows are shown."},
    {"Quibra has hidden your windows.", "Quibra has minimized your windows."},
};
// The line on the programs of the companions, by Coverage
// (host/companion/companion_process.h): %s the programs ("64-bit", or "x64
// and ARM64"), and for a fault %s the companions' files. A 32-bit Windows
// shows none.
constexpr const char* kCoverageTexts[] = {
    "",
    "Quibra is getting ready for %s programs...",
    "Quibra works in %s programs too.",
    "Quibra does not work in %s programs: %s cannot be found. Reinstall Quibra to repair it.",
    "Quibra has stopped working in %s programs: %s kept ending. Exit Quibra and start it again.",
};
// The programs of each companion: Quibra64.exe's are "64-bit" on an x64
// Windows, and "x64" beside the ARM64 ones of an ARM64 Windows.
constexpr char k64BitProgramsName[] = "64-bit";
constexpr char kX64ProgramsName[]   = "x64";
constexpr char kArm64ProgramsName[] = "ARM64";
constexpr char kCoverageNamesJoin[] = " and ";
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
constexpr char kExportItemText[] = "&Export placements...";
constexpr char kImportItemText[] = "&Import placements...";
constexpr char kExportCaption[] = "Export placements";
constexpr char kImportCaption[] = "Import placements";
constexpr wchar_t kPlacementFileFilter[] = L"Quibra placements (*.txt)\0*.txt\0All files (*.*)\0*.*\0";
constexpr wchar_t kPlacementFileExtension[] = L"txt";
constexpr wchar_t kPlacementFileName[] = L"Quibra placements.txt";
// "1 placement", "2 placements": %d with the word that fits.
constexpr const char* kPlacementCounts[2] = {"%d placement", "%d placements"};
// %s: the placements counted; %s: the layouts counted after ", ", or
// nothing; %s: the file.
constexpr char kExportedText[] = "Quibra has exported %s%s and its options to\n\n%s";
// %s: the placements counted; %s: the layouts counted after ", " or " and ",
// or nothing; %s: " and the options", or nothing.
constexpr char kImportedText[] = "Quibra has imported %s%s%s.";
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

// Layouts (host/window/layouts_dialog.h): the window's button and the
// notification area's item that open the dialog, its list and its questions
// and messages (those it shares with the command line are in
// layout_texts.h). Texts with a layout's name are UTF-8.
constexpr char kLayoutsItemText[] = "&Layouts...";
// The list's columns: the name, the hot key, whether it comes back with its monitors.
constexpr const char* kLayoutColumnTexts[] = {"Layout", "Hot key", "With monitors"};
constexpr int kLayoutColumnWidths[] = {84, 58, 66};  // in dialog units
constexpr char kNoHotKeyText[] = "None";
constexpr char kWithMonitorsText[] = "Yes";
constexpr char kWithoutMonitorsText[] = "No";
// The small dialog that asks for a name: Save and Rename.
constexpr char kSaveLayoutQuestion[] =
    "Save the places of the windows open now as the layout named:";
// %s: the chosen layout's name.
constexpr char kReplaceLayoutQuestion[] =
    "Save the places of the windows open now in place of the layout \"%s\" (it keeps its hot key), "
    "or give a new name:";
constexpr char kRenameLayoutCaption[] = "Rename layout";
constexpr char kRenameLayoutQuestion[] = "The new name of the layout \"%s\":";
constexpr char kLayoutNameTakenText[] = "There is a layout named \"%s\" already. Choose another name.";
constexpr char kDeleteLayoutText[] =
    "Delete the layout \"%s\"?\n\nThe windows stay where they are.";
// "1 window", "2 windows".
constexpr const char* kWindowCounts[2] = {"%d window", "%d windows"};
// %s: the layout's name; %s: its windows counted.
constexpr char kLayoutSavedText[] = "The layout \"%s\" holds the places of %s.";
// Hot keys (host/window/layout_hot_keys.h): why one is refused. %s: the
// key; %s: the layout that has it.
constexpr char kHotKeyOfOtherProgramText[] = "%s is taken by another program.";
constexpr char kHotKeyOfQuibraText[]       = "%s is one of Quibra's own keys.";
constexpr char kHotKeyOfLayoutText[]       = "%s belongs to the layout \"%s\".";
// Told over the icon when a layout's hot key could not be registered (another
// program took it since it was chosen). %s: the keys with their layouts,
// each as kUnregisteredHotKeyItem gives it.
constexpr char kUnregisteredHotKeysTitle[] = "A layout's hot key does not work";
constexpr char kUnregisteredHotKeysText[] =
    "Another program holds %s. Choose another key in Layouts.";
constexpr char kUnregisteredHotKeyItem[] = "%s (\"%s\")";
constexpr char kUnregisteredHotKeyJoin[] = ", ";
