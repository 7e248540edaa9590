// Windows that go away between being listed and being acted on: the dialog
// acts on the rest and the command ends as ever.
#include "reliability_fixture.h"

#include <string>
#include <vector>

#include "dialogs/placement_dialog_fixture.h"
#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/wait.h"

namespace {

using Command = void(WINAPI*)();

class VanishingWindowsTest : public ReliabilityTest {
protected:
    void SetUp() override
    {
        ASSERT_TRUE(helper.Ready());
        ReliabilityTest::SetUp();
    }

    // A visible window of the helper in the foreground, for the command to
    // open over.
    HWND ForegroundWindow(const std::string& title)
    {
        HWND window = helper.CreateWindowTitled(title);
        SetForegroundWindow(window);
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
        return window;
    }

    HelperProcess helper;
};

TEST_F(VanishingWindowsTest, UnhideShowsTheSelectedWindowsThatAreLeft)
{
    HWND gone = helper.CreateWindowTitled("Closed while listed", 100, 100, 300, 200, WS_OVERLAPPEDWINDOW);
    HWND kept = helper.CreateWindowTitled("Still there", 100, 100, 300, 200, WS_OVERLAPPEDWINDOW);
    ForegroundWindow("");
    const Command unhide = reinterpret_cast<Command>(Export("Unhide"));
    bool listedBoth = false;
    RunOnHost([unhide] { unhide(); }, [&] {
        HWND dialog = WaitForDialog("Quibra");
        ASSERT_NE(dialog, nullptr);
        const std::vector<std::string> rows = ListItems(dialog, IDC_UNHIDE_LIST);
        int found = 0;
        for (size_t row = 0; row < rows.size(); ++row) {
            if (rows[row] == "Closed while listed" || rows[row] == "Still there") {
                SelectListItem(dialog, IDC_UNHIDE_LIST, static_cast<int>(row));
                ++found;
            }
        }
        listedBoth = found == 2;
        ASSERT_TRUE(helper.Destroy(gone));
        Click(dialog, IDC_UNHIDE_BUTTON);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_TRUE(listedBoth);
    EXPECT_FALSE(IsWindow(gone));
    EXPECT_TRUE(IsWindowVisible(kept));
    EXPECT_EQ(helper.Title(kept), "Still there");
    EXPECT_EQ(sharedBlock->Working, 0);
}

TEST_F(VanishingWindowsTest, ApplyOverAWindowThatHasGoneClosesTheManagerAndChangesNothing)
{
    AddEntry("First", {10, 20, 310, 220});
    AddEntry("Target", {50, 60, 450, 360});
    const std::vector<std::string> before = ListedNames();
    HWND owner = ForegroundWindow("Target window");
    const Command managePos = reinterpret_cast<Command>(Export("ManagePos"));
    RunOnHost([managePos] { managePos(); }, [&] {
        HWND manager = WaitForManager();
        ASSERT_NE(manager, nullptr);
        ASSERT_TRUE(Eventually([&] { return SelectedRow(manager) == 1; }));
        ASSERT_TRUE(helper.Destroy(owner));
        Click(manager, IDC_APPLY_PLACEMENT);
        EXPECT_TRUE(WaitUntilClosed(manager)) << "Apply left the manager open";
    });
    EXPECT_EQ(sharedBlock->Working, 0);
    ExpectListWhole();
    EXPECT_EQ(ListedNames(), before);
    EXPECT_EQ(StoredNames(), before);
    HWND later = helper.CreateWindowTitled("Made afterwards");
    EXPECT_EQ(helper.Title(later), "Made afterwards") << "the helper stopped answering";
}

}  // namespace
