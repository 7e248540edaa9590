// The mapping of requests, the notices and the wait.
#include "place_requests.h"

#include <string.h>

#include "shared/fixed_texts.h"
#include "shared/shared_block.h"

namespace {

constexpr char  kTurnLock[] = "Local\\Quibra Layout Requests Turn";
constexpr DWORD kPollMs = 5;

// The exchanges of this process under way: one at most.
int underway = 0;

// False once the thread is asked to quit (its window was destroyed while
// it waited): the quit is posted again for the thread's own message loop,
// and the waits end.
bool PumpMessages()
{
    MSG message;
    while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE)) {
        if (message.message == WM_QUIT) {
            PostQuitMessage(static_cast<int>(message.wParam));
            return false;
        }
        TranslateMessage(&message);
        DispatchMessageW(&message);
    }
    return true;
}

// Waits for `object` up to `ms`, pumping; true when it was signalled.
bool AwaitPumping(HANDLE object, DWORD ms)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const DWORD passed = GetTickCount() - start;
        if (passed >= ms)
            return WaitForSingleObject(object, 0) == WAIT_OBJECT_0;
        const DWORD result = MsgWaitForMultipleObjects(1, &object, FALSE, ms - passed, QS_ALLINPUT);
        if (result == WAIT_OBJECT_0 || result == WAIT_ABANDONED_0)
            return true;
        if (result != WAIT_OBJECT_0 + 1 || !PumpMessages())
            return false;
    }
}

bool AllAnswered(const LayoutRequests& block, uint32_t count)
{
    for (uint32_t i = 0; i < count; ++i) {
        if (block.requests[i].state == kRequestPending)
            return false;
    }
    return true;
}

void SendAndAwait(LayoutRequests& block, std::vector<LayoutRequest>& requests, DWORD waitMs, DWORD* lastAnswerTick)
{
    const uint32_t count = static_cast<uint32_t>(requests.size());
    memcpy(block.requests, requests.data(), count * sizeof(LayoutRequest));
    block.count = count;
    MemoryBarrier();
    const UINT notice = RegisterWindowMessageA(kNoticeMessageName);
    const DWORD start = GetTickCount();
    for (uint32_t i = 0; i < count; ++i) {
        // Never waited for: a window that hangs holds up nothing.
        if (!SendNotifyMessageW(reinterpret_cast<HWND>(static_cast<uintptr_t>(requests[i].window)), notice,
                                kLayoutNotice, static_cast<LPARAM>(i)))
            block.requests[i].state = kRequestFailed;
    }
    DWORD answered = start;
    for (;;) {
        const bool quitting = !PumpMessages();
        const DWORD now = GetTickCount();
        const DWORD passed = now - start;
        if (AllAnswered(block, count)) {
            answered = now;
            break;
        }
        if (passed >= waitMs || quitting)
            break;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, kPollMs, QS_ALLINPUT);
    }
    MemoryBarrier();
    memcpy(requests.data(), block.requests, count * sizeof(LayoutRequest));
    if (lastAnswerTick != nullptr)
        *lastAnswerTick = answered;
}

// With the session's turn, in a mapping made for the exchange.
bool TakeTurnAndCarryOut(std::vector<LayoutRequest>& requests, DWORD waitMs, DWORD* lastAnswerTick)
{
    HANDLE turn = CreateMutexA(nullptr, FALSE, kTurnLock);
    if (turn == nullptr || !AwaitPumping(turn, kTurnWaitMs)) {
        if (turn != nullptr)
            CloseHandle(turn);
        return false;
    }
    HANDLE mapping = nullptr;
    auto* block = static_cast<LayoutRequests*>(MapNamedMemory(kLayoutRequestsName, sizeof(LayoutRequests), mapping));
    if (block != nullptr) {
        SendAndAwait(*block, requests, waitMs, lastAnswerTick);
        // A late answer finds no request in use.
        block->count = 0;
    }
    UnmapNamedMemory(block, mapping);
    ReleaseMutex(turn);
    CloseHandle(turn);
    return block != nullptr;
}

}  // namespace

LayoutRequest ReadRequest(HWND window)
{
    LayoutRequest request = {};
    request.window = reinterpret_cast<uintptr_t>(window);
    request.kind = kReadPlaceRequest;
    request.state = kRequestPending;
    return request;
}

LayoutRequest GoToRequest(HWND window, UINT showCmd, UINT flags, const RECT& normal)
{
    LayoutRequest request = ReadRequest(window);
    request.kind = kGoToPlaceRequest;
    request.showCmd = static_cast<int32_t>(showCmd);
    request.flags = static_cast<int32_t>(flags);
    request.normal[0] = normal.left;
    request.normal[1] = normal.top;
    request.normal[2] = normal.right;
    request.normal[3] = normal.bottom;
    return request;
}

bool CarryOutRequests(std::vector<LayoutRequest>& requests, DWORD waitMs, DWORD* lastAnswerTick)
{
    if (lastAnswerTick != nullptr)
        *lastAnswerTick = GetTickCount();
    if (underway > 0)
        return false;
    if (requests.size() > static_cast<size_t>(kLayoutRequestSlots))
        requests.resize(kLayoutRequestSlots);
    ++underway;
    const bool done = TakeTurnAndCarryOut(requests, waitMs, lastAnswerTick);
    --underway;
    return done;
}

bool RequestsUnderway()
{
    return underway > 0;
}

void PumpMessagesFor(DWORD ms)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const bool quitting = !PumpMessages();
        const DWORD passed = GetTickCount() - start;
        if (passed >= ms || quitting)
            return;
        MsgWaitForMultipleObjects(0, nullptr, FALSE, ms - passed, QS_ALLINPUT);
    }
}
