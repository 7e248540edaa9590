// The replica desktop of replica_windows.h, made in a helper process: every
// row's window, in the order of the rows (owners first), with its cloaking
// replayed for the library in this process while the desktop lives. Its
// windows are destroyed with it.
#pragma once

#include <windows.h>

#include <memory>
#include <vector>

#include "helper_process.h"
#include "replayed_cloaking.h"
#include "replica_windows.h"

class ReplicaDesktop {
public:
    explicit ReplicaDesktop(HelperProcess& helper);
    ~ReplicaDesktop();
    ReplicaDesktop(const ReplicaDesktop&) = delete;
    ReplicaDesktop& operator=(const ReplicaDesktop&) = delete;

    // Whether the helper made every row's window.
    bool Made() const;
    HWND Window(int row) const { return windows_[row]; }
    const replica::Row& Row(int row) const { return replica::kRows[row]; }

private:
    HelperProcess& helper_;
    std::vector<HWND> windows_;
    std::unique_ptr<ReplayedCloaking> cloaking_;
};
