// The release packages as a user meets them: the portable copy started from a
// fresh folder of its own, and Setup installing silently, its Quibra started,
// and the uninstaller taking it all away again, the user's settings only when
// asked. make_packages.cmake has made the packages and unpacked the portable
// one before this program runs, in the build tree, its working folder. On a
// 64-bit Windows the started Quibra runs its 64-bit companion beside it. The
// start with Windows as administrator is a task of Task Scheduler's, read
// back through its interface.
#include <windows.h>
#include <shlobj.h>
#include <taskschd.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "host/companion/companion_protocol.h"
#include "host/host_process.h"
#include "host/base/host_texts.h"
#include "shared/fixed_texts.h"
#include "support/dialog_driver.h"
#include "support/folder_files.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

const char kRunKey[]       = "Software\\Microsoft\\Windows\\CurrentVersion\\Run";
const char kRunValue[]     = "Quibra";
const char kUninstallKey[] = "Software\\Microsoft\\Windows\\CurrentVersion\\Uninstall\\Quibra";
// A profile of the user's settings, so that there is something to keep or remove.
const char kProfile[]      = "Test.Package";

constexpr DWORD kStartLimitMs   = 20000;
constexpr DWORD kInstallLimitMs = 120000;
// What must not happen has a moment to show: Quibra shows its window, if at
// all, right after it has added its icon.
constexpr DWORD kSettleMs       = 500;

std::string FullPath(const std::string& path)
{
    char full[MAX_PATH] = "";
    GetFullPathNameA(path.c_str(), MAX_PATH, full, nullptr);
    return full;
}

std::string Folder(int csidl)
{
    char path[MAX_PATH] = "";
    SHGetFolderPathA(nullptr, csidl, nullptr, SHGFP_TYPE_CURRENT, path);
    return path;
}

bool Exists(const std::string& path)
{
    return GetFileAttributesA(path.c_str()) != INVALID_FILE_ATTRIBUTES;
}

std::string ReadText(const std::string& path)
{
    std::string text;
    HANDLE file = CreateFileA(path.c_str(), GENERIC_READ, FILE_SHARE_READ, nullptr, OPEN_EXISTING, 0, nullptr);
    if (file == INVALID_HANDLE_VALUE)
        return text;
    char buffer[4096];
    DWORD read = 0;
    while (ReadFile(file, buffer, sizeof(buffer), &read, nullptr) && read > 0)
        text.append(buffer, read);
    CloseHandle(file);
    return text;
}

