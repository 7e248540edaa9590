// New windows, and retitled Explorer windows, of another process take the
// placement of the first entry whose name occurs in their title.
#include "running_library.h"

#include "commands/command_frame.h"

namespace {

const RECT kFirst  = {200, 150, 600, 450};
const RECT kSecond = {20, 30, 420, 330};

using AutomaticPlacementTest = RunningLibraryWithSuiteHelper;

TEST_F(AutomaticPlacementTest, ANewWindowTakesTheFirstMatchingEntry)
{
    AddEntry("Ed", kFirst);
    AddEntry("Editor", kSecond);
    HWND editor = process->CreateWindowTitled("Text Editor");
    HWND other = process->CreateWindowTitled("Notes");
    EXPECT_TRUE(PlacedAt(editor, kFirst));
    EXPECT_TRUE(StaysAt(other));
    EXPECT_EQ(sharedBlock->Working, 0);  // placement never takes the guard
    process->Destroy(editor);
    process->Destroy(other);
}

TEST_F(AutomaticPlacementTest, WindowsArePlacedWhileACommandHoldsWorking)
{
    AddEntry("Ed", kFirst);
    ASSERT_TRUE(BeginCommand());  // as while a dialog of the library is open
    HWND editor = process->CreateWindowTitled("Text Editor");
    HWND explorer = process->CreateWindowOfClass("CabinetWClass", "Folder A");
    ASSERT_TRUE(process->SetTitle(explorer, "C:\\Editions"));
    EXPECT_TRUE(PlacedAt(editor, kFirst));
    EXPECT_TRUE(PlacedAt(explorer, kFirst));
    EXPECT_EQ(sharedBlock->Working, 1);  // and left as it was
    EndCommand();
    process->Destroy(editor);
    process->Destroy(explorer);
}

TEST_F(AutomaticPlacementTest, AnEmptyNameMatchesEveryWindowButTheHosts)
{
    AddEntry("", kFirst);
    AddEntry("Mail", kSecond);
    HWND mail = process->CreateWindowTitled("Mail");
    HWND untitled = process->CreateWindowTitled("");
    HWND host = process->CreateWindowOfClass("Quibra", "Mail");
    EXPECT_TRUE(PlacedAt(mail, kFirst));
    EXPECT_TRUE(PlacedAt(untitled, kFirst));
    EXPECT_TRUE(StaysAt(host));
    for (HWND window : {mail, untitled, host})
        process->Destroy(window);
}

TEST_F(AutomaticPlacementTest, OnlyExplorerWindowsArePlacedAgainWhenTheirTitleChanges)
{
    AddEntry("Folder B", kFirst);
    struct Case { const char* className; bool placed; };
    const Case cases[] = {{"CabinetWClass", true}, {"ExplorerWClass", true},
                          {"CabinetWClass2", false}, {"Notepad", false}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.className);
        HWND window = process->CreateWindowOfClass(c.className, "Folder A");
        ASSERT_TRUE(StaysAt(window));
        ASSERT_TRUE(process->SetTitle(window, "C:\\Folder B"));
        EXPECT_EQ(c.placed ? PlacedAt(window, kFirst) : StaysAt(window), true);
        process->Destroy(window);
    }
}

TEST_F(AutomaticPlacementTest, TheSameTitleAgainPlacesAgainAndANullTitleIsEmpty)
{
    HWND window = process->CreateWindowOfClass("CabinetWClass", "Folder B");
    AddEntry("Folder B", kFirst);
    ASSERT_TRUE(process->SetTitle(window, "Folder B"));
    EXPECT_TRUE(PlacedAt(window, kFirst));

    // A title change with no text matches an empty name only, and harms no one.
    ClearEntries();
    AddEntry("", kSecond);
    helper::Request request = {};
    request.command = helper::SetTitle;
    request.window = HandleWord(window);
    request.values[0] = 1;  // send WM_SETTEXT with a null text
    helper::Reply reply;
    ASSERT_TRUE(process->Call(request, reply));
    EXPECT_TRUE(PlacedAt(window, kSecond));
    process->Destroy(window);
}

TEST_F(AutomaticPlacementTest, LongTitlesAreSearchedInWhatEachPathReads)
{
    // A new window's title is read with its first 510 characters; a new
    // Explorer title is searched in full.
    const std::string title = std::string(505, 't') + "NEEDLE" + std::string(100, 't');
    AddEntry("NEEDLE", kFirst);
    HWND created = process->CreateWindowTitled(title);
    EXPECT_TRUE(StaysAt(created));
    HWND explorer = process->CreateWindowOfClass("CabinetWClass", "start");
    ASSERT_TRUE(process->SetTitle(explorer, title));
    EXPECT_TRUE(PlacedAt(explorer, kFirst));

    // A 511-character name (as the store may hold) never occurs in a
    // 510-character title; a 510-character name equal to the title does.
    ClearEntries();
    AddEntry(std::string(511, 'n').c_str(), kFirst);
    AddEntry(std::string(510, 'n').c_str(), kSecond);
    HWND longest = process->CreateWindowTitled(std::string(510, 'n'));
    EXPECT_TRUE(PlacedAt(longest, kSecond));
    for (HWND window : {created, explorer, longest})
        process->Destroy(window);
}

TEST_F(AutomaticPlacementTest, NothingIsPlacedOnceTheLibraryIsClosed)
{
    AddEntry("Closed", kFirst);
    Library().CloseQuibraDLL();
    HWND window = process->CreateWindowTitled("Closed");
    HWND explorer = process->CreateWindowOfClass("CabinetWClass", "x");
    process->SetTitle(explorer, "Closed");
    EXPECT_TRUE(StaysAt(window));
    EXPECT_TRUE(StaysAt(explorer));
    process->Destroy(window);
    process->Destroy(explorer);
}

}  // namespace
