// A replica of what a desktop of Windows 10 and 11 holds besides the windows
// a person works in, which Wine has none of: cloaked windows, overlays, and
// the titled, hidden helper windows that frameworks make in every program.
// Each row is a window as Windows programs make it, with its class, title,
// styles and extended styles, hidden where it is hidden there, and with what
// DWM reports of its cloaking there; its kind says what it is to a person,
// and so what Quibra must do with it. The helper makes a row's window
// (helper::CreateReplicaWindow); ReplicaDesktop (replica_desktop.h) makes
// them all and replays their cloaking.
#pragma once

#include <windows.h>
#include <dwmapi.h>

#include <vector>

namespace replica {

enum Kind {
    PersonsWindow,  // visible: hide-all hides it (or minimises it), the Add list offers it
    RunningFrame,   // visible, a running app's frame: hide-all minimises it, the Add list offers it
    LeftAlone,      // visible, but not to a person: cloaked, or an overlay
    ShownAgain,     // hidden: the Unhide list offers it
    KeptHidden,     // hidden by its program for its own use: never listed
};

enum RowId {
    Document, Palette, OwnedPalette, Calculator,
    OtherDesktop, SuspendedSettings, InputHost, SearchHost, Launcher,
    Overlay, OverlayTwin,
    MusicPlayer, ChatParking, Chat,
    MediaContext, SystemResources, Broadcast, GdiPlus, Parking, DdeServer, ChromeLegacy,
    BatteryMeter, NetworkFlyout, TrayHelper, QtHelper, Preferences,
    RowCount
};

struct Row {
    const char* className;
    const char* title;
    DWORD       style;
    DWORD       exStyle;
    RECT        at;       // {0, 0, 0, 0}: made with no size
    int         owner;    // the row of its owner, -1 for none
    DWORD       cloaked;  // what DWMWA_CLOAKED reads on Windows
    Kind        kind;
};

constexpr DWORD kVisible      = WS_VISIBLE;
// WS_EX_NOREDIRECTIONBITMAP, of Windows 8 and later: the windows of apps
// that draw through DirectComposition.
constexpr DWORD kNoRedirectionBitmap = 0x00200000;
constexpr DWORD kFrameStyle   = WS_OVERLAPPEDWINDOW | WS_CLIPSIBLINGS;
constexpr DWORD kFrameExStyle = WS_EX_WINDOWEDGE | kNoRedirectionBitmap;
constexpr DWORD kPaletteStyle = WS_POPUP | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME;
constexpr RECT  kNoSize       = {0, 0, 0, 0};
// Windows that cover the screen on Windows (the overlays) stand in a corner
// here, out of the way of the dialogs that the tests drive with the mouse.
constexpr Row kRows[RowCount] = {
    // What a person works in: a document, a floating palette of its own and
    // one of the document's, and a running app's frame.
    {"Notepad", "Quarterly report.txt - Notepad", WS_OVERLAPPEDWINDOW | kVisible, 0, {20, 20, 420, 320}, -1, 0,
     PersonsWindow},
    {"ToolPalette", "Colors", kPaletteStyle | kVisible, WS_EX_TOOLWINDOW, {440, 20, 600, 260}, -1, 0, PersonsWindow},
    {"ToolPalette", "Brushes", kPaletteStyle | kVisible, WS_EX_TOOLWINDOW, {440, 280, 600, 440}, Document, 0,
     PersonsWindow},
    {"ApplicationFrameWindow", "Calculator", kFrameStyle | kVisible, kFrameExStyle, {620, 20, 940, 520}, -1, 0,
     RunningFrame},
    // Cloaked: a window on another virtual desktop, a suspended app's frame,
    // the shell's input and search hosts, a launcher dismissed.
    {"Notepad", "Meeting notes.txt - Notepad", WS_OVERLAPPEDWINDOW | kVisible, 0, {40, 40, 440, 340}, -1,
     DWM_CLOAKED_SHELL, LeftAlone},
    {"ApplicationFrameWindow", "Settings", kFrameStyle | kVisible, kFrameExStyle, {60, 60, 700, 560}, -1,
     DWM_CLOAKED_SHELL, LeftAlone},
    {"Windows.UI.Core.CoreWindow", "Windows Input Experience", WS_POPUP | WS_CLIPSIBLINGS | kVisible,
     kNoRedirectionBitmap | WS_EX_TOPMOST | WS_EX_NOACTIVATE, {0, 600, 300, 760}, -1, DWM_CLOAKED_SHELL,
     LeftAlone},
    {"Windows.UI.Core.CoreWindow", "Search", WS_POPUP | kVisible, kNoRedirectionBitmap | WS_EX_TOOLWINDOW,
     {0, 300, 300, 600}, -1, DWM_CLOAKED_SHELL, LeftAlone},
    {"LauncherWindow", "Launcher", WS_POPUP | WS_BORDER | kVisible, WS_EX_TOOLWINDOW | WS_EX_TOPMOST,
     {300, 0, 700, 60}, -1, DWM_CLOAKED_APP, LeftAlone},
    // Overlays: full-screen on Windows, taking no activation, or no clicks.
    {"CEF-OSC-WIDGET", "NVIDIA GeForce Overlay", WS_POPUP | kVisible,
     WS_EX_NOACTIVATE | WS_EX_LAYERED | WS_EX_TOOLWINDOW, {824, 568, 1024, 668}, -1, 0, LeftAlone},
    {"CEF-OSC-WIDGET", "NVIDIA GeForce Overlay DT", WS_POPUP | kVisible,
     WS_EX_TRANSPARENT | WS_EX_TOPMOST | WS_EX_LAYERED | WS_EX_TOOLWINDOW, {824, 668, 1024, 768}, -1, 0,
     LeftAlone},
    // Main windows of programs that hid themselves to the notification area:
    // a music player, and a chat program whose window its hidden helper owns
    // (on the taskbar all the same: WS_EX_APPWINDOW).
    {"MusicPlayerFrame", "Music", WS_OVERLAPPEDWINDOW, 0, {60, 60, 860, 660}, -1, 0, ShownAgain},
    {"Chrome_WidgetWin_0", "", WS_POPUP, 0, kNoSize, -1, 0, KeptHidden},
    {"Chrome_WidgetWin_1", "Team Chat", WS_OVERLAPPEDWINDOW, WS_EX_APPWINDOW, {80, 80, 980, 700}, ChatParking, 0,
     ShownAgain},
    // Helper windows of frameworks and the shell.
    {"HwndWrapper[Quarterly.exe;;2d1b3f5e-8c4a-4f1e-9b6d-3a7c5e9f1b2d]", "MediaContextNotificationWindow", WS_POPUP,
     0, kNoSize, -1, 0, KeptHidden},
    {"HwndWrapper[Quarterly.exe;;7f3e2a1c-5b8d-4e6f-a2c4-9d1e3b5f7a8c]", "SystemResourceNotifyWindow", WS_POPUP, 0,
     kNoSize, -1, 0, KeptHidden},
    {".NET-BroadcastEventWindow.4.0.0.0.2bf8098.0", ".NET-BroadcastEventWindow.4.0.0.0.2bf8098.0", WS_OVERLAPPED, 0,
     kNoSize, -1, 0, KeptHidden},
    {"GDI+ Hook Window Class", "GDI+ Window (Quarterly.exe)", WS_POPUP, 0, kNoSize, -1, 0, KeptHidden},
    {"WindowsForms10.Window.8.app.0.2bf8098_r6_ad1", "WindowsFormsParkingWindow",
     WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, WS_EX_CONTROLPARENT, kNoSize, -1, 0, KeptHidden},
    {"OleDdeWndClass", "DDE Server Window", WS_POPUP, 0, kNoSize, -1, 0, KeptHidden},
    {"Chrome_RenderWidgetHostHWND", "Chrome Legacy Window", WS_POPUP | WS_CLIPCHILDREN | WS_CLIPSIBLINGS, 0,
     {0, 0, 800, 600}, -1, 0, KeptHidden},
    {"SystemTray_Main", "Battery Meter", WS_OVERLAPPED, 0, kNoSize, -1, 0, KeptHidden},
    {"ATL:00007FF7A1C2D3E0", "Network Flyout", WS_POPUP, WS_EX_TOOLWINDOW | WS_EX_TOPMOST, {0, 0, 360, 520}, -1, 0,
     KeptHidden},
    {"CTrayNotifyIconHelper", "CTrayNotifyIcon Helper Window", WS_OVERLAPPEDWINDOW, WS_EX_TOOLWINDOW,
     {0, 0, 300, 200}, -1, 0, KeptHidden},
    {"QTrayIconMessageWindowClass", "QTrayIconMessageWindow", WS_OVERLAPPED, 0, kNoSize, -1, 0, KeptHidden},
    // A program's own window, hidden with its owner.
    {"MusicPlayerFrame", "Preferences", WS_OVERLAPPEDWINDOW, 0, {100, 100, 500, 400}, MusicPlayer, 0, KeptHidden},
};

constexpr bool IsVisibleKind(Kind kind)
{
    return kind == PersonsWindow || kind == RunningFrame || kind == LeftAlone;
}

}  // namespace replica
