// A layout saved from the windows of three programs on two monitors, and
// brought back after the person has moved, sized, minimised and maximised
// them, or closed a program and opened it again: each window goes back to
// its own place, in its state, on its monitor, put there by its own
// process; what is not open is reported, no program is started, and a
// program that has hung holds up nothing.
#include "layouts/layout_fixture.h"

#include <tlhelp32.h>

namespace {

constexpr UINT kNormal    = SW_SHOWNORMAL;
constexpr UINT kMinimised = SW_SHOWMINIMIZED;
constexpr UINT kMaximised = SW_SHOWMAXIMIZED;

// The second monitor's windows are right of x = 1280.
const RECT kSecondLeft  = {1340, 80, 1840, 480};
const RECT kSecondRight = {1760, 300, 2240, 700};

struct Rearranged {
    Arranged saved;
    Place moved;  // where the person put it after the layout was saved
};

TEST_F(LayoutTest, EveryWindowComesBackInItsStateOnItsMonitor)
{
    const std::vector<Rearranged> windows = {
        {{"Editor", "notes.txt - Editor", {{100, 100, 700, 600}, kNormal}}, {{1350, 300, 1700, 600}, kNormal}},
        {{"Editor", "plan.txt - Editor", {{300, 200, 800, 700}, kMinimised}}, {{50, 500, 500, 900}, kNormal}},
        {{"Viewer", "photo - Viewer", {kSecondLeft, kNormal}}, {{200, 150, 900, 700}, kMaximised}},
        // Maximised on the second monitor: back maximised there.
        {{"Chat", "team - Chat", {kSecondRight, kMaximised}}, {{600, 300, 1000, 700}, kMaximised}},
        {{"Viewer", "map - Viewer", {{150, 150, 650, 550}, kMaximised}}, {{1600, 100, 2100, 600}, kNormal}},
    };
    std::vector<HWND> opened;
    for (const Rearranged& w : windows)
        opened.push_back(Open(w.saved));

    const Layout layout = CaptureLayout(L"Everything");
    EXPECT_EQ(Utf8(layout.name), "Everything");
    EXPECT_EQ(layout.monitors.size(), 2u);
    ASSERT_EQ(layout.windows.size(), windows.size());
    for (const Rearranged& w : windows) {
        const SavedWindow* saved = SavedTitled(layout, w.saved.title);
        ASSERT_NE(saved, nullptr) << w.saved.title << " was not saved";
        EXPECT_EQ(lstrcmpiW(saved->program.c_str(), ProgramPath(w.saved.program).c_str()), 0)
            << w.saved.title << ": " << Utf8(saved->program);
        EXPECT_TRUE(SameRect(saved->normal, w.saved.place.normal)) << w.saved.title << ": "
                                                                    << RectText(saved->normal);
        EXPECT_EQ(saved->showCmd, w.saved.place.showCmd) << w.saved.title;
        // Its monitor, one of the set the layout was saved on.
        const RECT& normal = w.saved.place.normal;
        const POINT middle = {(normal.left + normal.right) / 2, (normal.top + normal.bottom) / 2};
        ASSERT_TRUE(saved->monitor >= 0 && saved->monitor < static_cast<int>(layout.monitors.size()))
            << w.saved.title;
        EXPECT_TRUE(PtInRect(&layout.monitors[saved->monitor].rect, middle)) << w.saved.title;
    }

    for (size_t i = 0; i < windows.size(); ++i)
        Move(opened[i], windows[i].moved);
    const BringBackReport report = BringBack(layout);

    EXPECT_EQ(report.placed, static_cast<int>(windows.size())) << ReportText(report);
    EXPECT_TRUE(report.notOpen.empty()) << ReportText(report);
    EXPECT_FALSE(report.message.empty());
    for (size_t i = 0; i < windows.size(); ++i)
        EXPECT_TRUE(IsAt(opened[i], windows[i].saved.place)) << windows[i].saved.title;
}

// Three windows of one program and class, moved about: each goes back to
// its own place, whether their titles tell them apart or not.
struct ThreeWindows : NamedCase {
    std::vector<std::string> titles;
};

class ThreeWindowsTest : public LayoutTest, public testing::WithParamInterface<ThreeWindows> {};

const RECT kThreePlaces[] = {{120, 100, 520, 400}, {700, 450, 1100, 750}, {1500, 200, 1900, 500}};

TEST_P(ThreeWindowsTest, GoBackToTheirOwnPlaces)
{
    std::vector<HWND> opened;
    for (int i = 0; i < 3; ++i)
        opened.push_back(Open({"Editor", GetParam().titles[i], {kThreePlaces[i], kNormal}, "EditorDocument"}));
    const Layout layout = CaptureLayout(L"Three");
    // Each where the next one was, and a little aside.
    for (int i = 0; i < 3; ++i)
        Move(opened[i], {Shifted(kThreePlaces[(i + 1) % 3], 20, 10), kNormal});

    const BringBackReport report = BringBack(layout);
    EXPECT_EQ(report.placed, 3) << ReportText(report);
    for (int i = 0; i < 3; ++i)
        EXPECT_TRUE(IsAt(opened[i], {kThreePlaces[i], kNormal})) << i;
}

INSTANTIATE_TEST_SUITE_P(OfOneProgramAndClass, ThreeWindowsTest,
                         testing::Values(ThreeWindows{"DifferentTitles", {"one.txt", "two.txt", "three.txt"}},
                                         ThreeWindows{"TheSameTitle", {"Untitled", "Untitled", "Untitled"}}),
                         [](const testing::TestParamInfo<ThreeWindows>& info) { return info.param.what; });

// The program closed and opened again: new windows, new handles. Titles
// match first, so a window whose title is saved goes to that window's place
// even when another saved window is nearer; among windows of the same title
// the nearest rectangle wins.
struct Reopened : NamedCase {
    std::vector<std::string> titles;  // of the saved windows, at kThreePlaces
    // The windows opened again, in their order: which saved window each
    // stands for, and how far from that one's place, or another's, it opens.
    struct Opened {
        int savedWindow;
        RECT at;
    };
    std::vector<Opened> opened;
};

class ReopenedProgramTest : public LayoutTest, public testing::WithParamInterface<Reopened> {};

TEST_P(ReopenedProgramTest, ItsWindowsAreMatchedBack)
{
    const Reopened& c = GetParam();
    for (int i = 0; i < 3; ++i)
        Open({"Viewer", c.titles[i], {kThreePlaces[i], kNormal}, "ViewerPage"});
    const Layout layout = CaptureLayout(L"Reopened");
    Close("Viewer");

    std::vector<HWND> opened;
    for (const Reopened::Opened& o : c.opened)
        opened.push_back(Open({"Viewer", c.titles[o.savedWindow], {o.at, kNormal}, "ViewerPage"}));
    const BringBackReport report = BringBack(layout);
    EXPECT_EQ(report.placed, 3) << ReportText(report);
    EXPECT_TRUE(report.notOpen.empty()) << ReportText(report);
    for (size_t i = 0; i < opened.size(); ++i)
        EXPECT_TRUE(IsAt(opened[i], {kThreePlaces[c.opened[i].savedWindow], kNormal})) << c.titles[c.opened[i].savedWindow];
}

INSTANTIATE_TEST_SUITE_P(
    AfterARestart, ReopenedProgramTest,
    testing::Values(
        // Each opens nearest to another's place: its title takes it home.
        Reopened{"ByTitle",
                 {"one.png", "two.png", "three.png"},
                 {{0, Shifted(kThreePlaces[1], 10, 10)}, {1, Shifted(kThreePlaces[2], 10, 10)},
                  {2, Shifted(kThreePlaces[0], 10, 10)}}},
        // Opened in another order than saved, each near its own place.
        Reopened{"SameTitleByNearestRectangle",
                 {"Picture", "Picture", "Picture"},
                 {{2, Shifted(kThreePlaces[2], -40, 30)}, {0, Shifted(kThreePlaces[0], 40, 40)},
                  {1, Shifted(kThreePlaces[1], -30, -40)}}}),
    [](const testing::TestParamInfo<Reopened>& info) { return info.param.what; });

TEST_F(LayoutTest, AProgramThatIsNotRunningIsReportedAndNotStarted)
{
    HWND notes = Open({"Editor", "notes.txt - Editor", {{100, 100, 700, 600}, kNormal}});
    Open({"Chat", "team - Chat", {kSecondRight, kNormal}});
    const Layout layout = CaptureLayout(L"Without chat");
    Close("Chat");
    Move(notes, {kSecondLeft, kNormal});

    const DesktopCounts before = CountsNow();
    const BringBackReport report = BringBack(layout);
    EXPECT_EQ(report.placed, 1) << ReportText(report);
    ASSERT_EQ(report.notOpen.size(), 1u) << ReportText(report);
    EXPECT_EQ(Utf8(report.notOpen[0]), "team - Chat (Chat.exe)");
    EXPECT_NE(report.message.find("team - Chat"), std::string::npos) << report.message;
    EXPECT_TRUE(IsAt(notes, {{100, 100, 700, 600}, kNormal}));
    // Nothing was started, then or a moment later.
    for (int look = 0; look < 2; ++look) {
        const DesktopCounts now = CountsNow();
        EXPECT_EQ(now.processes, before.processes) << "a program was started";
        EXPECT_EQ(now.windows, before.windows) << "a window was opened";
        Sleep(1000);
    }
}

// The threads of a program stopped, as a program that has hung: its
// windows answer nothing until they run again.
class Hung {
public:
    explicit Hung(DWORD processId)
    {
        HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPTHREAD, 0);
        THREADENTRY32 entry = {};
        entry.dwSize = sizeof(entry);
        for (BOOL more = Thread32First(snapshot, &entry); more; more = Thread32Next(snapshot, &entry)) {
            if (entry.th32OwnerProcessID != processId)
                continue;
            if (HANDLE thread = OpenThread(THREAD_SUSPEND_RESUME, FALSE, entry.th32ThreadID)) {
                SuspendThread(thread);
                threads_.push_back(thread);
            }
        }
        CloseHandle(snapshot);
    }
    ~Hung()
    {
        for (HANDLE thread : threads_) {
            ResumeThread(thread);
            CloseHandle(thread);
        }
    }
    Hung(const Hung&) = delete;
    Hung& operator=(const Hung&) = delete;

