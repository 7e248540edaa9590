#include "helper_process.h"

#include <stdio.h>
#include <string.h>

#include <objbase.h>

#include "elevation.h"

namespace {

constexpr DWORD kReadyTimeoutMs = 20000;
constexpr DWORD kCallTimeoutMs  = 20000;
constexpr DWORD kForegroundTimeoutMs = 5000;
// Wine now and then fails to start a program while others start and end.
constexpr int   kStartAttempts = 3;
constexpr DWORD kStartRetryMs  = 200;
constexpr int   kGuidText = 39;  // "{xxxxxxxx-xxxx-xxxx-xxxx-xxxxxxxxxxxx}" and its terminator

HWND WindowFromWord(uint32_t word)
{
    return reinterpret_cast<HWND>(static_cast<LONG_PTR>(static_cast<int32_t>(word)));
}

uint32_t Word(HWND window)
{
    return static_cast<uint32_t>(reinterpret_cast<ULONG_PTR>(window));
}

helper::Request MakeRequest(helper::Command command, HWND window = nullptr)
{
    helper::Request request = {};
    request.command = command;
    request.window = Word(window);
    return request;
}

void CopyText(char (&field)[helper::kText], const std::string& text)
{
    lstrcpynA(field, text.c_str(), helper::kText);
}

// A window to make, titled `title`, at (x, y) in width x height.
helper::Request CreationRequest(helper::Command command, const std::string& title, int x, int y, int width,
                                int height, DWORD style = 0, HWND owner = nullptr)
{
    helper::Request request = MakeRequest(command, owner);
    CopyText(request.text, title);
    request.values[0] = x;
    request.values[1] = y;
    request.values[2] = width;
    request.values[3] = height;
    request.values[4] = static_cast<int32_t>(style);
    return request;
}

}  // namespace

std::string ProgramDirectory()
{
    char path[MAX_PATH] = "";
    GetModuleFileNameA(nullptr, path, MAX_PATH);
    char* slash = strrchr(path, '\\');
    if (slash != nullptr)
        slash[1] = '\0';
    return path;
}

std::string BitnessFolder(const char* name)
{
    return std::string(name) + (sizeof(void*) == 8 ? "64" : "") + "\\";
}

HelperProcess::HelperProcess(const char* file, HANDLE token)
{
    static LONG counter = 0;
    char name[64];
    wsprintfA(name, "QuibraTestChannel-%lu-%ld", GetCurrentProcessId(), InterlockedIncrement(&counter));
    mapping_ = CreateFileMappingA(INVALID_HANDLE_VALUE, nullptr, PAGE_READWRITE, 0,
                                  sizeof(helper::Channel), name);
    if (mapping_ == nullptr)
        return;
    channel_ = static_cast<helper::Channel*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, 0));
    if (channel_ == nullptr)
        return;
    ZeroMemory(channel_, sizeof(*channel_));
    const std::string command = "\"" + ProgramDirectory() + file + "\" " + name;
    bool started = false;
    for (int attempt = 0; attempt < kStartAttempts && !started; ++attempt) {
        std::string line = command;
        started = StartProcess(token, &line[0], process_);
        if (!started) {
            fprintf(stderr, "%s did not start (error %lu)\n", file, GetLastError());
            process_ = {};
            Sleep(kStartRetryMs);
        }
    }
    if (!started)
        return;
    const DWORD start = GetTickCount();
    while (GetTickCount() - start < kReadyTimeoutMs) {
        const uint32_t word = *reinterpret_cast<volatile uint32_t*>(&channel_->controlWindow);
        if (word != 0) {
            control_ = WindowFromWord(word);
            return;
        }
        if (WaitForSingleObject(process_.hProcess, 10) == WAIT_OBJECT_0) {
            DWORD code = 0;
            GetExitCodeProcess(process_.hProcess, &code);
            fprintf(stderr, "%s ended before it was ready, with exit code 0x%lx\n", file, code);
            return;
        }
    }
    fprintf(stderr, "%s was not ready within %lu ms\n", file, kReadyTimeoutMs);
}

void HelperProcess::Kill()
{
    if (process_.hProcess != nullptr) {
        TerminateProcess(process_.hProcess, 1);
        WaitForSingleObject(process_.hProcess, 5000);
    }
    control_ = nullptr;
}

bool HelperProcess::Quit()
{
    if (control_ != nullptr) {
        helper::Reply reply;
        Call(MakeRequest(helper::Quit), reply);
        control_ = nullptr;
    }
    return process_.hProcess == nullptr || WaitForSingleObject(process_.hProcess, 5000) == WAIT_OBJECT_0;
}

