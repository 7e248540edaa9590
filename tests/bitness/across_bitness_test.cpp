// Both builds of the library on one desktop of a 64-bit Windows: this test
// program's build, and the other bitness's in helper processes of that
// bitness, share one block, one list, one set of options, one Working guard
// and one table of hidden windows. The same tests, built for both bitnesses,
// check both directions.
//
// Wine runs the hooks of one bitness only: that of the hook installed last
// (a 64-bit Windows runs both). The library's hooks of this build are the
// last ones here, so the programs watched for placement are of this build.
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

#include "dialogs/placement_dialog_fixture.h"
#include "commands/command_frame.h"
#include "resources/resource.h"
#include "shared/fixed_texts.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/program_bitness.h"
#include "support/library.h"
#include "support/placement_checks.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

const char kProfile[] = "Test.Bitness";
const RECT kPlace = {210, 160, 610, 460};

using Command = void(WINAPI*)();

void RunCommand(const char* name)
{
    reinterpret_cast<Command>(Export(name))();
}

StoredEntry PlacingEntry(const char* name)
{
    return NormalStoredEntry(name, kPlace);
}

class AcrossBitnessTest : public testing::Test {
protected:
    void SetUp() override
    {
        // One of the two builds is the 32-bit one.
        SKIP_UNLESS_32BIT_PROGRAMS_RUN();
        ASSERT_NE(Library().module, nullptr);
        DeleteProfile(kProfile);
    }
    void TearDown() override
    {
        if (IsSkipped())
            return;
        if (Library().GetActive() != 0)
            RunCommand("Activate");
        Library().CloseQuibraDLL();
        DeleteProfile(kProfile);
    }

    // This build starts the block, as a host of its bitness does, and then
    // the other build's helper is there.
    void Start()
    {
        Library().InitQuibraDLL(HostWindow(), kProfile, kProfile);
        other = std::make_unique<HelperProcess>(helper::kOtherHelperFile);
        ASSERT_TRUE(other->Ready()) << helper::kOtherHelperFile;
    }

    std::unique_ptr<HelperProcess> other;
};

TEST_F(AcrossBitnessTest, TheOtherBuildSeesTheBlockThisOneStarted)
{
    WriteDword(ProfileKey(kProfile, kGeneralKey), kFilterValue, 1);
    WriteDword(ProfileKey(kProfile, kGeneralKey), kMinimizeValue, 1);
    WriteStoredEntry(kProfile, 0, PlacingEntry("First"));
    WriteStoredEntry(kProfile, 1, PlacingEntry("Second"));
    Start();
    // What the other build sees comes from the block alone.
    DeleteProfile(kProfile);
    helper::Request request = {};
    request.command = helper::LoadLibraryState;
    helper::Reply reply;
    ASSERT_TRUE(other->Call(request, reply));
    ASSERT_EQ(reply.result, 1) << "the other build's library did not load";
    const int expected[6] = {0, 0, 1, 1, sharedBlock->head, 2};  // Active, Working, Filter, Minimize
    for (int i = 0; i < 6; ++i)
        EXPECT_EQ(reply.values[i], expected[i]) << "value " << i;
    EXPECT_STREQ(reply.text, "First");

    // The entry's placement, read by the other build's code, fits its window.
    HWND window = other->CreateWindowTitled("Placed by the other build");
    EXPECT_EQ(other->Apply(window, sharedBlock->head), 1);
    EXPECT_TRUE(PlacedAt(*other, window, kPlace));
}

TEST_F(AcrossBitnessTest, AnEntryEditedInTheOtherBuildsManagerPlacesThisBuildsNextWindow)
{
    WriteStoredEntry(kProfile, 0, PlacingEntry("Before the edit"));
    Start();
    HelperProcess own;
    ASSERT_TRUE(own.Ready());
    ASSERT_NE(other->TakeForeground(), nullptr);
    ASSERT_TRUE(other->PostExport("ManagePos"));
    HWND manager = WaitForDialogOf(other->ProcessId(), IDC_PLACEMENT_LIST);
    ASSERT_NE(manager, nullptr) << "the other build's manager did not open";
    ClickRow(manager, IDC_PLACEMENT_LIST, 0);
    ASSERT_TRUE(WaitUntil([&] { return SelectedRow(manager) == 0; }));
    Click(manager, IDC_EDIT_PLACEMENT);
    HWND edit = WaitForDialogOf(other->ProcessId(), IDC_EDIT_NAME);
    ASSERT_NE(edit, nullptr);
    Type(edit, IDC_EDIT_NAME, "Edited in the other build");
    // Tests that hold for this build's helper alone, written by the other
    // build and matched by this one's hooks.
    Type(edit, IDC_EDIT_PROGRAM, helper::kHelperFile);
    Type(edit, IDC_EDIT_CLASS, helper::kWindowClass);
    Click(edit, IDOK);
    ASSERT_TRUE(WaitUntilClosed(edit));
    Click(manager, IDCANCEL);
    ASSERT_TRUE(WaitUntilClosed(manager));
    ASSERT_TRUE(WaitUntil([] { return Library().GetWorkin() == 0; }));

    HWND window = own.CreateWindowTitled("Edited in the other build: a new window");
    EXPECT_TRUE(PlacedAt(own, window, kPlace));
    std::vector<BYTE> saved;
    DWORD type = 0;
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kProfile, std::string(kPlacementsKey) + "\\0"), kNameValue, saved,
                                  type));
    EXPECT_STREQ(reinterpret_cast<const char*>(saved.data()), "Edited in the other build");
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kProfile, std::string(kPlacementsKey) + "\\0"), kWindowClassValue,
                                  saved, type));
    EXPECT_STREQ(reinterpret_cast<const char*>(saved.data()), helper::kWindowClass);
}

