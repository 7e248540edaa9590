// The program and class of a placement in the dialogs, driven as a person
// would: the Edit dialog's two fields (a program path in any script, the
// name left empty beside a test, texts the code page cannot hold refused
// with a message), the Add dialog's capture that fills them in from the
// chosen window, and the manager opened over a window selecting the entry
// that window matches by its program, and showing an entry without a name
// by what it tests.
#include "placement_dialog_fixture.h"

#include "dialogs/placement_texts.h"
#include "placements/placement_tests.h"
#include "support/unicode_titles.h"

namespace {

// A path through a folder in Cyrillic; its letters alone.
const char kUnicodePath[] = u8"C:\\Программы\\Почта\\mail.exe";
const char kCyrillicLetters[] = u8"Программы";

void TypeWide(HWND dialog, int id, const std::string& utf8)
{
    const std::wstring text = Wide(utf8);
    SendMessageW(GetDlgItem(dialog, id), WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text.c_str()));
}

std::wstring WideText(HWND dialog, int id)
{
    wchar_t text[kProgramBuffer] = L"";
    GetWindowTextW(GetDlgItem(dialog, id), text, kProgramBuffer);
    return text;
}

void SetTests(int slot, const std::wstring& program, const char* windowClass)
{
    PlacementTests tests = {};
    lstrcpynW(tests.program, program.c_str(), kProgramBuffer);
    lstrcpynA(tests.windowClass, windowClass, kClassBuffer);
    ASSERT_TRUE(WriteEntryTests(slot, tests));
}

PlacementTests TestsOf(int slot)
{
    PlacementTests tests;
    ReadEntryTests(slot, tests);
    return tests;
}

std::wstring HelperProgram()
{
    return std::wstring(helper::kHelperFile, helper::kHelperFile + lstrlenA(helper::kHelperFile));
}

using PlacementRulesDialogTest = PlacementDialogTest;

