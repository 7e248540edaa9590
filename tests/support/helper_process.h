// A helper process of the tests, started with its own channel, and the calls
// that have it act on its windows inside its own process.
#pragma once

#include <windows.h>
#include <string>
#include <utility>
#include <vector>

#include "helper_protocol.h"

class HelperProcess {
public:
    // Starts the helper of this bitness (or the one named:
    // helper::kOtherHelperFile for the other bitness's), with `token` when
    // one is given (support/elevation.h), and waits until it is ready.
    explicit HelperProcess(const char* file = helper::kHelperFile, HANDLE token = nullptr);
    ~HelperProcess();  // asks it to quit; ends it if it does not
    HelperProcess(const HelperProcess&) = delete;
    HelperProcess& operator=(const HelperProcess&) = delete;

    bool Ready() const { return control_ != nullptr; }
    // Ends the helper at once, as a crash or the task manager would.
    void Kill();
    // Asks the helper to quit and waits for its end.
    bool Quit();
    DWORD ProcessId() const { return process_.dwProcessId; }
    HANDLE Process() const { return process_.hProcess; }

    HWND CreateWindowTitled(const std::string& title, int x = 100, int y = 100,
                            int width = 300, int height = 200, DWORD style = 0, HWND owner = nullptr,
                            const std::string& className = "");
    // A window of a class of the given name, registered in the helper.
    HWND CreateWindowOfClass(const std::string& className, const std::string& title,
                             DWORD style = 0, HWND owner = nullptr);
    // A new untitled window of the helper in the foreground, which hide-all
    // leaves taking the keys; null when it did not come to the foreground.
    HWND TakeForeground();
    bool SetTitle(HWND window, const std::string& title);
    std::string Title(HWND window);
    bool Placement(HWND window, WINDOWPLACEMENT& placement);
    bool SetPlacement(HWND window, const WINDOWPLACEMENT& placement);
    int  Capture(HWND window, int slot);
    int  Apply(HWND window, int slot);
    bool Destroy(HWND window);
    bool Show(HWND window, int showCommand);
    // Whether the helper took the library's Working guard, with its build's code.
    bool TakeWorking();
    int  ShownStamp(HWND window);
    // Replaces a window's system menu with (id, MF_ flags) items.
    bool SetSystemMenu(HWND window, const std::vector<std::pair<UINT, UINT>>& items);
    // The items of a window's system menu as (id, state) pairs.
    std::vector<std::pair<UINT, UINT>> SystemMenu(HWND window);
    // The items of the submenu at `position` of a window's system menu; none
    // where there is no submenu.
    struct MenuItem {
        UINT id;
        UINT state;
        std::string text;
    };
    std::vector<MenuItem> SystemSubMenu(HWND window, int position);
    bool OpenSystemMenu(HWND window);
    bool CloseMenu();
    // Loads the library into the helper and reads its four accessors there.
    bool LibraryState(int (&values)[4]);
    // Loads the library of the helper's build from `folder` (a full path
    // with its trailing backslash), where the helper would find it beside
    // itself: the calls of exports after it run that copy.
    bool LoadLibraryFrom(const std::string& folder);
    // Whether the helper has loaded the DLL of that file name.
    bool ModuleLoaded(const std::string& file);

    // Sets the helper making `count` windows as fast as it can, at most
    // `kept` alive at once, every other title holding `name`, each checked
    // to come out of its creation at `placed`; returns at once.
    bool StartChurn(int count, int kept, const std::string& name, const RECT& placed);
    // The churn's figures (helper::ChurnFigure); true once it has ended.
    bool ChurnStatus(int (&figures)[8], bool& ended);
    // Calls an export of the helper's build of the library that takes
    // nothing inside the helper; `active` is GetActive afterwards, `result`
    // the export's own.
    bool CallExport(const std::string& name, int& active, int* result = nullptr);
    // Has the helper call such an export once this call has returned, from
    // its message loop: a command whose dialog stays open meanwhile.
    bool PostExport(const std::string& name);
    // Starts OLE, GDI+ and a DDE conversation inside the helper.
    bool StartServices();
    // How many WM_INITMENUPOPUP the helper's windows have received; -1 when
    // the helper did not answer.
    int MenuPopups();
    // Whether the window has painted itself yet: its creation, and the hooks
    // that its creation and showing called in its thread, are behind it.
    bool Painted(HWND window);

