// The Edit placement dialog, opened from the manager on an entry: what it
// shows, what OK stores, the fields it rejects and the shortcut question.
#include "placement_dialog_fixture.h"

#include <string.h>

namespace {

constexpr uint32_t kForeignBit = 0x80;  // a bit of stored data the dialog must keep
constexpr uint32_t kAllPositions = NormalPositionSet | MinPositionSet | MaxPositionSet;

const int kCoordinateFields[] = {
    IDC_EDIT_NORMAL_LEFT, IDC_EDIT_NORMAL_TOP, IDC_EDIT_NORMAL_RIGHT, IDC_EDIT_NORMAL_BOTTOM,
    IDC_EDIT_MIN_X, IDC_EDIT_MIN_Y, IDC_EDIT_MAX_X, IDC_EDIT_MAX_Y,
};

std::vector<std::string> FieldTexts(HWND edit)
{
    std::vector<std::string> texts;
    for (int id : kCoordinateFields)
        texts.push_back(ControlText(edit, id));
    return texts;
}

class EditDialogTest : public PlacementDialogTest {
protected:
    // An entry with every position in force.
    static int AddFullEntry(const std::string& name, uint8_t key = 0);
};

int EditDialogTest::AddFullEntry(const std::string& name, uint8_t key)
{
    const int slot = AddEntry(name, key, kAllPositions | kForeignBit);
    WINDOWPLACEMENT& p = Entry(slot).position;
    p.showCmd = SW_SHOWMAXIMIZED;
    p.rcNormalPosition = {10, 20, 330, 260};
    p.ptMinPosition = {5, 6};
    p.ptMaxPosition = {-GetSystemMetrics(SM_CXFRAME), 20};
    return slot;
}

void ClickOkAndWaitClosed(HWND edit)
{
    Click(edit, IDOK);
    ASSERT_TRUE(WaitUntilClosed(edit));
}

TEST_F(EditDialogTest, ShowsTheEntryAndStoresItBackUnchanged)
{
    const int slot = AddFullEntry("Full entry", 3);
    AddEntry("Later holder of Alt+3", 3);
    const PlacementEntry before = Entry(slot);
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(Text(edit), "Edit Window Placement");
        EXPECT_EQ(FocusedId(edit), IDC_EDIT_NAME);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NAME), "Full entry");
        EXPECT_EQ(ComboItems(edit, IDC_EDIT_SHORTCUT),
                  (std::vector<std::string>{"None", "Alt+1", "Alt+2", "Alt+3", "Alt+4", "Alt+5", "Alt+6",
                                            "Alt+7", "Alt+8", "Alt+9"}));
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_SHORTCUT), 3);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_SHORTCUT_STATUS), "");
        EXPECT_EQ(ComboItems(edit, IDC_EDIT_SHOW_STATE),
                  (std::vector<std::string>{"Don't affect", "Normal window", "Minimized", "Maximized", "Hidden"}));
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_SHOW_STATE), 3);
        for (int box : {IDC_EDIT_NORMAL, IDC_EDIT_MINIMIZED, IDC_EDIT_MAXIMIZED})
            EXPECT_EQ(IsDlgButtonChecked(edit, box), BST_CHECKED) << box;
        // The frame-sized maximised default reads as -1.
        EXPECT_EQ(FieldTexts(edit), (std::vector<std::string>{"10", "20", "330", "260", "5", "6", "-1", "20"}));
        for (int id : kCoordinateFields)
            EXPECT_TRUE(IsEnabled(edit, id)) << id;
        ClickOkAndWaitClosed(edit);
    });
    const PlacementEntry& after = Entry(slot);
    EXPECT_STREQ(after.name, "Full entry");
    EXPECT_EQ(after.shortcutKey, 3);
    EXPECT_EQ(after.flags, kAllPositions | kForeignBit);
    EXPECT_EQ(after.position.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_EQ(memcmp(&after.position.rcNormalPosition, &before.position.rcNormalPosition, sizeof(RECT)), 0);
    EXPECT_EQ(after.position.ptMinPosition.x, 5);
    EXPECT_EQ(after.position.ptMaxPosition.x, -1);  // stored as read
    EXPECT_EQ(after.position.ptMaxPosition.y, 20);
    EXPECT_EQ(after.position.length, before.position.length);
    EXPECT_EQ(after.prev, before.prev);
    EXPECT_EQ(after.next, before.next);
}

