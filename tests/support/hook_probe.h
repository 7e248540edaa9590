// The probe hook (probe/probe_log.h) as a test uses it: its four hooks are
// installed desktop-wide for as long as the object lives, recording the
// calls about one watched process that reach them.
#pragma once

#include <windows.h>
#include <functional>

#include "probe/probe_log.h"

class HookProbe {
public:
    explicit HookProbe(DWORD watchedProcess);  // loads the probe and installs its hooks
    ~HookProbe();                              // removes them
    HookProbe(const HookProbe&) = delete;
    HookProbe& operator=(const HookProbe&) = delete;

    bool Installed() const { return installed_; }
    // Starts a step: Saw looks only at the calls after it.
    void Mark();
    // Whether a matching call reached the probe since the mark, waiting for
    // one up to `timeoutMs`.
    bool Saw(const std::function<bool(const probe::Event&)>& match, DWORD timeoutMs = 0) const;
    // More calls came than the log holds: Saw may miss some.
    bool Overflowed() const;

private:
    HMODULE module_ = nullptr;
    HANDLE mapping_ = nullptr;
    probe::Log* log_ = nullptr;
    bool installed_ = false;
    LONG mark_ = 0;
};
