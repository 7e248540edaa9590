// The Options dialog: what it shows of the shared options, what OK and the
// three ways of cancelling leave in the shared block and the registry. The
// third option, whether windows go back when the displays change, sits
// below the first two, whose layout stays.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "resources/resource.h"
#include "shared/fixed_texts.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/library.h"
#include "support/wait.h"
#include "support/registry_fixture.h"
#include "window_dialog_fixture.h"

namespace {

constexpr char  kCaption[] = "Quibra";

class OptionsDialogTest : public WindowDialogTest {
protected:
    OptionsDialogTest() : WindowDialogTest("Test.Options") {}

    void OpenOptions(const std::function<void(HWND dialog)>& drive)
    {
        RunDialog([] { LibraryCommands().Options(); }, kCaption, drive);
    }

    static bool Checked(HWND dialog, int id) { return IsDlgButtonChecked(dialog, id) == BST_CHECKED; }

    // The option as saved, or -1 when it is not in the registry.
    LONG Saved(const char* value) const
    {
        std::vector<BYTE> data;
        DWORD type = 0;
        if (!ReadRegistryValue(ProfileKey(Profile(), kGeneralKey), value, data, type) || data.size() != 4)
            return -1;
        EXPECT_EQ(type, static_cast<DWORD>(REG_DWORD)) << value;
        return *reinterpret_cast<LONG*>(data.data());
    }
};

TEST_F(OptionsDialogTest, TemplateMatchesItsTable)
{
    DialogTemplate expected = LibraryDialog(
        DS_MODALFRAME | DS_SETFONT | WS_POPUP | WS_VISIBLE | WS_CAPTION | WS_SYSMENU, 186, 83, "Quibra");
    expected.controls = {
        {-1, "Static", "Default behavior:", 5, 5, 120, 7, kChild | SS_LEFT | WS_GROUP},
        {IDC_OPTIONS_HIDE_ALL, "Button", "&Hide all windows", 10, 20, 115, 10,
         kChild | BS_AUTORADIOBUTTON | WS_GROUP | WS_TABSTOP},
        {IDC_OPTIONS_MINIMIZE_ALL, "Button", "&Minimize all windows", 10, 30, 115, 10,
         kChild | BS_AUTORADIOBUTTON},
        {IDC_OPTIONS_SKIP_EXPLORER, "Button", "&Don't affect Explorer windows", 5, 50, 120, 10,
         kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
        {IDC_OPTIONS_PUT_BACK, "Button", "&Put windows back when displays change", 5, 64, 176, 10,
         kChild | BS_AUTOCHECKBOX | WS_TABSTOP},
        {IDOK, "Button", "OK", 130, 6, 50, 14, kChild | BS_DEFPUSHBUTTON | WS_TABSTOP},
        {IDCANCEL, "Button", "Cancel", 130, 23, 50, 14, kChild | BS_PUSHBUTTON | WS_TABSTOP},
    };
    ExpectTemplate(IDD_OPTIONS, expected);
}

// OK without a change stores what the dialog showed, as 0 or 1, and saves.
TEST_F(OptionsDialogTest, ShowsTheSharedOptionsAndOkSavesThem)
{
    struct Case {
        LONG minimize, filter, putBack;
        bool minimizeShown, filterShown, putBackShown;
    };
    const Case cases[] = {{0, 0, 0, false, false, false}, {1, 1, 1, true, true, true},
                          {7, 0, 3, true, false, true}, {0, 5, 0, false, true, false}};
    for (const Case& c : cases) {
        SCOPED_TRACE("Minimize " + std::to_string(c.minimize) + ", Filter " + std::to_string(c.filter)
                     + ", put back " + std::to_string(c.putBack));
        sharedBlock->Minimize = c.minimize;
        sharedBlock->Filter = c.filter;
        sharedBlock->displayWatch.putWindowsBack = c.putBack;
        DeleteProfile(Profile());
        OpenOptions([&](HWND dialog) {
            EXPECT_EQ(Checked(dialog, IDC_OPTIONS_MINIMIZE_ALL), c.minimizeShown);
            EXPECT_EQ(Checked(dialog, IDC_OPTIONS_HIDE_ALL), !c.minimizeShown);
            EXPECT_EQ(Checked(dialog, IDC_OPTIONS_SKIP_EXPLORER), c.filterShown);
            EXPECT_EQ(Checked(dialog, IDC_OPTIONS_PUT_BACK), c.putBackShown);
            Click(dialog, IDOK);
            EXPECT_TRUE(WaitUntilClosed(dialog));
        });
        EXPECT_EQ(sharedBlock->Minimize, c.minimizeShown ? 1 : 0);
        EXPECT_EQ(sharedBlock->Filter, c.filterShown ? 1 : 0);
        EXPECT_EQ(sharedBlock->displayWatch.putWindowsBack, c.putBackShown ? 1 : 0);
        EXPECT_EQ(Saved(kMinimizeValue), c.minimizeShown ? 1 : 0);
        EXPECT_EQ(Saved(kFilterValue), c.filterShown ? 1 : 0);
        EXPECT_EQ(Saved(kPutWindowsBackValue), c.putBackShown ? 1 : 0);
        EXPECT_EQ(Library().GetWorkin(), 0);
    }
}

TEST_F(OptionsDialogTest, OkStoresTheUsersChoicesAndSavesThem)
{
    OpenOptions([&](HWND dialog) {
        EXPECT_EQ(Focused(dialog), GetDlgItem(dialog, IDC_OPTIONS_HIDE_ALL));
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), host->Window());
        ExpectCentred(dialog);
        ExpectTextsFit(dialog);
        ExpectNoOverlaps(dialog);
        // Alt with the underlined letters, as the keyboard user chooses.
        EXPECT_TRUE(Checked(dialog, IDC_OPTIONS_PUT_BACK)) << "on in a new profile";
        PressKey('M', VK_MENU);
        PressKey('D', VK_MENU);
        ASSERT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_OPTIONS_SKIP_EXPLORER); }));
        EXPECT_TRUE(Checked(dialog, IDC_OPTIONS_MINIMIZE_ALL));
        EXPECT_FALSE(Checked(dialog, IDC_OPTIONS_HIDE_ALL));
        SaveDialogScreenshot(dialog, "options");
        PressKey('P', VK_MENU);
        ASSERT_TRUE(WaitUntil([&] { return !Checked(dialog, IDC_OPTIONS_PUT_BACK); }));
        // Nothing is stored before OK.
        EXPECT_EQ(sharedBlock->Minimize, 0);
        EXPECT_EQ(sharedBlock->Filter, 0);
        EXPECT_EQ(sharedBlock->displayWatch.putWindowsBack, 1);
        PressKey(VK_RETURN);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_EQ(Library().GetMinimi(), 1);
    EXPECT_EQ(Library().GetFilter(), 1);
    EXPECT_EQ(Saved(kMinimizeValue), 1);
    EXPECT_EQ(Saved(kFilterValue), 1);
    EXPECT_EQ(sharedBlock->displayWatch.putWindowsBack, 0);
    EXPECT_EQ(Saved(kPutWindowsBackValue), 0);
}