HelperProcess::~HelperProcess()
{
    if (!Quit())
        TerminateProcess(process_.hProcess, 1);
    if (process_.hProcess != nullptr) {
        CloseHandle(process_.hProcess);
        CloseHandle(process_.hThread);
    }
    if (channel_ != nullptr)
        UnmapViewOfFile(channel_);
    if (mapping_ != nullptr)
        CloseHandle(mapping_);
}

bool HelperProcess::Call(const helper::Request& request, helper::Reply& reply)
{
    reply = {};
    if (control_ == nullptr)
        return false;
    channel_->request = request;
    // Quitting ends the main thread's loop, and so the helper.
    if (unaware_ && request.command != helper::Quit) {
        channel_->request.command = helper::OnUnawareThread;
        channel_->request.values[7] = request.command;
    }
    DWORD_PTR answer = 0;
    if (!SendMessageTimeoutA(control_, helper::kRequestMessage, 0, 0, SMTO_NORMAL, kCallTimeoutMs,
                             &answer) || answer != 1)
        return false;
    reply = channel_->reply;
    return true;
}

HWND HelperProcess::CreateWindowTitled(const std::string& title, int x, int y, int width, int height,
                                       DWORD style, HWND owner, const std::string& className)
{
    helper::Request request = CreationRequest(helper::CreateTopLevel, title, x, y, width, height, style, owner);
    lstrcpynA(request.className, className.c_str(), sizeof(request.className));
    helper::Reply reply;
    return Call(request, reply) ? WindowFromWord(reply.window) : nullptr;
}

HWND HelperProcess::CreateLayeredWindow(const std::string& title, BYTE opacity)
{
    helper::Request request = CreationRequest(helper::CreateTopLevel, title, 100, 100, 300, 200, 0, nullptr);
    request.values[5] = opacity;
    helper::Reply reply;
    return Call(request, reply) ? WindowFromWord(reply.window) : nullptr;
}

HWND HelperProcess::TakeForeground()
{
    HWND window = CreateWindowTitled("");
    SetForegroundWindow(window);
    const DWORD start = GetTickCount();
    while (GetForegroundWindow() != window) {
        if (window == nullptr || GetTickCount() - start >= kForegroundTimeoutMs)
            return nullptr;
        Sleep(10);
    }
    return window;
}

bool HelperProcess::SetTitle(HWND window, const std::string& title)
{
    helper::Request request = MakeRequest(helper::SetTitle, window);
    CopyText(request.text, title);
    helper::Reply reply;
    return Call(request, reply) && reply.result != 0;
}

std::string HelperProcess::Title(HWND window)
{
    helper::Reply reply;
    return Call(MakeRequest(helper::GetTitle, window), reply) ? std::string(reply.text) : std::string();
}

bool HelperProcess::Placement(HWND window, WINDOWPLACEMENT& placement)
{
    helper::Reply reply;
    if (!Call(MakeRequest(helper::GetPlacement, window), reply) || reply.result == 0)
        return false;
    placement = reply.placement;
    return true;
}

bool HelperProcess::SetPlacement(HWND window, const WINDOWPLACEMENT& placement)
{
    helper::Request request = MakeRequest(helper::SetPlacement, window);
    request.placement = placement;
    helper::Reply reply;
    return Call(request, reply) && reply.result != 0;
}

int HelperProcess::Capture(HWND window, int slot)
{
    helper::Request request = MakeRequest(helper::Capture, window);
    request.slot = slot;
    helper::Reply reply;
    return Call(request, reply) ? reply.result : -1;
}

int HelperProcess::Apply(HWND window, int slot)
{
    helper::Request request = MakeRequest(helper::Apply, window);
    request.slot = slot;
    helper::Reply reply;
    return Call(request, reply) ? reply.result : -1;
}

bool HelperProcess::Destroy(HWND window)
{
    helper::Reply reply;
    return Call(MakeRequest(helper::DestroyTopLevel, window), reply) && reply.result != 0;
}

bool HelperProcess::Show(HWND window, int showCommand)
{
    helper::Request request = MakeRequest(helper::ShowTopLevel, window);
    request.values[0] = showCommand;
    helper::Reply reply;
    return Call(request, reply);
}

bool HelperProcess::TakeWorking()
{
    helper::Reply reply;
    return Call(MakeRequest(helper::TakeWorking), reply) && reply.result != 0;
}

bool HelperProcess::LibraryState(int (&values)[4])
{
    helper::Reply reply;
    if (!Call(MakeRequest(helper::LoadLibraryState), reply) || reply.result == 0)
        return false;
    for (int i = 0; i < 4; ++i)
        values[i] = reply.values[i];
    return true;
}

