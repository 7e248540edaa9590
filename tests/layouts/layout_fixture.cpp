#include "layouts/layout_fixture.h"

#include <tlhelp32.h>

#include "support/top_level_windows.h"

namespace {

// The programs' files: copies of the helper, in a folder of this bitness's.
std::string ProgramFolder()
{
    return ProgramDirectory() + BitnessFolder("layout-programs");
}

std::string ProgramFile(const char* name)
{
    return BitnessFolder("layout-programs") + name + ".exe";
}

// Copied once a run, over what an earlier build left.
bool CopyPrograms()
{
    static bool copied = false;
    if (copied)
        return true;
    CreateDirectoryA(ProgramFolder().c_str(), nullptr);
    copied = true;
    for (const char* name : {"Editor", "Viewer", "Chat"})
        copied = CopyFileA((ProgramDirectory() + helper::kHelperFile).c_str(),
                           (ProgramDirectory() + ProgramFile(name)).c_str(), FALSE) && copied;
    return copied;
}

POINT Middle(const RECT& r)
{
    return {(r.left + r.right) / 2, (r.top + r.bottom) / 2};
}

}  // namespace

void LayoutTest::SetUp()
{
    if (!OnTheSessionsMonitors())
        GTEST_SKIP() << "not on the test session's two monitors";
    ASSERT_TRUE(RestoreMonitors()) << "the session's display has not two monitors";
    ASSERT_TRUE(CopyPrograms());
    RunningLibrary::SetUp();
}

void LayoutTest::TearDown()
{
    if (!OnTheSessionsMonitors())
        return;
    windows_.clear();
    programs_.clear();
    RunningLibrary::TearDown();
    EXPECT_TRUE(RestoreMonitors());
}

HelperProcess& LayoutTest::Program(const char* name)
{
    for (auto& [running, process] : programs_) {
        if (running == name)
            return *process;
    }
    programs_.emplace_back(name, std::make_unique<HelperProcess>(ProgramFile(name).c_str()));
    EXPECT_TRUE(programs_.back().second->Ready()) << name << " did not start";
    return *programs_.back().second;
}

void LayoutTest::Close(const char* name)
{
    for (auto it = programs_.begin(); it != programs_.end(); ++it) {
        if (it->first != name)
            continue;
        EXPECT_TRUE(it->second->Quit()) << name << " did not end";
        HelperProcess* closed = it->second.get();
        for (auto w = windows_.begin(); w != windows_.end();)
            w = w->second == closed ? windows_.erase(w) : w + 1;
        programs_.erase(it);
        return;
    }
}

std::wstring LayoutTest::ProgramPath(const char* name)
{
    const std::string path = ProgramDirectory() + ProgramFile(name);
    return std::wstring(path.begin(), path.end());
}

HelperProcess& LayoutTest::OwnerOf(HWND window)
{
    for (const auto& [known, owner] : windows_) {
        if (known == window)
            return *owner;
    }
    ADD_FAILURE() << "a window that no program of the test made";
    return *programs_.front().second;
}

HWND LayoutTest::Open(const Arranged& a)
{
    HelperProcess& program = Program(a.program);
    const RECT& r = a.place.normal;
    HWND window = program.CreateWindowTitled(a.title, r.left, r.top, r.right - r.left, r.bottom - r.top, 0,
                                             nullptr, a.className);
    EXPECT_NE(window, nullptr) << a.title;
    EXPECT_TRUE(WaitUntil([&] { return program.Painted(window); })) << a.title;
    windows_.emplace_back(window, &program);
    Move(window, a.place);
    return window;
}

void LayoutTest::Move(HWND window, const Place& place)
{
    HelperProcess& owner = OwnerOf(window);
    ASSERT_TRUE(SetNormal(owner, window, place.normal, SW_SHOWNOACTIVATE));
    if (place.showCmd != SW_SHOWNORMAL) {
        Sleep(kXServerReportsMs);
        ASSERT_TRUE(owner.Show(window, place.showCmd == SW_SHOWMINIMIZED ? SW_SHOWMINNOACTIVE : SW_SHOWMAXIMIZED));
    }
    Sleep(kXServerReportsMs);
    EXPECT_TRUE(IsAt(window, place)) << "the test could not arrange the window";
}

Place LayoutTest::PlaceOf(HWND window)
{
    const WINDOWPLACEMENT p = PlacementOf(OwnerOf(window), window);
    return {p.rcNormalPosition, p.showCmd};
}

testing::AssertionResult LayoutTest::IsAt(HWND window, const Place& place)
{
    const Place now = PlaceOf(window);
    const bool placed = SameRect(now.normal, place.normal) && now.showCmd == place.showCmd;
    HMONITOR expected = MonitorFromPoint(Middle(place.normal), MONITOR_DEFAULTTONULL);
    HMONITOR shown = MonitorFromWindow(window, MONITOR_DEFAULTTONULL);
    const bool onIt = place.showCmd == SW_SHOWMINIMIZED || shown == expected;
    // Maximised: covering its monitor's work area.
    RECT frame = {}, monitor = {}, work = {};
    GetWindowRect(window, &frame);
    RECT covered = {};
    const bool fills = place.showCmd != SW_SHOWMAXIMIZED
        || (MonitorAt(Middle(place.normal), monitor, work) && IntersectRect(&covered, &frame, &work)
            && EqualRect(&covered, &work));
    testing::AssertionResult result = placed && onIt && fills ? testing::AssertionSuccess()
                                                              : testing::AssertionFailure();
    result << "at " << RectText(now.normal) << ", show state " << now.showCmd << " (expected "
           << RectText(place.normal) << ", " << place.showCmd << ")";
    if (!onIt)
        result << ", on another monitor";
    if (!fills)
        result << ", its frame at " << RectText(frame) << " short of the work area " << RectText(work);
    return result;
}

BringBackReport LayoutTest::BringBack(const Layout& layout)
{
    const BringBackReport report = BringBackLayout(layout);
    Sleep(kXServerReportsMs);
    return report;
}

DesktopCounts CountsNow()
{
    DesktopCounts counts = {0, static_cast<int>(TopLevelWindows().size())};
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry))
        ++counts.processes;
    CloseHandle(snapshot);
    return counts;
}

const SavedWindow* SavedTitled(const Layout& layout, const std::string& title)
{
    for (const SavedWindow& saved : layout.windows) {
        if (Utf8(saved.title) == title)
            return &saved;
    }
    return nullptr;
}

std::string ReportText(const BringBackReport& report)
{
    std::string text = "placed " + std::to_string(report.placed) + ", again " + std::to_string(report.placedAgain)
                     + ", no answer " + std::to_string(report.noAnswer) + ", not open:";
    for (const std::wstring& missing : report.notOpen)
        text += " [" + Utf8(missing) + "]";
    return text + "; \"" + report.message + "\"";
}

std::ostream& operator<<(std::ostream& out, const NamedCase& c)
{
    return out << c.what;
}
