// The placement manager as ManagePos opens it over the foreground window:
// preselection, the button states that follow the selection, and every
// command, with what the shared list and the saved profile hold afterwards.
#include "placement_dialog_fixture.h"

#include <atomic>
#include <thread>

#include "dialogs/placement_texts.h"
#include "commands/command_frame.h"
#include "shared/fixed_texts.h"
#include "support/library.h"
#include "support/registry_fixture.h"

namespace {

using ManagerTest = PlacementDialogTest;

// The names saved under the test profile, subkey 0, 1, ... until one is missing.
std::vector<std::string> StoredNames()
{
    std::vector<std::string> names;
    for (int n = 0;; ++n) {
        std::vector<BYTE> data;
        DWORD type = 0;
        const std::string key = ProfileKey(kTestProfile, std::string(kPlacementsKey) + "\\" + std::to_string(n));
        if (!ReadRegistryValue(key, kNameValue, data, type))
            return names;
        names.emplace_back(reinterpret_cast<const char*>(data.data()));
    }
}

std::vector<int> RowSlots(HWND manager)
{
    const std::vector<LRESULT> data = ItemData(manager, IDC_PLACEMENT_LIST);
    return std::vector<int>(data.begin(), data.end());
}

// The states of the buttons that the selection drives.
struct ButtonStates {
    bool applyEnabled, editEnabled, deleteEnabled, clearEnabled, upEnabled, downEnabled;
    int  defaultId;  // the one default button; kAnyDefault: not looked at
    int  focusId;
};

ButtonStates StatesOf(HWND manager)
{
    ButtonStates s = {IsEnabled(manager, IDC_APPLY_PLACEMENT), IsEnabled(manager, IDC_EDIT_PLACEMENT),
                      IsEnabled(manager, IDC_DELETE_PLACEMENT), IsEnabled(manager, IDC_CLEAR_PLACEMENTS),
                      IsEnabled(manager, IDC_MOVE_UP), IsEnabled(manager, IDC_MOVE_DOWN), 0,
                      FocusedId(manager)};
    for (int id : {IDC_APPLY_PLACEMENT, IDCANCEL, IDC_ADD_PLACEMENT, IDC_EDIT_PLACEMENT, IDC_DELETE_PLACEMENT,
                   IDC_CLEAR_PLACEMENTS, IDC_MOVE_UP, IDC_MOVE_DOWN}) {
        if (IsDefaultButton(manager, id))
            s.defaultId = s.defaultId == 0 ? id : -1;  // -1: more than one
    }
    return s;
}

constexpr int kAnyDefault = 0;

// `expected` may leave the default button open.
bool operator==(const ButtonStates& actual, const ButtonStates& expected)
{
    return actual.applyEnabled == expected.applyEnabled && actual.editEnabled == expected.editEnabled
        && actual.deleteEnabled == expected.deleteEnabled && actual.clearEnabled == expected.clearEnabled
        && actual.upEnabled == expected.upEnabled && actual.downEnabled == expected.downEnabled
        && (expected.defaultId == kAnyDefault || actual.defaultId == expected.defaultId)
        && actual.focusId == expected.focusId;
}

std::ostream& operator<<(std::ostream& out, const ButtonStates& s)
{
    return out << "apply " << s.applyEnabled << " edit " << s.editEnabled << " delete " << s.deleteEnabled
               << " clear " << s.clearEnabled << " up " << s.upEnabled << " down " << s.downEnabled
               << " default " << s.defaultId << " focus " << s.focusId;
}

constexpr int kList = IDC_PLACEMENT_LIST;
constexpr int kApply = IDC_APPLY_PLACEMENT;
const ButtonStates kAtHead    = {true, true, true, true, false, true, kApply, kList};
const ButtonStates kAtTail    = {true, true, true, true, true, false, kApply, kList};
const ButtonStates kInMiddle  = {true, true, true, true, true, true, kApply, kList};
const ButtonStates kOnlyEntry = {true, true, true, true, false, false, kApply, kList};
const ButtonStates kNoRow     = {false, false, false, false, false, false, IDC_ADD_PLACEMENT, IDC_ADD_PLACEMENT};

std::string DeleteQuestion(const std::string& name)
{
    return "Delete the following window placement entry?\n\n" + name + "\n\nWarning: This action cannot be undone.";
}

TEST_F(ManagerTest, OpensWithTheFirstEntryInTheOwnersTitleSelected)
{
    struct Case { std::vector<std::string> names; const char* ownerTitle; int selected; };
    const Case cases[] = {
        {{"Notes", "Editor"}, "Editor - Notes", 0},        // both match: the one nearer the head
        {{"Alpha", "Beta", "Gamma"}, "Gamma Beta", 1},
        {{"", "Beta"}, "Beta", 0},                         // an empty name is in every title
        {{"alpha", "Alpha"}, "Alpha window", 1},           // case counts
        {{"Alpha", "Beta"}, "Nothing of the sort", 0},     // no match: the first row
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.ownerTitle);
        ClearEntries();
        std::vector<int> slots;
        for (const std::string& name : c.names)
            slots.push_back(AddEntry(name));
        OpenOwner(c.ownerTitle);
        RunManager([&](HWND manager) {
            EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST), c.names);
            EXPECT_EQ(RowSlots(manager), slots);
            EXPECT_EQ(SelectedRow(manager), c.selected);
            EXPECT_EQ(FocusedId(manager), IDC_PLACEMENT_LIST);
        });
    }
}