TEST_F(OptionsDialogTest, CancelEscAndTheCloseBoxChangeAndSaveNothing)
{
    const char* const ways[] = {"Cancel", "Esc", "close box"};
    for (const std::string way : ways) {
        SCOPED_TRACE(way);
        sharedBlock->Minimize = 1;
        sharedBlock->Filter = 0;
        OpenOptions([&](HWND dialog) {
            ClickAt(GetDlgItem(dialog, IDC_OPTIONS_HIDE_ALL), 4, 4);
            ASSERT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_OPTIONS_HIDE_ALL); }));
            ClickAt(GetDlgItem(dialog, IDC_OPTIONS_SKIP_EXPLORER), 4, 4);
            ASSERT_TRUE(WaitUntil([&] { return Checked(dialog, IDC_OPTIONS_SKIP_EXPLORER); }));
            if (way == "Cancel")
                ClickAt(GetDlgItem(dialog, IDCANCEL), 10, 8);
            else if (way == "Esc")
                PressKey(VK_ESCAPE);
            else
                CloseWithCloseBox(dialog);
            EXPECT_TRUE(WaitUntilClosed(dialog));
        });
        EXPECT_EQ(sharedBlock->Minimize, 1);
        EXPECT_EQ(sharedBlock->Filter, 0);
        EXPECT_FALSE(ProfileSaved());
        EXPECT_EQ(Library().GetWorkin(), 0);
    }
}

TEST_F(OptionsDialogTest, OtherCommandsWaitWhileItIsOpen)
{
    OpenOptions([&](HWND dialog) {
        ExpectOtherCommandsRefused(dialog);
        Click(dialog, IDCANCEL);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_EQ(Library().GetWorkin(), 0);
}

}  // namespace
