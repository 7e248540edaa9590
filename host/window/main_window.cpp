#include "main_window.h"

#include <commctrl.h>
#include <shellapi.h>
#include <stdio.h>

#include "display_watch.h"
#include "layout_hot_keys.h"
#include "layouts_dialog.h"
#include "tray_icon.h"
#include "tray_menu.h"
#include "../base/bind_export.h"
#include "../base/host_text.h"
#include "../base/host_texts.h"
#include "../binding/commands.h"
#include "../companion/companion_process.h"
#include "../elevation/elevated_notice.h"
#include "../elevation/elevation.h"
#include "../elevation/restart_elevated.h"
#include "../exchange/transfer_commands.h"
#include "../layouts/layout_bring_back.h"
#include "../layouts/layout_store.h"
#include "../resources/host_resource.h"
#include "../startup/single_instance.h"

namespace {

constexpr bool SameText(const char* a, const char* b)
{
    return *a == *b && (*a == '\0' || SameText(a + 1, b + 1));
}
static_assert(SameText(HOST_WINDOW_CLASS, kHostClassName), "the template names the host's class");

constexpr UINT_PTR kStateTimer   = 1;
constexpr UINT     kStatePollMs  = 250;  // the library tells nothing: its state is polled
constexpr int      kTipBuffer    = 128;
constexpr int      kStatusBuffer = 160;
constexpr int      kProfileShown = 100;  // characters of the profile's name in the status line
constexpr int      kNoticeBuffer = 320;
constexpr int      kMessageBuffer = 256;
// The restart as administrator has ended: wParam the Restart, lParam the error.
constexpr UINT     kRestartDone  = WM_APP + 2;

// What the balloon over the icon is about: a click on it acts on that.
enum class Balloon { None, StillRunning, ElevatedNotice };

struct HostWindow {
    const QuibraLibrary* library;
    const ProfileChoice* profile;
    HICON        icon;
    HICON        smallIcon;
    HFONT        headingFont;
    HWND         statusBar;
    UINT         taskbarCreated;
    DesktopState shown;          // what the window shows now
    bool         shownBusy;
    char         shownCoverage[kCoverageLineBuffer];
    bool         shownKnown;
    int          commandDepth;   // the window is inside a command it started
    bool         libraryOpen;
    bool         iconShown;      // the notification area holds the icon
    bool         closeNoticeGiven;
    HWND         window;
    Elevation    elevation;
    bool         takesOver;      // started to take over from the Quibra before it
    bool         handingOver;    // leaving for a Quibra that takes over
    bool         restartPending; // the restart as administrator waits for the prompt
    Balloon      balloon;
    UINT         layoutsChanged;  // the registered message
    std::vector<Layout> layouts;  // the profile's, for their hot keys and the menu
    std::string  unregisteredTold;  // the layouts' hot keys told to be unregistered
};

HostWindow host;

DesktopState ReadDesktop()
{
    return {host.library->GetActive(), host.library->GetMinimi(), host.library->GetWorkin()};
}

// A command of the library runs on this thread: one the window started, or
// one a hot key started in this thread, whose dialog then disables the
// window it is owned by. Its dialog has to end before the program can.
bool Busy(HWND dialog)
{
    return host.commandDepth > 0 || !IsWindowEnabled(dialog);
}

const char* DesktopText(const DesktopState& state)
{
    return kDesktopTexts[state.active != 0][state.minimize != 0];
}

void FormatTip(char (&tip)[kTipBuffer], const DesktopState& state)
{
    snprintf(tip, sizeof(tip), "%s\n%s", kProgramTitle, DesktopText(state));
}

void AddIcon(HWND dialog)
{
    char tip[kTipBuffer];
    FormatTip(tip, ReadDesktop());
    host.iconShown = AddTrayIcon(dialog, host.smallIcon, tip);
}

// A control that loses its enabled state must not keep the focus.
void KeepFocusUsable(HWND dialog)
{
    HWND focus = GetFocus();
    if (focus != nullptr && GetParent(focus) == dialog && !IsWindowEnabled(focus))
        SendMessageA(dialog, WM_NEXTDLGCTL, 0, FALSE);
}

// Offered while Quibra runs without administrator rights, and open while
// no command runs and no restart waits for its prompt.
bool CanRestartElevated(const DesktopState& state, bool busy)
{
    return host.elevation == Elevation::Limited && !host.restartPending && !busy && state.working == 0;
}

MenuOffer RestartOffer(HWND dialog)
{
    if (host.elevation != Elevation::Limited)
        return MenuOffer::None;
    return CanRestartElevated(ReadDesktop(), Busy(dialog)) ? MenuOffer::Enabled : MenuOffer::Grayed;
}

// Brings the window, buttons, status line and icon tip up to the library's
// state; does nothing while that is what they already show.
void ShowState(HWND dialog)
{
    const DesktopState state = ReadDesktop();
    const bool busy = Busy(dialog);
    char coverage[kCoverageLineBuffer];
    FormatCoverageLine(coverage);
    if (host.shownKnown && state.active == host.shown.active && state.minimize == host.shown.minimize
        && state.working == host.shown.working && busy == host.shownBusy
        && lstrcmpA(coverage, host.shownCoverage) == 0)
        return;
    host.shown = state;
    host.shownBusy = busy;
    lstrcpynA(host.shownCoverage, coverage, kCoverageLineBuffer);
    host.shownKnown = true;

    for (const CommandRow& command : kCommands) {
        SetDlgItemTextA(dialog, command.id, CommandLabel(command, state));
        EnableWindow(GetDlgItem(dialog, command.id), CanRun(command, state));
    }
    for (const TransferRow& transfer : kTransferCommands)
        EnableWindow(GetDlgItem(dialog, transfer.id), CanTransfer(state));
    EnableWindow(GetDlgItem(dialog, IDC_EXIT), !busy);
    EnableWindow(GetDlgItem(dialog, IDC_RESTART_ELEVATED), CanRestartElevated(state, busy));
    KeepFocusUsable(dialog);
    SetDlgItemTextA(dialog, IDC_DESKTOP_STATE, DesktopText(state));
    SetDlgItemTextA(dialog, IDC_COVERAGE, coverage);
    SendMessageA(host.statusBar, SB_SETTEXTA, 0,
                 reinterpret_cast<LPARAM>(state.working ? kWorkingText : kReadyText));
    char tip[kTipBuffer];
    FormatTip(tip, state);
    SetTrayTip(dialog, tip);
}

void ShowBalloon(HWND dialog, Balloon balloon, const char* title, const char* text)
{
    host.balloon = balloon;
    ShowTrayBalloon(dialog, title, text);
}

// Told once per run for each program out of reach: the window's line says
// so, and a balloon where the notification area holds the icon.
void TellAboutElevatedProgram(const char* program)
{
    const char* name = program[0] != '\0' ? program : kUnnamedProgram;
    char text[kNoticeBuffer];
    snprintf(text, sizeof(text), kElevatedNoticeLine, kNoticeProgramShown, name);
    SetDlgItemTextA(host.window, IDC_ELEVATION, text);
    if (host.iconShown) {
        snprintf(text, sizeof(text), kElevatedNoticeBalloon, kNoticeProgramShown, name);
        ShowBalloon(host.window, Balloon::ElevatedNotice, kElevatedNoticeTitle, text);
    }
}

// An elevated Quibra hears what its user's other programs send it only
// where it says so: the shell's icon messages and restart notice, and a
// second start asking it to show itself.
void HearProgramsNotElevated(HWND dialog)
{
    BOOL (WINAPI* allowMessage)(HWND, UINT, DWORD, void*) = nullptr;
    constexpr DWORD kAllow = 1;  // MSGFLT_ALLOW
    if (!BindExport(GetModuleHandleA("user32.dll"), "ChangeWindowMessageFilterEx", allowMessage))
        return;
    for (const UINT message : {kTrayMessage, host.taskbarCreated, ShowWindowRequest(), host.layoutsChanged}) {
        if (message != 0)
            allowMessage(dialog, message, kAllow, nullptr);
    }
}

// A layout's hot key that another program holds does nothing when struck:
// the person is told over the icon, once for the same keys.
void RegisterHotKeysAndTell(HWND dialog)
{
    const std::string unregistered = RegisterLayoutHotKeys(dialog, host.layouts);
    if (unregistered == host.unregisteredTold || (!unregistered.empty() && !host.iconShown))
        return;
    host.unregisteredTold = unregistered;
    if (unregistered.empty())
        return;
    const std::string text = Formatted(kUnregisteredHotKeysText, unregistered.c_str());
    ShowBalloon(dialog, Balloon::None, kUnregisteredHotKeysTitle, InCodePage(text).c_str());
}

void BringForward(HWND dialog)
{
    ShowWindow(dialog, IsIconic(dialog) ? SW_RESTORE : SW_SHOW);
    // While a command's dialog is open over the window, that dialog comes first.
    SetForegroundWindow(GetLastActivePopup(dialog));
}

// Closes the library once. Windows that Quibra holds hidden come back first
// (when asked and no command runs): a later start could no longer bring
// them back with hide-all.
void CloseLibrary(bool bringWindowsBack)
{
    if (!host.libraryOpen)
        return;
    host.libraryOpen = false;
    const DesktopState state = ReadDesktop();
    if (bringWindowsBack && state.active != 0 && state.working == 0)
        RunCommand(*FindCommand(IDC_ACTIVATE));
    StopDisplayWatch();
    StopCompanion();
    host.library->CloseQuibraDLL();
}

void MakeHeadingFont(HWND dialog)
{
    LOGFONTA font = {};
    HFONT dialogFont = reinterpret_cast<HFONT>(SendMessageA(dialog, WM_GETFONT, 0, 0));
    if (dialogFont == nullptr || GetObjectA(dialogFont, sizeof(font), &font) == 0)
        return;
    font.lfWeight = FW_BOLD;
    font.lfHeight = font.lfHeight * 3 / 2;
    host.headingFont = CreateFontIndirectA(&font);
    if (host.headingFont != nullptr)
        SendDlgItemMessageA(dialog, IDC_HEADING, WM_SETFONT, reinterpret_cast<WPARAM>(host.headingFont), FALSE);
}

RECT ControlRect(HWND dialog, HWND control)
{
    RECT rect;
    GetWindowRect(control, &rect);
    MapWindowPoints(nullptr, dialog, reinterpret_cast<POINT*>(&rect), 2);
    return rect;
}

// On a 32-bit Windows there are no 64-bit programs to speak of: the line on
// them goes, and the controls below it move up into its room.
void RemoveCoverageLine(HWND dialog)
{
    HWND line = GetDlgItem(dialog, IDC_COVERAGE);
    const RECT lineRect = ControlRect(dialog, line);
    // Its room reaches down to the next control.
    int room = 0;
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const int below = ControlRect(dialog, child).top - lineRect.top;
        if (below > 0 && (room == 0 || below < room))
            room = below;
    }
    DestroyWindow(line);
    for (HWND child = GetWindow(dialog, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        const RECT rect = ControlRect(dialog, child);
        if (rect.top > lineRect.top)
            SetWindowPos(child, nullptr, rect.left, rect.top - room, 0, 0,
                         SWP_NOSIZE | SWP_NOZORDER | SWP_NOACTIVATE);
    }
    RECT window;
    GetWindowRect(dialog, &window);
    SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left, window.bottom - window.top - room,
                 SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
}

// The status line below the template's controls: the command state, and the
// profile in use.
void MakeStatusBar(HWND dialog)
{
    host.statusBar = CreateWindowExA(0, STATUSCLASSNAMEA, "", WS_CHILD | WS_VISIBLE, 0, 0, 0, 0, dialog,
                                     reinterpret_cast<HMENU>(IDC_STATUS_BAR), GetModuleHandleA(nullptr),
                                     nullptr);
    if (host.statusBar == nullptr)
        return;
    RECT bar, window;
    GetWindowRect(host.statusBar, &bar);
    GetWindowRect(dialog, &window);
    SetWindowPos(dialog, nullptr, 0, 0, window.right - window.left,
                 window.bottom - window.top + (bar.bottom - bar.top), SWP_NOMOVE | SWP_NOZORDER | SWP_NOACTIVATE);
    SendMessageA(host.statusBar, WM_SIZE, 0, 0);

    RECT client;
    GetClientRect(dialog, &client);
    int parts[2] = {client.right * 11 / 20, -1};
    SendMessageA(host.statusBar, SB_SETPARTS, 2, reinterpret_cast<LPARAM>(parts));
    const char* profile = host.profile->chosen;
    char text[kStatusBuffer];
    snprintf(text, sizeof(text), kProfileStatusText, kProfileShown, profile,
             lstrlenA(profile) > kProfileShown ? "..." : "");
    SendMessageA(host.statusBar, SB_SETTEXTA, 1, reinterpret_cast<LPARAM>(text));
}

BOOL OnInitHost(HWND dialog)
{
    host.window = dialog;
    SendMessageA(dialog, WM_SETICON, ICON_BIG, reinterpret_cast<LPARAM>(host.icon));
    SendMessageA(dialog, WM_SETICON, ICON_SMALL, reinterpret_cast<LPARAM>(host.smallIcon));
    MakeHeadingFont(dialog);
    if (!IsWindows64())
        RemoveCoverageLine(dialog);
    MakeStatusBar(dialog);
    for (const CommandRow& command : kCommands) {
        if (command.hotKeyText != 0)
            SetDlgItemTextA(dialog, command.hotKeyText, command.hotKey);
    }
    for (const TransferRow& transfer : kTransferCommands)
        SetDlgItemTextA(dialog, transfer.id, transfer.label);
    SetDlgItemTextA(dialog, IDC_LAYOUTS, kLayoutsItemText);

    SetDlgItemTextA(dialog, IDC_ELEVATION, kElevationTexts[static_cast<int>(host.elevation)]);
    SetDlgItemTextA(dialog, IDC_RESTART_ELEVATED, kRestartElevatedText);

    // The Quibra before this one has closed the library, leaving the
    // windows it hid to this one.
    const auto start = host.takesOver && host.library->TakeOverQuibraDLL != nullptr
        ? host.library->TakeOverQuibraDLL : host.library->InitQuibraDLL;
    start(dialog, host.profile->lastUsed, host.profile->chosen);
    host.libraryOpen = true;
    StartDisplayWatch(reinterpret_cast<HINSTANCE>(GetWindowLongPtrA(dialog, GWLP_HINSTANCE)), *host.library,
                      host.profile->chosen);
    StartCompanion();
    RememberProfile(host.profile->chosen);

    host.taskbarCreated = RegisterWindowMessageA(kTaskbarCreatedMessage);
    host.layoutsChanged = RegisterWindowMessageA(kLayoutsChangedMessageName);
    host.layouts = ReadLayouts(host.profile->chosen);
    HearProgramsNotElevated(dialog);
    AddIcon(dialog);
    RegisterHotKeysAndTell(dialog);
    if (host.elevation == Elevation::Limited)
        FollowForeground(TellAboutElevatedProgram);
    SetTimer(dialog, kStateTimer, kStatePollMs, nullptr);
    ShowState(dialog);
    return TRUE;
}

BOOL OnRunCommand(HWND dialog, const CommandRow& command)
{
    // A menu item or a posted command may come after the state changed.
    if (!CanRun(command, ReadDesktop()))
        return TRUE;
    ++host.commandDepth;
    RunCommand(command);
    --host.commandDepth;
    ShowState(dialog);
    return TRUE;
}

BOOL OnRunTransfer(HWND dialog, const TransferRow& transfer)
{
    if (!CanTransfer(ReadDesktop()))
        return TRUE;
    ++host.commandDepth;
    RunTransfer(dialog, transfer);
    --host.commandDepth;
    ShowState(dialog);
    return TRUE;
}

// The profile's layouts were changed, by the Layouts dialog or another
// Quibra's command line.
BOOL OnLayoutsChanged(HWND dialog)
{
    host.layouts = ReadLayouts(host.profile->chosen);
    RegisterHotKeysAndTell(dialog);
    ReadLayoutsDialogAgain();
    return TRUE;
}

// From a hot key or the menu: what came of it shows over the icon.
BOOL OnBringBackLayout(HWND dialog, const Layout* layout)
{
    if (layout == nullptr)
        return TRUE;
    // Copied: bringing back pumps messages, and the layouts may be read anew meanwhile.
    const Layout chosen = *layout;
    const BringBackReport report = BringBackLayout(chosen);
    if (host.iconShown && !report.message.empty())
        ShowBalloon(dialog, Balloon::None, Narrowed(CP_ACP, chosen.name).c_str(),
                    InCodePage(report.message).c_str());
    return TRUE;
}

BOOL OnLayouts(HWND dialog)
{
    ShowLayoutsDialog(dialog, host.profile->chosen);
    return TRUE;
}

BOOL OnCloseToTray(HWND dialog)
{
    // Without its icon (no shell to take it yet) the window would be out of
    // reach: it only goes down to the taskbar then.
    if (!host.iconShown) {
        ShowWindow(dialog, SW_MINIMIZE);
        return TRUE;
    }
    ShowWindow(dialog, SW_HIDE);
    if (!host.closeNoticeGiven) {
        host.closeNoticeGiven = true;
        ShowBalloon(dialog, Balloon::StillRunning, kStillRunningTitle, kStillRunningText);
    }
    return TRUE;
}

BOOL OnExit(HWND dialog)
{
    if (!Busy(dialog))
        DestroyWindow(dialog);
    return TRUE;
}

BOOL OnRestartElevated(HWND dialog)
{
    // A menu item or a balloon may come after the state changed.
    if (!CanRestartElevated(ReadDesktop(), Busy(dialog)))
        return TRUE;
    host.restartPending = StartElevatedQuibra(dialog, kRestartDone, host.profile->chosen, !IsWindowVisible(dialog));
    host.shownKnown = false;
    ShowState(dialog);
    return TRUE;
}

// The elevated Quibra, once started, takes over by itself; a declined prompt
// leaves this one as it is.
BOOL OnRestartDone(HWND dialog, Restart result, DWORD error)
{
    host.restartPending = false;
    host.shownKnown = false;
    ShowState(dialog);
    if (result == Restart::Failed) {
        char message[kMessageBuffer];
        snprintf(message, sizeof(message), kRestartFailedText, static_cast<unsigned long>(error));
        MessageBoxA(dialog, message, kProgramTitle, MB_OK | MB_ICONWARNING | MB_SETFOREGROUND);
    }
    return TRUE;
}

// A Quibra that restarts as administrator asks this one to leave: it closes
// the library without bringing back the windows that hide-all holds hidden,
// which the newcomer takes over. Not while a command of the library runs.
BOOL OnHandOverRequest(HWND dialog)
{
    if (Busy(dialog) || ReadDesktop().working != 0) {
        SetWindowLongPtrA(dialog, DWLP_MSGRESULT, kBusyReply);
        return TRUE;
    }
    // The newcomer goes on waiting for this process's end.
    ReplyMessage(kLeavingReply);
    host.handingOver = true;
    DestroyWindow(dialog);
    return TRUE;
}

BOOL OnCommand(HWND dialog, UINT id)
{
    if (const CommandRow* command = FindCommand(id))
        return OnRunCommand(dialog, *command);
    if (const TransferRow* transfer = FindTransfer(id))
        return OnRunTransfer(dialog, *transfer);
    if (const Layout* layout = LayoutOfMenuItem(host.layouts, id))
        return OnBringBackLayout(dialog, layout);
    switch (id) {
    case IDC_OPEN:
        BringForward(dialog);
        return TRUE;
    case IDC_EXIT:
        return OnExit(dialog);
    case IDC_RESTART_ELEVATED:
        return OnRestartElevated(dialog);
    case IDC_LAYOUTS:
        return OnLayouts(dialog);
    case IDCANCEL:
        return OnCloseToTray(dialog);
    }
    return FALSE;
}

BOOL OnTrayNotify(HWND dialog, LPARAM mouseMessage)
{
    switch (mouseMessage) {
    case WM_LBUTTONUP:
    case WM_LBUTTONDBLCLK:
        BringForward(dialog);
        break;
    case WM_RBUTTONUP:
    case WM_CONTEXTMENU:
        ShowTrayMenu(dialog, ReadDesktop(), !Busy(dialog), RestartOffer(dialog), host.layouts);
        break;
    case NIN_BALLOONUSERCLICK:
        if (host.balloon == Balloon::ElevatedNotice)
            OnRestartElevated(dialog);
        host.balloon = Balloon::None;
        break;
    case NIN_BALLOONTIMEOUT:
    case NIN_BALLOONHIDE:
        host.balloon = Balloon::None;
        break;
    }
    return TRUE;
}

BOOL OnShowRequest(HWND dialog)
{
    BringForward(dialog);
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, kShownReply);
    return TRUE;
}