TEST_F(PlacementRulesDialogTest, TheEditDialogShowsTheTestsAndStoresWhatIsTyped)
{
    const int slot = AddEntry("Inbox - Mail", 0, NormalPositionSet);
    Entry(slot).position.rcNormalPosition = {120, 80, 1320, 900};
    SetTests(slot, Wide(kUnicodePath), "MailFrame");
    RunEditor(slot, [&](HWND, HWND edit) {
        EXPECT_EQ(WideText(edit, IDC_EDIT_PROGRAM), Wide(kUnicodePath));
        EXPECT_TRUE(FontHolds(GetDlgItem(edit, IDC_EDIT_PROGRAM), Wide(kCyrillicLetters)));
        EXPECT_EQ(ControlText(edit, IDC_EDIT_CLASS), "MailFrame");
        Shoot(edit, "edit-placement-program");
        // Every window of the browser, whatever page it shows: no name.
        Type(edit, IDC_EDIT_NAME, "");
        Type(edit, IDC_EDIT_PROGRAM, "firefox.exe");
        Type(edit, IDC_EDIT_CLASS, "");
        Shoot(edit, "edit-placement-browser");
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_STREQ(Entry(slot).name, "");
    EXPECT_STREQ(TestsOf(slot).program, L"firefox.exe");
    EXPECT_STREQ(TestsOf(slot).windowClass, "");
    EXPECT_EQ(Entry(slot).tests, ProgramTestSet);
}

TEST_F(PlacementRulesDialogTest, AnEmptyNameNeedsATestAndTextsTheCodePageCannotHoldAreRefused)
{
    ASSERT_FALSE(CodePageHolds(kCyrillicLetters)) << "code page " << GetACP();
    const int slot = AddEntry("Inbox - Mail", 0, NormalPositionSet);
    RunEditor(slot, [&](HWND, HWND edit) {
        Type(edit, IDC_EDIT_NAME, "");
        EXPECT_TRUE(HandledAtOnce(GetDlgItem(edit, IDOK), BM_CLICK));
        ASSERT_TRUE(NoBoxOpens(edit, kManagerCaption));
        EXPECT_EQ(FocusedId(edit), IDC_EDIT_NAME);

        TypeWide(edit, IDC_EDIT_NAME, kCyrillicLetters);
        Click(edit, IDOK);
        char expected[sizeof(kTextNotKeptText) + 32];
        wsprintfA(expected, kTextNotKeptText, kNameField);
        EXPECT_EQ(AnswerBox(kManagerCaption, IDOK), expected);
        EXPECT_EQ(FocusedId(edit), IDC_EDIT_NAME);
        EXPECT_TRUE(WholeTextSelected(edit, IDC_EDIT_NAME));

        Type(edit, IDC_EDIT_NAME, "Mail");
        TypeWide(edit, IDC_EDIT_CLASS, kCyrillicLetters);
        Click(edit, IDOK);
        wsprintfA(expected, kTextNotKeptText, kClassField);
        EXPECT_EQ(AnswerBox(kManagerCaption, IDOK), expected);
        EXPECT_EQ(FocusedId(edit), IDC_EDIT_CLASS);

        // A program in any script is kept as it is, but for the spaces and
        // quotes around a path pasted from Explorer.
        Type(edit, IDC_EDIT_CLASS, "");
        TypeWide(edit, IDC_EDIT_PROGRAM, std::string(" \"") + kUnicodePath + "\" ");
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    EXPECT_STREQ(Entry(slot).name, "Mail");
    EXPECT_EQ(TestsOf(slot).program, Wide(kUnicodePath));
}

TEST_F(PlacementRulesDialogTest, TheAddDialogsCaptureFillsInTheWindowsProgramAndClass)
{
    OpenOwner("Inbox - Mail");
    RunManager([&](HWND manager) {
        HWND edit = CaptureInAdd(manager);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_NAME), "Inbox - Mail");
        EXPECT_EQ(WideText(edit, IDC_EDIT_PROGRAM), HelperProgram());
        EXPECT_EQ(ControlText(edit, IDC_EDIT_CLASS), helper::kWindowClass);
        Shoot(edit, "add-placement-program");
        Click(edit, IDOK);
        ASSERT_TRUE(WaitUntilClosed(edit));

        // A new blank entry, in the slot a cancelled capture filled before, starts without tests.
        edit = CaptureInAdd(manager);
        ASSERT_NE(edit, nullptr);
        Click(edit, IDCANCEL);
        ASSERT_TRUE(WaitUntilClosed(edit));
        Click(manager, IDC_ADD_PLACEMENT);
        HWND add = WaitForAddDialog();
        ASSERT_NE(add, nullptr);
        CheckRadioButton(add, IDC_ADD_NEW, IDC_ADD_CAPTURE, IDC_ADD_NEW);
        Click(add, IDOK);
        edit = WaitForEditDialog(kAddPlacementCaption);
        ASSERT_NE(edit, nullptr);
        EXPECT_EQ(ControlText(edit, IDC_EDIT_PROGRAM), "");
        EXPECT_EQ(ControlText(edit, IDC_EDIT_CLASS), "");
        Click(edit, IDCANCEL);
        ASSERT_TRUE(WaitUntilClosed(edit));
    });
    ASSERT_EQ(ListedSlots().size(), 1u);
    const int slot = ListedSlots()[0];
    EXPECT_EQ(TestsOf(slot).program, HelperProgram());
    EXPECT_STREQ(TestsOf(slot).windowClass, helper::kWindowClass);
}

TEST_F(PlacementRulesDialogTest, TheManagerSelectsTheFirstEntryItsWindowMatchesByProgram)
{
    const int otherProgram = AddEntry("Mail");
    SetTests(otherProgram, L"notepad.exe", "");
    const int byProgram = AddEntry("");
    SetTests(byProgram, HelperProgram(), "");
    AddEntry("Inbox");
    OpenOwner("Inbox - Mail");
    RunManager([&](HWND manager) {
        EXPECT_EQ(SelectedRow(manager), RowOf(byProgram));
        // An entry without a name shows what it tests.
        EXPECT_EQ(ListItems(manager, IDC_PLACEMENT_LIST),
                  (std::vector<std::string>{"Mail", std::string("[") + helper::kHelperFile + "]", "Inbox"}));
        Click(manager, IDCANCEL);
    });
}

}  // namespace