TEST_F(EditDialogTest, ShowStatesOpenAndStoreByTheirRows)
{
    struct Case { UINT stored; int row; UINT written; };
    const Case cases[] = {{0, 4, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {4, 0, 5}, {5, 0, 5}, {11, 0, 5}};
    const int slot = AddEntry("Shown");
    for (const Case& c : cases) {
        SCOPED_TRACE(c.stored);
        Entry(slot).position.showCmd = c.stored;
        RunEditor(slot, [&](HWND, HWND edit) {
            EXPECT_EQ(ComboSelection(edit, IDC_EDIT_SHOW_STATE), c.row);
            ClickOkAndWaitClosed(edit);
        });
        EXPECT_EQ(Entry(slot).position.showCmd, c.written);
    }
}

TEST_F(EditDialogTest, PositionsNotInForceShowDisabledDefaults)
{
    const int slot = AddEntry("Nothing in force", 12, kForeignBit);
    RECT desktop;
    GetWindowRect(GetDesktopWindow(), &desktop);
    RunEditor(slot, [&](HWND, HWND edit) {
        for (int box : {IDC_EDIT_NORMAL, IDC_EDIT_MINIMIZED, IDC_EDIT_MAXIMIZED})
            EXPECT_EQ(IsDlgButtonChecked(edit, box), BST_UNCHECKED) << box;
        EXPECT_EQ(FieldTexts(edit), (std::vector<std::string>{
                                        std::to_string(desktop.left), std::to_string(desktop.top),
                                        std::to_string(desktop.right), std::to_string(desktop.bottom),
                                        "-1", "-1", "-1", "-1"}));
        for (int id : kCoordinateFields)
            EXPECT_FALSE(IsEnabled(edit, id)) << id;
        EXPECT_EQ(ComboSelection(edit, IDC_EDIT_SHORTCUT), CB_ERR);  // a stored key above 9

        // Checking a box enables its fields, focuses the first, selects it.
        Click(edit, IDC_EDIT_MINIMIZED);
        ASSERT_TRUE(Eventually([&] { return FocusedId(edit) == IDC_EDIT_MIN_X; }));
        EXPECT_TRUE(WholeTextSelected(edit, IDC_EDIT_MIN_X));
        EXPECT_TRUE(IsEnabled(edit, IDC_EDIT_MIN_X));
        EXPECT_TRUE(IsEnabled(edit, IDC_EDIT_MIN_Y));
        EXPECT_FALSE(IsEnabled(edit, IDC_EDIT_NORMAL_LEFT));
        // Text in a field that is not in force is never read.
        Type(edit, IDC_EDIT_NORMAL_LEFT, "not a number");
        ClickOkAndWaitClosed(edit);
    });
    const PlacementEntry& e = Entry(slot);
    EXPECT_EQ(e.flags, MinPositionSet | kForeignBit);
    EXPECT_EQ(e.position.ptMinPosition.x, -1);
    EXPECT_EQ(e.position.ptMinPosition.y, -1);
    EXPECT_EQ(e.position.ptMaxPosition.x, -1);
    EXPECT_EQ(e.position.rcNormalPosition.right, 0);
    EXPECT_EQ(e.shortcutKey, 255);  // no row chosen; no hot key matches it
}

TEST_F(EditDialogTest, UncheckedPositionsAreStoredAsDefaults)
{
    const int slot = AddFullEntry("Unchecked");
    RunEditor(slot, [&](HWND, HWND edit) {
        for (int box : {IDC_EDIT_NORMAL, IDC_EDIT_MAXIMIZED})
            Click(edit, box);
        Type(edit, IDC_EDIT_MIN_X, "-25");
        ASSERT_TRUE(Eventually([&] { return !IsEnabled(edit, IDC_EDIT_MAX_X); }));
        EXPECT_FALSE(IsEnabled(edit, IDC_EDIT_NORMAL_BOTTOM));
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NORMAL_LEFT), "10");  // shown as before
        ClickOkAndWaitClosed(edit);
    });
    const PlacementEntry& e = Entry(slot);
    EXPECT_EQ(e.flags, MinPositionSet | kForeignBit);
    const RECT empty = {0, 0, 0, 0};
    EXPECT_EQ(memcmp(&e.position.rcNormalPosition, &empty, sizeof(RECT)), 0);
    EXPECT_EQ(e.position.ptMinPosition.x, -25);
    EXPECT_EQ(e.position.ptMinPosition.y, 6);
    EXPECT_EQ(e.position.ptMaxPosition.x, -1);
    EXPECT_EQ(e.position.ptMaxPosition.y, -1);
}

TEST_F(EditDialogTest, RejectedFieldsTakeTheFocusSelectedAndStoreNothing)
{
    struct Case { const char* label; std::vector<std::pair<int, const char*>> typed; int rejected; };
    const Case cases[] = {
        {"empty name", {{IDC_EDIT_NAME, ""}}, IDC_EDIT_NAME},
        {"name before coordinates", {{IDC_EDIT_NORMAL_LEFT, "abc"}, {IDC_EDIT_NAME, ""}}, IDC_EDIT_NAME},
        {"letters", {{IDC_EDIT_NORMAL_TOP, "abc"}}, IDC_EDIT_NORMAL_TOP},
        {"empty field", {{IDC_EDIT_NORMAL_BOTTOM, ""}}, IDC_EDIT_NORMAL_BOTTOM},
        {"beyond 32 bits", {{IDC_EDIT_MIN_Y, "99999999999"}}, IDC_EDIT_MIN_Y},
        {"first of two", {{IDC_EDIT_MAX_Y, "x"}, {IDC_EDIT_MAX_X, "y"}}, IDC_EDIT_MAX_X},
    };
    const int slot = AddFullEntry("Rejecting");
    const PlacementEntry before = Entry(slot);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.label);
        RunEditor(slot, [&](HWND, HWND edit) {
            for (const auto& field : c.typed)
                Type(edit, field.first, field.second);
            Click(edit, IDOK);
            ASSERT_TRUE(Eventually([&] { return FocusedId(edit) == c.rejected; }));
            EXPECT_TRUE(WholeTextSelected(edit, c.rejected));
            EXPECT_TRUE(IsWindowVisible(edit));
            Click(edit, IDCANCEL);
            ASSERT_TRUE(WaitUntilClosed(edit));
        });
        EXPECT_EQ(memcmp(&Entry(slot), &before, sizeof(PlacementEntry)), 0);
    }
}

