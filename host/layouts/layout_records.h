// A layout: the windows of a whole desktop as a person arranged them, to be
// brought back with one key, from the tray, on the command line, or by
// itself when the monitors it was saved on return. The host keeps layouts
// (layout_store.h), saves them from the windows open now (layout_capture.h)
// and brings them back (layout_bring_back.h); the windows' own processes
// place them (src/shared/layout_requests.h).
#pragma once

#include <windows.h>
#include <stdint.h>

#include <string>
#include <vector>

// The longest name a layout may have, in characters.
constexpr size_t kLayoutNameLimit = 64;
// The most windows a layout holds: those past it are not saved.
constexpr size_t kLayoutWindowLimit = 256;
// The most layouts a profile keeps, and monitors a layout's set holds.
constexpr size_t kLayoutLimit = 64;
constexpr size_t kLayoutMonitorLimit = 16;

// A monitor of the set a layout was saved on: its identity
// (src/shared/monitor_identity.h) and its rectangle then.
struct LayoutMonitor {
    std::wstring path;
    int          ordinal = 0;
    RECT         rect = {};
};

// A window as it was saved.
struct SavedWindow {
    std::wstring program;      // the full path of its program ("" when it could not be read)
    std::wstring windowClass;
    std::wstring title;
    int          monitor = -1;  // the index of its monitor in Layout::monitors; -1: none
    UINT         showCmd = SW_SHOWNORMAL;  // SW_SHOWNORMAL, SW_SHOWMINIMIZED or SW_SHOWMAXIMIZED
    UINT         flags = 0;     // WINDOWPLACEMENT's (WPF_RESTORETOMAXIMIZED)
    RECT         normal = {};   // the normal rectangle: workspace coordinates, physical pixels
    GUID         desktop = {};  // its virtual desktop; all zero where none is known
    // The very window while it lives: its handle and its process's id.
    uint64_t     window = 0;
    DWORD        process = 0;
};

struct Layout {
    std::wstring name;
    // As the system's hot-key control gives it (HKM_GETHOTKEY): the virtual
    // key in the low byte, HOTKEYF_ALT, _CONTROL, _SHIFT, _EXT in the high;
    // 0: none.
    WORD         hotKey = 0;
    // Brought back by itself when the monitors it was saved on return.
    bool         withMonitors = false;
    std::vector<LayoutMonitor> monitors;  // the set it was saved on
    std::vector<SavedWindow>   windows;
};
