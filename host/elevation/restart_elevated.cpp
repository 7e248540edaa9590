#include "restart_elevated.h"

#include <objbase.h>
#include <shellapi.h>

#include "../base/host_texts.h"

namespace {

struct RestartRequest {
    HWND        owner;
    UINT        doneMessage;
    std::string program;
    std::string parameters;
};

DWORD WINAPI RunElevated(void* parameter)
{
    const RestartRequest* request = static_cast<RestartRequest*>(parameter);
    // The shell's verbs may need COM on the calling thread.
    const HRESULT com = CoInitializeEx(nullptr, COINIT_APARTMENTTHREADED | COINIT_DISABLE_OLE1DDE);
    SHELLEXECUTEINFOA start = {};
    start.cbSize = sizeof(start);
    // Quibra tells of a failure itself; the prompt is the system's.
    start.fMask = SEE_MASK_FLAG_NO_UI | SEE_MASK_NOASYNC;
    start.hwnd = request->owner;
    start.lpVerb = "runas";
    start.lpFile = request->program.c_str();
    start.lpParameters = request->parameters.c_str();
    start.nShow = SW_SHOWNORMAL;
    Restart result = Restart::Started;
    DWORD error = 0;
    if (!ShellExecuteExA(&start)) {
        error = GetLastError();
        result = error == ERROR_CANCELLED ? Restart::Declined : Restart::Failed;
    }
    if (SUCCEEDED(com))
        CoUninitialize();
    PostMessageA(request->owner, request->doneMessage, static_cast<WPARAM>(result), static_cast<LPARAM>(error));
    delete request;
    return 0;
}

}  // namespace

std::string QuotedArgument(const std::string& text)
{
    std::string quoted = "\"";
    size_t backslashes = 0;
    for (const char c : text) {
        // Backslashes before a quote are doubled, and the quote escaped.
        if (c == '"')
            quoted.append(backslashes + 1, '\\');
        backslashes = c == '\\' ? backslashes + 1 : 0;
        quoted += c;
    }
    // And those before the closing quote doubled.
    quoted.append(backslashes, '\\');
    return quoted + "\"";
}

bool StartElevatedQuibra(HWND owner, UINT doneMessage, const char* profile, bool inTray)
{
    char program[MAX_PATH];
    const DWORD length = GetModuleFileNameA(nullptr, program, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    RestartRequest* request = new RestartRequest{owner, doneMessage, program,
        QuotedArgument(std::string("/") + kProfileOption + ":" + profile) + " /" + kTakeOverOption};
    if (inTray)
        request->parameters += std::string(" /") + kTrayOption;
    HANDLE thread = CreateThread(nullptr, 0, RunElevated, request, 0, nullptr);
    if (thread == nullptr) {
        delete request;
        return false;
    }
    CloseHandle(thread);
    return true;
}