    bool Stopped() const { return !threads_.empty(); }

private:
    std::vector<HANDLE> threads_;
};

// BringBackLayout on a thread of its own, which the test waits for.
struct BringBackCall {
    const Layout* layout;
    BringBackReport* report;
};

DWORD WINAPI BringBackOnItsThread(void* parameter)
{
    const BringBackCall& call = *static_cast<BringBackCall*>(parameter);
    *call.report = BringBackLayout(*call.layout);
    return 0;
}

// A window that does not answer is left where it is and holds up nothing:
// the others are placed, and bringing back ends within its bounded waits.
TEST_F(LayoutTest, AWindowThatDoesNotAnswerHoldsUpNothing)
{
    HWND notes = Open({"Editor", "notes.txt - Editor", {{100, 100, 700, 600}, kNormal}});
    HWND photo = Open({"Viewer", "photo - Viewer", {kSecondLeft, kNormal}});
    const Layout layout = CaptureLayout(L"With a hung program");
    Move(notes, {kSecondRight, kNormal});
    Move(photo, {{300, 300, 800, 700}, kNormal});

    BringBackReport report;
    auto viewer = std::make_unique<Hung>(Program("Viewer").ProcessId());
    ASSERT_TRUE(viewer->Stopped());
    BringBackCall call = {&layout, &report};
    HANDLE thread = CreateThread(nullptr, 0, BringBackOnItsThread, &call, 0, nullptr);
    ASSERT_NE(thread, nullptr);
    const bool ended = WaitForSingleObject(thread, 20000) == WAIT_OBJECT_0;
    viewer.reset();
    WaitForSingleObject(thread, INFINITE);
    CloseHandle(thread);
    EXPECT_TRUE(ended) << "bringing back waited for the program that does not answer";
    Sleep(kXServerReportsMs);
    EXPECT_EQ(report.placed, 1) << ReportText(report);
    EXPECT_EQ(report.noAnswer, 1) << ReportText(report);
    EXPECT_TRUE(IsAt(notes, {{100, 100, 700, 600}, kNormal}));
    // Running again, it is not placed late by a request it heard while it
    // hung.
    EXPECT_TRUE(WaitUntil([&] { return Program("Viewer").Painted(photo); }));
    EXPECT_TRUE(IsAt(photo, {{300, 300, 800, 700}, kNormal}));
}

