// Quibra.exe exporting and importing placements: on the command line, with
// and without a Quibra running, and from its window through the system's
// file dialogs, driven as a person drives them. And the command line's
// other runs that open no window: the list of switches, and a command line
// refused.
#include "host_process.h"

#include <fstream>
#include <memory>
#include <sstream>

#include "host/resources/host_resource.h"
#include "host/base/exit_codes.h"
#include "host/base/host_texts.h"
#include "host/exchange/settings_exchange.h"
#include "host/startup/command_line.h"
#include "host/startup/profile_choice.h"
#include "placements/placement_list.h"
#include "shared/fixed_texts.h"
#include "support/dialog_driver.h"
#include "support/helper_process.h"
#include "support/library.h"
#include "support/placement_checks.h"
#include "support/placement_walk.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

constexpr int kFileNameField = 0x47C;  // the file dialogs' "File name:" (cmb13)
// What must not happen has a moment to show: a running Quibra asked to show
// its window shows it at once.
constexpr DWORD kSettleMs = 500;
constexpr RECT kImportedPlace = {210, 160, 610, 460};

std::string TextOf(const std::string& file)
{
    std::ifstream in(file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

void WriteText(const std::string& file, const std::string& text)
{
    std::ofstream(file, std::ios::binary | std::ios::trunc) << text;
}

bool FileExists(const std::string& file)
{
    return GetFileAttributesA(file.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string Placement(const std::string& name, const RECT& normal)
{
    return "[Placement]\r\nName = \"" + name + "\"\r\nOrientation = Normal window\r\nNormal window = "
        + std::to_string(normal.left) + ", " + std::to_string(normal.top) + ", " + std::to_string(normal.right)
        + ", " + std::to_string(normal.bottom) + "\r\n";
}

const std::string kImportedFile = "Quibra placements, version 1\r\n" + Placement("Imported", kImportedPlace)
    + Placement("Also imported", {0, 0, 300, 200})
    + "[Options]\r\nDefault behavior = Minimize all windows\r\nDon't affect Explorer windows = Yes\r\n";

BOOL CALLBACK FindFileNameEdit(HWND child, LPARAM context)
{
    char className[16] = "";
    GetClassNameA(child, className, sizeof(className));
    if (GetDlgCtrlID(child) == kFileNameField && lstrcmpiA(className, "Edit") == 0) {
        *reinterpret_cast<HWND*>(context) = child;
        return FALSE;
    }
    return TRUE;
}

// The Edit control inside a file dialog's "File name:" box.
HWND FileNameEdit(HWND dialog)
{
    HWND found = nullptr;
    EnumChildWindows(dialog, FindFileNameEdit, reinterpret_cast<LPARAM>(&found));
    return found;
}

// What a command-line run of Quibra.exe is given to tell through.
enum class Given {
    Nothing,        // no standard error and no console, as a scheduled task runs it
    ErrorPipe,      // standard error redirected to a pipe, as a script reads it
    ParentConsole,  // the console of the program that starts it, as a command prompt's
};

// What a run of Quibra.exe on the command line came to.
struct CommandLineRun {
    Given       given = Given::Nothing;
    DWORD       exitCode = 0xFFFFFFFF;
    std::string told;          // the text of its message box, "" if none
    std::string written;       // what it wrote to the pipe or the console
    bool        windowShown = false;
};

// This test program with a console of its own for a run, or with none;
// afterwards it is attached to its parent's console again, if there is one.
class ConsoleForRun {
public:
    explicit ConsoleForRun(bool wanted)
    {
        FreeConsole();
        if (wanted) {
            EXPECT_TRUE(AllocConsole());
        }
    }
    ~ConsoleForRun()
    {
        FreeConsole();
        AttachConsole(ATTACH_PARENT_PROCESS);
    }
    ConsoleForRun(const ConsoleForRun&) = delete;
    ConsoleForRun& operator=(const ConsoleForRun&) = delete;

    // The console's lines up to its cursor, trailing blanks cut.
    static std::string Text()
    {
        HANDLE out = CreateFileA("CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                                 nullptr, OPEN_EXISTING, 0, nullptr);
        CONSOLE_SCREEN_BUFFER_INFO info = {};
        std::string text;
        if (out == INVALID_HANDLE_VALUE || !GetConsoleScreenBufferInfo(out, &info))
            return text;
        std::string row(info.dwSize.X, ' ');
        for (SHORT y = 0; y <= info.dwCursorPosition.Y; ++y) {
            DWORD read = 0;
            ReadConsoleOutputCharacterA(out, &row[0], info.dwSize.X, {0, y}, &read);
            text += row.substr(0, row.find_last_not_of(' ') + 1) + "\n";
        }
        CloseHandle(out);
        return text;
    }
};

std::string ReadAll(HANDLE pipe)
{
    std::string text;
    char chunk[512];
    DWORD read = 0;
    while (ReadFile(pipe, chunk, sizeof(chunk), &read, nullptr) && read > 0)
        text.append(chunk, read);
    return text;
}

class HostTransferTest : public HostTest {
protected:
    void SetUp() override
    {
        HostTest::SetUp();
        ASSERT_NE(Library().module, nullptr);
        folder_ = ProgramDirectory() + "transfer\\";
        CreateDirectoryA(folder_.c_str(), nullptr);
        for (const char* name : {"exported.txt", "imported.txt", "bad.txt", "again.txt"})
            DeleteFileA(Path(name).c_str());
        WriteText(Path("imported.txt"), kImportedFile);
    }

    std::string Path(const char* name) const { return folder_ + name; }

    // Runs Quibra.exe with the arguments until it ends, answering the
    // message box it shows with OK; `shot` names the box's screenshot.
    static CommandLineRun Run(const std::string& arguments, Given given = Given::Nothing,
                              const char* shot = nullptr)
    {
        CommandLineRun run;
        run.given = given;
        ConsoleForRun console(given == Given::ParentConsole);
        SECURITY_ATTRIBUTES inheritable = {sizeof(inheritable), nullptr, TRUE};
        HANDLE readEnd = nullptr;
        HANDLE writeEnd = nullptr;
        if (given == Given::ErrorPipe) {
            EXPECT_TRUE(CreatePipe(&readEnd, &writeEnd, &inheritable, 0));
            SetHandleInformation(readEnd, HANDLE_FLAG_INHERIT, 0);
        }
        // The standard handles are the run's, never this program's passed on.
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        startup.dwFlags = STARTF_USESTDHANDLES;
        startup.hStdError = writeEnd;
        std::string line = "\"" + ProgramDirectory() + "Quibra.exe\" " + arguments;
        PROCESS_INFORMATION program = {};
        EXPECT_TRUE(CreateProcessA(nullptr, &line[0], nullptr, nullptr, writeEnd != nullptr, 0, nullptr, nullptr,
                                   &startup, &program));
        if (writeEnd != nullptr)
            CloseHandle(writeEnd);
        const DWORD start = GetTickCount();
        while (WaitForSingleObject(program.hProcess, 10) == WAIT_TIMEOUT && GetTickCount() - start < 30000) {
            if (FindTopLevel(program.dwProcessId, kHostClassName, nullptr, true) != nullptr)
                run.windowShown = true;
            if (HWND box = FindTopLevel(program.dwProcessId, "#32770", nullptr, true)) {
                Sleep(100);  // the box fills in its text as it opens
                if (shot != nullptr)
                    SaveHostScreenshot(box, shot);
                run.told = MessageBoxText(box);
                PostMessageA(box, WM_COMMAND, IDOK, 0);
                WaitUntilClosed(box);
            }
        }
        if (WaitForSingleObject(program.hProcess, 0) == WAIT_TIMEOUT)
            TerminateProcess(program.hProcess, 0xFFFFFFFF);
        GetExitCodeProcess(program.hProcess, &run.exitCode);
        CloseHandle(program.hThread);
        CloseHandle(program.hProcess);
        if (readEnd != nullptr) {
            run.written = ReadAll(readEnd);
            CloseHandle(readEnd);
        }
        if (given == Given::ParentConsole)
            run.written = ConsoleForRun::Text();
        return run;
    }

    static void ExpectDone(const CommandLineRun& run)
    {
        EXPECT_EQ(run.exitCode, static_cast<DWORD>(kExitDone));
        EXPECT_EQ(run.told, "");
        EXPECT_FALSE(run.windowShown);
    }

    // Told in its box, or else, with no box shown, where the run was given.
    static void ExpectTold(const CommandLineRun& run, int exitCode, const std::string& says)
    {
        EXPECT_EQ(run.exitCode, static_cast<DWORD>(exitCode));
        if (run.given == Given::Nothing) {
            EXPECT_NE(run.told.find(says), std::string::npos) << run.told;
        } else {
            EXPECT_EQ(run.told, "") << "a box stopped the run";
            EXPECT_NE(run.written.find(says), std::string::npos) << run.written;
        }
        EXPECT_FALSE(run.windowShown);
    }

    static std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

private:
    std::string folder_;
};

TEST_F(HostTransferTest, TheCommandLineExportsAndReplacesTheRunningQuibrasPlacements)
{
    HostProcess host(std::string("/profile ") + kProfile);
    HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    AppendNormalEntry("Running before", {1, 2, 3, 4});

    ExpectDone(Run("/export " + Quoted(Path("exported.txt"))));
    const std::string exported = TextOf(Path("exported.txt"));
    EXPECT_NE(exported.find("Name = \"Running before\"\r\nOrientation = Normal window\r\nNormal window = 1, 2, 3, 4"),
              std::string::npos) << exported;

    ExpectDone(Run("/import:" + Path("imported.txt")));
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Imported", "Also imported"}));
    EXPECT_EQ(sharedBlock->Minimize, 1);
    EXPECT_EQ(sharedBlock->Filter, 1);
    EXPECT_EQ(StoredNames(kProfile), ListedNames()) << "not saved";
    // In force at once in every program.
    HelperProcess helper;
    ASSERT_TRUE(helper.Ready());
    HWND placed = helper.CreateWindowTitled("An Imported window");
    EXPECT_TRUE(PlacedAt(helper, placed, kImportedPlace));
    helper.Destroy(placed);
}

// With no Quibra running, the profile that Quibra would use is read from the
// registry and written back to it; no hooks, no window.
TEST_F(HostTransferTest, TheCommandLineWorksOnTheProfileWhenNoQuibraRuns)
{
    WriteStoredEntry(kProfile, 0, NormalStoredEntry("Stored in the profile", {5, 6, 7, 8}));
    // What an earlier run left in the block is not the profile's.
    ClearEntries();
    AppendNormalEntry("Left in the block", {0, 0, 1, 1});

    ExpectDone(Run("/export " + Quoted(Path("exported.txt"))));
    const std::string exported = TextOf(Path("exported.txt"));
    EXPECT_NE(exported.find("Stored in the profile"), std::string::npos) << exported;
    EXPECT_EQ(exported.find("Left in the block"), std::string::npos) << exported;

    ExpectDone(Run("-IMPORT " + Quoted(Path("imported.txt"))));
    EXPECT_EQ(StoredNames(kProfile), std::vector<std::string>({"Imported", "Also imported"}));
    std::vector<BYTE> minimize;
    DWORD type = 0;
    ASSERT_TRUE(ReadRegistryValue(ProfileKey(kProfile, kGeneralKey), kMinimizeValue, minimize, type));
    EXPECT_EQ(minimize, std::vector<BYTE>({1, 0, 0, 0}));
    EXPECT_EQ(sharedBlock->keyboardHook, 0u) << "hooks were installed";
    EXPECT_EQ(RememberedProfile(), kProfile);

    // Another profile is named as for a start.
    ExpectDone(Run(std::string("/profile ") + kOtherProfile + " /export " + Quoted(Path("again.txt"))));
    EXPECT_EQ(TextOf(Path("again.txt")).find("\r\n[Placement]\r\n"), std::string::npos);
    EXPECT_FALSE(KeyExists(ProfileKey(kOtherProfile))) << "an export wrote to the profile";
}

struct RefusedRun {
    const char* what;
    std::string arguments;
    int         exitCode;
    std::string says;
};

// A script's run: no box waits for a click; the reason is on standard
// error, a line to a paragraph, and the exit code says what went wrong.
TEST_F(HostTransferTest, ARedirectedRunTellsWhatFailedOnStandardErrorAndEndsWithItsCode)
{
    WriteStoredEntry(kProfile, 0, NormalStoredEntry("Kept", {5, 6, 7, 8}));
    WriteText(Path("bad.txt"), "Quibra placements, version 1\r\n[Placement]\r\nName = \"Bad\"\r\nFlags = lots\r\n");
    const RefusedRun runs[] = {
        {"a bad file", "/import " + Quoted(Path("bad.txt")), kExitBadFile,
         "Quibra cannot import the file\r\n" + Path("bad.txt") + "\r\nLine 4: Flags must be"},
        {"a file that is not there", "/import " + Quoted(Path("missing.txt")), kExitFileAccess, "cannot read the file"},
        {"a folder that is not there", "/export " + Quoted(Path("nowhere\\exported.txt")), kExitFileAccess,
         "cannot write the file"},
        {"no file named", "/export", kExitCommandLine, "\"/export\" needs a file name after it"},
        {"two commands", "/export " + Quoted(Path("exported.txt")) + " /import x.txt", kExitCommandLine,
         "give only one of"},
    };
    for (const RefusedRun& run : runs) {
        SCOPED_TRACE(run.what);
        ExpectTold(Run(run.arguments, Given::ErrorPipe), run.exitCode, run.says);
        EXPECT_EQ(StoredNames(kProfile), std::vector<std::string>({"Kept"}));
        EXPECT_FALSE(FileExists(Path("exported.txt")));
    }
}

// What was done, and a profile name passed over, are told there too.
TEST_F(HostTransferTest, ARedirectedRunTellsWhatItDidAndWhatItPassedOver)
{
    const std::string tooLong(kProfileNameLimit + 1, 'p');
    const CommandLineRun run =
        Run("/export " + Quoted(Path("exported.txt")) + " /profile:" + tooLong, Given::ErrorPipe);
    ExpectDone(run);
    EXPECT_NE(run.written.find("The profile name after /profile is too long: it has 469 characters, and at most "
                               "468 fit.\r\nQuibra goes on with the profile"),
              std::string::npos) << run.written;
    EXPECT_NE(run.written.find("Quibra has exported 0 placements and its options to\r\n" + Path("exported.txt")),
              std::string::npos) << run.written;
    EXPECT_TRUE(FileExists(Path("exported.txt")));
}

// With neither standard error nor a console, the message box tells, unless
// /quiet asks for none: then only the exit code does.
TEST_F(HostTransferTest, WithNoConsoleTheMessageBoxTellsUnlessQuiet)
{
    WriteText(Path("bad.txt"), "Quibra placements, version 1\r\nFlags = 1\r\n");
    ExpectTold(Run("/import " + Quoted(Path("bad.txt"))), kExitBadFile, "Line 2: ");
    const CommandLineRun quiet = Run("/QUIET /import " + Quoted(Path("bad.txt")));
    EXPECT_EQ(quiet.exitCode, static_cast<DWORD>(kExitBadFile));
    EXPECT_EQ(quiet.told, "") << "a box despite /quiet";
    ExpectDone(Run("/export " + Quoted(Path("exported.txt")) + " -quiet"));
}

// Started from a command prompt, it writes in the prompt's console.
TEST_F(HostTransferTest, FromAConsoleTheOutcomeIsWrittenInThatConsole)
{
    WriteText(Path("bad.txt"), "Quibra placements, version 1\r\nFlags = 1\r\n");
    ExpectTold(Run("/import " + Quoted(Path("bad.txt")), Given::ParentConsole), kExitBadFile,
                  "Quibra cannot import the file\n" + Path("bad.txt") + "\nLine 2: ");
}

// A run of the command line that only tells.
struct TellingRun {
    const char* what;
    const char* arguments;
    int         exitCode;
    std::string says;
};

const TellingRun kTellingRuns[] = {
    {"the list of switches", "/?", kExitDone, kUsageText},
    {"the list, asked for in words among others", "/tray -HELP /bogus", kExitDone, kSwitchesHeading},
    {"an unknown switch", "/bogus", kExitCommandLine, "Quibra does not know the command-line argument \"/bogus\"."},
    {"a plain word, as a file name's second half without quotes", "/export My files.txt", kExitCommandLine,
     "argument \"files.txt\""},
    {"a profile without its name", "/tray /profile", kExitCommandLine, "\"/profile\" needs a profile name after it."},
    {"an export without its file", "/export /tray", kExitCommandLine, "\"/export\" needs a file name after it."},
    {"a take-over with a typing mistake", "/takeover /tary", kExitCommandLine, "argument \"/tary\""},
};

// The list and the refusals are told as an export's outcome is, in a box
// too, and end with their codes; none starts Quibra.
TEST_F(HostTransferTest, WithoutQuibraTheListAndARefusalAreToldAndNothingStarts)
{
    for (const TellingRun& telling : kTellingRuns) {
        SCOPED_TRACE(telling.what);
        for (const Given given : {Given::ErrorPipe, Given::Nothing}) {
            const CommandLineRun run = Run(telling.arguments, given);
            ExpectTold(run, telling.exitCode, telling.says);
            if (telling.exitCode != kExitDone) {
                EXPECT_NE((run.told + run.written).find("Run Quibra.exe /? to see the switches"), std::string::npos);
            }
            EXPECT_EQ(RunningHosts(), 0);
        }
    }
    // The whole list, a line to each switch and each code.
    const CommandLineRun listed = Run("-?", Given::ErrorPipe);
    std::istringstream lines(HelpText());
    for (std::string line; std::getline(lines, line);) {
        if (!line.empty()) {
            EXPECT_NE(listed.written.find(line + "\r\n"), std::string::npos) << line;
        }
    }
    // The box holds the same text, as far as the test reads it.
    const CommandLineRun boxed = Run("/?", Given::Nothing, "command-line-help");
    EXPECT_GT(boxed.told.size(), sizeof(kUsageText));
    EXPECT_EQ(HelpText().compare(0, boxed.told.size(), boxed.told), 0) << boxed.told;
    // "/quiet" keeps the box away from a refusal too: the code alone tells.
    const CommandLineRun quiet = Run("/bogus /quiet");
    EXPECT_EQ(quiet.exitCode, static_cast<DWORD>(kExitCommandLine));
    EXPECT_EQ(quiet.told, "");
}

// A running Quibra is asked nothing: neither to show its window nor to
// leave it to a take-over.
TEST_F(HostTransferTest, WithQuibraRunningTheListAndARefusalLeaveItAsItWas)
{
    HostProcess host(std::string("/profile ") + kProfile + " /tray");
    HWND window = host.WindowWithIcon();
    ASSERT_NE(window, nullptr);
    RECT before = {};
    GetWindowRect(window, &before);
    for (const TellingRun& telling : kTellingRuns) {
        SCOPED_TRACE(telling.what);
        ExpectTold(Run(telling.arguments, Given::ErrorPipe), telling.exitCode, telling.says);
        Sleep(kSettleMs);
        EXPECT_FALSE(IsWindowVisible(window)) << "brought forward";
        RECT now = {};
        GetWindowRect(window, &now);
        EXPECT_TRUE(EqualRect(&now, &before));
        EXPECT_EQ(WaitForSingleObject(host.Process(), 0), static_cast<DWORD>(WAIT_TIMEOUT)) << "it left";
        EXPECT_EQ(RunningHosts(), 1);
    }
    // What the checks above would see: a plain start brings it forward.
    EXPECT_EQ(Run("", Given::ErrorPipe).exitCode, 0u);
    EXPECT_TRUE(WaitUntil([&] { return IsWindowVisible(window) != FALSE; }));
}

// The placement manager is open: the import waits a moment, then refuses;
// the manager's work and the list stay as they are.
TEST_F(HostTransferTest, AnImportWhileACommandRunsIsRefusedAndLosesNothing)
{
    HostProcess host(std::string("/profile ") + kProfile);
    HWND window = host.Window();
    ASSERT_NE(window, nullptr);
    AppendNormalEntry("Mine", {1, 2, 3, 4});
    Click(window, IDC_PLACEMENTS);
    HWND manager = host.WaitForWindow("#32770", "Quibra");
    ASSERT_NE(manager, nullptr);

    ExpectTold(Run("/import " + Quoted(Path("imported.txt")), Given::ErrorPipe), kExitBusy,
                  "A command of Quibra is running");
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Mine"}));
    EXPECT_EQ(sharedBlock->Working, 1);
    PostMessageA(manager, WM_COMMAND, IDCANCEL, 0);
    ASSERT_TRUE(WaitUntilClosed(manager));
    ASSERT_TRUE(WaitUntil([] { return sharedBlock->Working == 0; }));
    EXPECT_EQ(StoredNames(kProfile), std::vector<std::string>({"Mine"}));

    ExpectDone(Run("/import " + Quoted(Path("imported.txt"))));
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Imported", "Also imported"}));
}

TEST_F(HostTransferTest, TheCommandLineKeepsToTheProfileOfTheRunningQuibra)
{
    HostProcess host(std::string("/profile ") + kProfile);
    ASSERT_NE(host.Window(), nullptr);
    ExpectTold(Run(std::string("/profile ") + kOtherProfile + " /export " + Quoted(Path("exported.txt"))),
                  kExitOther, std::string("running with the profile \"") + kProfile + "\"");
    EXPECT_FALSE(FileExists(Path("exported.txt")));
    // Naming the running one is no conflict.
    ExpectDone(Run(std::string("/profile:") + kProfile + " /export " + Quoted(Path("exported.txt"))));
}

class HostTransferWindowTest : public HostTransferTest {
protected:
    void SetUp() override
    {
        HostTransferTest::SetUp();
        host = std::make_unique<HostProcess>(std::string("/profile ") + kProfile);
        window = host->Window();
        ASSERT_NE(window, nullptr);
    }
    void TearDown() override
    {
        host.reset();
        HostTransferTest::TearDown();
    }

    // Clicks the button, and in the file dialog that opens puts `file` as
    // the file's name and presses Save or Open.
    void ChooseFile(UINT button, const std::string& file, const char* shot)
    {
        Click(window, button);
        HWND dialog = WaitForDialogOf(host->Id(), kFileNameField);
        ASSERT_NE(dialog, nullptr);
        EXPECT_EQ(Text(dialog), button == IDC_EXPORT ? kExportCaption : kImportCaption);
        HWND name = FileNameEdit(dialog);
        ASSERT_NE(name, nullptr);
        SendMessageA(name, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(file.c_str()));
        if (shot != nullptr)
            SaveHostScreenshot(dialog, shot);
        Click(dialog, IDOK);
        EXPECT_TRUE(WaitUntilClosed(dialog));
    }
    // The message box that tells what came of it: its text, once closed.
    std::string Outcome(const char* caption)
    {
        HWND box = host->WaitForWindow("#32770", caption);
        EXPECT_NE(box, nullptr);
        if (box == nullptr)
            return "";
        EXPECT_EQ(GetDlgItem(box, kFileNameField), nullptr) << "the file dialog again";
        Sleep(100);
        const std::string text = MessageBoxText(box);
        PostMessageA(box, WM_COMMAND, IDOK, 0);
        EXPECT_TRUE(WaitUntilClosed(box));
        return text;
    }
    // Imports `file`, answering the dialog's question with `answer`.
    std::string Import(const std::string& file, int answer, const char* shot = nullptr)
    {
        ChooseFile(IDC_IMPORT, file, nullptr);
        HWND question = WaitForDialogOf(host->Id(), IDC_IMPORT_ADD);
        EXPECT_NE(question, nullptr);
        if (question == nullptr)
            return "";
        EXPECT_EQ(Text(question), kImportCaption);
        EXPECT_TRUE(IsDefaultButton(question, IDC_IMPORT_ADD));
        EXPECT_EQ(GetDlgCtrlID(Focused(question)), IDC_IMPORT_ADD);
        EXPECT_NE(ControlText(question, IDC_IMPORT_QUESTION).find("imported.txt holds 2 placements and the options"),
                  std::string::npos) << ControlText(question, IDC_IMPORT_QUESTION);
        if (shot != nullptr)
            SaveHostScreenshot(question, shot);
        Click(question, answer);
        EXPECT_TRUE(WaitUntilClosed(question));
        return answer == IDCANCEL ? "" : Outcome(kImportCaption);
    }

    std::unique_ptr<HostProcess> host;
    HWND window = nullptr;
};

TEST_F(HostTransferWindowTest, TheWindowExportsThroughTheSaveDialog)
{
    AppendNormalEntry("First", {1, 2, 3, 4});
    AppendNormalEntry("Second", {5, 6, 7, 8});
    ASSERT_TRUE(WaitUntil([&] { return IsWindowEnabled(GetDlgItem(window, IDC_EXPORT)) != FALSE; }));
    EXPECT_EQ(ControlText(window, IDC_EXPORT), kExportItemText);
    ChooseFile(IDC_EXPORT, Path("exported.txt"), "export-placements");
    const std::string told = Outcome(kExportCaption);
    EXPECT_NE(told.find("exported 2 placements and its options"), std::string::npos) << told;
    EXPECT_NE(told.find(Path("exported.txt")), std::string::npos) << told;
    const std::string text = TextOf(Path("exported.txt"));
    EXPECT_EQ(text.compare(0, 30, "Quibra placements, version 1\r\n"), 0) << text;
    EXPECT_LT(text.find("\"First\""), text.find("\"Second\"")) << text;
}

TEST_F(HostTransferWindowTest, TheWindowImportsByAddingOrReplacingAsTheUserAnswers)
{
    AppendNormalEntry("Mine", {1, 2, 3, 4});
    EXPECT_EQ(Import(Path("imported.txt"), IDCANCEL), "");
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Mine"}));

    const std::string added = Import(Path("imported.txt"), IDC_IMPORT_ADD, "import-placements");
    EXPECT_NE(added.find("imported 2 placements."), std::string::npos) << added;
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Mine", "Imported", "Also imported"}));
    EXPECT_EQ(sharedBlock->Minimize, 0) << "adding took the options";

    const std::string replaced = Import(Path("imported.txt"), IDC_IMPORT_REPLACE);
    EXPECT_NE(replaced.find("imported 2 placements and the options."), std::string::npos) << replaced;
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Imported", "Also imported"}));
    EXPECT_EQ(sharedBlock->Minimize, 1);
    EXPECT_EQ(StoredNames(kProfile), ListedNames());
}

TEST_F(HostTransferWindowTest, TheWindowTellsTheLineOfABadFileAndChangesNothing)
{
    AppendNormalEntry("Mine", {1, 2, 3, 4});
    WriteText(Path("bad.txt"), "Quibra placements, version 1\r\n\r\n[Placement]\r\nName = \"\xE2\x98\x83\"\r\n");
    ChooseFile(IDC_IMPORT, Path("bad.txt"), nullptr);
    const std::string told = Outcome(kImportCaption);
    EXPECT_NE(told.find("Line 4: "), std::string::npos) << told;
    EXPECT_NE(told.find("Nothing was changed."), std::string::npos) << told;
    EXPECT_EQ(WaitForDialogOf(host->Id(), IDC_IMPORT_ADD, 0), nullptr) << "asked about a bad file";
    EXPECT_EQ(ListedNames(), std::vector<std::string>({"Mine"}));
}

}  // namespace
