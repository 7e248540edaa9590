// Quibra.exe beside programs run as administrator: what its window says,
// the notice when the focus is in such a program, and the restart as
// administrator, in which the new Quibra takes over from the old one.
// Wine starts every program elevated, runs "runas" at the caller's level and
// raises no foreground event: the tests start the programs that are not
// elevated with the limited token, and announce a window's coming to the
// foreground as Windows does.
#include "host_process.h"

#include <shellapi.h>
#include <memory>
#include <string>

#include "host/elevation/elevation.h"
#include "host/startup/single_instance.h"
#include "host/resources/host_resource.h"
#include "host/base/host_texts.h"
#include "host/window/tray_icon.h"
#include "placements/placement_list.h"
#include "shared/shared_block.h"
#include "support/dialog_driver.h"
#include "support/elevation.h"
#include "support/helper_process.h"
#include "support/library.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

// What must not happen has a moment to show.
constexpr DWORD kSettleMs = 500;
// The old Quibra stops its companion and closes the library before it ends.
constexpr DWORD kHandOverLimitMs = 30000;

// A second program run as administrator: the helper under another name.
const char kOtherProgram[] = "Admin Tool.exe";

// The shell shows a balloon a moment after it is asked to.
constexpr DWORD kBalloonLimitMs = 10000;

// A balloon of the notification area on the screen: a tooltip window.
bool BalloonShown()
{
    for (HWND window = FindWindowExA(nullptr, nullptr, "tooltips_class32", nullptr); window != nullptr;
         window = FindWindowExA(nullptr, window, "tooltips_class32", nullptr)) {
        if (IsWindowVisible(window))
            return true;
    }
    return false;
}

// What Windows announces when a window of any program comes to the
// foreground.
void AnnounceForeground(HWND window)
{
    NotifyWinEvent(EVENT_SYSTEM_FOREGROUND, window, OBJID_WINDOW, CHILDID_SELF);
}

std::string Formatted(const char* format, const char* program)
{
    char text[512];
    snprintf(text, sizeof(text), format, kNoticeProgramShown, program);
    return text;
}

std::string StandingText(Elevation elevation)
{
    return kElevationTexts[static_cast<int>(elevation)];
}

// The Quibra.exe that another one started, once it shows its window (or,
// `inTray`, has its icon).
HWND NewcomerWindow(DWORD oldId, bool inTray, DWORD& newId)
{
    HWND found = nullptr;
    WaitUntil([&] {
        for (DWORD id : RunningProcesses("Quibra.exe")) {
            if (id == oldId)
                continue;
            newId = id;
            found = FindTopLevel(id, kHostClassName, nullptr, !inTray);
        }
        return found != nullptr && (!inTray || TrayIconShown(found));
    }, kHandOverLimitMs);
    return found;
}

// Ends a Quibra that the test did not start itself, through Exit.
bool ExitQuibra(HWND window, DWORD processId)
{
    HANDLE process = OpenProcess(SYNCHRONIZE, FALSE, processId);
    PostMessageA(window, WM_COMMAND, IDC_EXIT, 0);
    const bool ended = process != nullptr && WaitForSingleObject(process, 20000) == WAIT_OBJECT_0;
    if (process != nullptr)
        CloseHandle(process);
    return ended || KillProcess(processId);
}

// The thread of a window stopped, as the thread of a program that hangs
// stops answering; it goes on again at the latest when this goes.
class StoppedThread {
public:
    explicit StoppedThread(HWND window)
        : thread_(OpenThread(THREAD_SUSPEND_RESUME, FALSE, GetWindowThreadProcessId(window, nullptr)))
    {
    }
    ~StoppedThread()
    {
        GoOn();
        if (thread_ != nullptr)
            CloseHandle(thread_);
    }
    StoppedThread(const StoppedThread&) = delete;
    StoppedThread& operator=(const StoppedThread&) = delete;

    bool Stop()
    {
        stopped_ = thread_ != nullptr && SuspendThread(thread_) != static_cast<DWORD>(-1);
        return stopped_;
    }
    void GoOn()
    {
        if (stopped_)
            ResumeThread(thread_);
        stopped_ = false;
    }

private:
    HANDLE thread_;
    bool stopped_ = false;
};

class HostElevationTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ASSERT_NE(Library().module, nullptr);
        if (!TestRunsElevated() || LimitedToken() == nullptr)
            GTEST_SKIP() << "the tests start programs run as administrator: they must run elevated";
    }

    static std::string Arguments(const std::string& more = "")
    {
        return std::string("/profile ") + kProfile + (more.empty() ? "" : " " + more);
    }
};

TEST_F(HostElevationTest, ProgramsRunAsAdministratorAreToldFromTheOthers)
{
    HelperProcess limited(helper::kHelperFile, LimitedToken());
    HelperProcess elevated;
    ASSERT_TRUE(limited.Ready());
    ASSERT_TRUE(elevated.Ready());
    EXPECT_FALSE(ProcessRunsElevated(limited.ProcessId()));
    EXPECT_TRUE(ProcessRunsElevated(elevated.ProcessId()));
    // A process that cannot be opened to ask is out of reach alike.
    EXPECT_TRUE(ProcessRunsElevated(0));
}

struct LevelCase {
    const char* what;
    bool        limited;
    Elevation   elevation;
    const char* screenshot;
};

const LevelCase kLevels[] = {
    {"started as the user starts it", true,  Elevation::Limited, nullptr},
    {"run as administrator",          false, Elevation::Full,    "host-window-elevated"},
};

TEST_F(HostElevationTest, TheWindowSaysWhetherQuibraRunsAsAdministrator)
{
    for (const LevelCase& level : kLevels) {
        SCOPED_TRACE(level.what);
        HostProcess host(Arguments(), "", level.limited ? LimitedToken() : nullptr);
        HWND window = host.Window();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(RunsElevated(host.Process()), !level.limited);
        EXPECT_EQ(ControlText(window, IDC_ELEVATION), StandingText(level.elevation));
        EXPECT_EQ(ControlText(window, IDC_RESTART_ELEVATED), kRestartElevatedText);
        EXPECT_TRUE(WaitUntil([&] { return IsEnabled(window, IDC_RESTART_ELEVATED) == level.limited; }));
        if (level.screenshot != nullptr) {
            SendMessageA(window, WM_NCACTIVATE, TRUE, 0);
            SaveHostScreenshot(window, level.screenshot);
        }
        // Run as administrator, Quibra reaches every program: nothing to tell.
        if (level.elevation == Elevation::Full) {
            HelperProcess elevated;
            ASSERT_TRUE(elevated.Ready());
            AnnounceForeground(elevated.CreateWindowTitled("Run as administrator"));
            Sleep(kSettleMs);
            EXPECT_EQ(ControlText(window, IDC_ELEVATION), StandingText(level.elevation));
        }
        host.Command(IDC_EXIT);
        ASSERT_TRUE(host.WaitForExit());
    }
}

TEST_F(HostElevationTest, TheFocusInAProgramRunAsAdministratorIsToldOncePerProgram)
{
    const std::string bin = ProgramDirectory();
    ASSERT_TRUE(CopyFileA((bin + helper::kHelperFile).c_str(), (bin + kOtherProgram).c_str(), FALSE));
    HostProcess host(Arguments(), "", LimitedToken());
    HWND window = host.WindowWithIcon();
    ASSERT_NE(window, nullptr);
    auto line = [&] { return ControlText(window, IDC_ELEVATION); };
    ASSERT_EQ(line(), StandingText(Elevation::Limited));

    // A program that is not elevated is in Quibra's reach: nothing to tell.
    HelperProcess limited(helper::kHelperFile, LimitedToken());
    ASSERT_TRUE(limited.Ready());
    AnnounceForeground(limited.CreateWindowTitled("Not run as administrator", 20, 260, 280, 150));
    Sleep(kSettleMs);
    EXPECT_EQ(line(), StandingText(Elevation::Limited)) << "a program that is not elevated was told of";

    HelperProcess elevated;
    ASSERT_TRUE(elevated.Ready());
    HWND first = elevated.CreateWindowTitled("Run as administrator", 20, 440, 280, 160);
    AnnounceForeground(first);
    EXPECT_TRUE(WaitUntil([&] { return line() == Formatted(kElevatedNoticeLine, helper::kHelperFile); }))
        << line();
    // The balloon over the icon, beside the window and the program.
    EXPECT_TRUE(WaitUntil(BalloonShown, kBalloonLimitMs)) << "no balloon over the icon";
    SaveScreenshot(GetDesktopWindow(), "elevated-notice");

    // Another program run as administrator is told of in its turn, and the
    // first is not told of again.
    HelperProcess other(kOtherProgram);
    ASSERT_TRUE(other.Ready());
    AnnounceForeground(other.CreateWindowTitled("Run as administrator too"));
    EXPECT_TRUE(WaitUntil([&] { return line() == Formatted(kElevatedNoticeLine, kOtherProgram); })) << line();
    AnnounceForeground(elevated.CreateWindowTitled("Run as administrator again"));
    AnnounceForeground(first);
    Sleep(kSettleMs);
    EXPECT_EQ(line(), Formatted(kElevatedNoticeLine, kOtherProgram)) << "a program was told of twice";
    other.Quit();
    DeleteFileA((bin + kOtherProgram).c_str());
}

