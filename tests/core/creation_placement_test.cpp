// The creation hook's decisions, driven through its own calls on windows of
// this process: which new windows it gives an entry's rectangle, and the
// table of their records (a full table still places new windows at
// creation, without a record; records come free when a window is destroyed,
// or gone without a word).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "hooks/announcement.h"
#include "hooks/creation_placement.h"
#include "hooks/window_records.h"
#include "placements/placement_list.h"
#include "support/library.h"

namespace {

const RECT kRequested  = {100, 100, 400, 300};
const RECT kEntryPlace = {220, 160, 620, 460};
constexpr char kClass[] = "QuibraTestCreation";
constexpr char kTitle[] = "Record";

class CreationPlacementTest : public testing::Test {
protected:
    void SetUp() override
    {
        ZeroMemory(sharedBlock, kSharedBlockSize);
        ClearEntries();
        AddEntry(kTitle, NormalPositionSet);
        WNDCLASSA windowClass = {};
        windowClass.lpfnWndProc = DefWindowProcA;
        windowClass.hInstance = GetModuleHandleA(nullptr);
        windowClass.lpszClassName = kClass;
        RegisterClassA(&windowClass);
    }
    void TearDown() override
    {
        // The table outlives the test: every record is given up again.
        for (HWND window : windows) {
            ForgetWindow(window);
            DestroyWindow(window);
        }
    }

    static void AddEntry(const char* name, uint32_t flags)
    {
        PlacementEntry& e = Entry(sharedBlock->slotCount);
        lstrcpynA(e.name, name, kTextBuffer);
        e.position.length = sizeof(WINDOWPLACEMENT);
        e.position.showCmd = SW_SHOWNORMAL;
        e.position.rcNormalPosition = kEntryPlace;
        e.flags = flags;
        AppendEntry();
    }

    HWND MakeWindow()
    {
        HWND window = CreateWindowExA(0, kClass, kTitle, WS_OVERLAPPEDWINDOW, kRequested.left, kRequested.top,
                                      300, 200, nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        windows.push_back(window);
        return window;
    }

    // What the creation hook sees of a new window asking for kRequested.
    static CREATESTRUCTA Creation(DWORD style = WS_OVERLAPPEDWINDOW | WS_VISIBLE, const char* title = kTitle)
    {
        CREATESTRUCTA create = {};
        create.style = static_cast<LONG>(style);
        create.lpszName = title;
        create.x = kRequested.left;
        create.y = kRequested.top;
        create.cx = kRequested.right - kRequested.left;
        create.cy = kRequested.bottom - kRequested.top;
        return create;
    }

    // True when the hook gave the window the entry's rectangle.
    static bool PlacedAtCreation(HWND window, CREATESTRUCTA create = Creation())
    {
        PlaceAtCreation(window, create);
        const RECT given = {create.x, create.y, create.x + create.cx, create.y + create.cy};
        return EqualRect(&given, &kEntryPlace) != FALSE;
    }

    std::vector<HWND> windows;
};

TEST_F(CreationPlacementTest, OnlyVisibleUnownedTopLevelWindowsWithAMatchingNormalPositionAreTaken)
{
    ClearEntries();
    AddEntry("Shown only", 0);
    AddEntry("", NormalPositionSet);  // every other title matches
    HWND owner = MakeWindow();
    const DWORD visible = WS_OVERLAPPEDWINDOW | WS_VISIBLE;
    CREATESTRUCTA owned = Creation();
    owned.hwndParent = owner;
    CREATESTRUCTA child = Creation(WS_CHILD | WS_VISIBLE);
    child.hwndParent = owner;
    CREATESTRUCTA defaultPlace = Creation();
    defaultPlace.x = defaultPlace.y = CW_USEDEFAULT;
    CREATESTRUCTA defaultSize = Creation();
    defaultSize.cx = defaultSize.cy = CW_USEDEFAULT;
    CREATESTRUCTA tool = Creation();
    tool.dwExStyle = WS_EX_TOOLWINDOW;
    struct Case { const char* what; CREATESTRUCTA create; bool host; bool placed; };
    const Case cases[] = {
        {"visible overlapped window", Creation(), false, true},
        {"visible pop-up window", Creation(WS_POPUP | WS_VISIBLE), false, true},
        {"visible tool window", tool, false, true},
        {"untitled window (an empty name matches)", Creation(visible, nullptr), false, true},
        {"created hidden", Creation(WS_OVERLAPPEDWINDOW), false, false},
        {"child window", child, false, false},
        {"owned window", owned, false, false},
        {"host window (class \"Quibra\")", Creation(), true, false},
        {"first match without a normal position", Creation(visible, "Shown only"), false, false},
        {"position left to the system", defaultPlace, false, false},
        {"size left to the system", defaultSize, false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND window = c.host ? HostWindow() : MakeWindow();
        EXPECT_EQ(PlacedAtCreation(window, c.create), c.placed);
        ForgetWindow(window);
    }
}

TEST_F(CreationPlacementTest, AFullTableStillPlacesNewWindowsAndFreesTheRecordsOfWindowsGone)
{
    for (int i = 0; i < kWindowRecords; ++i)
        ASSERT_TRUE(PlacedAtCreation(MakeWindow())) << i;
    HWND unkept = MakeWindow();
    EXPECT_TRUE(PlacedAtCreation(unkept));
    EXPECT_EQ(FindWindowRecord(unkept), nullptr);

    ForgetWindow(windows[0]);  // destroyed before it was announced
    HWND kept = MakeWindow();
    EXPECT_TRUE(PlacedAtCreation(kept));
    EXPECT_NE(FindWindowRecord(kept), nullptr);

    // Announced by a title that matches nothing: back where it asked to be.
    SetWindowPos(windows[1], nullptr, kEntryPlace.left, kEntryPlace.top, 400, 300, SWP_NOZORDER | SWP_NOACTIVATE);
    PlaceAnnouncedWindow(windows[1], FindWindowRecord(windows[1]), "Renamed");
    WINDOWPLACEMENT p = {};
    p.length = sizeof(p);
    ASSERT_TRUE(GetWindowPlacement(windows[1], &p));
    EXPECT_TRUE(EqualRect(&p.rcNormalPosition, &kRequested));

    // Gone without the destroy hook (a creation that failed after it).
    DestroyWindow(windows[2]);
    kept = MakeWindow();
    EXPECT_TRUE(PlacedAtCreation(kept));
    EXPECT_NE(FindWindowRecord(kept), nullptr);
}

}  // namespace