TEST_F(ManagerTest, OpensEmptyWithOnlyAddAndClose)
{
    OpenOwner("Empty list owner");
    RunManager([&](HWND manager) {
        EXPECT_TRUE(ListItems(manager, IDC_PLACEMENT_LIST).empty());
        EXPECT_EQ(SelectedRow(manager), LB_ERR);
        ButtonStates opened = kNoRow;
        opened.focusId = IDC_PLACEMENT_LIST;  // opening focuses the first tab stop
        EXPECT_EQ(StatesOf(manager), opened);
        EXPECT_TRUE(IsEnabled(manager, IDC_ADD_PLACEMENT));
        EXPECT_TRUE(IsEnabled(manager, IDCANCEL));
    });
}

TEST_F(ManagerTest, ButtonsFollowTheSelectedRow)
{
    for (const char* name : {"A", "B", "C", "D"})
        AddEntry(name);
    OpenOwner("No entry here");
    RunManager([&](HWND manager) {
        EXPECT_EQ(StatesOf(manager), kAtHead);
        struct Step { int row; ButtonStates states; };
        for (const Step& step : {Step{3, kAtTail}, Step{1, kInMiddle}, Step{0, kAtHead}, Step{2, kInMiddle}}) {
            ClickRow(manager, IDC_PLACEMENT_LIST, step.row);
            EXPECT_TRUE(Eventually([&] { return StatesOf(manager) == step.states; }))
                << "row " << step.row << ": " << StatesOf(manager);
        }
    });
}

TEST_F(ManagerTest, AnOnlyEntryCannotMove)
{
    AddEntry("Alone");
    OpenOwner("Alone here");
    RunManager([&](HWND manager) { EXPECT_EQ(StatesOf(manager), kOnlyEntry); });
}

TEST_F(ManagerTest, MoveButtonsKeepTheFocusUntilTheEntryReachesTheEnd)
{
    const int a = AddEntry("A"), b = AddEntry("B"), c = AddEntry("C"), d = AddEntry("D");
    OpenOwner("C");
    RunManager([&](HWND manager) {
        ASSERT_EQ(SelectedRow(manager), 2);
        Click(manager, IDC_MOVE_UP);
        ASSERT_TRUE(Eventually([&] { return SelectedRow(manager) == 1; }));
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST), (std::vector<std::string>{"A", "C", "B", "D"}));
        // Nothing is made default here: what shows as default after a click
        // is the platform's affair.
        ButtonStates onMoveUp = kInMiddle;
        onMoveUp.defaultId = kAnyDefault;
        onMoveUp.focusId = IDC_MOVE_UP;
        EXPECT_EQ(StatesOf(manager), onMoveUp);
        for (int id : {IDC_ADD_PLACEMENT, IDC_EDIT_PLACEMENT, IDC_DELETE_PLACEMENT, IDC_CLEAR_PLACEMENTS})
            EXPECT_FALSE(IsDefaultButton(manager, id)) << id;

        Click(manager, IDC_MOVE_UP);
        ASSERT_TRUE(Eventually([&] { return SelectedRow(manager) == 0; }));
        EXPECT_EQ(StatesOf(manager), kAtHead);
        EXPECT_EQ(ListedSlots(), (std::vector<int>{c, a, b, d}));
        EXPECT_EQ(sharedBlock->head, c);

        for (int expected : {1, 2, 3}) {
            Click(manager, IDC_MOVE_DOWN);
            ASSERT_TRUE(Eventually([&] { return SelectedRow(manager) == expected; }));
        }
        EXPECT_EQ(StatesOf(manager), kAtTail);
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST), (std::vector<std::string>{"A", "B", "D", "C"}));
        EXPECT_EQ(RowSlots(manager), (std::vector<int>{a, b, d, c}));
        EXPECT_EQ(sharedBlock->tail, c);
    });
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "B", "D", "C"}));
}