// The hand-over: the old Quibra leaves without bringing back the windows
// that hide-all holds hidden, the new one takes over the block, its list,
// options and hidden windows, with the profile in use.
class HostHandOverTest : public HostElevationTest {
protected:
    // A profile name that must come through the command line whole.
    const std::string profile = "Test.Host \"as\" admin";

    void SetUp() override
    {
        HostElevationTest::SetUp();
        if (IsSkipped())
            return;
        DeleteProfile(profile);
        WriteStoredEntry(profile, 0, NormalStoredEntry("Placed across the restart", {210, 160, 610, 460}));
        WriteDword(ProfileKey(profile, "General"), "Filter", 1);
        SetRememberedProfile(profile);
    }
    void TearDown() override
    {
        old.reset();
        helper.reset();
        DeleteProfile(profile);
        HostElevationTest::TearDown();
    }

    // The Quibra to restart (build/bin's, or the copy in `folder`), without
    // administrator rights, once hide-all has hidden a window of the helper;
    // its window, or null.
    HWND StartHidingAWindow(const std::string& arguments, bool inTray, const std::string& folder = "")
    {
        helper = std::make_unique<HelperProcess>();
        hidden = helper->CreateWindowTitled("Hidden across the restart");
        old = std::make_unique<HostProcess>(arguments, folder, LimitedToken());
        HWND window = inTray ? old->WindowWithIcon() : old->Window();
        if (window == nullptr)
            return nullptr;
        old->Command(IDC_ACTIVATE);
        // The command is over once hide-all is on and Working is free: a
        // test may stop the old Quibra's thread right after.
        const bool hidAll = WaitUntil(
            [&] { return !IsWindowVisible(hidden) && sharedBlock->Active == 1 && sharedBlock->Working == 0; });
        return hidAll ? window : nullptr;
    }

    // The old Quibra has left, and the new one (its window shown, or only
    // its icon) holds the hidden window as the toggle's own, with the list
    // and the options of the profile; its window, or null.
    HWND TakenOver(bool inTray, DWORD& newId, DWORD oldExitCode = 0)
    {
        DWORD exitCode = 0xFFFFFFFF;
        EXPECT_TRUE(old->WaitForExit(kHandOverLimitMs, &exitCode)) << "the old Quibra did not leave";
        EXPECT_EQ(exitCode, oldExitCode);
        HWND newWindow = NewcomerWindow(old->Id(), inTray, newId);
        EXPECT_NE(newWindow, nullptr) << "no new Quibra took over";
        if (newWindow == nullptr)
            return nullptr;
        EXPECT_FALSE(IsWindowVisible(hidden)) << "the hand-over brought the hidden window back";
        EXPECT_EQ(sharedBlock->Active, 1) << "the hand-over lost the hide-all";
        EXPECT_EQ(WindowFromWord(sharedBlock->hostWindow), newWindow);
        EXPECT_EQ(sharedBlock->saveProfile, profile);
        EXPECT_EQ(sharedBlock->Filter, 1);
        EXPECT_EQ(sharedBlock->slotCount, 1);
        EXPECT_STREQ(Entry(sharedBlock->head).name, "Placed across the restart");
        EXPECT_NE(sharedBlock->keyboardHook, 0u);
        return newWindow;
    }