// A string value, or "<missing>".
std::string ReadString(HKEY root, const char* path, const char* name)
{
    char text[MAX_PATH] = "";
    DWORD size = sizeof(text) - 1;
    HKEY key;
    if (RegOpenKeyExA(root, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return "<missing>";
    const LONG status = RegQueryValueExA(key, name, nullptr, nullptr, reinterpret_cast<BYTE*>(text), &size);
    RegCloseKey(key);
    return status == ERROR_SUCCESS ? text : "<missing>";
}

bool MachineKeyExists(const char* path)
{
    HKEY key;
    if (RegOpenKeyExA(HKEY_LOCAL_MACHINE, path, 0, KEY_READ, &key) != ERROR_SUCCESS)
        return false;
    RegCloseKey(key);
    return true;
}

// A program started by the test; ended at the latest when the test is over.
class Program {
public:
    Program(const std::string& commandLine, const std::string& folder)
    {
        STARTUPINFOA startup = {};
        startup.cb = sizeof(startup);
        std::vector<char> line(commandLine.begin(), commandLine.end());
        line.push_back('\0');
        if (!CreateProcessA(nullptr, line.data(), nullptr, nullptr, FALSE, 0, nullptr,
                            folder.empty() ? nullptr : folder.c_str(), &startup, &process_))
            process_ = {};
    }
    ~Program()
    {
        if (process_.hProcess == nullptr)
            return;
        End();
        CloseHandle(process_.hThread);
        CloseHandle(process_.hProcess);
    }
    Program(const Program&) = delete;
    Program& operator=(const Program&) = delete;

    void End() const
    {
        if (Running())
            TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }

    bool Started() const { return process_.hProcess != nullptr; }
    DWORD Id() const { return process_.dwProcessId; }
    bool Running() const { return WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT; }
    bool EndsWithin(DWORD limitMs) const { return WaitForSingleObject(process_.hProcess, limitMs) == WAIT_OBJECT_0; }
    DWORD ExitCode() const
    {
        DWORD code = STILL_ACTIVE;
        GetExitCodeProcess(process_.hProcess, &code);
        return code;
    }
    // The program's top-level window of Quibra's class, once it has one.
    HWND WaitForQuibraWindow() const
    {
        HWND found = nullptr;
        WaitUntil([&] {
            found = FindTopLevel(process_.dwProcessId, kHostClassName);
            return found != nullptr || !Running();
        }, kStartLimitMs);
        return found;
    }

private:
    PROCESS_INFORMATION process_ = {};
};

std::string Quoted(const std::string& path) { return "\"" + path + "\""; }

// This user's task that starts Quibra at sign-in as administrator.
std::string SignInTaskName()
{
    char user[256] = "";
    GetEnvironmentVariableA("USERNAME", user, sizeof(user));
    return std::string("Quibra (") + user + ")";
}

// Task Scheduler's root folder, for the test's thread while it lives.
class TaskFolder {
public:
    TaskFolder()
    {
        CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED);
        ITaskService* service = nullptr;
        if (FAILED(CoCreateInstance(CLSID_TaskScheduler, nullptr, CLSCTX_INPROC_SERVER, IID_ITaskService,
                                    reinterpret_cast<void**>(&service))))
            return;
        VARIANT none;
        VariantInit(&none);
        BSTR root = SysAllocString(L"\\");
        if (SUCCEEDED(service->Connect(none, none, none, none)))
            service->GetFolder(root, &folder_);
        SysFreeString(root);
        service->Release();
    }
    ~TaskFolder()
    {
        if (folder_ != nullptr)
            folder_->Release();
        CoUninitialize();
    }
    TaskFolder(const TaskFolder&) = delete;
    TaskFolder& operator=(const TaskFolder&) = delete;

    // The task's definition as Task Scheduler holds it; empty when there is
    // no task of that name.
    std::string Xml(const std::string& name) const
    {
        std::string xml;
        IRegisteredTask* task = nullptr;
        BSTR taskName = Wide(name);
        if (folder_ != nullptr && SUCCEEDED(folder_->GetTask(taskName, &task))) {
            BSTR text = nullptr;
            if (SUCCEEDED(task->get_Xml(&text)) && text != nullptr) {
                char narrow[16384] = "";
                WideCharToMultiByte(CP_ACP, 0, text, -1, narrow, sizeof(narrow) - 1, nullptr, nullptr);
                xml = narrow;
                SysFreeString(text);
            }
            task->Release();
        }
        SysFreeString(taskName);
        return xml;
    }
    void Delete(const std::string& name) const
    {
        BSTR taskName = Wide(name);
        if (folder_ != nullptr)
            folder_->DeleteTask(taskName, 0);
        SysFreeString(taskName);
    }

private:
    static BSTR Wide(const std::string& text)
    {
        wchar_t wide[MAX_PATH] = L"";
        MultiByteToWideChar(CP_ACP, 0, text.c_str(), -1, wide, MAX_PATH);
        return SysAllocString(wide);
    }

    ITaskFolder* folder_ = nullptr;
};

// Wine 8 keeps a task's settings and drops its triggers, its principal and
// its actions.
bool UnderWine()
{
    return GetProcAddress(GetModuleHandleA("ntdll.dll"), "wine_get_version") != nullptr;
}

// What the task must hold, where the system keeps it.
struct TaskPart {
    std::string text;
    bool        keptByWine;
};

std::vector<TaskPart> SignInTaskParts(const std::string& program)
{
    return {
        {"<LogonTrigger>", false},
        {"<Delay>PT10S</Delay>", false},
        {"<LogonType>InteractiveToken</LogonType>", false},
        {"<RunLevel>HighestAvailable</RunLevel>", false},
        {"<Command>" + program + "</Command>", false},
        {"<Arguments>/" + std::string(kTrayOption) + "</Arguments>", false},
        {"<ExecutionTimeLimit>PT0S</ExecutionTimeLimit>", true},
        {"<DisallowStartIfOnBatteries>false</DisallowStartIfOnBatteries>", true},
        {"<StopIfGoingOnBatteries>false</StopIfGoingOnBatteries>", true},
        {"<MultipleInstancesPolicy>IgnoreNew</MultipleInstancesPolicy>", true},
        {"<Priority>4</Priority>", true},
    };
}

// The start at sign-in: Quibra in the notification area.
std::string SignInCommand(const std::string& program) { return Quoted(program) + " /" + kTrayOption; }

// Runs a program to its end; its exit code, or STILL_ACTIVE.
DWORD RunToEnd(const std::string& commandLine)
{
    Program program(commandLine, "");
    if (!program.Started() || !program.EndsWithin(kInstallLimitMs))
        return STILL_ACTIVE;
    return program.ExitCode();
}

// This test program is 32-bit, as Quibra.exe is: it runs on a 64-bit
// Windows where the system says it is emulated.
bool OnWindows64()
{
    BOOL wow64 = FALSE;
    return IsWow64Process(GetCurrentProcess(), &wow64) && wow64;
}

// On a 64-bit Windows, whether `quibra` has started Quibra64.exe; elsewhere,
// that nothing started it.
bool CompanionAsTheWindowsNeeds(const Program& quibra)
{
    if (!OnWindows64())
        return RunningProcesses(companion::kFile).empty();
    return WaitUntil([&] { return RunningProcesses(companion::kFile, quibra.Id()).size() == 1; }, kStartLimitMs);
}

// What Setup installs here: Wine's Windows is never an ARM64 one, where
// alone Setup installs the ARM64 files.
const std::vector<std::string> kInstalledFiles = [] {
    std::vector<std::string> files = {"QUIBRA.DLL", "QUIBRAPM.DLL", "QUIBRAVD.DLL", "Quibra.exe", "README.txt"};
    if (QUIBRA_PACKAGES_64)
        files.insert(files.end(), {"QUIBRA64.DLL", "QUIBRAPM64.DLL", "QUIBRAVD64.DLL", companion::kFile});
    std::sort(files.begin(), files.end());
    return files;
}();

// The portable copy holds the ARM64 files too.
const std::vector<std::string> kPackageFiles = [] {
    std::vector<std::string> files = kInstalledFiles;
    if (QUIBRA_PACKAGES_ARM64)
        files.insert(files.end(), {kLibraryFileArm64, "QUIBRAPMA64.DLL", "QUIBRAVDA64.DLL", companion::kFileArm64});
    std::sort(files.begin(), files.end());
    return files;
}();

TEST(PortablePackage, HoldsTheProgramTheLibraryAndTheReadMe)
{
    const std::string folder = FullPath(QUIBRA_PORTABLE_FOLDER);
    EXPECT_EQ(FilesIn(folder), kPackageFiles) << folder;

    // Read in Notepad: Windows line ends only; it names where the settings live.
    const std::string readMe = ReadText(folder + "\\README.txt");
    ASSERT_FALSE(readMe.empty());
    for (size_t end = readMe.find('\n'); end != std::string::npos; end = readMe.find('\n', end + 1))
        ASSERT_TRUE(end > 0 && readMe[end - 1] == '\r') << "a bare line feed at " << end;
    EXPECT_NE(readMe.find(std::string("HKEY_CURRENT_USER\\") + kSettingsRoot), std::string::npos);
}

TEST(PortablePackage, QuibraStartsFromItsFolderWhereverThatIs)
{
    const std::string folder = FullPath(QUIBRA_PORTABLE_FOLDER);
    // Started from elsewhere, as a shortcut or Explorer would.
    Program quibra(Quoted(folder + "\\Quibra.exe"), Folder(CSIDL_WINDOWS));
    ASSERT_TRUE(quibra.Started());
    EXPECT_NE(quibra.WaitForQuibraWindow(), nullptr) << "Quibra ended with " << quibra.ExitCode();
    EXPECT_TRUE(CompanionAsTheWindowsNeeds(quibra));
}

// How Quibra starts with Windows: not at all, from the Run entry, or as
// administrator from this user's task.
enum class SignInStart { None, RunEntry, Task };

// Setup and its uninstaller, run silently, on a machine without Quibra; a
// profile of the user's settings is there to be kept or removed.
class SetupTest : public testing::Test {
protected:
    void SetUp() override
    {
        installFolder_ = Folder(CSIDL_PROGRAM_FILES) + "\\Quibra";
        shortcut_      = Folder(CSIDL_COMMON_PROGRAMS) + "\\Quibra.lnk";
        RemoveInstallation();
        DeleteProfile(kProfile);
        WriteDword(ProfileKey(kProfile, kGeneralKey), kFilterValue, 1);
    }
    void TearDown() override
    {
        RemoveInstallation();
        DeleteProfile(kProfile);
    }

    std::string InstalledFile(const char* name) const { return installFolder_ + "\\" + name; }
    bool Installed() const { return Exists(installFolder_) || MachineKeyExists(kUninstallKey); }
    std::string RunValue() const { return ReadString(HKEY_CURRENT_USER, kRunKey, kRunValue); }
    static std::string SignInTask() { return TaskFolder().Xml(SignInTaskName()); }

    // This user's task to start Quibra as administrator at sign-in holds
    // what it must, as far as the system keeps it.
    void ExpectSignInTask() const
    {
        const std::string xml = SignInTask();
        ASSERT_FALSE(xml.empty()) << "no task " << SignInTaskName();
        for (const TaskPart& part : SignInTaskParts(InstalledFile("Quibra.exe"))) {
            if (part.keptByWine || !UnderWine()) {
                EXPECT_NE(xml.find(part.text), std::string::npos) << part.text << " is not in\n" << xml;
            }
        }
    }
    // Quibra starts with Windows as `start` says, and never both ways.
    void ExpectSignInStart(SignInStart start) const
    {
        EXPECT_EQ(RunValue(),
                  start == SignInStart::RunEntry ? SignInCommand(InstalledFile("Quibra.exe")) : "<missing>");
        if (start == SignInStart::Task)
            ExpectSignInTask();
        else
            EXPECT_EQ(SignInTask(), "") << "a task starts Quibra at sign-in";
    }

    DWORD RunSetup(const char* switches) const
    {
        return RunToEnd(Quoted(FullPath(QUIBRA_SETUP_FILE)) + " " + switches);
    }
    // The uninstaller runs on from a copy of itself: this waits for its work.
    bool Uninstall(const char* switches) const
    {
        RunToEnd(Quoted(InstalledFile("Uninstall.exe")) + " " + switches);
        return WaitUntil([&] { return !Installed(); }, kInstallLimitMs);
    }

    void ExpectInstalled() const
    {
        std::vector<std::string> installed = kInstalledFiles;
        installed.push_back("Uninstall.exe");
        std::sort(installed.begin(), installed.end());
        EXPECT_EQ(FilesIn(installFolder_), installed);
        EXPECT_TRUE(Exists(shortcut_)) << shortcut_;
        EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kUninstallKey, "DisplayName"), "Quibra");
        EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kUninstallKey, "UninstallString"),
                  Quoted(InstalledFile("Uninstall.exe")));
        EXPECT_EQ(ReadString(HKEY_LOCAL_MACHINE, kUninstallKey, "InstallLocation"), installFolder_);
    }

    // Leaves nothing of an earlier run behind, nor of a test that failed.
    void RemoveInstallation() const
    {
        if (Exists(InstalledFile("Uninstall.exe")))
            Uninstall("/S");
        for (const std::string& name : FilesIn(installFolder_))
            DeleteFileA((installFolder_ + "\\" + name).c_str());
        RemoveDirectoryA(installFolder_.c_str());
        DeleteFileA(shortcut_.c_str());
        RegDeleteKeyA(HKEY_LOCAL_MACHINE, kUninstallKey);
        TaskFolder().Delete(SignInTaskName());
        HKEY run;
        if (RegOpenKeyExA(HKEY_CURRENT_USER, kRunKey, 0, KEY_SET_VALUE, &run) == ERROR_SUCCESS) {
            RegDeleteValueA(run, kRunValue);
            RegCloseKey(run);
        }
    }

    std::string installFolder_;
    std::string shortcut_;
};

