// Quibra.exe: the program people run. One per session; it chooses the
// profile, loads QUIBRA.DLL and runs the main window, which starts and
// closes the library. Started to export or import placements, it does only
// that, with no window, and so when started to bring back or save a
// layout; asked for its switches ("/?"), or given a command
// line it cannot carry out, it only tells. Started to take over (restarting
// as administrator), it has the running Quibra leave first. Its thread
// pumps messages at all times: on 64-bit Windows the hooks of 64-bit
// programs run on the thread that installed them.
#include <windows.h>
#include <commctrl.h>

#include "base/exit_codes.h"
#include "base/host_texts.h"
#include "binding/library_binding.h"
#include "exchange/file_command.h"
#include "layouts/layout_store.h"
#include "startup/command_line.h"
#include "startup/command_line_report.h"
#include "startup/profile_choice.h"
#include "startup/single_instance.h"
#include "window/main_window.h"

namespace {

void TellByMessageBox(const char* message)
{
    MessageBoxA(nullptr, message, kProgramTitle, MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
}

// The profile the command line and the last used one choose.
ProfileChoice ChosenProfile(const CommandLine& line, TellUser tell)
{
    char lastUsed[kTextBuffer];
    ReadLastUsedProfile(lastUsed);
    ProfileChoice profile;
    ChooseProfile(line, lastUsed, profile, tell);
    return profile;
}

// The list of switches, a command line refused, or an export or import:
// told on the command line's report. Only a file command asks the running
// Quibra anything.
int RunWithoutWindow(RunKind run, const CommandLine& line)
{
    OpenCommandLineReport(line.quiet);
    switch (run) {
    case RunKind::Help:
        Report(ReportKind::Information, kProgramTitle, HelpText());
        return kExitDone;
    case RunKind::Refused:
        Report(ReportKind::Failure, kProgramTitle, RefusalText(line));
        return kExitCommandLine;
    default:
        return RunFileCommand(line.fileCommand, ChosenProfile(line, ReportWarning));
    }
}

// A running Quibra that hangs is ended when the user says so; with No this
// one ends and leaves it as it is. True when it has ended and this one
// holds the lock.
bool EndTheHungOne(HANDLE hung, HANDLE& instanceLock)
{
    if (MessageBoxA(nullptr, kHandOverHungText, kProgramTitle, MB_YESNO | MB_ICONWARNING | MB_SETFOREGROUND)
        != IDYES) {
        CloseHandle(hung);
        return false;
    }
    if (EndHungInstance(hung, instanceLock))
        return true;
    TellByMessageBox(kHandOverFailedText);
    return false;
}

// Has the running Quibra leave, once this one has the library loaded: the
// shared block, with the windows hide-all holds hidden, lives on in this
// process. True when this one is to go on; `takesOver` when it takes over.
bool HaveTheRunningOneLeave(HANDLE& instanceLock, bool& takesOver)
{
    HANDLE hung = nullptr;
    switch (TakeOverRunningInstance(instanceLock, hung)) {
    case HandOver::Taken:
        takesOver = true;
        return true;
    case HandOver::Alone:
        return true;
    case HandOver::Busy:
        TellByMessageBox(kHandOverBusyText);
        return false;
    case HandOver::Hung:
        takesOver = EndTheHungOne(hung, instanceLock);
        return takesOver;
    case HandOver::NoAnswer:
        break;
    }
    TellByMessageBox(kHandOverFailedText);
    return false;
}

int RunMessageLoop(HWND window)
{
    MSG message;
    while (GetMessageA(&message, nullptr, 0, 0) > 0) {
        if (IsDialogMessageA(window, &message))
            continue;
        TranslateMessage(&message);
        DispatchMessageA(&message);
    }
    return static_cast<int>(message.wParam);
}

}  // namespace

int WINAPI WinMain(HINSTANCE instance, HINSTANCE, LPSTR, int showCommand)
{
    const CommandLine line = ProgramCommandLine();
    const RunKind run = RunOf(line);
    if (run != RunKind::Window)
        return RunWithoutWindow(run, line);

    // A second start shows the running Quibra's window, unless it asks for
    // the notification area, where that one already is, or takes over.
    HANDLE instanceLock = nullptr;
    const bool alone = TakeInstanceLock(instanceLock);
    if (!alone && !line.takeOver) {
        if (!line.tray)
            ShowRunningInstance();
        return 0;
    }

    const ProfileChoice profile = ChosenProfile(line, TellByMessageBox);
    // Before the library moves the settings to the chosen profile.
    CarryLayouts(profile.lastUsed, profile.chosen);

    QuibraLibrary library;
    if (!LoadQuibraLibrary(library)) {
        MessageBoxA(nullptr, kLibraryMissingText, kProgramTitle, MB_OK | MB_ICONERROR | MB_SETFOREGROUND);
        return 1;
    }
    bool takesOver = false;
    if (!alone && !HaveTheRunningOneLeave(instanceLock, takesOver)) {
        FreeQuibraLibrary(library);
        return 1;
    }
    INITCOMMONCONTROLSEX controls = {sizeof(controls), ICC_BAR_CLASSES | ICC_STANDARD_CLASSES};
    InitCommonControlsEx(&controls);

    int result = 1;
    if (HWND window = CreateHostWindow(instance, library, profile, takesOver)) {
        ShowAtStart(window, showCommand, line.tray);
        result = RunMessageLoop(window);
    }
    FreeQuibraLibrary(library);
    if (instanceLock != nullptr)
        CloseHandle(instanceLock);
    return result;
}