    // The message box of a Quibra started to take over, its text checked;
    // null when none came.
    static HWND NewcomersBox(HostProcess& newcomer, const char* text)
    {
        HWND box = newcomer.WaitForWindow("#32770", kProgramTitle, kHandOverLimitMs);
        if (box != nullptr) {
            EXPECT_EQ(MessageBoxText(box), text);
        }
        return box;
    }

    // Its box answered with `answer`, the newcomer ends with 1, and the old
    // Quibra runs on as it was.
    void ExpectOnlyTheNewcomerEnds(HostProcess& newcomer, HWND box, UINT answer, HWND oldWindow)
    {
        PostMessageA(box, WM_COMMAND, answer, 0);
        DWORD exitCode = 0;
        EXPECT_TRUE(newcomer.WaitForExit(20000, &exitCode));
        EXPECT_EQ(exitCode, 1u);
        EXPECT_FALSE(old->WaitForExit(0)) << "the old Quibra ended";
        EXPECT_EQ(WindowFromWord(sharedBlock->hostWindow), oldWindow);
        EXPECT_EQ(sharedBlock->Active, 1);
        EXPECT_FALSE(IsWindowVisible(hidden));
    }

    std::unique_ptr<HelperProcess> helper;
    std::unique_ptr<HostProcess> old;
    HWND hidden = nullptr;
};

TEST_F(HostHandOverTest, TheNewQuibraTakesOverTheListTheOptionsAndTheHiddenWindows)
{
    HWND oldWindow = StartHidingAWindow("\"/profile:Test.Host \\\"as\\\" admin\"", false);
    ASSERT_NE(oldWindow, nullptr);
    Click(oldWindow, IDC_RESTART_ELEVATED);
    DWORD newId = 0;
    HWND newWindow = TakenOver(false, newId);
    ASSERT_NE(newWindow, nullptr);
    EXPECT_TRUE(WaitUntil([&] { return ControlText(newWindow, IDC_ACTIVATE) == "&Show all windows"; }));

    // The next toggle brings the hidden window back, as before.
    Click(newWindow, IDC_ACTIVATE);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hidden) != FALSE; }));
    EXPECT_TRUE(ExitQuibra(newWindow, newId));
}

// From the notification area: a click on the notice's balloon restarts
// Quibra, and the new one stays in the notification area as the old one was.
TEST_F(HostHandOverTest, TheNoticesBalloonRestartsQuibraInTheNotificationArea)
{
    HWND oldWindow = StartHidingAWindow("/tray", true);
    ASSERT_NE(oldWindow, nullptr);
    AnnounceForeground(helper->CreateWindowTitled("Run as administrator"));
    ASSERT_TRUE(WaitUntil([&] { return ControlText(oldWindow, IDC_ELEVATION) != StandingText(Elevation::Limited); }));

    PostMessageA(oldWindow, kTrayMessage, kTrayIconId, NIN_BALLOONUSERCLICK);
    DWORD newId = 0;
    HWND newWindow = TakenOver(true, newId);
    ASSERT_NE(newWindow, nullptr);
    Sleep(kSettleMs);
    EXPECT_FALSE(IsWindowVisible(newWindow));
    EXPECT_TRUE(ExitQuibra(newWindow, newId));
    // Exit brings the hidden windows back, the ones taken over too.
    EXPECT_TRUE(IsWindowVisible(hidden));
}

// While a command of the library runs the old Quibra stays: the new one
// says why and ends, and the old one goes on as it was.
TEST_F(HostHandOverTest, WhileADialogIsOpenTheOldQuibraStaysAsItWas)
{
    HWND oldWindow = StartHidingAWindow("", false);
    ASSERT_NE(oldWindow, nullptr);
    Click(oldWindow, IDC_ABOUT);
    HWND about = old->WaitForWindow("#32770", "About Quibra");
    ASSERT_NE(about, nullptr);

    // As a hot key's dialog may open between the click and the new Quibra's start.
    HostProcess newcomer("/takeover");
    HWND box = NewcomersBox(newcomer, kHandOverBusyText);
    ASSERT_NE(box, nullptr);
    ExpectOnlyTheNewcomerEnds(newcomer, box, IDOK, oldWindow);
    PostMessageA(about, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntilClosed(about));
}

