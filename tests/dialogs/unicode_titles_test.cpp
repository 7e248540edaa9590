// Windows titled in scripts that the ANSI code page lacks: the Unhide list
// and the Add dialog's list show their titles as the windows have them, and
// capturing one keeps no question marks as the entry's name.
#include <gtest/gtest.h>

#include <string>

#include "dialogs/placement_texts.h"
#include "placement_dialog_fixture.h"
#include "resources/resource.h"
#include "shared/shared_block.h"
#include "support/library.h"
#include "support/wait.h"
#include "window_dialog_fixture.h"

namespace {

// Cyrillic and an emoji (outside the Basic Multilingual Plane: two UTF-16
// units), with a dash between them.
const char kForeignTitle[] = u8"Привет, мир \U0001F30D \u2014 Заметки";
// Only characters that a Western code page holds, a few of them outside ASCII.
const char kWesternTitle[] = u8"Caf\u00E9 \u2013 Notes";

// Its letters, which a font of the list must hold (the emoji may be
// missing from every font of the system).
const char kForeignLetters[] = u8"Привет, мир — Заметки";

std::wstring Wide(const std::string& utf8)
{
    wchar_t wide[1024] = L"";
    MultiByteToWideChar(CP_UTF8, 0, utf8.c_str(), -1, wide, 1024);
    return wide;
}

// Whether the font that `control` draws with has a glyph for each character.
bool FontHolds(HWND control, const std::wstring& text)
{
    HDC dc = GetDC(control);
    HGDIOBJ old = SelectObject(dc, reinterpret_cast<HFONT>(SendMessageW(control, WM_GETFONT, 0, 0)));
    std::wstring glyphs(text.size(), L'\0');
    const DWORD done = GetGlyphIndicesW(dc, text.c_str(), static_cast<int>(text.size()),
                                        reinterpret_cast<WORD*>(&glyphs[0]), GGI_MARK_NONEXISTING_GLYPHS);
    SelectObject(dc, old);
    ReleaseDC(control, dc);
    return done == text.size() && glyphs.find(L'\xFFFF') == std::wstring::npos;
}

// Whether the ANSI code page of this system holds every character of `utf8`.
bool CodePageHolds(const std::string& utf8)
{
    BOOL lost = FALSE;
    char ansi[1024];
    WideCharToMultiByte(CP_ACP, 0, Wide(utf8).c_str(), -1, ansi, sizeof(ansi), nullptr, &lost);
    return !lost;
}

std::wstring ListRowText(HWND dialog, int row)
{
    wchar_t text[1024] = L"";
    if (SendDlgItemMessageW(dialog, IDC_UNHIDE_LIST, LB_GETTEXTLEN, row, 0) < 1024)
        SendDlgItemMessageW(dialog, IDC_UNHIDE_LIST, LB_GETTEXT, row, reinterpret_cast<LPARAM>(text));
    return text;
}

std::wstring ComboItemText(HWND dialog, int item)
{
    wchar_t text[1024] = L"";
    if (SendDlgItemMessageW(dialog, IDC_ADD_WINDOWS, CB_GETLBTEXTLEN, item, 0) < 1024)
        SendDlgItemMessageW(dialog, IDC_ADD_WINDOWS, CB_GETLBTEXT, item, reinterpret_cast<LPARAM>(text));
    return text;
}

int ItemOf(HWND dialog, int id, UINT countMessage, UINT dataMessage, HWND window)
{
    const int count = static_cast<int>(SendDlgItemMessageA(dialog, id, countMessage, 0, 0));
    for (int item = 0; item < count; ++item) {
        if (reinterpret_cast<HWND>(SendDlgItemMessageA(dialog, id, dataMessage, item, 0)) == window)
            return item;
    }
    return -1;
}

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
        const int row = ItemOf(dialog, IDC_UNHIDE_LIST, LB_GETCOUNT, LB_GETITEMDATA, window);
        ASSERT_NE(row, -1) << "not listed";
        EXPECT_TRUE(ListRowText(dialog, row) == Wide(kForeignTitle));
        EXPECT_TRUE(FontHolds(GetDlgItem(dialog, IDC_UNHIDE_LIST), Wide(kForeignLetters)));
        SendDlgItemMessageA(dialog, IDC_UNHIDE_LIST, LB_SETSEL, FALSE, -1);
        SendDlgItemMessageA(dialog, IDC_UNHIDE_LIST, LB_SETSEL, TRUE, row);
        SaveDialogScreenshot(dialog, "unhide-unicode-title");
        Click(dialog, IDC_UNHIDE_BUTTON);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    });
    EXPECT_TRUE(IsWindowVisible(window));
}

class AddUnicodeTitlesTest : public PlacementDialogTest {
protected:
    // Opens Add over `owner` and chooses to capture `window`, whose item
    // shows `title` exactly; the Edit dialog or the message that follows is
    // left to the caller.
    void CaptureFromAdd(HWND manager, HWND window, const std::string& title)
    {
        Click(manager, IDC_ADD_PLACEMENT);
        HWND add = WaitForAddDialog();
        ASSERT_NE(add, nullptr);
        const int item = ItemOf(add, IDC_ADD_WINDOWS, CB_GETCOUNT, CB_GETITEMDATA, window);
        ASSERT_NE(item, -1) << "not offered";
        EXPECT_TRUE(ComboItemText(add, item) == Wide(title));
        SendDlgItemMessageA(add, IDC_ADD_WINDOWS, CB_SETCURSEL, item, 0);
        ASSERT_EQ(IsDlgButtonChecked(add, IDC_ADD_CAPTURE), BST_CHECKED);
        Click(add, IDOK);
        ASSERT_TRUE(WaitUntilClosed(add));
    }
};

TEST_F(AddUnicodeTitlesTest, ATitleTheCodePageCannotHoldIsOfferedExactlyAndNotKept)
{
    HWND foreign = helper->CreateUnicodeWindow(kForeignTitle);
    ASSERT_NE(foreign, nullptr);
    windows_.push_back(foreign);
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
    HWND western = helper->CreateUnicodeWindow(kWesternTitle);
    ASSERT_NE(western, nullptr);
    windows_.push_back(western);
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