TEST_F(AcrossBitnessTest, WorkingHeldByTheOtherBuildIsTakenOverWhenItsProcessDies)
{
    Start();
    ASSERT_TRUE(other->TakeWorking());
    EXPECT_EQ(Library().GetWorkin(), 1);
    RunCommand("Activate");
    EXPECT_EQ(Library().GetActive(), 0) << "a command ran while the other build held Working";
    other->Kill();

    EXPECT_EQ(Library().GetWorkin(), 0);
    RunCommand("Activate");
    EXPECT_EQ(Library().GetActive(), 1) << "Working held by a dead process of the other build";
    RunCommand("Activate");
    EXPECT_EQ(Library().GetActive(), 0);
    EXPECT_EQ(sharedBlock->Working, 0);

    // The other build's commands wait for this build's holder in turn.
    HelperProcess next(helper::kOtherHelperFile);
    ASSERT_TRUE(BeginCommand());
    EXPECT_FALSE(next.TakeWorking());
    int active = -1;
    int working = 0;
    EXPECT_TRUE(next.CallExport("GetWorkin", active, &working));
    EXPECT_EQ(working, 1);
    EndCommand();
}

TEST_F(AcrossBitnessTest, WindowsHiddenByOneBuildComeBackByTheOther)
{
    Start();
    HelperProcess own;
    ASSERT_TRUE(own.Ready());
    const std::vector<std::pair<HelperProcess*, HWND>> windows = {
        {&own, own.CreateWindowTitled("A program of this build")},
        {other.get(), other->CreateWindowTitled("A program of the other build")}};
    auto all = [&](auto state) {
        return std::all_of(windows.begin(), windows.end(), [&](const auto& w) { return state(w.second); });
    };
    auto hidden = [](HWND w) { return !IsWindowVisible(w); };
    auto shownNormal = [](HWND w) { return IsWindowVisible(w) && !IsIconic(w); };

    int active = -1;
    ASSERT_TRUE(other->CallExport("Activate", active));
    EXPECT_EQ(active, 1);
    EXPECT_EQ(Library().GetActive(), 1);
    EXPECT_TRUE(WaitUntil([&] { return all(hidden); })) << "hidden by the other build";
    RunCommand("Activate");
    EXPECT_TRUE(WaitUntil([&] { return all(shownNormal); })) << "brought back by this build";

    // The options are one too: set here, the other build minimises by them.
    sharedBlock->Minimize = 1;
    RunCommand("Activate");
    EXPECT_TRUE(WaitUntil([&] { return all(IsIconic); })) << "minimised by this build";
    ASSERT_TRUE(other->CallExport("Activate", active));
    EXPECT_EQ(active, 0);
    EXPECT_TRUE(WaitUntil([&] { return all(shownNormal); })) << "restored by the other build";
}

TEST_F(AcrossBitnessTest, UnhideInTheOtherBuildListsAndShowsThisBuildsHiddenWindows)
{
    Start();
    HelperProcess own;
    ASSERT_TRUE(own.Ready());
    const std::string title = "Hidden in a program of this build";
    HWND window = own.CreateWindowTitled(title);
    ASSERT_TRUE(own.Show(window, SW_HIDE));
    ASSERT_NE(other->TakeForeground(), nullptr);
    ASSERT_TRUE(other->PostExport("Unhide"));
    HWND dialog = WaitForDialogOf(other->ProcessId(), IDC_UNHIDE_BUTTON);
    ASSERT_NE(dialog, nullptr) << "the other build's Unhide did not open";

    const int row = FindListItem(dialog, IDC_UNHIDE_LIST, title);
    ASSERT_NE(row, -1) << "the other build does not list this build's hidden window";
    SelectListItem(dialog, IDC_UNHIDE_LIST, -1, false);
    SelectListItem(dialog, IDC_UNHIDE_LIST, row);
    Click(dialog, IDC_UNHIDE_BUTTON);
    EXPECT_TRUE(WaitUntilClosed(dialog));
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));
}

}  // namespace