TEST_F(ManagerTest, DeleteAsksFirstAndSelectsTheRowThatTakesItsPlace)
{
    const int a = AddEntry("A");
    AddEntry("B");
    const int c = AddEntry("C");
    OpenOwner("B");
    RunManager([&](HWND manager) {
        ASSERT_EQ(SelectedRow(manager), 1);
        Click(manager, IDC_DELETE_PLACEMENT);
        EXPECT_EQ(AnswerBox("Delete Window Placement", IDNO), DeleteQuestion("B"));
        EXPECT_EQ(ListedNames(), (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST).size(), 3u);

        Click(manager, IDC_DELETE_PLACEMENT);
        EXPECT_EQ(AnswerBox("Delete Window Placement", IDYES), DeleteQuestion("B"));
        ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST).size() == 2; }));
        EXPECT_EQ(RowSlots(manager), (std::vector<int>{a, c}));
        EXPECT_EQ(ListedSlots(), (std::vector<int>{a, c}));
        EXPECT_EQ(SelectedRow(manager), 1);
        EXPECT_EQ(StatesOf(manager), kAtTail);

        // The Delete key asks as the button does; the last row gives way to
        // the one above it.
        PressKey(GetDlgItem(manager, IDC_PLACEMENT_LIST), VK_DELETE);
        EXPECT_EQ(AnswerBox("Delete Window Placement", IDYES), DeleteQuestion("C"));
        ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST).size() == 1; }));
        EXPECT_EQ(SelectedRow(manager), 0);
        EXPECT_EQ(StatesOf(manager), kOnlyEntry);

        Click(manager, IDC_DELETE_PLACEMENT);
        EXPECT_EQ(AnswerBox("Delete Window Placement", IDYES), DeleteQuestion("A"));
        ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST).empty(); }));
        EXPECT_EQ(SelectedRow(manager), LB_ERR);
        EXPECT_EQ(StatesOf(manager), kNoRow);

        // With no row the key only beeps.
        EXPECT_TRUE(HandledAtOnce(GetDlgItem(manager, IDC_PLACEMENT_LIST), WM_KEYDOWN, VK_DELETE));
        EXPECT_TRUE(NoBoxOpens(manager, "Delete Window Placement"));
    });
    EXPECT_EQ(sharedBlock->head, kNoSlot);
    EXPECT_EQ(sharedBlock->slotCount, 3);  // deleted slots are not used again
    EXPECT_TRUE(StoredNames().empty());
}

TEST_F(ManagerTest, ClearAllAsksFirstAndEmptiesTheList)
{
    for (const char* name : {"A", "B", "C"})
        AddEntry(name);
    OpenOwner("Clear them");
    RunManager([&](HWND manager) {
        const std::string question = "Delete all window placement entries?\n\nWarning: This action cannot be undone.";
        Click(manager, IDC_CLEAR_PLACEMENTS);
        EXPECT_EQ(AnswerBox("Clear All Window Placements", IDNO), question);
        EXPECT_EQ(ListedNames().size(), 3u);
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST).size(), 3u);

        Click(manager, IDC_CLEAR_PLACEMENTS);
        EXPECT_EQ(AnswerBox("Clear All Window Placements", IDYES), question);
        ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST).empty(); }));
        EXPECT_EQ(StatesOf(manager), kNoRow);
        EXPECT_EQ(sharedBlock->head, kNoSlot);
        EXPECT_EQ(sharedBlock->tail, kNoSlot);
        EXPECT_EQ(sharedBlock->slotCount, 0);
    });
    EXPECT_TRUE(StoredNames().empty());
    EXPECT_TRUE(KeyExists(ProfileKey(kTestProfile, kPlacementsKey)));
}

