// The Add dialog offers a window titled in a script that the ANSI code page
// lacks under its title as the window has it; capturing it keeps no question
// marks as the entry's name, while a title the code page holds is kept.
#include "placement_dialog_fixture.h"

#include "dialogs/placement_texts.h"
#include "support/unicode_titles.h"

namespace {

class AddUnicodeTitlesTest : public PlacementDialogTest {
protected:
    // Opens Add from the manager and chooses to capture `window`, whose item
    // shows `title` exactly; what follows is left to the caller.
    void CaptureFromAdd(HWND manager, HWND window, const std::string& title)
    {
        Click(manager, IDC_ADD_PLACEMENT);
        HWND add = WaitForAddDialog();
        ASSERT_NE(add, nullptr);
        HWND windows = GetDlgItem(add, IDC_ADD_WINDOWS);
        const int item = ComboItemOf(windows, window);
        ASSERT_NE(item, -1) << "not offered";
        EXPECT_TRUE(ComboItemText(windows, item) == Wide(title));
        EXPECT_TRUE(FontHolds(windows, Wide(kForeignLetters)));
        SendMessageA(windows, CB_SETCURSEL, item, 0);
        ASSERT_EQ(IsDlgButtonChecked(add, IDC_ADD_CAPTURE), BST_CHECKED);
        Click(add, IDOK);
        ASSERT_TRUE(WaitUntilClosed(add));
    }
    HWND UnicodeWindow(const char* title)
    {
        HWND window = helper->CreateUnicodeWindow(title);
        EXPECT_NE(window, nullptr);
        windows_.push_back(window);
        return window;
    }
};

TEST_F(AddUnicodeTitlesTest, ATitleTheCodePageCannotHoldIsOfferedExactlyAndNotKept)
{
    ASSERT_FALSE(CodePageHolds(kForeignTitle)) << "code page " << GetACP() << " holds the title";
    HWND foreign = UnicodeWindow(kForeignTitle);
    OpenOwner("Owner window");
    RunManager([&](HWND manager) {
        CaptureFromAdd(manager, foreign, kForeignTitle);
        EXPECT_EQ(AnswerBox(kAddPlacementCaption, IDOK), kTitleNotKeptText);
        // The placement is captured without a name, for the user to give it one.
        HWND edit = WaitForEditDialog(kAddPlacementCaption);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NAME), "");
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NORMAL_LEFT), "100");
        Click(edit, IDCANCEL);
        EXPECT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_TRUE(ListedSlots().empty());
}

TEST_F(AddUnicodeTitlesTest, ATitleTheCodePageHoldsIsKeptAsItsName)
{
    ASSERT_TRUE(CodePageHolds(kWesternTitle)) << "code page " << GetACP();
    HWND western = UnicodeWindow(kWesternTitle);
    OpenOwner("Owner window");
    char expected[64] = "";
    WideCharToMultiByte(CP_ACP, 0, Wide(kWesternTitle).c_str(), -1, expected, sizeof(expected), nullptr, nullptr);
    RunManager([&](HWND manager) {
        CaptureFromAdd(manager, western, kWesternTitle);
        // No message comes first: it would hold the manager's thread.
        HWND edit = WaitForEditDialog(kAddPlacementCaption);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NAME), expected);
        Click(edit, IDOK);
        EXPECT_TRUE(WaitUntilClosed(edit));
    });
    ASSERT_EQ(ListedNames().size(), 1u);
    EXPECT_EQ(ListedNames()[0], expected);
}

}  // namespace
