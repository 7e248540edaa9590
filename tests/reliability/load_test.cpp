// Heavy load from several programs at once: three helpers make, retitle and
// destroy windows as fast as they can while the test edits the list through
// the placement manager and a fourth helper toggles hide-all between the
// manager's sessions. Every program must come through, the list whole, the
// first entry untouched and every hidden window back.
#include "reliability_fixture.h"

#include <memory>
#include <string>
#include <vector>

#include "dialogs/placement_dialog_fixture.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/wait.h"

namespace {

constexpr int  kChurners        = 3;
constexpr int  kWindowsEach     = 150;
constexpr int  kKeptEach        = 8;
constexpr int  kSessions        = 6;
constexpr int  kTogglesBetween  = 3;  // hide-all toggles before each session
constexpr char kAnchorName[]    = "Reliability anchor";
const RECT     kAnchorPlace     = {220, 140, 620, 440};
constexpr char kDeleteCaption[] = "Delete Window Placement";

using Command = void(WINAPI*)();

int Rows(HWND manager)
{
    return static_cast<int>(ListItems(manager, IDC_PLACEMENT_LIST).size());
}

void SelectRow(HWND manager, int row)
{
    ClickRow(manager, IDC_PLACEMENT_LIST, row);
    ASSERT_TRUE(Eventually([&] { return SelectedRow(manager) == row; })) << "row " << row;
}

void AddBlank(HWND manager, const std::string& name)
{
    const int rows = Rows(manager);
    Click(manager, IDC_ADD_PLACEMENT);
    HWND add = WaitForAddDialog();
    ASSERT_NE(add, nullptr);
    Click(add, IDC_ADD_NEW);
    Click(add, IDOK);
    ASSERT_TRUE(WaitUntilClosed(add));
    HWND edit = WaitForEditDialog("Add Window Placement");
    ASSERT_NE(edit, nullptr);
    Type(edit, IDC_EDIT_NAME, name);
    Click(edit, IDOK);
    ASSERT_TRUE(WaitUntilClosed(edit));
    ASSERT_TRUE(Eventually([&] { return Rows(manager) == rows + 1; }));
}

void Rename(HWND manager, int row, const std::string& name)
{
    SelectRow(manager, row);
    Click(manager, IDC_EDIT_PLACEMENT);
    HWND edit = WaitForEditDialog();
    ASSERT_NE(edit, nullptr);
    Type(edit, IDC_EDIT_NAME, name);
    Click(edit, IDOK);
    ASSERT_TRUE(WaitUntilClosed(edit));
    ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST)[row] == name; }));
}

void MoveUp(HWND manager, int row)
{
    const std::string moved = ListItems(manager, IDC_PLACEMENT_LIST)[row];
    SelectRow(manager, row);
    Click(manager, IDC_MOVE_UP);
    ASSERT_TRUE(Eventually([&] { return ListItems(manager, IDC_PLACEMENT_LIST)[row - 1] == moved; }));
}

void DeleteRow(HWND manager, int row)
{
    const int rows = Rows(manager);
    SelectRow(manager, row);
    Click(manager, IDC_DELETE_PLACEMENT);
    ASSERT_FALSE(AnswerBox(kDeleteCaption, IDYES).empty());
    ASSERT_TRUE(Eventually([&] { return Rows(manager) == rows - 1; }));
}

class LoadTest : public ReliabilityTest {
protected:
    // Runs the manager on a thread of its own, as the host does, and hands it
    // to `drive`; closes it afterwards.
    static void RunManagerSession(const std::function<void(HWND manager)>& drive)
    {
        const Command managePos = reinterpret_cast<Command>(Export("ManagePos"));
        ASSERT_NE(managePos, nullptr);
        RunWithDriver([managePos] { managePos(); }, [&] {
            HWND manager = WaitForManager();
            if (manager == nullptr) {
                ADD_FAILURE() << "the manager did not open";
                return;
            }
            drive(manager);
            // The manager, and whatever a failed step left open over it.
            CloseCommandDialogs();
            EXPECT_FALSE(IsWindow(manager)) << "the manager did not close";
        });
    }
};