// The old Quibra hangs: its window's thread has stopped. The newcomer says
// so and offers to end it; with No it ends and leaves the old one as it
// was, with Yes it ends the old one and takes over all the same.
TEST_F(HostHandOverTest, AHungOldQuibraIsEndedWhenTheUserSaysSo)
{
    HWND oldWindow = StartHidingAWindow("", false);
    ASSERT_NE(oldWindow, nullptr);
    StoppedThread stopped(oldWindow);
    ASSERT_TRUE(stopped.Stop());
    {
        HostProcess declined("/takeover");
        HWND box = NewcomersBox(declined, kHandOverHungText);
        ASSERT_NE(box, nullptr);
        SaveHostScreenshot(box, "hand-over-hung");
        ExpectOnlyTheNewcomerEnds(declined, box, IDNO, oldWindow);
    }
    stopped.GoOn();
    DWORD_PTR answer = 0;
    EXPECT_NE(SendMessageTimeoutA(oldWindow, WM_NULL, 0, 0, SMTO_NORMAL, 5000, &answer), 0)
        << "the old Quibra does not answer again";

    ASSERT_TRUE(stopped.Stop());
    HostProcess newcomer("/takeover");
    HWND box = NewcomersBox(newcomer, kHandOverHungText);
    ASSERT_NE(box, nullptr);
    PostMessageA(box, WM_COMMAND, IDYES, 0);
    DWORD newId = 0;
    HWND newWindow = TakenOver(false, newId, kEndedExitCode);
    ASSERT_NE(newWindow, nullptr);
    EXPECT_EQ(newId, newcomer.Id());
    EXPECT_EQ(newcomer.Window(), newWindow);
    Click(newWindow, IDC_ACTIVATE);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(hidden) != FALSE; }));
}

// A restart that cannot start the new Quibra (here its file has gone)
// says so, and leaves the running one as it was: a declined prompt takes
// the same road, without the message.
TEST_F(HostHandOverTest, ARestartThatCannotStartLeavesQuibraAsItWas)
{
    const std::string bin = ProgramDirectory();
    const std::string folder = bin + "restart-fails\\";
    CreateDirectoryA(folder.c_str(), nullptr);
    ASSERT_TRUE(CopyFileA((bin + "Quibra.exe").c_str(), (folder + "Quibra.exe").c_str(), FALSE));
    ASSERT_TRUE(CopyFileA((bin + kLibraryFile).c_str(), (folder + kLibraryFile).c_str(), FALSE));
    HWND window = StartHidingAWindow("", false, folder);
    ASSERT_NE(window, nullptr);
    DeleteFileA((folder + "Quibra-moved.exe").c_str());
    ASSERT_TRUE(MoveFileA((folder + "Quibra.exe").c_str(), (folder + "Quibra-moved.exe").c_str()));

    Click(window, IDC_RESTART_ELEVATED);
    HWND box = old->WaitForWindow("#32770", kProgramTitle);
    ASSERT_NE(box, nullptr);
    EXPECT_EQ(MessageBoxText(box).rfind("Quibra could not be started as administrator", 0), 0u) << MessageBoxText(box);
    PostMessageA(box, WM_COMMAND, IDOK, 0);
    ASSERT_TRUE(WaitUntilClosed(box));
    EXPECT_FALSE(old->WaitForExit(0));
    EXPECT_EQ(RunningHosts(), 1);
    EXPECT_EQ(WindowFromWord(sharedBlock->hostWindow), window);
    EXPECT_EQ(sharedBlock->Active, 1);
    EXPECT_FALSE(IsWindowVisible(hidden));
    EXPECT_TRUE(WaitUntil([&] { return IsEnabled(window, IDC_RESTART_ELEVATED); }));
    old->Command(IDC_EXIT);
    EXPECT_TRUE(old->WaitForExit());
    MoveFileA((folder + "Quibra-moved.exe").c_str(), (folder + "Quibra.exe").c_str());
}

}  // namespace
