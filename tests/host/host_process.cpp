#include "host_process.h"

#include <shellapi.h>
#include <tlhelp32.h>
#include <vector>

#include "host/resources/host_resource.h"
#include "host/base/host_texts.h"
#include "host/window/tray_icon.h"
#include "support/dialog_driver.h"
#include "support/elevation.h"
#include "support/helper_process.h"
#include "support/program_bitness.h"
#include "support/registry_fixture.h"
#include "support/wait.h"

namespace {

constexpr char kHostProgram[] = "Quibra.exe";
constexpr int kMessageBoxTextId = 0xFFFF;
constexpr DWORD kKillWaitMs = 5000;

NOTIFYICONDATAA HostIcon(HWND hostWindow)
{
    NOTIFYICONDATAA data = {};
    data.cbSize = NOTIFYICONDATAA_V2_SIZE;
    data.hWnd = hostWindow;
    data.uID = kTrayIconId;
    return data;
}

}  // namespace

HostProcess::HostProcess(const std::string& arguments, const std::string& folder, HANDLE token)
{
    std::string line = "\"" + (folder.empty() ? ProgramDirectory() : folder) + kHostProgram + "\"";
    if (!arguments.empty())
        line += " " + arguments;
    if (!StartProcess(token, &line[0], process_))
        process_ = {};
}

HostProcess::~HostProcess()
{
    if (!Started())
        return;
    if (WaitForSingleObject(process_.hProcess, 0) == WAIT_TIMEOUT) {
        if (window_ != nullptr)
            PostMessageA(window_, WM_COMMAND, IDC_EXIT, 0);
        if (!WaitForExit())
            TerminateProcess(process_.hProcess, 1);
    }
    CloseHandle(process_.hThread);
    CloseHandle(process_.hProcess);
}

HWND HostProcess::Window(DWORD timeoutMs)
{
    if (window_ == nullptr)
        window_ = WaitForTopLevel(Id(), kHostClassName, nullptr, timeoutMs);
    return window_;
}

HWND HostProcess::WindowWithIcon(DWORD timeoutMs)
{
    HWND found = nullptr;
    if (!WaitUntil([&] {
            found = FindTopLevel(Id(), kHostClassName);
            return found != nullptr && TrayIconShown(found);
        }, timeoutMs))
        return nullptr;
    if (window_ == nullptr)
        window_ = found;
    return found;
}

HWND HostProcess::WaitForWindow(const char* className, const std::string& caption, DWORD timeoutMs)
{
    return WaitForTopLevel(Id(), className, caption.c_str(), timeoutMs);
}

void HostProcess::Command(UINT id)
{
    PostMessageA(Window(), WM_COMMAND, id, 0);
}

bool HostProcess::WaitForExit(DWORD timeoutMs, DWORD* exitCode)
{
    if (WaitForSingleObject(process_.hProcess, timeoutMs) != WAIT_OBJECT_0)
        return false;
    if (exitCode != nullptr)
        GetExitCodeProcess(process_.hProcess, exitCode);
    return true;
}

bool TrayIconShown(HWND hostWindow)
{
    NOTIFYICONDATAA data = HostIcon(hostWindow);
    return Shell_NotifyIconA(NIM_MODIFY, &data) != FALSE;
}

void ForgetTrayIcon(HWND hostWindow)
{
    NOTIFYICONDATAA data = HostIcon(hostWindow);
    Shell_NotifyIconA(NIM_DELETE, &data);
}

std::vector<DWORD> RunningProcesses(const char* file, DWORD parentId)
{
    std::vector<DWORD> ids;
    HANDLE snapshot = CreateToolhelp32Snapshot(TH32CS_SNAPPROCESS, 0);
    if (snapshot == INVALID_HANDLE_VALUE)
        return ids;
    PROCESSENTRY32 entry = {};
    entry.dwSize = sizeof(entry);
    for (BOOL more = Process32First(snapshot, &entry); more; more = Process32Next(snapshot, &entry)) {
        if (lstrcmpiA(entry.szExeFile, file) == 0 && (parentId == 0 || entry.th32ParentProcessID == parentId))
            ids.push_back(entry.th32ProcessID);
    }
    CloseHandle(snapshot);
    return ids;
}

int RunningHosts()
{
    return static_cast<int>(RunningProcesses(kHostProgram).size());
}

void SaveHostScreenshot(HWND window, const std::string& name)
{
    RedrawWindow(window, nullptr, nullptr, RDW_INVALIDATE | RDW_ERASE | RDW_FRAME | RDW_ALLCHILDREN | RDW_UPDATENOW);
    // The other process paints in its own time, and the display after it.
    Sleep(500);
    SaveScreenshot(window, name);
}

std::string MessageBoxText(HWND box)
{
    return ControlText(box, kMessageBoxTextId);
}

void HostTest::SetUp()
{
    // Quibra.exe is a 32-bit program.
    SKIP_UNLESS_32BIT_PROGRAMS_RUN();
    std::vector<BYTE> data;
    DWORD type = 0;
    hadProfile_ = ReadRegistryValue(kSettingsRoot, kProfileValue, data, type);
    savedProfile_ = RememberedProfile();
    DeleteProfile(kProfile);
    DeleteProfile(kOtherProfile);
    SetRememberedProfile(kProfile);
}

void HostTest::TearDown()
{
    if (IsSkipped())
        return;
    EXPECT_EQ(RunningHosts(), 0) << "a Quibra.exe was left running";
    DeleteProfile(kProfile);
    DeleteProfile(kOtherProfile);
    if (hadProfile_)
        SetRememberedProfile(savedProfile_);
    else
        ForgetRememberedProfile();
}

std::string HostTest::RememberedProfile()
{
    std::vector<BYTE> data;
    DWORD type = 0;
    if (!ReadRegistryValue(kSettingsRoot, kProfileValue, data, type) || type != REG_SZ)
        return "";
    return std::string(data.begin(), data.end()).c_str();
}

void HostTest::SetRememberedProfile(const std::string& profile)
{
    WriteString(kSettingsRoot, kProfileValue, profile);
}

void HostTest::ForgetRememberedProfile()
{
    HKEY key = nullptr;
    if (RegOpenKeyExA(HKEY_CURRENT_USER, kSettingsRoot, 0, KEY_SET_VALUE, &key) != ERROR_SUCCESS)
        return;
    RegDeleteValueA(key, kProfileValue);
    RegCloseKey(key);
}

bool KillProcess(DWORD processId)
{
    HANDLE process = OpenProcess(PROCESS_TERMINATE | SYNCHRONIZE, FALSE, processId);
    if (process == nullptr)
        return false;
    TerminateProcess(process, 1);
    WaitForSingleObject(process, kKillWaitMs);
    CloseHandle(process);
    return true;
}
