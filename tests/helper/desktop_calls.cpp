/*
 * Unpacks a request into a ManagerCall, runs it through CallManager and packs the result, the
 * onCurrent value and the desktop's GUID into the reply.
 */
#include "desktop_calls.h"

#include <objbase.h>

#include "shared/shared_block.h"
#include "virtual_desktops/manager_call.h"

void OnDesktopCall(const helper::Request& q, helper::Reply& r)
{
    ManagerCall call = {};
    call.method = static_cast<helper::DesktopMethod>(q.values[0]);
    call.thread = static_cast<helper::DesktopThread>(q.values[1]);
    call.window = WindowFromWord(q.window);
    // A braced GUID takes 38 characters and a terminator.
    wchar_t text[40] = L"";
    MultiByteToWideChar(CP_ACP, 0, q.text, -1, text, 40);
    CLSIDFromString(text, &call.desktop);
    r.result = CallManager(call);
    r.values[0] = call.onCurrent;
    StringFromGUID2(call.desktop, text, 40);
    WideCharToMultiByte(CP_ACP, 0, text, -1, r.text, helper::kText, nullptr, nullptr);
}