bool HelperProcess::LoadLibraryFrom(const std::string& folder)
{
    helper::Request request = MakeRequest(helper::LoadLibraryFrom);
    CopyText(request.text, folder);
    helper::Reply reply;
    return Call(request, reply) && reply.result != 0;
}

bool HelperProcess::ModuleLoaded(const std::string& file)
{
    helper::Request request = MakeRequest(helper::ModuleLoaded);
    CopyText(request.text, file);
    helper::Reply reply;
    return Call(request, reply) && reply.result != 0;
}

HWND HelperProcess::CreateWindowOfClass(const std::string& className, const std::string& title,
                                        DWORD style, HWND owner)
{
    return CreateWindowTitled(title, 100, 100, 300, 200, style, owner, className);
}

int HelperProcess::ShownStamp(HWND window)
{
    helper::Reply reply;
    return Call(MakeRequest(helper::ShownStamp, window), reply) ? reply.result : -1;
}

bool HelperProcess::SetSystemMenu(HWND window, const std::vector<std::pair<UINT, UINT>>& items)
{
    helper::Request request = MakeRequest(helper::SetSystemMenu, window);
    for (size_t i = 0; i < items.size() && i < 4; ++i) {
        request.values[2 * i] = static_cast<int32_t>(items[i].first);
        request.values[2 * i + 1] = static_cast<int32_t>(items[i].second);
    }
    helper::Reply reply;
    return Call(request, reply) && reply.result == static_cast<int32_t>(items.size());
}

std::vector<std::pair<UINT, UINT>> HelperProcess::SystemMenu(HWND window)
{
    std::vector<std::pair<UINT, UINT>> items;
    helper::Reply reply;
    if (!Call(MakeRequest(helper::ReadSystemMenu, window), reply))
        return items;
    const char* at = reply.text;
    for (int i = 0; i < reply.values[0]; ++i) {
        unsigned id = 0, state = 0;
        int used = 0;
        if (sscanf(at, "%X:%X %n", &id, &state, &used) != 2)
            break;
        items.emplace_back(id, state);
        at += used;
    }
    return items;
}

std::vector<HelperProcess::MenuItem> HelperProcess::SystemSubMenu(HWND window, int position)
{
    std::vector<MenuItem> items;
    helper::Request request = MakeRequest(helper::ReadSystemSubMenu, window);
    request.values[0] = position;
    helper::Reply reply;
    if (!Call(request, reply))
        return items;
    const char* at = reply.text;
    for (int i = 0; i < reply.values[0]; ++i) {
        unsigned id = 0, state = 0;
        int used = 0;
        if (sscanf(at, "%X:%X:%n", &id, &state, &used) != 2)
            break;
        at += used;
        const char* end = strchr(at, '\n');
        if (end == nullptr)
            break;
        items.push_back({id, state, std::string(at, end)});
        at = end + 1;
    }
    return items;
}

bool HelperProcess::OpenSystemMenu(HWND window)
{
    helper::Reply reply;
    return Call(MakeRequest(helper::OpenSystemMenu, window), reply) && reply.result != 0;
}

bool HelperProcess::CloseMenu()
{
    helper::Reply reply;
    return Call(MakeRequest(helper::CloseMenu), reply);
}

bool HelperProcess::StartChurn(int count, int kept, const std::string& name, const RECT& placed)
{
    helper::Request request = MakeRequest(helper::StartChurn);
    request.values[0] = count;
    request.values[1] = kept;
    CopyText(request.text, name);
    request.placement.rcNormalPosition = placed;
    helper::Reply reply;
    return Call(request, reply) && reply.result != 0;
}

bool HelperProcess::ChurnStatus(int (&figures)[8], bool& ended)
{
    helper::Reply reply;
    if (!Call(MakeRequest(helper::ChurnStatus), reply))
        return false;
    for (int i = 0; i < 8; ++i)
        figures[i] = reply.values[i];
    ended = reply.result != 0;
    return true;
}

bool HelperProcess::CallExport(const std::string& name, int& active, int* result)
{
    helper::Request request = MakeRequest(helper::CallExport);
    CopyText(request.text, name);
    helper::Reply reply;
    if (!Call(request, reply) || reply.result == 0)
        return false;
    active = reply.values[0];
    if (result != nullptr)
        *result = reply.values[1];
    return true;
}

bool HelperProcess::PostExport(const std::string& name)
{
    helper::Request request = MakeRequest(helper::PostExport);
    CopyText(request.text, name);
    helper::Reply reply;
    return Call(request, reply) && reply.result != 0;
}