// One round of Setup, Quibra and uninstaller, with their switches.
struct SetupRound {
    const char* name;
    const char* setupSwitches;
    SignInStart start;
    bool        quibraRunsAtUninstall;
    const char* uninstallSwitches;
    bool        settingsKept;
};

const SetupRound kRounds[] = {
    {"Defaults",               "/S",                  SignInStart::None,     true,  "/S",                 true},
    {"AutostartThenRemoveAll", "/S /AUTOSTART",       SignInStart::RunEntry, false, "/S /REMOVESETTINGS", false},
    // Quibra saves its settings as it exits: it must be gone before they are.
    {"RemoveAllWhileRunning",  "/S",                  SignInStart::None,     true,  "/S /REMOVESETTINGS", false},
    {"AutostartAsAdministrator", "/S /AUTOSTART=ADMIN", SignInStart::Task,   true,  "/S",                 true},
};

class SetupRoundTest : public SetupTest, public testing::WithParamInterface<SetupRound> {};

TEST_P(SetupRoundTest, InstallsStartsAndUninstalls)
{
    const SetupRound& round = GetParam();
    ASSERT_FALSE(Installed()) << installFolder_;

    ASSERT_EQ(RunSetup(round.setupSwitches), 0u);
    ExpectInstalled();
    ExpectSignInStart(round.start);

    // Started as sign-in starts it, where Setup set that up: only its icon shows.
    const bool startsWithWindows = round.start != SignInStart::None;
    Program quibra(startsWithWindows ? SignInCommand(InstalledFile("Quibra.exe")) : Quoted(InstalledFile("Quibra.exe")),
                   "");
    ASSERT_TRUE(quibra.Started());
    HWND window = quibra.WaitForQuibraWindow();
    ASSERT_NE(window, nullptr) << "Quibra ended with " << quibra.ExitCode();
    EXPECT_TRUE(CompanionAsTheWindowsNeeds(quibra));
    if (startsWithWindows) {
        Sleep(kSettleMs);
        EXPECT_FALSE(IsWindowVisible(window)) << "the start at sign-in opened Quibra's window";
    }
    if (!round.quibraRunsAtUninstall)
        quibra.End();

    EXPECT_TRUE(Uninstall(round.uninstallSwitches)) << installFolder_;
    EXPECT_TRUE(quibra.EndsWithin(kStartLimitMs)) << "the uninstaller left Quibra running";
    if (round.quibraRunsAtUninstall) {
        EXPECT_EQ(quibra.ExitCode(), 0u) << "Quibra was ended, not asked to exit";
    }
    EXPECT_TRUE(WaitUntil([] { return RunningProcesses(companion::kFile).empty(); }))
        << "Quibra64.exe outlived the uninstalled Quibra";
    EXPECT_FALSE(Exists(shortcut_));
    EXPECT_EQ(RunValue(), "<missing>");
    EXPECT_EQ(SignInTask(), "") << "the uninstaller left the task behind";
    EXPECT_EQ(KeyExists(ProfileKey(kProfile)), round.settingsKept);
    EXPECT_EQ(KeyExists(kSettingsRoot), round.settingsKept);
}

