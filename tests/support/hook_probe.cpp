#include "hook_probe.h"

#include "helper_process.h"
#include "wait.h"

HookProbe::HookProbe(DWORD watchedProcess)
{
    module_ = LoadLibraryA((ProgramDirectory() + probe::kProbeFile).c_str());
    if (module_ == nullptr)
        return;
    mapping_ = OpenFileMappingA(FILE_MAP_WRITE, FALSE, probe::kMappingName);
    if (mapping_ != nullptr)
        log_ = static_cast<probe::Log*>(MapViewOfFile(mapping_, FILE_MAP_WRITE, 0, 0, 0));
    auto install = reinterpret_cast<probe::InstallFunction>(
        reinterpret_cast<void*>(GetProcAddress(module_, "InstallProbe")));
    if (log_ == nullptr || install == nullptr)
        return;
    // An earlier probe's calls are forgotten before this one watches.
    log_->watchedProcess = 0;
    ZeroMemory(log_->events, sizeof(log_->events));
    InterlockedExchange(&log_->count, 0);
    installed_ = install() != 0;
    log_->watchedProcess = watchedProcess;
}

HookProbe::~HookProbe()
{
    if (log_ != nullptr) {
        log_->watchedProcess = 0;
        UnmapViewOfFile(log_);
    }
    if (mapping_ != nullptr)
        CloseHandle(mapping_);
    if (module_ != nullptr) {
        auto remove = reinterpret_cast<probe::RemoveFunction>(
            reinterpret_cast<void*>(GetProcAddress(module_, "RemoveProbe")));
        if (remove != nullptr)
            remove();
        FreeLibrary(module_);
    }
}

void HookProbe::Mark()
{
    if (log_ != nullptr)
        mark_ = log_->count;
}

bool HookProbe::Saw(const std::function<bool(const probe::Event&)>& match, DWORD timeoutMs) const
{
    if (log_ == nullptr)
        return false;
    LONG next = mark_;
    auto scan = [&] {
        const LONG end = log_->count < probe::kEvents ? log_->count : probe::kEvents;
        for (; next < end; ++next) {
            const probe::Event& e = log_->events[next];
            if (e.hook == probe::NoHook)
                return false;  // still being written: looked at again on the next round
            if (match(e))
                return true;
        }
        return false;
    };
    return timeoutMs == 0 ? scan() : WaitUntil(scan, timeoutMs);
}

bool HookProbe::Overflowed() const
{
    return log_ != nullptr && log_->count > probe::kEvents;
}
