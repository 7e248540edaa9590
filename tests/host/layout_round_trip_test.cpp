// A layout saved from windows of a helper process and brought back after
// they have moved, through the library running as the host runs it: each
// window tells where it is and goes back by its own process. (The layouts'
// end-to-end tests on two monitors are in tests/layouts.)
#include <gtest/gtest.h>
#include <windows.h>

#include <string>

#include "hooks/running_library.h"
#include "host/layouts/layout_bring_back.h"
#include "host/layouts/layout_capture.h"

namespace {

class LayoutRoundTripTest : public RunningLibrary {
protected:
    HelperProcess helper;
};

// The saved windows of one process.
std::vector<SavedWindow> WindowsOf(const Layout& layout, DWORD process)
{
    std::vector<SavedWindow> windows;
    for (const SavedWindow& window : layout.windows) {
        if (window.process == process)
            windows.push_back(window);
    }
    return windows;
}

TEST_F(LayoutRoundTripTest, WindowsMovedAwayGoBackAndThoseNotOpenAreNamed)
{
    ASSERT_TRUE(helper.Ready());
    const RECT first = SizedAt(60, 50);
    const RECT second = SizedAt(420, 260, 360, 240);
    const HWND editor = helper.CreateWindowTitled("Layout editor", first.left, first.top, 300, 200);
    const HWND maximized = helper.CreateWindowTitled("Layout viewer", second.left, second.top, 360, 240);
    ASSERT_TRUE(SetNormal(helper, maximized, second, SW_SHOWMAXIMIZED));

    Layout layout = CaptureLayout(L"Round trip");
    EXPECT_EQ(layout.name, L"Round trip");
    EXPECT_FALSE(layout.monitors.empty());
    const std::vector<SavedWindow> saved = WindowsOf(layout, helper.ProcessId());
    ASSERT_EQ(saved.size(), 2u);
    for (const SavedWindow& window : saved) {
        EXPECT_NE(window.program.find(L"test_helper"), std::wstring::npos);
        EXPECT_FALSE(window.windowClass.empty());
        EXPECT_EQ(window.monitor, 0);
    }
    const SavedWindow& editorSaved = saved[0].title == L"Layout editor" ? saved[0] : saved[1];
    const SavedWindow& viewerSaved = saved[0].title == L"Layout editor" ? saved[1] : saved[0];
    EXPECT_EQ(editorSaved.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
    EXPECT_TRUE(SameRect(editorSaved.normal, first)) << RectText(editorSaved.normal);
    EXPECT_EQ(viewerSaved.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(SameRect(viewerSaved.normal, second)) << RectText(viewerSaved.normal);

    // Only the helper's windows, and one that is not open.
    layout.windows = saved;
    SavedWindow gone = editorSaved;
    gone.title = L"Notes";
    gone.windowClass = L"No such class";
    gone.program = L"C:\\Programs\\notes.exe";
    gone.window = 0;
    layout.windows.push_back(gone);

    ASSERT_TRUE(SetNormal(helper, editor, SizedAt(500, 400), SW_SHOWNORMAL));
    ASSERT_TRUE(SetNormal(helper, maximized, SizedAt(10, 10), SW_SHOWNORMAL));
    const BringBackReport report = BringBackLayout(layout);
    EXPECT_EQ(report.placed, 2) << report.message;
    EXPECT_EQ(report.noAnswer, 0) << report.message;
    ASSERT_EQ(report.notOpen.size(), 1u);
    EXPECT_EQ(report.notOpen[0], L"Notes (notes.exe)");
    EXPECT_EQ(report.message, "Brought back 2 windows of the layout \"Round trip\". Not open: Notes (notes.exe). "
                              "Quibra starts no programs: open them, then bring the layout back again.");
    EXPECT_TRUE(EndsAt(helper, editor, first));
    const WINDOWPLACEMENT placed = PlacementOf(helper, maximized);
    EXPECT_EQ(placed.showCmd, static_cast<UINT>(SW_SHOWMAXIMIZED));
    EXPECT_TRUE(SameRect(placed.rcNormalPosition, second)) << RectText(placed.rcNormalPosition);
}

}  // namespace
