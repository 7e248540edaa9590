// A window's own process carries out the host's layout requests: the test
// stands for the host, writes the requests into the mapping and sends the
// library's notice to windows of a helper process, while a window of
// another helper is the person's foreground window. A request goes only to
// its own window; a go-to puts the window in its state at its rectangle with
// its title bar in reach, and leaves the foreground where it was; a read
// reports the placement that the window's process sees. Under Wine there is
// one monitor: maximised "on the monitor of its normal rectangle" is the
// only one, and the layout tests show the second.
#include "running_library.h"

#include <string>
#include <vector>

#include "shared/fixed_texts.h"
#include "shared/layout_requests.h"
#include "shared/shared_block.h"

namespace {

const RECT kThere = {250, 180, 650, 480};  // workspace coordinates, away from kHelperPlace

// The host's side of the requests: the mapping, while it lives.
class RequestMapping {
public:
    RequestMapping()
    {
        mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0, sizeof(LayoutRequests),
                                      kLayoutRequestsName);
        fresh_ = GetLastError() != ERROR_ALREADY_EXISTS;
        if (mapping_ != nullptr)
            all_ = static_cast<LayoutRequests*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, 0));
    }
    ~RequestMapping()
    {
        if (all_ != nullptr)
            UnmapViewOfFile(all_);
        if (mapping_ != nullptr)
            CloseHandle(mapping_);
    }
    RequestMapping(const RequestMapping&) = delete;
    RequestMapping& operator=(const RequestMapping&) = delete;

    bool Ready() const { return all_ != nullptr; }
    // No other process holds the mapping of an earlier host open.
    bool Fresh() const { return fresh_; }
    LayoutRequests& All() { return *all_; }
    LayoutRequest& At(int index) { return all_->requests[index]; }

    // A pending request for `window` at the next index, counted in; its index.
    int Add(HWND window, int32_t kind, UINT showCmd = SW_SHOWNORMAL, const RECT& normal = kThere, UINT flags = 0)
    {
        const int index = static_cast<int>(all_->count++);
        all_->requests[index] = {reinterpret_cast<uintptr_t>(window), kind, kRequestPending,
                                 static_cast<int32_t>(showCmd), static_cast<int32_t>(flags),
                                 {normal.left, normal.top, normal.right, normal.bottom}};
        return index;
    }

private:
    HANDLE mapping_ = nullptr;
    LayoutRequests* all_ = nullptr;
    bool fresh_ = false;
};

bool SendNotice(HWND window, LPARAM index)
{
    static const UINT notice = RegisterWindowMessageA(kNoticeMessageName);
    return SendNotifyMessageA(window, notice, kLayoutNotice, index) != FALSE;
}

RECT NormalOf(const LayoutRequest& request)
{
    return {request.normal[0], request.normal[1], request.normal[2], request.normal[3]};
}

class LayoutRequestsTest : public RunningLibraryWithSuiteHelper {
protected:
    static void SetUpTestSuite()
    {
        RunningLibraryWithSuiteHelper::SetUpTestSuite();
        person = new HelperProcess;
    }
    static void TearDownTestSuite()
    {
        delete person;
        person = nullptr;
        RunningLibraryWithSuiteHelper::TearDownTestSuite();
    }
    void SetUp() override
    {
        RunningLibraryWithSuiteHelper::SetUp();
        ASSERT_TRUE(requests.Ready());
        // A window's process that answered before keeps no hold on it.
        ASSERT_TRUE(requests.Fresh()) << "the requests of an earlier test are still mapped";
        front = person->TakeForeground();
        ASSERT_NE(front, nullptr);
    }
    void TearDown() override
    {
        for (HWND window : windows)
            process->Destroy(window);
        person->Destroy(front);
        RunningLibraryWithSuiteHelper::TearDown();
    }

    // A window of the helper at kHelperPlace in `showCmd`, the person's
    // foreground window in front again.
    HWND WindowIn(UINT showCmd, const std::string& title = "Layout window")
    {
        HWND window = process->CreateWindowTitled(title);
        windows.push_back(window);
        EXPECT_TRUE(SetNormal(*process, window, kHelperPlace, showCmd));
        SetForegroundWindow(front);
        EXPECT_TRUE(WaitUntil([&] { return GetForegroundWindow() == front; }));
        return window;
    }

