// New visible top-level windows of another process whose creation title
// matches an entry are at its place from their first frame; the shell hook
// still decides by the title the window has when it is announced.
#include "running_library.h"

#include <string>

#include "support/placement_checks.h"

namespace {

const RECT kRequested  = {100, 100, 400, 300};  // where the helper asks for its windows
const RECT kEntryPlace = {220, 160, 620, 460};
const RECT kOtherPlace = {40, 50, 500, 350};

std::string Text(const RECT& r)
{
    return "{" + std::to_string(r.left) + ", " + std::to_string(r.top) + ", " + std::to_string(r.right) + ", "
         + std::to_string(r.bottom) + "}";
}

testing::AssertionResult Same(const RECT& actual, const RECT& expected)
{
    if (EqualRect(&actual, &expected))
        return testing::AssertionSuccess();
    return testing::AssertionFailure() << Text(actual) << " where " << Text(expected) << " was expected";
}

class CreationPlacementTest : public RunningLibrary {
protected:
    static void SetUpTestSuite() { process = new HelperProcess; }
    static void TearDownTestSuite() { delete process; }

    static int AddEntryWith(const char* name, const WINDOWPLACEMENT& position, uint32_t flags)
    {
        const int slot = AddEntry(name, position.rcNormalPosition);
        Entry(slot).position = position;
        Entry(slot).flags = flags;
        return slot;
    }

    // Where the window was at its creation, first showing and first paint,
    // once it has been painted.
    static HelperProcess::Sight SightOf(HWND window)
    {
        HelperProcess::Sight sight = {};
        WaitUntil([&] { return process->FirstSight(window, sight) && sight.painted; });
        return sight;
    }

    static WINDOWPLACEMENT PlacementOf(HWND window)
    {
        WINDOWPLACEMENT p = {};
        process->Placement(window, p);
        return p;
    }

    static bool EndsAt(HWND window, const RECT& expected)
    {
        return WaitUntil([&] { return Same(PlacementOf(window).rcNormalPosition, expected); });
    }

    static HelperProcess* process;
};

HelperProcess* CreationPlacementTest::process = nullptr;

TEST_F(CreationPlacementTest, AVisibleWindowIsAtItsPlacementFromItsFirstFrame)
{
    WINDOWPLACEMENT normalOnly = {sizeof(WINDOWPLACEMENT), 0, SW_SHOWNORMAL, {-1, -1}, {-1, -1}, kEntryPlace};
    WINDOWPLACEMENT allPositions = normalOnly;
    allPositions.flags = WPF_SETMINPOSITION;
    allPositions.ptMinPosition = {30, 500};
    allPositions.ptMaxPosition = {10, 20};
    struct Case { const char* name; WINDOWPLACEMENT position; uint32_t flags; };
    const Case cases[] = {
        {"Normal only", normalOnly, NormalPositionSet},
        {"All positions", allPositions, NormalPositionSet | MinPositionSet | MaxPositionSet},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ClearEntries();
        AddEntryWith(c.name, c.position, c.flags);
        HWND window = process->CreateWindowTitled(std::string("Editor - ") + c.name);
        const HelperProcess::Sight sight = SightOf(window);
        const RECT place = OnScreen(kEntryPlace);
        EXPECT_TRUE(sight.shown);
        EXPECT_TRUE(Same(sight.createdAt, place)) << "while it was created";
        EXPECT_TRUE(Same(sight.shownAt, place)) << "when it was first shown";
        EXPECT_TRUE(Same(sight.paintedAt, place)) << "when it was first painted";
        // The shell hook still applies the rest of the entry (the platform
        // keeps a maximised position only for a maximised window).
        ASSERT_TRUE(EndsAt(window, kEntryPlace));
        if (c.flags & MinPositionSet) {
            const WINDOWPLACEMENT p = PlacementOf(window);
            EXPECT_EQ(p.ptMinPosition.x, allPositions.ptMinPosition.x);
            EXPECT_EQ(p.ptMinPosition.y, allPositions.ptMinPosition.y);
        }
        process->Destroy(window);
    }
}

TEST_F(CreationPlacementTest, AWindowThatRetitledItselfWhileCreatedIsPlacedByItsNewTitle)
{
    AddEntry("Before", kEntryPlace);
    AddEntry("After", kOtherPlace);
    WINDOWPLACEMENT showOnly = {sizeof(WINDOWPLACEMENT), 0, SW_SHOWNORMAL, {-1, -1}, {-1, -1}, kOtherPlace};
    AddEntryWith("Show state only", showOnly, 0);
    struct Case { const char* laterTitle; RECT expected; };
    const Case cases[] = {
        {"Nothing matches", kRequested},  // the program's own rectangle back
        {"After", kOtherPlace},
        {"Show state only", kRequested},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.laterTitle);
        HWND window = process->CreateRetitlingWindow("Before", c.laterTitle);
        ASSERT_EQ(process->Title(window), c.laterTitle);
        const HelperProcess::Sight sight = SightOf(window);
        EXPECT_TRUE(Same(sight.createdAt, OnScreen(kEntryPlace))) << "while it was created";
        EXPECT_TRUE(Same(sight.shownAt, OnScreen(kEntryPlace))) << "when it was first shown";
        EXPECT_TRUE(EndsAt(window, c.expected)) << Text(PlacementOf(window).rcNormalPosition);
        process->Destroy(window);
    }
}

