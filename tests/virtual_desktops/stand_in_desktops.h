// The person's virtual desktops for a test, kept by the tests' stand-in for
// Windows' virtual desktop manager, which Wine has none of. While a
// StandInDesktops lives, CLSID_VirtualDesktopManager is the stand-in
// (stand_in_manager.cpp, both bitnesses' DLLs registered in their registry
// views, ThreadingModel "Both"), the registry holds the desktops as Explorer
// writes them, and the library in this process sees the windows of the
// other desktops cloaked (DWM_CLOAKED_SHELL, through the cloaking replay of
// replayed_cloaking.h). Where the system has a manager of its own (Windows),
// nothing is changed and Installed() is false: the test skips.
//
// Desktops are numbered from 0 in Task View's order. What the person does
// (switching, renaming, deleting, dragging a window in Task View) is done
// here, from any process; what a program does goes through the manager.
#pragma once

#include <windows.h>

#include <memory>
#include <string>
#include <vector>

class ReplayedCloaking;

// How Explorer has recorded the current desktop: Windows 11's value beside
// the list, Windows 10's under the session's key, or not yet (it writes it
// only at the first switch; the first desktop is current).
enum class CurrentRecord { Windows11, Windows10, NotYet };

class StandInDesktops {
public:
    // One desktop per name, "" for one the person gave no name; none: a
    // system where the person never made a second desktop, without a list.
    explicit StandInDesktops(const std::vector<std::wstring>& names = {L"", L""}, int current = 0,
                             CurrentRecord record = CurrentRecord::Windows11);
    ~StandInDesktops();  // the registration, the registry's desktops and the windows' table go
    StandInDesktops(const StandInDesktops&) = delete;
    StandInDesktops& operator=(const StandInDesktops&) = delete;

    bool Installed() const { return installed_; }

    int  Count() const;
    GUID Id(int desktop) const;
    // The desktop's name as Task View shows it: the person's, or "Desktop N".
    std::wstring Name(int desktop) const;
    int  Current() const;
    // The desktop a window (of any process) is on, -1 for one not listed.
    int  DesktopOf(HWND window) const;
    // The top-level windows on a desktop.
    std::vector<HWND> WindowsOn(int desktop) const;

    // The person's doing. Rename with "" takes the name away. A deleted
    // desktop's windows go to the one before it (the next, for the first),
    // and so does the person if it was current. A switch never happens
    // in Quibra's stead: it is here for the tests of what follows one.
    void Rename(int desktop, const std::wstring& name);
    void Delete(int desktop);
    int  Add(const std::wstring& name);
    void SwitchTo(int desktop);
    // Drags a window (its root owner) to a desktop in Task View.
    void Place(HWND window, int desktop);

    // The shell knows no window before its first show, and answers
    // TYPE_E_ELEMENTNOTFOUND for one (off: it knows every window at once).
    void KnowWindowsOnlyOnceShown(bool only);

    // MoveWindowToDesktop's answers since the set-up: windows moved,
    // E_ACCESSDENIED (another process's window), and other failures; and
    // the process and thread of the last move, and whether its window was
    // not visible yet then (nobody had seen it).
    int   Moves() const;
    int   Refusals() const;
    int   Failures() const;
    DWORD LastMoverProcess() const;
    DWORD LastMoverThread() const;
    bool  LastMovedUnseen() const;

private:
    void WriteDesktops() const;
    void WriteCurrent(const GUID& id) const;
    void Clear() const;

    bool installed_ = false;
    CurrentRecord record_;
    std::vector<REGSAM> registeredViews_;  // the registry views the stand-in is registered in
    std::unique_ptr<ReplayedCloaking> cloaking_;
};

// A desktop identifier as Windows writes it: "{XXXXXXXX-XXXX-...}", upper-case.
std::wstring GuidText(const GUID& id);

// What DWM reports of a window's cloaking for its desktop: DWM_CLOAKED_SHELL
// while a StandInDesktops lives and the window is on another desktop than
// the current one, else 0.
DWORD DesktopCloaking(HWND window);

// The stand-in's DLL of this build's bitness, beside the test programs.
extern const char* const kStandInManagerFile;
