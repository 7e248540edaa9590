// Running the placement manager as the host does (the ManagePos export of the
// loaded library, on a thread of its own) while the test drives its dialogs:
// entries seeded straight into the shared block, the owner window made in a
// helper process and brought to the foreground, and the test profile saved
// to the real registry.
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "placements/placement_list.h"
#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/placement_walk.h"

constexpr char kTestProfile[] = "Test.PlacementDialogs";

class PlacementDialogTest : public testing::Test {
protected:
    static void SetUpTestSuite();
    static void TearDownTestSuite();
    void SetUp() override;
    void TearDown() override;

    // Links a new entry (the rest of it blank) and returns its slot.
    static int AddEntry(const std::string& name, uint8_t shortcutKey = 0, uint32_t flags = 0);
    // The row of an entry's slot in list order.
    static int RowOf(int slot);

    // A visible window of the helper process, brought to the foreground so
    // the manager opens over it.
    HWND OpenOwner(const std::string& title);

    // Runs ManagePos over the foreground window and hands the manager to
    // `drive`. Whatever `drive` leaves open is closed afterwards, so a failed
    // step never leaves the command running.
    void RunManager(const std::function<void(HWND manager)>& drive);
    // Opens the Edit dialog on the row of `slot` and hands it to `drive`.
    void RunEditor(int slot, const std::function<void(HWND manager, HWND edit)>& drive);

    static HelperProcess* helper;
    std::vector<HWND> windows_;
};

// The dialogs of this process, told apart by a control that only they have
// (the Add dialog's caption is shared by the Edit dialog for a new entry and
// by the capture warning).
HWND WaitForManager();
HWND WaitForAddDialog();
HWND WaitForEditDialog(const std::string& caption = "Edit Window Placement");
// From the manager: Add, capture from the window it preselects, OK; the
// Edit dialog that follows, or null (a failed assertion) when none opens.
HWND CaptureInAdd(HWND manager);
// Closes this process's dialogs and message boxes, newest first, until the
// command that opened them has ended (Working is free again): what a failed
// step left open.
void CloseCommandDialogs();
// A message box with this caption, none of the three dialogs; its button
// `answer` is clicked and its text returned ("" when none came).
std::string AnswerBox(const std::string& caption, int answer);
// Sends a click (BM_CLICK) or a key press (WM_KEYDOWN) to a control and
// waits until its thread has handled it; false when that does not come
// back, as when the click opened a dialog that still holds its thread.
bool HandledAtOnce(HWND window, UINT message, WPARAM wParam = 0);
// True when no dialog (of the three or a message box) with this caption is
// open once `dialog`'s thread has answered again, by which time whatever it
// was about to open is open.
bool NoBoxOpens(HWND dialog, const std::string& caption);

// Waits until `condition` holds; false on time-out.
bool Eventually(const std::function<bool()>& condition, DWORD timeoutMs = 10000);

// As the user does it, with messages posted to the dialog's thread.
void ClickRow(HWND dialog, int listId, int row, bool doubleClick = false);
void PressKey(HWND control, UINT key);
void CloseBox(HWND dialog);  // the caption's close box
int  SelectedRow(HWND dialog);
int  FocusedId(HWND dialog);
// Whether the focused field's whole text is selected.
bool WholeTextSelected(HWND dialog, int id);
// Chooses a row of a drop-down list as a completed selection.
void ChooseComboRow(HWND dialog, int id, int row);
// The item data of a list box's rows or a combo box's items, in order.
std::vector<LRESULT> ItemData(HWND dialog, int id);
int  ComboSelection(HWND dialog, int id);
// A screenshot of a dialog (or a window of one) once it has painted itself,
// saved under `name` in the screenshot folder.
void Shoot(HWND dialog, const char* name);