TEST_F(LoadTest, ChurningProgramsEditsAndHideAllLeaveEveryProgramAndTheListWhole)
{
    const int anchor = AddEntry(kAnchorName, kAnchorPlace);
    AddEntry("Second entry", {10, 10, 310, 210});
    AddEntry("Third entry", {20, 20, 320, 220});
    AddEntry("Fourth entry", {30, 30, 330, 230});
    const PlacementEntry anchorBefore = Entry(anchor);

    std::vector<std::unique_ptr<HelperProcess>> churners;
    for (int i = 0; i < kChurners; ++i) {
        churners.push_back(std::make_unique<HelperProcess>());
        ASSERT_TRUE(churners.back()->Ready());
    }
    HelperProcess toggler;
    ASSERT_TRUE(toggler.Ready());
    HWND owner = toggler.CreateWindowTitled("Manager's owner");
    ASSERT_NE(owner, nullptr);
    for (auto& churner : churners)
        ASSERT_TRUE(churner->StartChurn(kWindowsEach, kKeptEach, kAnchorName, kAnchorPlace));

    // Windows the churners have made so far.
    const auto madeSoFar = [&] {
        int made = 0;
        for (auto& churner : churners) {
            int now[8] = {};
            bool ended = false;
            churner->ChurnStatus(now, ended);
            made += now[helper::ChurnCreated];
        }
        return made;
    };
    int madeDuringSessions = 0;
    int toggles = 0;
    int refusedToggles = 0;
    int edits = 0;
    int active = sharedBlock->Active;
    for (int session = 0; session < kSessions; ++session) {
        SCOPED_TRACE("session " + std::to_string(session));
        for (int t = 0; t < kTogglesBetween; ++t) {
            int after = -1;
            ASSERT_TRUE(toggler.CallExport("Activate", after));
            EXPECT_NE(after, active) << "a toggle with Working free did nothing";
            toggles += after != active ? 1 : 0;
            active = after;
        }
        SetForegroundWindow(owner);
        const int madeBefore = madeSoFar();
        RunManagerSession([&](HWND manager) {
            // A toggle while the manager holds Working does nothing.
            int after = -1;
            ASSERT_TRUE(toggler.CallExport("Activate", after));
            EXPECT_EQ(after, active);
            ++refusedToggles;

            AddBlank(manager, "Load entry " + std::to_string(session));
            ++edits;
            Rename(manager, 2, "Edited " + std::to_string(session));
            ++edits;
            MoveUp(manager, Rows(manager) - 1);
            ++edits;
            DeleteRow(manager, 3);
            ++edits;
            ASSERT_EQ(ListItems(manager, IDC_PLACEMENT_LIST)[0], kAnchorName);
        });
        madeDuringSessions += madeSoFar() - madeBefore;
        EXPECT_EQ(sharedBlock->Working, 0);
        ExpectListWhole();
    }

    // Every churn ends, and every helper still answers.
    int figures[kChurners][8] = {};
    for (int i = 0; i < kChurners; ++i) {
        bool ended = false;
        EXPECT_TRUE(WaitUntil([&] { return churners[i]->ChurnStatus(figures[i], ended) && ended; }, 120000))
            << "churn " << i << " did not end or its helper stopped answering";
    }
    // Every toggle took effect and nothing else toggled: an even number
    // leaves everything shown.
    static_assert(kSessions * kTogglesBetween % 2 == 0, "the windows end shown");
    EXPECT_EQ(sharedBlock->Active, 0);
    EXPECT_GT(madeDuringSessions, 0) << "no program made windows while the manager was open";

    int created = 0, retitled = 0, named = 0, placed = 0;
    for (int i = 0; i < kChurners; ++i) {
        SCOPED_TRACE("churn " + std::to_string(i));
        bool ended = false;
        ASSERT_TRUE(churners[i]->ChurnStatus(figures[i], ended));
        EXPECT_EQ(figures[i][helper::ChurnCreated], kWindowsEach);
        EXPECT_EQ(figures[i][helper::ChurnFailures], 0);
        EXPECT_EQ(figures[i][helper::ChurnPlaced], figures[i][helper::ChurnNamed])
            << "windows named for the first entry made elsewhere than its placement";
        EXPECT_EQ(figures[i][helper::ChurnLive], kKeptEach);
        EXPECT_EQ(figures[i][helper::ChurnLiveVisible], figures[i][helper::ChurnLive]) << "hidden windows stayed hidden";
        created += figures[i][helper::ChurnCreated];
        retitled += figures[i][helper::ChurnRetitled];
        named += figures[i][helper::ChurnNamed];
        placed += figures[i][helper::ChurnPlaced];
    }
    EXPECT_TRUE(IsWindowVisible(owner));
    EXPECT_NE(toggler.Title(owner), "");  // the toggler answers too

    ExpectListWhole();
    ASSERT_EQ(sharedBlock->head, anchor);
    EXPECT_EQ(memcmp(&Entry(anchor), &anchorBefore, sizeof(PlacementEntry)), 0) << "the first entry changed";
    EXPECT_EQ(StoredNames(), ListedNames()) << "the saved list is not the list";
    EXPECT_EQ(sharedBlock->Working, 0);
    printf("[ figures  ] %d windows made (%d named for the first entry, %d placed), %d retitled, %d while the manager was open; "
           "%d edits in %d manager sessions; %d hide-all toggles, %d refused while Working was held\n",
           created, named, placed, retitled, madeDuringSessions, edits, kSessions, toggles, refusedToggles);
}

}  // namespace