// A start that exports or imports asks whether the library has started.
BOOL OnLibraryStartedRequest(HWND dialog)
{
    SetWindowLongPtrA(dialog, DWLP_MSGRESULT, host.libraryOpen ? kLibraryStartedReply : 0);
    return TRUE;
}

BOOL OnEndSession(BOOL ending)
{
    // The session's programs are going: their windows need not come back.
    if (ending)
        CloseLibrary(false);
    return TRUE;
}

BOOL OnDestroy(HWND dialog)
{
    KillTimer(dialog, kStateTimer);
    UnregisterLayoutHotKeys(dialog);
    StopFollowingForeground();
    RemoveTrayIcon(dialog);
    CloseLibrary(!host.handingOver);
    if (host.headingFont != nullptr)
        DeleteObject(host.headingFont);
    PostQuitMessage(0);
    return TRUE;
}

INT_PTR CALLBACK HostDialog(HWND dialog, UINT message, WPARAM wParam, LPARAM lParam)
{
    if (message == ShowWindowRequest())
        return OnShowRequest(dialog);
    if (message == HandOverRequest())
        return OnHandOverRequest(dialog);
    if (message == host.taskbarCreated && message != 0) {
        AddIcon(dialog);
        return TRUE;
    }
    if (message == LibraryStartedRequest())
        return OnLibraryStartedRequest(dialog);
    if (message == host.layoutsChanged && message != 0)
        return OnLayoutsChanged(dialog);
    switch (message) {
    case WM_INITDIALOG:
        return OnInitHost(dialog);
    case WM_COMMAND:
        return OnCommand(dialog, LOWORD(wParam));
    case WM_TIMER:
        if (wParam == kStateTimer) {
            WatchCompanion();
            ShowState(dialog);
        }
        return TRUE;
    case kTrayMessage:
        return OnTrayNotify(dialog, lParam);
    case WM_HOTKEY:
        return OnBringBackLayout(dialog, LayoutOfHotKey(host.layouts, wParam));
    case kRestartDone:
        return OnRestartDone(dialog, static_cast<Restart>(wParam), static_cast<DWORD>(lParam));
    case WM_ENDSESSION:
        return OnEndSession(static_cast<BOOL>(wParam));
    case WM_DESTROY:
        return OnDestroy(dialog);
    }
    return FALSE;
}

