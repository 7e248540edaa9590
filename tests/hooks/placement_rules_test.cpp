// The rules a placement applies besides the position, on windows of another
// process: topmost and opacity as a window opens, by its Alt+digit, by the
// manager's Apply and by Apply from another program; a program's own
// layered window left as it is; and an entry that leaves windows alone
// keeping them from a broader rule below it.
#include "running_library.h"

#include "hooks/remembered_places.h"
#include "placements/placement_rules.h"
#include "placements/placement_tests.h"
#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "support/keyboard.h"

namespace {

const RECT kRulePlace  = {210, 160, 610, 460};
const RECT kBroadPlace = {20, 30, 420, 330};

int AddRuled(const char* name, uint32_t rules, const RECT& place = kRulePlace)
{
    const int slot = AppendNormalEntry(name, place);
    Entry(slot).flags |= rules;
    return slot;
}

uint32_t Opacity(int percent)
{
    return WithOpacity(0, percent);
}

bool IsTopmost(HWND window)
{
    return (GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_TOPMOST) != 0;
}

// The window's opacity, 0 to 255; -1 while it is not layered with one.
int AlphaOf(HWND window)
{
    COLORREF key = 0;
    BYTE alpha = 0;
    DWORD flags = 0;
    if (!(GetWindowLongA(window, GWL_EXSTYLE) & WS_EX_LAYERED) || !GetLayeredWindowAttributes(window, &key, &alpha, &flags)
        || !(flags & LWA_ALPHA))
        return -1;
    return alpha;
}

constexpr int AlphaFor(int percent)
{
    return percent * 255 / 100;
}

bool BecomesTopmostWithAlpha(HWND window, int alpha)
{
    return WaitUntil([&] { return IsTopmost(window) && AlphaOf(window) == alpha; });
}

using PlacementRulesTest = RunningLibraryWithHelper;

TEST_F(PlacementRulesTest, AWindowOpensTopmostAndTranslucentAtItsPlacement)
{
    AddRuled("Pinned", AlwaysOnTopSet | Opacity(60));
    AddRuled("Faded", Opacity(5));  // never below the least
    HWND pinned = process->CreateWindowTitled("Pinned notes");
    HWND faded = process->CreateWindowTitled("Faded notes");
    HWND plain = process->CreateWindowTitled("Plain notes");
    EXPECT_TRUE(PlacedAt(*process, pinned, kRulePlace));
    EXPECT_TRUE(BecomesTopmostWithAlpha(pinned, AlphaFor(60)));
    EXPECT_TRUE(PlacedAt(*process, faded, kRulePlace));
    EXPECT_TRUE(WaitUntil([&] { return AlphaOf(faded) == AlphaFor(kLeastOpacity); }));
    EXPECT_FALSE(IsTopmost(faded));
    EXPECT_TRUE(StaysAt(*process, plain, kHelperPlace));
    EXPECT_FALSE(IsTopmost(plain));
    EXPECT_EQ(AlphaOf(plain), -1);
}

TEST_F(PlacementRulesTest, AProgramsOwnLayeredWindowKeepsItsTransparency)
{
    AddRuled("Overlay", AlwaysOnTopSet | Opacity(40));
    HWND overlay = process->CreateLayeredWindow("Overlay", 200);
    ASSERT_EQ(AlphaOf(overlay), 200);
    EXPECT_TRUE(PlacedAt(*process, overlay, kRulePlace));
    EXPECT_TRUE(WaitUntil([&] { return IsTopmost(overlay); }));
    EXPECT_EQ(AlphaOf(overlay), 200) << "its program's transparency was taken over";
}

// A window made translucent by one placement takes the opacity of the next
// one applied to it, by its shortcut or with the manager's Apply.
TEST_F(PlacementRulesTest, AltDigitAndTheManagersApplyApplyTheRules)
{
    HWND window = process->CreateWindowTitled("");
    ASSERT_TRUE(SetForegroundWindow(window));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
    const int byShortcut = AddRuled("", AlwaysOnTopSet | Opacity(40));
    Entry(byShortcut).shortcutKey = 5;
    SendAltChord('5');
    EXPECT_TRUE(BecomesTopmostWithAlpha(window, AlphaFor(40)));

    AddRuled("", Opacity(80), kBroadPlace);
    UnlinkEntry(byShortcut);  // the manager offers the one left
    ASSERT_TRUE(process->PostExport("ManagePos"));
    HWND manager = WaitForDialogOf(process->ProcessId(), IDC_APPLY_PLACEMENT);
    ASSERT_NE(manager, nullptr);
    Click(manager, IDC_APPLY_PLACEMENT);
    EXPECT_TRUE(PlacedAt(*process, window, kBroadPlace));
    EXPECT_TRUE(WaitUntil([&] { return AlphaOf(window) == AlphaFor(80); }));
    EXPECT_TRUE(WaitUntil([] { return Library().GetWorkin() == 0; }));
}

// Windows lets another program set a window's placement, and the library
// then tells the window's own process, which applies the rules there.
// Under Wine the placement cannot be set from another process: its notice
// is sent as ApplyAndRemember sends it on Windows.
TEST_F(PlacementRulesTest, ApplyFromAnotherProgramAppliesTheRulesInTheWindowsProcess)
{
    HWND window = process->CreateWindowTitled("Applied from afar");
    ASSERT_TRUE(StaysAt(*process, window, kHelperPlace));
    const int slot = AddRuled("Elsewhere", AlwaysOnTopSet | Opacity(70));
    ASSERT_NE(NoticeMessage(), 0u);
    ASSERT_TRUE(SendNotifyMessageA(window, NoticeMessage(), kPlacedNotice, slot));
    EXPECT_TRUE(BecomesTopmostWithAlpha(window, AlphaFor(70)));
}

// Every browser window but the picture-in-picture one: an entry that leaves
// windows alone, above a rule for the whole program.
TEST_F(PlacementRulesTest, AnEntryThatLeavesWindowsAloneKeepsThemFromTheRuleBelow)
{
    const int alone = AddRuled("Picture-in-Picture", LeaveAloneSet);
    Entry(alone).flags = WithTitleMode(Entry(alone).flags & ~PositionFlags, TitleIsExactly);
    const int broad = AddRuled("", AlwaysOnTopSet | Opacity(50), kBroadPlace);
    PlacementTests tests = {};
    for (const char* c = helper::kHelperFile; *c != '\0'; ++c)
        tests.program[c - helper::kHelperFile] = static_cast<wchar_t>(*c);
    ASSERT_TRUE(WriteEntryTests(broad, tests));

    HWND pictureInPicture = process->CreateWindowTitled("Picture-in-Picture");
    HWND page = process->CreateWindowTitled("Picture-in-Picture - a page about it");
    EXPECT_TRUE(PlacedAt(*process, page, kBroadPlace));
    EXPECT_TRUE(BecomesTopmostWithAlpha(page, AlphaFor(50)));
    EXPECT_TRUE(StaysAt(*process, pictureInPicture, kHelperPlace));
    EXPECT_FALSE(IsTopmost(pictureInPicture));
    EXPECT_EQ(AlphaOf(pictureInPicture), -1);

    // Nor does its shortcut, or the manager, change it.
    ASSERT_TRUE(SetForegroundWindow(pictureInPicture));
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == pictureInPicture; }));
    Entry(alone).shortcutKey = 6;
    SendAltChord('6');
    EXPECT_TRUE(StaysAt(*process, pictureInPicture, kHelperPlace));
    EXPECT_FALSE(IsTopmost(pictureInPicture));
}

}  // namespace