bool HelperProcess::StartServices()
{
    helper::Reply reply;
    return Call(MakeRequest(helper::StartServices), reply) && reply.result != 0;
}

int HelperProcess::MenuPopups()
{
    helper::Reply reply;
    return Call(MakeRequest(helper::MenuPopups), reply) ? reply.result : -1;
}

bool HelperProcess::Painted(HWND window)
{
    Sight sight;
    return FirstSight(window, sight) && sight.painted;
}

HWND HelperProcess::CreateRetitlingWindow(const std::string& title, const std::string& laterTitle, int x, int y,
                                          int width, int height)
{
    helper::Request request = CreationRequest(helper::CreateTopLevel, title, x, y, width, height);
    CopyText(request.laterTitle, laterTitle);
    helper::Reply reply;
    return Call(request, reply) ? WindowFromWord(reply.window) : nullptr;
}

bool HelperProcess::FirstSight(HWND window, Sight& sight)
{
    constexpr int32_t kShown = 1, kPainted = 2;  // the helper's bits
    helper::Reply reply;
    if (!Call(MakeRequest(helper::FirstSight, window), reply))
        return false;
    const int32_t* v = reply.values;
    sight = {(reply.result & kShown) != 0, (reply.result & kPainted) != 0, {v[0], v[1], v[2], v[3]},
             {v[4], v[5], v[6], v[7]}, reply.placement.rcNormalPosition};
    return true;
}

HWND HelperProcess::CreateUnicodeWindow(const std::string& utf8Title, DWORD style)
{
    // Where CreateWindowTitled makes its windows.
    const helper::Request request = CreationRequest(helper::CreateUnicodeWindow, utf8Title, 100, 100, 300, 200, style);
    helper::Reply reply;
    return Call(request, reply) ? WindowFromWord(reply.window) : nullptr;
}

bool HelperProcess::UnawareFigures(int (&figures)[helper::kUnawareFigures])
{
    helper::Reply reply;
    if (!Call(MakeRequest(helper::UnawareFigures), reply) || reply.result == 0)
        return false;
    for (int i = 0; i < helper::kUnawareFigures; ++i)
        figures[i] = reply.values[i];
    return true;
}

int HelperProcess::CallShellHook(int code, HWND window)
{
    helper::Request request = MakeRequest(helper::CallLibraryHook, window);
    request.values[0] = WH_SHELL;
    request.values[1] = code;
    helper::Reply reply;
    return Call(request, reply) ? reply.result : -1;
}

int HelperProcess::CallKeyboardHook(WPARAM key, LPARAM flags)
{
    helper::Request request = MakeRequest(helper::CallLibraryHook);
    request.values[0] = WH_KEYBOARD;
    request.values[1] = HC_ACTION;
    request.values[2] = static_cast<int32_t>(key);
    request.values[3] = static_cast<int32_t>(flags);
    helper::Reply reply;
    return Call(request, reply) ? reply.result : -1;
}

bool HelperProcess::MoveAsPerson(HWND window, const RECT& to)
{
    helper::Request request = MakeRequest(helper::MoveAsPerson, window);
    request.placement.rcNormalPosition = to;
    helper::Reply reply;
    return Call(request, reply) && reply.result != 0;
}

int HelperProcess::PutBackNotices()
{
    helper::Reply reply;
    return Call(MakeRequest(helper::PutBackNotices), reply) ? reply.result : -1;
}

bool HelperProcess::ReturnAfterMoves(HWND window, int times)
{
    helper::Request request = MakeRequest(helper::ReturnAfterMoves, window);
    request.values[0] = times;
    helper::Reply reply;
    return Call(request, reply) && reply.result != 0;
}

HRESULT HelperProcess::CallDesktopManager(helper::DesktopMethod method, HWND window, GUID& desktop, BOOL* onCurrent,
                                          helper::DesktopThread thread)
{
    helper::Request request = MakeRequest(helper::DesktopCall, window);
    request.values[0] = method;
    request.values[1] = thread;
    wchar_t text[kGuidText] = L"";
    StringFromGUID2(desktop, text, kGuidText);
    WideCharToMultiByte(CP_ACP, 0, text, -1, request.text, helper::kText, nullptr, nullptr);
    helper::Reply reply;
    if (!Call(request, reply))
        return E_ABORT;
    MultiByteToWideChar(CP_ACP, 0, reply.text, -1, text, kGuidText);
    CLSIDFromString(text, &desktop);
    if (onCurrent != nullptr)
        *onCurrent = reply.values[0];
    return reply.result;
}
