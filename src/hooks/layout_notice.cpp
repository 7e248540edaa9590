#include "layout_notice.h"

#include "hook_context.h"
#include "remembered_places.h"
#include "../shared/kept_last_error.h"
#include "../shared/layout_requests.h"
#include "../shared/per_monitor_positions.h"
#include "../shared/system_records.h"

namespace {

// A window handle is a 32-bit value in every build (a 64-bit process may see
// a 32-bit host's handle sign-extended): its lower half names the window.
bool IsRequestFor(const LayoutRequest& request, HWND window)
{
    return static_cast<uint32_t>(request.window) == static_cast<uint32_t>(reinterpret_cast<uintptr_t>(window));
}

bool ReadPlace(HWND window, LayoutRequest& request)
{
    const PerMonitorPositions scope;
    WINDOWPLACEMENT now;
    if (!ReadPlacement(window, now))
        return false;
    request.showCmd = static_cast<int32_t>(now.showCmd);
    request.flags = static_cast<int32_t>(now.flags);
    request.normal[0] = now.rcNormalPosition.left;
    request.normal[1] = now.rcNormalPosition.top;
    request.normal[2] = now.rcNormalPosition.right;
    request.normal[3] = now.rcNormalPosition.bottom;
    return true;
}

// Only the three states a layout holds, at a rectangle that has a size.
bool GoToPlaceOf(HWND window, const LayoutRequest& request)
{
    const UINT showCmd = static_cast<UINT>(request.showCmd);
    const RECT normal = {request.normal[0], request.normal[1], request.normal[2], request.normal[3]};
    if ((showCmd != SW_SHOWNORMAL && showCmd != SW_SHOWMINIMIZED && showCmd != SW_SHOWMAXIMIZED)
        || normal.right <= normal.left || normal.bottom <= normal.top)
        return false;
    return GoToPlace(window, normal, showCmd, static_cast<UINT>(request.flags));
}

}  // namespace

void CarryOutLayoutRequest(HWND window, LPARAM index)
{
    const KeptLastError lastError;
    if (!IsWindowOfThisProcess(window))
        return;
    const HANDLE mapping = OpenFileMappingA(FILE_MAP_READ | FILE_MAP_WRITE, FALSE, kLayoutRequestsName);
    if (mapping == nullptr)
        return;
    // The whole record or nothing: a smaller mapping is not the host's.
    auto* requests = static_cast<LayoutRequests*>(MapViewOfFile(mapping, FILE_MAP_WRITE, 0, 0, sizeof(LayoutRequests)));
    if (requests != nullptr) {
        const ULONG_PTR at = static_cast<ULONG_PTR>(index);
        const uint32_t count = requests->count;
        if (at < static_cast<ULONG_PTR>(kLayoutRequestSlots) && at < count
            && IsRequestFor(requests->requests[at], window)) {
            LayoutRequest& request = requests->requests[at];
            const int32_t kind = request.kind;
            const bool done = kind == kReadPlaceRequest ? ReadPlace(window, request)
                            : kind == kGoToPlaceRequest && GoToPlaceOf(window, request);
            InterlockedExchange(&request.state, done ? kRequestDone : kRequestFailed);
        }
        UnmapViewOfFile(requests);
    }
    CloseHandle(mapping);
}
