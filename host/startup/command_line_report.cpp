#include "command_line_report.h"

#include <windows.h>

#include "../base/host_text.h"
#include "../base/host_texts.h"

namespace {

enum class Channel { Handle, MessageBox, Nowhere };

Channel channel = Channel::MessageBox;
HANDLE  output = nullptr;

bool IsGiven(HANDLE handle)
{
    return handle != nullptr && handle != INVALID_HANDLE_VALUE && GetFileType(handle) != FILE_TYPE_UNKNOWN;
}

// The message's paragraphs, one to a line.
std::wstring AsLines(const std::string& message)
{
    std::string lines;
    for (size_t at = 0; at < message.size(); ++at) {
        if (message[at] != '\n') {
            lines += message[at];
            continue;
        }
        lines += "\r\n";
        while (at + 1 < message.size() && message[at + 1] == '\n')
            ++at;
    }
    return Widened(CP_ACP, lines + "\r\n");
}

// Attached to the console of the program that started this one. One that
// is attached already (as Wine attaches a program to its starter's
// console) is told so by ERROR_ACCESS_DENIED.
bool InParentConsole()
{
    return AttachConsole(ATTACH_PARENT_PROCESS) || GetLastError() == ERROR_ACCESS_DENIED;
}

UINT IconOf(ReportKind kind)
{
    switch (kind) {
    case ReportKind::Information:
        return MB_ICONINFORMATION;
    case ReportKind::Warning:
        return MB_ICONWARNING;
    default:
        return MB_ICONERROR;
    }
}

void Write(const std::wstring& text)
{
    DWORD mode = 0;
    DWORD written = 0;
    if (GetConsoleMode(output, &mode)) {
        WriteConsoleW(output, text.data(), static_cast<DWORD>(text.size()), &written, nullptr);
        return;
    }
    const std::string bytes = Narrowed(CP_OEMCP, text);
    WriteFile(output, bytes.data(), static_cast<DWORD>(bytes.size()), &written, nullptr);
}

}  // namespace

void OpenCommandLineReport(bool quiet)
{
    output = GetStdHandle(STD_ERROR_HANDLE);
    if (IsGiven(output)) {
        channel = Channel::Handle;
        return;
    }
    if (InParentConsole()) {
        output = CreateFileW(L"CONOUT$", GENERIC_READ | GENERIC_WRITE, FILE_SHARE_READ | FILE_SHARE_WRITE,
                             nullptr, OPEN_EXISTING, 0, nullptr);
        if (IsGiven(output)) {
            channel = Channel::Handle;
            // The prompt has been written already: the text starts below it.
            Write(L"\r\n");
            return;
        }
        FreeConsole();
    }
    channel = quiet ? Channel::Nowhere : Channel::MessageBox;
}

void Report(ReportKind kind, const char* caption, const std::string& message)
{
    if (channel == Channel::Handle) {
        Write(AsLines(message));
        return;
    }
    if (channel == Channel::MessageBox && kind != ReportKind::Done)
        MessageBoxA(nullptr, message.c_str(), caption, MB_OK | MB_SETFOREGROUND | IconOf(kind));
}

void ReportWarning(const char* message)
{
    Report(ReportKind::Warning, kProgramTitle, message);
}