// Which windows the creation hook takes is decided in the core tests, on
// the hook's own calls; here, what people see of those it leaves alone.
TEST_F(CreationPlacementTest, WindowsOutsideTheRuleAreFirstShownWhereTheirProgramPutThem)
{
    WINDOWPLACEMENT maxOnly = {sizeof(WINDOWPLACEMENT), 0, SW_SHOWNORMAL, {-1, -1}, {10, 20}, kOtherPlace};
    AddEntryWith("No normal position", maxOnly, MaxPositionSet);
    AddEntry("", kEntryPlace);  // every other title matches
    HWND parent = process->CreateWindowTitled("Parent");
    const DWORD visible = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    struct Case { const char* title; DWORD style; HWND owner; const char* className; };
    const Case cases[] = {
        {"Child", WS_CHILD | WS_VISIBLE, parent, ""},
        {"Owned", visible, parent, ""},
        {"Host", visible, nullptr, "Quibra"},
        {"Has No normal position", visible, nullptr, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.title);
        HWND window = process->CreateWindowTitled(c.title, 100, 100, 300, 200, c.style, c.owner, c.className);
        ASSERT_NE(window, nullptr);
        const HelperProcess::Sight sight = SightOf(window);
        const RECT at = sight.shownAt;
        if (c.style & WS_CHILD) {
            // In its parent's client area: only its size tells.
            EXPECT_EQ(at.right - at.left, kRequested.right - kRequested.left);
            EXPECT_EQ(at.bottom - at.top, kRequested.bottom - kRequested.top);
        } else {
            EXPECT_TRUE(Same(sight.createdAt, kRequested)) << "while it was created";
            EXPECT_TRUE(Same(at, kRequested)) << "when it was first shown";
        }
        process->Destroy(window);
    }
    process->Destroy(parent);
}

// A window that opens maximised shows no normal rectangle: it is first shown
// filling the work area, and the shell hook gives it its placement.
TEST_F(CreationPlacementTest, AWindowThatOpensMaximisedIsFirstShownMaximised)
{
    AddEntry("Maximised", kEntryPlace);
    HWND window = process->CreateWindowTitled("Maximised", 100, 100, 300, 200,
                                              WS_OVERLAPPEDWINDOW | WS_VISIBLE | WS_MAXIMIZE);
    ASSERT_NE(window, nullptr);
    const HelperProcess::Sight sight = SightOf(window);
    MONITORINFO monitor = {};
    monitor.cbSize = sizeof(monitor);
    GetMonitorInfoA(MonitorFromWindow(window, MONITOR_DEFAULTTOPRIMARY), &monitor);
    const RECT& work = monitor.rcWork;
    EXPECT_GE(sight.shownAt.right - sight.shownAt.left, work.right - work.left) << Text(sight.shownAt);
    EXPECT_GE(sight.shownAt.bottom - sight.shownAt.top, work.bottom - work.top) << Text(sight.shownAt);
    process->Destroy(window);
}

}  // namespace