HICON LoadProgramIcon(HINSTANCE instance, int widthMetric, int heightMetric)
{
    return static_cast<HICON>(LoadImageA(instance, MAKEINTRESOURCEA(IDI_QUIBRA), IMAGE_ICON,
                                         GetSystemMetrics(widthMetric), GetSystemMetrics(heightMetric), 0));
}

}  // namespace

HWND CreateHostWindow(HINSTANCE instance, const QuibraLibrary& library, const ProfileChoice& profile,
                      bool takesOver)
{
    host = {};
    host.library = &library;
    host.profile = &profile;
    host.elevation = QuibraElevation();
    host.takesOver = takesOver;
    host.icon = LoadProgramIcon(instance, SM_CXICON, SM_CYICON);
    host.smallIcon = LoadProgramIcon(instance, SM_CXSMICON, SM_CYSMICON);
    BindCommands(library);
    BindTransfers(library.module);

    // The template's class: a dialog's window procedure with the program's icon.
    WNDCLASSEXA windowClass = {};
    windowClass.cbSize = sizeof(windowClass);
    windowClass.lpfnWndProc = DefDlgProcA;
    windowClass.cbWndExtra = DLGWINDOWEXTRA;
    windowClass.hInstance = instance;
    windowClass.hIcon = host.icon;
    windowClass.hIconSm = host.smallIcon;
    windowClass.hCursor = LoadCursorA(nullptr, MAKEINTRESOURCEA(32512));  // IDC_ARROW
    windowClass.hbrBackground = reinterpret_cast<HBRUSH>(COLOR_BTNFACE + 1);
    windowClass.lpszClassName = kHostClassName;
    if (!RegisterClassExA(&windowClass))
        return nullptr;
    return CreateDialogParamA(instance, MAKEINTRESOURCEA(IDD_HOST), nullptr, HostDialog, 0);
}

void ShowAtStart(HWND window, int showCommand, bool inTray)
{
    if (!inTray)
        ShowWindow(window, showCommand);
    else if (!host.iconShown)
        ShowWindow(window, SW_SHOWMINNOACTIVE);
}