// A program that puts its window back where it was once it is moved: the
// second look puts it at the layout's place again, once. One that keeps
// doing so is left where it put itself.
struct MovesBack : NamedCase {
    int times;       // how often it puts itself back
    bool endsAtLayout;
};

class MovesBackTest : public LayoutTest, public testing::WithParamInterface<MovesBack> {};

TEST_P(MovesBackTest, IsPlacedAgainOnce)
{
    const RECT saved = {200, 200, 700, 600};
    const RECT own = {1500, 150, 2000, 550};
    HWND window = Open({"Editor", "stubborn - Editor", {saved, kNormal}});
    const Layout layout = CaptureLayout(L"Stubborn");
    Move(window, {own, kNormal});
    ASSERT_TRUE(Program("Editor").ReturnAfterMoves(window, GetParam().times));

    const BringBackReport report = BringBack(layout);
    EXPECT_EQ(report.placed, 1) << ReportText(report);
    EXPECT_EQ(report.placedAgain, 1) << ReportText(report);
    Sleep(1000);  // no third placing comes later
    EXPECT_TRUE(IsAt(window, {GetParam().endsAtLayout ? saved : own, kNormal}));
}

INSTANTIATE_TEST_SUITE_P(AProgramThatMovesItsWindowBack, MovesBackTest,
                         testing::Values(MovesBack{"Once", 1, true}, MovesBack{"EveryTime", 5, false}),
                         [](const testing::TestParamInfo<MovesBack>& info) { return info.param.what; });

}  // namespace