TEST_F(EditDialogTest, ShortcutStatusTellsWhetherTheKeyIsFree)
{
    const int slot = AddEntry("Mine", 2);
    AddEntry("Theirs", 5);
    RunEditor(slot, [&](HWND, HWND edit) {
        struct Step { int row; const char* status; };
        for (const Step& step : {Step{2, "(Available)"}, Step{5, "(Currently in use)"}, Step{7, "(Available)"},
                                 Step{0, ""}}) {
            ChooseComboRow(edit, IDC_EDIT_SHORTCUT, step.row);
            EXPECT_TRUE(Eventually([&] { return ControlText(edit, IDC_EDIT_SHORTCUT_STATUS) == step.status; }))
                << "row " << step.row << ": " << ControlText(edit, IDC_EDIT_SHORTCUT_STATUS);
        }
        Click(edit, IDCANCEL);
    });
}

std::string ConflictQuestion(int key, const std::string& name)
{
    return "The shortcut key you selected (Alt+" + std::to_string(key)
         + ") is already in use by the following window placement entry:\n\n" + name
         + "\n\nDo you want to reassign the shortcut key to the current window placement instead?";
}

TEST_F(EditDialogTest, AShortcutInUseIsSettledByTheAnswer)
{
    struct Case { int answer; uint8_t edited; uint8_t other; bool closes; };
    const Case cases[] = {
        {IDYES, 5, 0, true},       // the key moves to the edited entry
        {IDNO, 0, 5, true},        // the edited entry goes without
        {IDCANCEL, 2, 5, false},   // nothing changes and the dialog stays
    };
    const std::string longest(kTextCount, 'h');  // the question holds the whole name
    for (const Case& c : cases) {
        SCOPED_TRACE(c.answer);
        ClearEntries();
        const int slot = AddEntry("Edited", 2);
        const int other = AddEntry(longest, 5);
        RunEditor(slot, [&](HWND manager, HWND edit) {
            ChooseComboRow(edit, IDC_EDIT_SHORTCUT, 5);
            Type(edit, IDC_EDIT_NAME, "Edited and renamed");
            Click(edit, IDOK);
            EXPECT_EQ(AnswerBox("Quibra", c.answer), ConflictQuestion(5, longest));
            EXPECT_EQ(WaitUntilClosed(edit, c.closes ? 10000 : 500), c.closes);
            if (!c.closes) {
                EXPECT_EQ(ComboSelection(edit, IDC_EDIT_SHORTCUT), 5);
                Click(edit, IDCANCEL);
            }
            ASSERT_TRUE(WaitUntilClosed(edit));
            EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST)[0], c.closes ? "Edited and renamed" : "Edited");
        });
        EXPECT_EQ(Entry(slot).shortcutKey, c.edited);
        EXPECT_EQ(Entry(other).shortcutKey, c.other);
    }
}

TEST_F(EditDialogTest, AKeyGivenUpStaysGivenUpWhateverFollows)
{
    for (bool thenCancel : {true, false}) {
        SCOPED_TRACE(thenCancel ? "then Cancel" : "then OK");
        ClearEntries();
        const int slot = AddEntry("Taker", 0);
        const int other = AddEntry("Giver", 4);
        RunEditor(slot, [&](HWND, HWND edit) {
            ChooseComboRow(edit, IDC_EDIT_SHORTCUT, 4);
            Type(edit, IDC_EDIT_NAME, "");
            Click(edit, IDOK);
            EXPECT_EQ(AnswerBox("Quibra", IDYES), ConflictQuestion(4, "Giver"));
            ASSERT_TRUE(Eventually([&] { return FocusedId(edit) == IDC_EDIT_NAME; }));
            EXPECT_EQ(Entry(other).shortcutKey, 0);
            if (thenCancel) {
                Click(edit, IDCANCEL);
            } else {
                Type(edit, IDC_EDIT_NAME, "Taker");
                Click(edit, IDOK);  // asks nothing more
            }
            ASSERT_TRUE(WaitUntilClosed(edit));
        });
        EXPECT_EQ(Entry(slot).shortcutKey, thenCancel ? 0 : 4);
        EXPECT_EQ(Entry(other).shortcutKey, 0);
    }
}

}  // namespace
