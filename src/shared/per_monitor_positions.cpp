#include "per_monitor_positions.h"

#include "module_function.h"

namespace {

using SetContextFunction = DPI_AWARENESS_CONTEXT(WINAPI*)(DPI_AWARENESS_CONTEXT);
using AwarenessFunction  = DPI_AWARENESS(WINAPI*)(DPI_AWARENESS_CONTEXT);

// Looked up by the first scope of the process; null where user32 lacks them
// (Windows before 10 version 1607). Threads that race to look them up write
// the same values.
SetContextFunction volatile setThreadContext = nullptr;
AwarenessFunction volatile  awarenessOf      = nullptr;
volatile LONG lookedUp = 0;
// Set once the system has refused the second version (Windows 10 before
// version 1703, and Wine).
volatile LONG secondVersionRefused = 0;

void LookUpOnce()
{
    if (lookedUp != 0)
        return;
    awarenessOf = LoadedFunction<AwarenessFunction>(kUser32Library, "GetAwarenessFromDpiAwarenessContext");
    setThreadContext = LoadedFunction<SetContextFunction>(kUser32Library, "SetThreadDpiAwarenessContext");
    InterlockedExchange(&lookedUp, 1);
}

DPI_AWARENESS_CONTEXT PerMonitorContext()
{
    return secondVersionRefused != 0 ? DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE
                                     : DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE_V2;
}

}  // namespace

PerMonitorPositions::PerMonitorPositions() : own_(nullptr)
{
    LookUpOnce();
    const SetContextFunction set = setThreadContext;
    if (set == nullptr)
        return;
    own_ = set(PerMonitorContext());
    if (own_ == nullptr && secondVersionRefused == 0) {
        InterlockedExchange(&secondVersionRefused, 1);
        own_ = set(DPI_AWARENESS_CONTEXT_PER_MONITOR_AWARE);
    }
}

PerMonitorPositions::~PerMonitorPositions()
{
    if (own_ != nullptr)
        setThreadContext(own_);
}

bool PerMonitorPositions::ThreadScalesPositions() const
{
    const AwarenessFunction awareness = awarenessOf;
    return own_ != nullptr && awareness != nullptr && awareness(own_) != DPI_AWARENESS_PER_MONITOR_AWARE;
}
