// Texts that the placement manager, Add and Edit dialogs show from code (the
// templates hold the rest). Each is named once here.
#pragma once

#include <windows.h>

#include "../shared/text.h"

// The manager's caption, also used by the Edit dialog's shortcut question;
// the Add dialog never offers a window with exactly this title.
constexpr char kManagerCaption[] = "Quibra";
// The Add dialog's caption, which the Edit dialog takes for a new entry and
// the manager's capture warning shares.
constexpr char kAddPlacementCaption[] = "Add Window Placement";

constexpr char kCaptureFailedText[] =
    "Quibra was unable to capture the window placement from the selected window.\n\n"
    "This error usually happens when the window in question closes on its own before its "
    "placement can be captured. If this is the case, then reopen the window and try again.";

// A captured window whose title has characters that the ANSI code page, in
// which entries are kept, cannot hold: the Edit dialog follows without a name.
constexpr char kTitleNotKeptText[] =
    "The title of the selected window has characters that this system's code page cannot hold, "
    "so Quibra cannot keep it as the name of the window placement.\n\n"
    "The placement has been captured without a name. Type a name that occurs in the window's "
    "title, in characters that the code page holds.";

// A name or class typed in characters that the ANSI code page, in which
// entries keep them, cannot hold. %s: the field, one of the two below.
constexpr char kTextNotKeptText[] =
    "The %s holds characters that this system's code page cannot hold, and Quibra keeps it "
    "in that code page.\n\nType it in characters that the code page holds.";
constexpr char kNameField[]  = "name";
constexpr char kClassField[] = "window class";

// Both questions of deleting go on with the same warning: %s, the question.
constexpr char kDeletionFormat[] = "%s\n\nWarning: This action cannot be undone.";

constexpr char kDeleteCaption[] = "Delete Window Placement";
// %s: the entry's name.
constexpr char kDeleteQuestion[] = "Delete the following window placement entry?\n\n%s";

constexpr char kClearAllCaption[] = "Clear All Window Placements";
constexpr char kClearAllQuestion[] = "Delete all window placement entries?";

// %u: the digit of Alt+digit; %s: the other entry's name.
constexpr char kShortcutConflictQuestion[] =
    "The shortcut key you selected (Alt+%u) is already in use by the following window "
    "placement entry:\n\n%s\n\n"
    "Do you want to reassign the shortcut key to the current window placement instead?";

// The words of the Edit dialog's lists, which the placements file uses too.
struct PlacementWord {
    const char* text;
    UINT        value;
};
// The show states, in the list's order. A stored value that no word names
// opens as the first.
constexpr PlacementWord kShowStateWords[] = {
    {"Don't affect", SW_SHOW},
    {"Normal window", SW_SHOWNORMAL},
    {"Minimized", SW_SHOWMINIMIZED},
    {"Maximized", SW_SHOWMAXIMIZED},
    {"Hidden", SW_HIDE},
};
// How the name is tested, word i standing for TitleMode i; the Edit
// dialog's rows put kTitleRowFormat around them.
constexpr const char* kTitleModeWords[] = {
    "contains the name", "is exactly the name", "starts with the name", "matches the name as a pattern",
};
constexpr char kTitleRowFormat[] = "Title %s";
// The opacity rows: none, then from opaque down to the least, in steps.
constexpr char kNoOpacityRow[]  = "Opacity unchanged";
constexpr char kOpacityFormat[] = "Opacity %d %%";
constexpr int  kOpacityStep     = 10;

// The row of an entry that leaves its windows alone, before its name.
constexpr char kLeftAloneRow[] = "Leave alone: %.497s";

// Word i stands for shortcut key i.
constexpr char kShortcutWords[][6] = {
    "None", "Alt+1", "Alt+2", "Alt+3", "Alt+4", "Alt+5", "Alt+6", "Alt+7", "Alt+8", "Alt+9",
};

// The Edit dialog's desktop list: its first row, the windows going to no
// desktop in particular; and why it has no other, where the system keeps no
// list of the person's desktops (before Windows 10, or before a second
// desktop was ever made).
constexpr char kAnyDesktopRow[] = "Any desktop";
constexpr char kNoDesktopsNote[] = "Windows keeps no list of desktops here.";

constexpr char kShortcutAvailable[] = "(Available)";
constexpr char kShortcutInUse[]     = "(Currently in use)";

// wsprintfA formats the questions, and writes at most 1024 characters: each
// question holds a whole name within that.
constexpr int kFormattedLimit = 1024;
static_assert(sizeof(kDeletionFormat) + sizeof(kDeleteQuestion) + kTextBuffer <= kFormattedLimit,
              "question too long");
static_assert(sizeof(kShortcutConflictQuestion) + kTextBuffer <= kFormattedLimit, "question too long");

// The Edit dialog's line that says what the entry matches, put together
// from pieces by kMeaningFormat: what it does to every window, how the
// title is tested (by TitleMode), the name, a word on patterns, the
// program, the class,
// The fields come in whole, up to the buffer; the line shows what fits.
// the desktop the windows go to, what else an entry that leaves windows
// alone does.
constexpr char kMeaningFormat[] = "%s every window%s%.240s%s%s%s%.260s%s%.256s%s%s%.63ls%s%s.";
constexpr int  kMeaningBuffer   = kFormattedLimit;
static_assert(240 + 260 + 256 + 63 + 200 <= kMeaningBuffer, "meaning too long");
constexpr char kMeaningPlaces[] = "Places";
constexpr char kMeaningLeaves[] = "Leaves alone";
constexpr const char* kMeaningTitles[] = {
    " whose title contains \"", " whose title is exactly \"", " whose title starts with \"",
    " whose whole title matches \"",
};
constexpr char kMeaningUntitled[]  = " that has no title";
constexpr char kMeaningQuoteEnd[]  = "\"";
constexpr char kMeaningPattern[]   = " (* stands for any text, ? for any one character)";
constexpr char kMeaningProgram[]   = ", of ";
constexpr char kMeaningClass[]     = ", of the window class \"";
constexpr char kMeaningDesktop[]   = ", on the desktop \"";
constexpr char kMeaningLeavesEnd[] = ", and keeps it from the placements below";
constexpr char kMeaningNothing[]   = "Give the placement a name, a program or a window class.";
