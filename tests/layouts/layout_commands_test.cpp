// The command line's layouts, "Quibra.exe /layout NAME" and "/save-layout
// NAME", through the function that such a run of Quibra.exe carries out
// (RunLayoutCommand), called in the test process with the library started
// here: a 64-bit program cannot start Quibra.exe, a 32-bit one, on a machine
// that runs none. The test stands for the running Quibra where a case needs
// one: it holds the session's instance lock, and a window of the host's
// class answers that its library has started. Each case's exit code, what
// it tells (written to the standard error handle, as to a script), and what
// it did to the window and to the profile's layouts.
#include "layouts/layout_fixture.h"

#include <commctrl.h>

#include "host/base/exit_codes.h"
#include "host/base/host_texts.h"
#include "host/exchange/layout_command.h"
#include "host/layouts/layout_store.h"
#include "host/startup/command_line_report.h"
#include "host/startup/profile_choice.h"
#include "host/startup/single_instance.h"

namespace {

const RECT kSaved = {200, 150, 700, 550};
const RECT kMoved = {1450, 200, 1950, 600};
constexpr WORD kWorkHotKey = MAKEWORD('W', HOTKEYF_CONTROL | HOTKEYF_ALT);

// The running Quibra, as far as a command line's run asks for it.
class RunningQuibra {
public:
    RunningQuibra()
    {
        lock_ = CreateMutexA(nullptr, FALSE, kInstanceMutex);
        own_ = reinterpret_cast<WNDPROC>(
            SetWindowLongPtrA(HostWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(AnswerAsQuibra)));
    }
    ~RunningQuibra()
    {
        SetWindowLongPtrA(HostWindow(), GWLP_WNDPROC, reinterpret_cast<LONG_PTR>(own_));
        CloseHandle(lock_);
    }
    RunningQuibra(const RunningQuibra&) = delete;
    RunningQuibra& operator=(const RunningQuibra&) = delete;

private:
    static LRESULT CALLBACK AnswerAsQuibra(HWND window, UINT message, WPARAM wParam, LPARAM lParam)
    {
        if (message == LibraryStartedRequest())
            return kLibraryStartedReply;
        return DefWindowProcA(window, message, wParam, lParam);
    }

    HANDLE lock_ = nullptr;
    WNDPROC own_ = nullptr;
};

struct Outcome {
    int exitCode;
    std::string told;
};

// The command carried out as Quibra.exe carries it out, with the profile
// chosen; what it told went to the standard error handle.
Outcome RunCommand(FileCommandKind kind, const std::wstring& name, const char* profile)
{
    char file[MAX_PATH] = "";
    GetTempFileNameA((ProgramDirectory()).c_str(), "lay", 0, file);
    HANDLE told = CreateFileA(file, GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                              CREATE_ALWAYS, FILE_FLAG_DELETE_ON_CLOSE, nullptr);
    const HANDLE standardError = GetStdHandle(STD_ERROR_HANDLE);
    SetStdHandle(STD_ERROR_HANDLE, told);
    OpenCommandLineReport(false);
    FileCommand command;
    command.kind = kind;
    command.layout = name;
    ProfileChoice choice = {};
    lstrcpynA(choice.lastUsed, profile, kTextBuffer);
    lstrcpynA(choice.chosen, profile, kTextBuffer);
    Outcome outcome = {RunLayoutCommand(command, choice), ""};
    SetStdHandle(STD_ERROR_HANDLE, standardError);
    char text[4096] = "";
    DWORD read = 0;
    SetFilePointer(told, 0, nullptr, FILE_BEGIN);
    ReadFile(told, text, sizeof(text) - 1, &read, nullptr);
    CloseHandle(told);
    outcome.told.assign(text, read);
    return outcome;
}

struct CommandCase : NamedCase {
    FileCommandKind kind;
    std::wstring name;
    bool quibraRuns;
    int exitCode;
    const char* told;       // a part of what the run tells
    bool windowBack;        // the window went back to the layout's place
    bool savedWhereItIs;    // the profile holds the layout `name` with the window where it is now
};

const CommandCase kCommandCases[] = {
    {"BringsBackWhileQuibraRuns", FileCommandKind::BringBackLayout, L"Work", true, kExitDone,
     "Brought back 1 window of the layout \"Work\".", true, false},
    {"NamesNoLayout", FileCommandKind::BringBackLayout, L"Home", true, kExitNoLayout,
     "has no layout named \"Home\"", false, false},
    {"QuibraIsNotRunning", FileCommandKind::BringBackLayout, L"work", false, kExitNotRunning,
     "Quibra is not running", false, false},
    // Replacing the layout of the name, with its hot key and tie kept.
    {"SavesOverALayoutWhileQuibraRuns", FileCommandKind::SaveLayout, L"WORK", true, kExitDone,
     "saved the layout \"WORK\" with 1 window", false, true},
    {"SavesANewLayoutWithoutQuibra", FileCommandKind::SaveLayout, L"Evening", false, kExitDone,
     "saved the layout \"Evening\" with 1 window", false, true},
    {"ANameTooLong", FileCommandKind::SaveLayout, std::wstring(kLayoutNameLimit + 1, L'n'), true,
     kExitCommandLine, "too long", false, false},
};

class LayoutCommandTest : public LayoutTest, public testing::WithParamInterface<CommandCase> {
protected:
    void SetUp() override
    {
        LayoutTest::SetUp();
        if (IsSkipped())
            return;
        // The running Quibra's profile, which its command lines use.
        ReadLastUsedProfile(lastUsed);
        RememberProfile(kProfile);
    }
    void TearDown() override
    {
        if (!IsSkipped())
            RememberProfile(lastUsed);
        LayoutTest::TearDown();
    }

