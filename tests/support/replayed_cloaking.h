// Cloaking as Windows reports it, replayed for the library in the test
// process. Wine has no cloaking: its DwmGetWindowAttribute answers
// E_NOTIMPL for DWMWA_CLOAKED.
//
// The library binds DwmGetWindowAttribute itself at run time, with
// GetProcAddress on the dwmapi.dll that it loads from the system folder.
// The replay stands behind that binding and nothing else: this process's
// QUIBRA.DLL is given, through its own import slot of GetProcAddress, a
// double of the function for that one name. The library's load and lookup
// run as they do on Windows, from the system's DLL (BoundFrom says which),
// and the double gives the windows named here the value DWM gives them on
// Windows, and those of the person's other desktops while the tests'
// stand-in keeps desktops (virtual_desktops/stand_in_desktops.h), and
// passes every other question on to the system's function. The
// library itself has no seam for tests; programs other than the tests are
// not touched.
#pragma once

#include <windows.h>

#include <string>
#include <utility>
#include <vector>

class ReplayedCloaking {
public:
    // DWMWA_CLOAKED reads `cloaked`'s values for its windows while this
    // lives.
    explicit ReplayedCloaking(const std::vector<std::pair<HWND, DWORD>>& cloaked);
    ~ReplayedCloaking();
    ReplayedCloaking(const ReplayedCloaking&) = delete;
    ReplayedCloaking& operator=(const ReplayedCloaking&) = delete;

    // The file of the module that the library last bound
    // DwmGetWindowAttribute from; "" before it has.
    static std::string BoundFrom();

private:
    std::vector<std::pair<HWND, DWORD>> cloaked_;
};

// The folder of the system's own DLLs as this process loads them, with a
// trailing backslash.
std::string SystemDllFolder();