INSTANTIATE_TEST_SUITE_P(Rounds, SetupRoundTest, testing::ValuesIn(kRounds),
                         [](const testing::TestParamInfo<SetupRound>& info) { return std::string(info.param.name); });

TEST_F(SetupTest, SetupAgainClosesTheRunningQuibraAndKeepsItsStartWithWindowsInTheTray)
{
    ASSERT_EQ(RunSetup("/S /AUTOSTART"), 0u);
    Program running(Quoted(InstalledFile("Quibra.exe")), "");
    ASSERT_NE(running.WaitForQuibraWindow(), nullptr);
    // As a Setup from before the start in the notification area wrote it.
    WriteString(kRunKey, kRunValue, Quoted(InstalledFile("Quibra.exe")));

    ASSERT_EQ(RunSetup("/S"), 0u);
    EXPECT_TRUE(running.EndsWithin(kStartLimitMs)) << "Setup left the old Quibra running";
    EXPECT_EQ(running.ExitCode(), 0u) << "Quibra was ended, not asked to exit";
    ExpectInstalled();
    EXPECT_EQ(RunValue(), SignInCommand(InstalledFile("Quibra.exe")));

    Program replaced(Quoted(InstalledFile("Quibra.exe")), "");
    EXPECT_NE(replaced.WaitForQuibraWindow(), nullptr) << "Quibra ended with " << replaced.ExitCode();
}

// Setup run again keeps the start with Windows as it was chosen, the task
// made anew for the program in this folder; a switch changes it, and Quibra
// never starts both ways.
TEST_F(SetupTest, SetupAgainKeepsTheStartAsAdministratorAndNeverBoth)
{
    struct Step {
        const char* switches;
        SignInStart start;
    };
    const Step steps[] = {
        {"/S /AUTOSTART=ADMIN", SignInStart::Task},
        {"/S",                  SignInStart::Task},
        {"/S /AUTOSTART",       SignInStart::RunEntry},
        {"/S",                  SignInStart::RunEntry},
        {"/S /AUTOSTART=ADMIN", SignInStart::Task},
    };
    for (const Step& step : steps) {
        SCOPED_TRACE(step.switches);
        ASSERT_EQ(RunSetup(step.switches), 0u);
        ExpectSignInStart(step.start);
    }
    EXPECT_TRUE(Uninstall("/S"));
    EXPECT_EQ(SignInTask(), "") << "the uninstaller left the task behind";
}

}  // namespace
