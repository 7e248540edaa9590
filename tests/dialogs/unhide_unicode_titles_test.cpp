// A hidden window titled in a script that the ANSI code page lacks is listed
// by Unhide with its title as the window has it, and shown again.
#include <gtest/gtest.h>

#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/unicode_titles.h"
#include "window_dialog_fixture.h"

namespace {

class UnhideUnicodeTitlesTest : public WindowDialogTest {
protected:
    UnhideUnicodeTitlesTest() : WindowDialogTest("Test.UnicodeTitles") {}
};

TEST_F(UnhideUnicodeTitlesTest, AHiddenWindowIsListedWithItsExactTitleAndShownAgain)
{
    ASSERT_FALSE(CodePageHolds(kForeignTitle)) << "code page " << GetACP() << " holds the title";
    HelperProcess process;
    ASSERT_TRUE(process.Ready());
    HWND window = process.CreateUnicodeWindow(kForeignTitle, WS_OVERLAPPEDWINDOW);
    ASSERT_NE(window, nullptr);
    wchar_t held[256] = L"";
    GetWindowTextW(window, held, 256);
    ASSERT_EQ(std::wstring(held), Wide(kForeignTitle)) << "the helper's window lost its title";

    RunDialog([] { LibraryCommands().Unhide(); }, "Quibra", [&](HWND dialog) {
        HWND list = GetDlgItem(dialog, IDC_UNHIDE_LIST);
        const int row = ListRowOf(list, window);
        ASSERT_NE(row, -1) << "not listed";
        EXPECT_TRUE(ListRowText(list, row) == Wide(kForeignTitle));
        EXPECT_TRUE(FontHolds(list, Wide(kForeignLetters)));
        SendMessageA(list, LB_SETSEL, FALSE, -1);
        SendMessageA(list, LB_SETSEL, TRUE, row);
        SaveDialogScreenshot(dialog, "unhide-unicode-title");
        Click(dialog, IDC_UNHIDE_BUTTON);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_TRUE(IsWindowVisible(window));
}

}  // namespace