    // Sends the request's notice to its window; its state once it has been
    // answered, kRequestPending if it never is.
    LONG CarryOut(HWND window, int index)
    {
        if (!SendNotice(window, index))
            return kRequestPending;
        WaitUntil([&] { return requests.At(index).state != kRequestPending; });
        return requests.At(index).state;
    }

    static inline HelperProcess* person = nullptr;
    RequestMapping requests;
    HWND front = nullptr;
    std::vector<HWND> windows;
};

TEST_F(LayoutRequestsTest, GoToPutsTheWindowThereInItsStateAndTheForegroundStays)
{
    struct Case {
        const char* what;
        UINT from, to, flags;
    };
    const Case cases[] = {
        {"normal", SW_SHOWNORMAL, SW_SHOWNORMAL, 0},
        {"maximised", SW_SHOWNORMAL, SW_SHOWMAXIMIZED, 0},
        {"maximised, from maximised at another normal rectangle", SW_SHOWMAXIMIZED, SW_SHOWMAXIMIZED, 0},
        {"minimised", SW_SHOWNORMAL, SW_SHOWMINIMIZED, 0},
        {"minimised, to be restored maximised", SW_SHOWNORMAL, SW_SHOWMINIMIZED, WPF_RESTORETOMAXIMIZED},
        {"minimised, from maximised, to be restored normal", SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED, 0},
        {"normal, from minimised", SW_SHOWMINIMIZED, SW_SHOWNORMAL, 0},
        {"normal, from maximised", SW_SHOWMAXIMIZED, SW_SHOWNORMAL, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND window = WindowIn(c.from);
        const int index = requests.Add(window, kGoToPlaceRequest, c.to, kThere, c.flags);
        EXPECT_EQ(CarryOut(window, index), kRequestDone);
        const WINDOWPLACEMENT now = PlacementOf(*process, window);
        EXPECT_EQ(now.showCmd, c.to);
        EXPECT_TRUE(SameRect(now.rcNormalPosition, kThere)) << "at " << RectText(now.rcNormalPosition);
        EXPECT_EQ(now.flags & WPF_RESTORETOMAXIMIZED, c.flags);
        if (c.to == SW_SHOWMAXIMIZED) {
            const RECT screen = OnScreen(kThere);
            EXPECT_EQ(MonitorFromWindow(window, MONITOR_DEFAULTTONULL),
                      MonitorFromRect(&screen, MONITOR_DEFAULTTONULL));
        }
        EXPECT_EQ(GetForegroundWindow(), front);
    }
}

// The title bar is checked as wherever a placement is applied
// (reachable_title.h): a rectangle above the screen goes down onto it.
TEST_F(LayoutRequestsTest, GoToKeepsTheTitleBarWithinReach)
{
    for (UINT showCmd : {SW_SHOWNORMAL, SW_SHOWMAXIMIZED}) {
        SCOPED_TRACE(showCmd);
        HWND window = WindowIn(SW_SHOWNORMAL);
        const int index = requests.Add(window, kGoToPlaceRequest, showCmd, SizedAt(100, -150));
        EXPECT_EQ(CarryOut(window, index), kRequestDone);
        EXPECT_TRUE(EndsAt(*process, window, SizedAt(100, 0)));
        EXPECT_EQ(PlacementOf(*process, window).showCmd, showCmd);
    }
}

TEST_F(LayoutRequestsTest, ReadReportsThePlacementTheWindowsProcessSees)
{
    for (UINT showCmd : {SW_SHOWNORMAL, SW_SHOWMAXIMIZED, SW_SHOWMINIMIZED}) {
        SCOPED_TRACE(showCmd);
        HWND window = WindowIn(showCmd);
        const int index = requests.Add(window, kReadPlaceRequest, 0, {}, ~0u);
        EXPECT_EQ(CarryOut(window, index), kRequestDone);
        const WINDOWPLACEMENT own = PlacementOf(*process, window);
        const LayoutRequest& read = requests.At(index);
        EXPECT_EQ(static_cast<UINT>(read.showCmd), own.showCmd);
        EXPECT_EQ(static_cast<UINT>(read.flags), own.flags);
        EXPECT_TRUE(SameRect(NormalOf(read), own.rcNormalPosition)) << "read " << RectText(NormalOf(read));
        EXPECT_TRUE(SameRect(NormalOf(read), kHelperPlace));
    }
}

// The notice for a request that is not the window's own, or no request at
// all, leaves every window and every request as it was. A request of the
// window's own that follows is carried out: the notices before it have been
// handled by then.
TEST_F(LayoutRequestsTest, ANoticeForNoRequestOfTheWindowChangesNothing)
{
    struct Case {
        const char* what;
        LPARAM index;
        uint32_t count;  // of the requests in use
    };
    constexpr int kOthers = 1, kBeyondCount = 2;
    const Case cases[] = {
        {"another window's request", kOthers, 2},
        {"an index beyond the requests in use", kBeyondCount, 2},
        {"a negative index", -1, 2},
        {"an index beyond the mapping", kLayoutRequestSlots + 100, UINT32_MAX},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        requests.All().count = 0;
        HWND window = WindowIn(SW_SHOWNORMAL);
        HWND other = WindowIn(SW_SHOWNORMAL, "Another window");
        const int marker = requests.Add(window, kReadPlaceRequest);
        ASSERT_EQ(requests.Add(other, kGoToPlaceRequest), kOthers);
        ASSERT_EQ(requests.Add(window, kGoToPlaceRequest), kBeyondCount);
        requests.All().count = c.count;
        ASSERT_TRUE(SendNotice(window, c.index));
        EXPECT_EQ(CarryOut(window, marker), kRequestDone);
        EXPECT_EQ(requests.At(kOthers).state, kRequestPending);
        EXPECT_EQ(requests.At(kBeyondCount).state, kRequestPending);
        EXPECT_TRUE(SameRect(NormalRect(*process, window), kHelperPlace));
        EXPECT_TRUE(SameRect(NormalRect(*process, other), kHelperPlace));
    }
}

// A request of the window's own that no window's process could carry out
// is answered as failed, and the window stays.
TEST_F(LayoutRequestsTest, ARequestThatMakesNoSenseFails)
{
    struct Case {
        const char* what;
        int32_t kind;
        UINT showCmd;
        RECT normal;
    };
    const Case cases[] = {
        {"no kind of request", 7, SW_SHOWNORMAL, kThere},
        {"a state no layout holds", kGoToPlaceRequest, SW_HIDE, kThere},
        {"an empty rectangle", kGoToPlaceRequest, SW_SHOWNORMAL, {300, 300, 300, 500}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        HWND window = WindowIn(SW_SHOWNORMAL);
        const int index = requests.Add(window, c.kind, c.showCmd, c.normal);
        EXPECT_EQ(CarryOut(window, index), kRequestFailed);
        const WINDOWPLACEMENT now = PlacementOf(*process, window);
        EXPECT_EQ(now.showCmd, static_cast<UINT>(SW_SHOWNORMAL));
        EXPECT_TRUE(SameRect(now.rcNormalPosition, kHelperPlace));
    }
}

// A window with a placement goes where the layout put it, as if the person
// had: when the displays settle again it stays there, not at its placement.
TEST_F(LayoutRequestsTest, AWindowWithAPlacementKeepsTheLayoutsPlaceWhenTheDisplaysSettle)
{
    AddEntry("Placed window", kHelperPlace);
    HWND window = WindowIn(SW_SHOWNORMAL, "Placed window");
    const int index = requests.Add(window, kGoToPlaceRequest);
    ASSERT_EQ(CarryOut(window, index), kRequestDone);
    ASSERT_TRUE(sharedBlock->displayWatch.putWindowsBack != 0);
    const LONG restores = sharedBlock->displayWatch.restores;
    reinterpret_cast<void(WINAPI*)()>(Export("DisplaysSettled"))();
    ASSERT_NE(sharedBlock->displayWatch.restores, restores);
    // The window's answer to the settled displays comes before this read.
    EXPECT_TRUE(::StaysAt(*process, window, kThere)) << "at " << RectText(NormalRect(*process, window));
}

}  // namespace