    char lastUsed[kTextBuffer] = "";
};

TEST_P(LayoutCommandTest, EndsWithItsCode)
{
    const CommandCase& c = GetParam();
    HWND window = Open({"Editor", "notes.txt - Editor", {kSaved, SW_SHOWNORMAL}});
    Layout work = CaptureLayout(L"Work");
    work.hotKey = kWorkHotKey;
    work.withMonitors = true;
    ASSERT_TRUE(WriteLayouts(kProfile, {work}));
    Move(window, {kMoved, SW_SHOWNORMAL});

    Outcome outcome;
    if (c.quibraRuns) {
        const RunningQuibra quibra;
        outcome = RunCommand(c.kind, c.name, kProfile);
    } else {
        outcome = RunCommand(c.kind, c.name, kProfile);
    }
    Sleep(kXServerReportsMs);
    EXPECT_EQ(outcome.exitCode, c.exitCode) << outcome.told;
    EXPECT_NE(outcome.told.find(c.told), std::string::npos) << outcome.told;
    EXPECT_TRUE(IsAt(window, {c.windowBack ? kSaved : kMoved, SW_SHOWNORMAL}));

    const std::vector<Layout> stored = ReadLayouts(kProfile);
    const Layout* named = FindLayout(stored, c.name);
    if (!c.savedWhereItIs) {
        ASSERT_EQ(stored.size(), 1u) << "the layouts changed";
        EXPECT_TRUE(SameRect(stored[0].windows.at(0).normal, kSaved));
        return;
    }
    ASSERT_NE(named, nullptr) << "not saved";
    ASSERT_EQ(named->windows.size(), 1u);
    EXPECT_TRUE(SameRect(named->windows[0].normal, kMoved)) << RectText(named->windows[0].normal);
    const bool replaced = lstrcmpiW(c.name.c_str(), L"Work") == 0;
    EXPECT_EQ(stored.size(), replaced ? 1u : 2u);
    EXPECT_EQ(named->hotKey, replaced ? kWorkHotKey : 0);
    EXPECT_EQ(named->withMonitors, replaced);
}

INSTANTIATE_TEST_SUITE_P(OnTheCommandLine, LayoutCommandTest, testing::ValuesIn(kCommandCases),
                         [](const testing::TestParamInfo<CommandCase>& info) { return info.param.what; });

}  // namespace
