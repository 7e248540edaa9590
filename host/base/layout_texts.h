// The host's texts of layouts: the command line's switches ("/layout NAME",
// "/save-layout NAME"), what bringing back and saving tell, and the words
// of hot keys as the placements file writes them. Each is named once here;
// the switches' rows of "/?" are in host_texts.h.
#pragma once

constexpr char kLayoutOption[]     = "layout";
constexpr char kSaveLayoutOption[] = "save-layout";
constexpr char kLayoutNameWord[]   = "layout name";
constexpr char kBringBackCaption[] = "Bring back layout";
constexpr char kSaveLayoutCaption[] = "Save layout";

// What came of bringing a layout back (UTF-8). %s: the layout's name.
// "Brought back 5 windows of the layout "Work"."
constexpr const char* kBroughtBackTexts[2] = {
    "Brought back %d window of the layout \"%s\".",
    "Brought back %d windows of the layout \"%s\".",
};
constexpr char kBringBackBusyText[] =
    "Quibra is bringing back or saving another layout. Try again when it is done.";
constexpr char kNoneOpenText[] = "No window of the layout \"%s\" is open: nothing was brought back.";
// %d: the windows put back a second time.
constexpr const char* kPlacedAgainTexts[2] = {
    " %d of them moved itself away and was put back once more.",
    " %d of them moved themselves away and were put back once more.",
};
constexpr const char* kNoAnswerTexts[2] = {
    " %d window did not answer and stays where it is.",
    " %d windows did not answer and stay where they are.",
};
// Followed by the windows, "TITLE (PROGRAM FILE)", parted by kListJoin.
constexpr char kNotOpenText[] = " Not open: ";
constexpr char kListJoin[] = ", ";
constexpr char kListEnd[] = ".";
// %d: the saved windows past those named.
constexpr char kMoreNotOpenText[] = " and %d more.";
constexpr int  kNotOpenNamed = 10;
constexpr char kNoProgramStartedText[] =
    " Quibra starts no programs: open them, then bring the layout back again.";

// The command line's layouts. %s: the layout's name; %s: the profile.
constexpr char kNoSuchLayoutText[] =
    "The profile \"%s\" has no layout named \"%s\".\n\nNothing was brought back.";
constexpr char kNotRunningText[] =
    "Quibra is not running, and only a running Quibra places the windows of other programs: the "
    "windows of the layout \"%s\" cannot be placed.\n\nStart Quibra, then try again.";
// %s: the layout's name; %d: its windows; %s: the profile.
constexpr const char* kLayoutSavedTexts[2] = {
    "Quibra has saved the layout \"%s\" with %d window in the profile \"%s\".",
    "Quibra has saved the layout \"%s\" with %d windows in the profile \"%s\".",
};
constexpr char kLayoutUnsettledText[] =
    "Quibra is starting or ending and does not answer. Try again in a moment.\n\nNothing was done.";
// %d: the most characters a name may have.
constexpr char kLayoutNameTooLongText[] =
    "The layout name is too long: at most %d characters fit.\n\nNothing was done.";
constexpr char kLayoutsNotWrittenText[] =
    "Quibra could not write the layouts of the profile \"%s\" to the registry.";
// %s: the running Quibra's profile; %s: the profile asked for.
constexpr char kLayoutOtherProfileText[] =
    "Quibra is running with the profile \"%s\", and /layout and /save-layout work on its layouts. "
    "Leave out /profile, or exit Quibra to save a layout in the profile \"%s\".\n\nNothing was done.";

// "1 layout", "2 layouts", as exports and imports count them.
constexpr const char* kLayoutCounts[2] = {"%d layout", "%d layouts"};
constexpr char kAndWord[] = " and ";

// Hot keys as the placements file writes them, "Ctrl+Alt+W": the
// modifiers in this order, then the key.
constexpr char kCtrlWord[]  = "Ctrl";
constexpr char kShiftWord[] = "Shift";
constexpr char kAltWord[]   = "Alt";
constexpr char kKeyJoin[]   = "+";