TEST_F(ManagerTest, AddsABlankEntryOnceTheEditDialogConfirmsIt)
{
    AddEntry("Existing");
    OpenOwner("Existing window");
    RunManager([&](HWND manager) {
        // Cancelled in the Edit dialog: nothing is added.
        Click(manager, IDC_ADD_PLACEMENT);
        HWND add = WaitForAddDialog();
        ASSERT_NE(add, nullptr);
        EXPECT_EQ(GetWindow(add, GW_OWNER), manager);
        EXPECT_FALSE(IsWindowEnabled(manager));
        Click(add, IDC_ADD_NEW);
        Click(add, IDOK);
        ASSERT_TRUE(WaitUntilClosed(add));
        HWND edit = WaitForEditDialog("Add Window Placement");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NAME), "");
        Click(edit, IDCANCEL);
        ASSERT_TRUE(WaitUntilClosed(edit));
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST), (std::vector<std::string>{"Existing"}));
        EXPECT_EQ(sharedBlock->slotCount, 1);

        // Confirmed: the entry is built in the same slot and appended, selected.
        Entry(1).flags = 0x80 | MinPositionSet;  // what an earlier use of the slot left
        Click(manager, IDC_ADD_PLACEMENT);
        add = WaitForAddDialog();
        ASSERT_NE(add, nullptr);
        Click(add, IDC_ADD_NEW);
        Click(add, IDOK);
        ASSERT_TRUE(WaitUntilClosed(add));
        edit = WaitForEditDialog("Add Window Placement");
        ASSERT_NE(edit, nullptr);
        Type(edit, IDC_EDIT_NAME, "Fresh");
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
        ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST).size() == 2; }));
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST), (std::vector<std::string>{"Existing", "Fresh"}));
        EXPECT_EQ(RowSlots(manager), (std::vector<int>{0, 1}));
        EXPECT_EQ(SelectedRow(manager), 1);
        EXPECT_EQ(StatesOf(manager), kAtTail);
    });
    ASSERT_EQ(sharedBlock->tail, 1);
    const PlacementEntry& fresh = Entry(1);
    EXPECT_STREQ(fresh.name, "Fresh");
    EXPECT_EQ(fresh.position.length, sizeof(WINDOWPLACEMENT));
    EXPECT_EQ(fresh.position.showCmd, static_cast<UINT>(SW_SHOW));
    EXPECT_EQ(fresh.position.ptMinPosition.x, -1);
    EXPECT_EQ(fresh.position.ptMinPosition.y, -1);
    EXPECT_EQ(fresh.position.ptMaxPosition.x, -1);
    EXPECT_EQ(fresh.position.ptMaxPosition.y, -1);
    EXPECT_EQ(fresh.position.rcNormalPosition.right, 0);
    EXPECT_EQ(fresh.flags, 0x80u);  // only the three position bits are the entry's own
    EXPECT_EQ(fresh.shortcutKey, 0);
    EXPECT_EQ(sharedBlock->slotCount, 2);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Existing", "Fresh"}));
}

TEST_F(ManagerTest, AddsAnEntryCapturedFromTheOwner)
{
    HWND owner = OpenOwner("Capture me");
    WINDOWPLACEMENT expected = {};
    ASSERT_TRUE(helper->Placement(owner, expected));
    RunManager([&](HWND manager) {
        Click(manager, IDC_ADD_PLACEMENT);
        HWND add = WaitForAddDialog();
        ASSERT_NE(add, nullptr);
        Click(add, IDOK);  // the owner is preselected for capture
        ASSERT_TRUE(WaitUntilClosed(add));
        HWND edit = WaitForEditDialog("Add Window Placement");
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NAME), "Capture me");
        EXPECT_EQ(IsDlgButtonChecked(edit, IDC_EDIT_NORMAL), BST_CHECKED);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NORMAL_LEFT), std::to_string(expected.rcNormalPosition.left));
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NORMAL_BOTTOM), std::to_string(expected.rcNormalPosition.bottom));
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
        ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST).size() == 1; }));
        EXPECT_EQ(SelectedRow(manager), 0);
    });
    ASSERT_EQ(sharedBlock->head, 0);
    EXPECT_STREQ(Entry(0).name, "Capture me");
    EXPECT_EQ(Entry(0).flags & NormalPositionSet, NormalPositionSet);
    EXPECT_EQ(Entry(0).position.rcNormalPosition.left, expected.rcNormalPosition.left);
    EXPECT_EQ(Entry(0).position.rcNormalPosition.right, expected.rcNormalPosition.right);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Capture me"}));
}