    // A visible window made with `title` that gives itself `laterTitle`
    // while it handles WM_CREATE.
    HWND CreateRetitlingWindow(const std::string& title, const std::string& laterTitle,
                               int x = 100, int y = 100, int width = 300, int height = 200);
    // Where a window was when it was first shown (its first
    // WM_WINDOWPOSCHANGED with SWP_SHOWWINDOW) and when it was first
    // painted; each flag says whether that has happened yet. createdAt:
    // where its creation put it as Windows creates windows, at the
    // rectangle that the creation hooks left in its CREATESTRUCT (Wine
    // keeps the program's own).
    struct Sight {
        bool shown, painted;
        RECT shownAt, paintedAt, createdAt;
    };
    bool FirstSight(HWND window, Sight& sight);

    // Sends one request and returns the helper's reply; false if the helper
    // did not answer.
    bool Call(const helper::Request& request, helper::Reply& reply);

    // From now on the helper stands for a program that is not DPI aware:
    // every request but Quit is carried out on its unaware thread
    // (helper::OnUnawareThread), which makes the windows and runs the hooks.
    void UseUnawareThread() { unaware_ = true; }
    // What that thread has counted since the last call (helper::UnawareFigure).
    bool UnawareFigures(int (&figures)[helper::kUnawareFigures]);
    // A visible (or `style`) Unicode window titled in any script, where
    // CreateWindowTitled's windows are.
    HWND CreateUnicodeWindow(const std::string& utf8Title, DWORD style = 0);
    // Calls the helper's copy of the library's shell hook procedure with
    // `code` for `window`, as the system calls it; its result, -1 when the
    // helper did not answer.
    int CallShellHook(int code, HWND window);
    // The same with the keyboard hook procedure, HC_ACTION and a keystroke.
    int CallKeyboardHook(WPARAM key, LPARAM flags);

    // Drags the window to `to` (a window rectangle in screen coordinates) as
    // the person does with the system's move loop.
    bool MoveAsPerson(HWND window, const RECT& to);
    // How many notices that windows go back the helper's control window has
    // received; -1 when the helper did not answer.
    int PutBackNotices();
    // A visible window that its program makes layered with `opacity` (1 to
    // 255) as it creates it, where CreateWindowTitled's windows are.
    HWND CreateLayeredWindow(const std::string& title, BYTE opacity);
    // From now on the window goes back to where it is now, once it has been
    // moved (or sized, minimised, maximised), the next `times` times
    // (helper::ReturnAfterMoves).
    bool ReturnAfterMoves(HWND window, int times);

    // Calls a method of the system's virtual desktop manager inside the
    // helper, on a new thread of `thread`'s kind (helper::DesktopCall):
    // `desktop` is MoveWindowToDesktop's, and receives GetWindowDesktopId's
    // answer, `onCurrent` IsWindowOnCurrentVirtualDesktop's. The method's
    // HRESULT; E_ABORT when the helper did not answer.
    HRESULT CallDesktopManager(helper::DesktopMethod method, HWND window, GUID& desktop, BOOL* onCurrent = nullptr,
                               helper::DesktopThread thread = helper::SingleThreadedThread);

private:
    bool unaware_ = false;
    HANDLE mapping_ = nullptr;
    helper::Channel* channel_ = nullptr;
    PROCESS_INFORMATION process_ = {};
    HWND control_ = nullptr;
};

// The directory of the running test executable, with a trailing backslash.
std::string ProgramDirectory();

// The name of a folder beside the test programs that only this bitness's
// use (`name` with the build's suffix: "planted64" for "planted" in the
// 64-bit build), relative to ProgramDirectory(), with a trailing
// backslash: the programs of both bitnesses run side by side.
std::string BitnessFolder(const char* name);
