// The call-window-procedure hook: sees every message sent to every window
// procedure of the desktop, so anything but its own few messages costs no
// more than the dispatch on the message number (and, for a registered
// message, one comparison with the library's own).
#include "hook_procedures.h"
#include "hook_context.h"
#include "hook_table.h"

#include "automatic_placement.h"
#include "creation_placement.h"
#include "desktop_placement.h"
#include "layout_notice.h"
#include "remembered_places.h"
#include "system_menu.h"
#include "window_records.h"
#include "../shared/kept_last_error.h"
#include "../shared/layout_requests.h"
#include "../shared/shared_block.h"
#include "../shared/whole_program.h"

namespace {

constexpr UINT kFirstRegisteredMessage = 0xC000;
constexpr char kExplorerClasses[][16] = {"CabinetWClass", "ExplorerWClass"};

// An Explorer window keeps its window when it moves to another folder and
// changes its title instead: it is placed again by the new title, read in
// full where the message carries it.
HOOK_HANDLER void OnSetText(HWND window, const char* newTitle)
{
    char className[kTextBuffer];
    ReadClassName(window, className);
    for (const char* explorer : kExplorerClasses) {
        if (lstrcmpA(className, explorer) == 0) {
            if (IsWindowOfThisProcess(window))
                PlaceWindow(window, newTitle != nullptr ? newTitle : "");
            return;
        }
    }
}

}  // namespace

LRESULT CALLBACK CallWndHookProc(int code, WPARAM wParam, LPARAM lParam)
{
    const HHOOK next = HookToPassOn(CallWndProcHook);
    if (code >= 0 && next != nullptr) {
        const CWPSTRUCT& sent = *reinterpret_cast<const CWPSTRUCT*>(lParam);
        switch (sent.message) {
        case WM_SETTEXT: {
            const KeptLastError lastError;
            OnSetText(sent.hwnd, reinterpret_cast<const char*>(sent.lParam));
            break;
        }
        case WM_INITMENUPOPUP: {
            const KeptLastError lastError;
            OnInitMenuPopup(sent.hwnd, reinterpret_cast<HMENU>(sent.wParam), HIWORD(sent.lParam) != 0);
            break;
        }
        case WM_MENUSELECT: {
            const KeptLastError lastError;
            OnMenuSelect(HIWORD(sent.wParam), reinterpret_cast<HMENU>(sent.lParam));
            break;
        }
        case WM_SHOWWINDOW:
            if (sent.wParam) {
                const KeptLastError lastError;
                WindowRecord* record = FindWindowRecord(sent.hwnd);
                OnCreatedWindowShown(sent.hwnd, record);
                OnShownForDesktop(sent.hwnd, record);
            }
            break;
        case WM_WINDOWPOSCHANGED:
            OnWindowPosChanged(sent.hwnd, *reinterpret_cast<const WINDOWPOS*>(sent.lParam));
            break;
        case WM_ENTERSIZEMOVE:
        case WM_EXITSIZEMOVE:
            OnSizeMove(sent.hwnd, sent.message == WM_ENTERSIZEMOVE);
            break;
        default:
            if (sent.message >= kFirstRegisteredMessage && sent.message == NoticeMessage()) {
                if (sent.wParam == kLayoutNotice)
                    CarryOutLayoutRequest(sent.hwnd, sent.lParam);
                else
                    OnLibraryNotice(sent.hwnd, sent.wParam, sent.lParam);
            }
            break;
        }
    }
    // Hooks installed before this one see the message too.
    return CallNextHookEx(next, code, wParam, lParam);
}