TEST_F(ManagerTest, AWindowGoneBeforeCaptureIsReportedAndNothingAdded)
{
    AddEntry("Kept");
    HWND owner = OpenOwner("Soon gone");
    RunManager([&](HWND manager) {
        Click(manager, IDC_ADD_PLACEMENT);
        HWND add = WaitForAddDialog();
        ASSERT_NE(add, nullptr);
        ASSERT_TRUE(helper->Destroy(owner));
        Click(add, IDOK);
        ASSERT_TRUE(WaitUntilClosed(add));
        EXPECT_EQ(AnswerBox("Add Window Placement", IDOK), kCaptureFailedText);
        EXPECT_TRUE(NoBoxOpens(manager, "Add Window Placement"));
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST), (std::vector<std::string>{"Kept"}));
    });
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Kept"}));
    EXPECT_EQ(sharedBlock->slotCount, 1);
}

TEST_F(ManagerTest, AddBuildsInTheLastSlotAndThenRefusesUntilCleared)
{
    // Deleted entries keep their slots: one live entry, 453 slots used.
    const int kept = AddEntry("Kept");
    while (sharedBlock->slotCount < kPlacementSlots - 1)
        UnlinkEntry(AddEntry("Deleted"));
    OpenOwner("Full list");
    const auto addBlank = [](HWND manager, const char* name) {
        Click(manager, IDC_ADD_PLACEMENT);
        HWND add = WaitForAddDialog();
        ASSERT_NE(add, nullptr);
        Click(add, IDC_ADD_NEW);
        Click(add, IDOK);
        HWND edit = WaitForEditDialog("Add Window Placement");
        ASSERT_NE(edit, nullptr);
        Type(edit, IDC_EDIT_NAME, name);
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    };
    RunManager([&](HWND manager) {
        addBlank(manager, "Last slot");
        ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST).size() == 2; }));
        EXPECT_EQ(RowSlots(manager), (std::vector<int>{kept, kPlacementSlots - 1}));
        EXPECT_EQ(sharedBlock->slotCount, kPlacementSlots);

        EXPECT_TRUE(HandledAtOnce(GetDlgItem(manager, IDC_ADD_PLACEMENT), BM_CLICK));
        EXPECT_TRUE(NoBoxOpens(manager, "Add Window Placement"));
        EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Kept", "Last slot"}));

        Click(manager, IDC_CLEAR_PLACEMENTS);
        AnswerBox("Clear All Window Placements", IDYES);
        addBlank(manager, "After clearing");
        ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST).size() == 1; }));
        EXPECT_EQ(RowSlots(manager), (std::vector<int>{0}));
    });
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"After clearing"}));
}

TEST_F(ManagerTest, DoubleClickEditsTheRowInPlace)
{
    AddEntry("A");
    const int b = AddEntry("B");
    AddEntry("C");
    OpenOwner("Double-click");
    RunManager([&](HWND manager) {
        ClickRow(manager, IDC_PLACEMENT_LIST, 1, true);
        HWND edit = WaitForEditDialog();
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NAME), "B");
        Type(edit, IDC_EDIT_NAME, "B renamed");
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
        ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST)[1] == "B renamed"; }));
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST), (std::vector<std::string>{"A", "B renamed", "C"}));
        EXPECT_EQ(RowSlots(manager)[1], b);
        EXPECT_EQ(SelectedRow(manager), 1);
        EXPECT_EQ(StatesOf(manager), kInMiddle);
    });
    EXPECT_STREQ(Entry(b).name, "B renamed");
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"A", "B renamed", "C"}));
}

// Sets a window's placement on the thread that owns it: the library can set
// placements only of its own process's windows here, so this owner lives in
// the test process, on a thread of its own that pumps its messages.
class LocalWindow {
public:
    explicit LocalWindow(const char* title)
    {
        thread_ = std::thread([this, title] {
            window_ = CreateWindowExA(0, "Static", title, WS_OVERLAPPEDWINDOW | WS_VISIBLE, 30, 40, 300, 200,
                                      nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
            ready_ = true;
            MSG message;
            while (GetMessageA(&message, nullptr, 0, 0) > 0)
                DispatchMessageA(&message);
            DestroyWindow(window_);
        });
        Eventually([this] { return ready_.load(); });
    }
    ~LocalWindow()
    {
        PostThreadMessageA(GetWindowThreadProcessId(window_, nullptr), WM_QUIT, 0, 0);
        thread_.join();
    }
    HWND window() const { return window_; }

private:
    std::thread thread_;
    HWND window_ = nullptr;
    std::atomic<bool> ready_{false};
};

TEST_F(ManagerTest, ApplyPlacesTheOwnerAndCloses)
{
    AddEntry("Other");
    const int slot = AddEntry("Target", 0, NormalPositionSet);
    Entry(slot).position.showCmd = SW_SHOWNORMAL;
    Entry(slot).position.rcNormalPosition = {50, 60, 450, 360};
    LocalWindow owner("Apply Target here");
    SetForegroundWindow(owner.window());
    ASSERT_TRUE(Eventually([&] { return GetForegroundWindow() == owner.window(); }));
    RunManager([&](HWND manager) {
        ASSERT_EQ(SelectedRow(manager), 1);
        Click(manager, IDC_APPLY_PLACEMENT);
        EXPECT_TRUE(WaitUntilClosed(manager));
    });
    WINDOWPLACEMENT placed = {};
    placed.length = sizeof(placed);
    ASSERT_TRUE(GetWindowPlacement(owner.window(), &placed));
    EXPECT_EQ(placed.rcNormalPosition.left, 50);
    EXPECT_EQ(placed.rcNormalPosition.top, 60);
    EXPECT_EQ(placed.rcNormalPosition.right, 450);
    EXPECT_EQ(placed.rcNormalPosition.bottom, 360);
    EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Other", "Target"}));
}

TEST_F(ManagerTest, HoldsWorkingWhileOpenAndSavesHoweverItCloses)
{
    const auto managePos = reinterpret_cast<void(WINAPI*)()>(Export("ManagePos"));
    ASSERT_EQ(managePos, reinterpret_cast<void(WINAPI*)()>(Export(9)));
    AddEntry("Saved");
    OpenOwner("Working owner");
    struct Way { const char* name; std::function<void(HWND)> close; };
    const Way ways[] = {
        {"Close", [](HWND manager) { Click(manager, IDCANCEL); }},
        {"Esc", [](HWND manager) { PressKey(GetDlgItem(manager, IDC_PLACEMENT_LIST), VK_ESCAPE); }},
        {"close box", [](HWND manager) { CloseBox(manager); }},
    };
    for (const Way& way : ways) {
        SCOPED_TRACE(way.name);
        DeleteProfile(kTestProfile);
        RunManager([&](HWND manager) {
            EXPECT_EQ(Library().GetWorkin(), 1);
            EXPECT_FALSE(BeginCommand());
            std::atomic<bool> returned{false};
            std::thread second([&] { managePos(); returned = true; });
            // A second manager would keep it from returning until closed.
            EXPECT_TRUE(Eventually([&] { return returned.load(); }));
            way.close(manager);
            EXPECT_TRUE(WaitUntilClosed(manager));
            second.join();
        });
        EXPECT_EQ(Library().GetWorkin(), 0);
        EXPECT_EQ(StoredNames(), (std::vector<std::string>{"Saved"}));
    }
}

TEST_F(ManagerTest, LongestNamesShowWholeInRowsAndInTheDeleteQuestion)
{
    const std::string longest(kTextCount, 'n');          // 511: as long as a loaded name can be
    const std::string title(kTextCount - 1, 't');        // 510: as long as a read title can be
    AddEntry(title);
    AddEntry(longest);
    OpenOwner("Long names");
    RunManager([&](HWND manager) {
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST), (std::vector<std::string>{title, longest}));
        ClickRow(manager, IDC_PLACEMENT_LIST, 1);
        ASSERT_TRUE(Eventually([&] { return SelectedRow(manager) == 1; }));
        Click(manager, IDC_DELETE_PLACEMENT);
        EXPECT_EQ(AnswerBox("Delete Window Placement", IDNO), DeleteQuestion(longest));
    });
}

}  // namespace
