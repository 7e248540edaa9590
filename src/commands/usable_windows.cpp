#include "usable_windows.h"

#include <dwmapi.h>

#include "../shared/fixed_texts.h"
#include "../shared/module_function.h"
#include "../shared/shared_block.h"
#include "../shared/system_records.h"
#include "../shared/window_mark.h"

namespace {

constexpr char kDwmLibrary[]    = "dwmapi.dll";
constexpr char kAppFrameClass[] = "ApplicationFrameWindow";

// The cloak query of this process while a CloakQuery lives. Commands run
// one at a time on the desktop (the Working guard), so the scopes of a
// process never overlap but by nesting.
using GetAttributeFunction = decltype(&DwmGetWindowAttribute);
HMODULE dwmLibrary = nullptr;
GetAttributeFunction getAttribute = nullptr;
int cloakScopes = 0;

bool IsCloaked(HWND window)
{
    DWORD cloaked = 0;
    return getAttribute != nullptr
        && SUCCEEDED(getAttribute(window, DWMWA_CLOAKED, &cloaked, sizeof(cloaked))) && cloaked != 0;
}

// A tool window that takes no activation, or lets every click through: an
// overlay drawn over the desktop, not a window anybody works in.
bool IsOverlay(HWND window)
{
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    return (exStyle & WS_EX_TOOLWINDOW) != 0 && (exStyle & (WS_EX_NOACTIVATE | WS_EX_TRANSPARENT)) != 0;
}

// More than the minimum tracking size on both sides. The normal rectangle
// counts, not the window's own: a minimised window is a caption's height.
// A quarter more allows for the rounding of a window made at another scale
// than the reader's.
bool HasRealSize(HWND window)
{
    WINDOWPLACEMENT placement;
    if (!ReadPlacement(window, placement))
        return false;
    const RECT& r = placement.rcNormalPosition;
    const int minWidth = GetSystemMetrics(SM_CXMINTRACK);
    const int minHeight = GetSystemMetrics(SM_CYMINTRACK);
    return r.right - r.left > minWidth + minWidth / 4 && r.bottom - r.top > minHeight + minHeight / 4;
}

bool WouldBeApplicationWindow(HWND window)
{
    const LONG style = GetWindowLongA(window, GWL_STYLE);
    const LONG exStyle = GetWindowLongA(window, GWL_EXSTYLE);
    if (GetParent(window) != nullptr
        || ((exStyle & WS_EX_APPWINDOW) == 0
            && (GetWindow(window, GW_OWNER) != nullptr || (exStyle & WS_EX_TOOLWINDOW) != 0)))
        return false;
    const bool framed = (style & WS_CAPTION) == WS_CAPTION
                     || (style & (WS_SYSMENU | WS_MINIMIZEBOX | WS_THICKFRAME)) != 0;
    return framed && HasRealSize(window);
}

}  // namespace

CloakQuery::CloakQuery()
{
    if (cloakScopes++ > 0)
        return;
    dwmLibrary = LoadSystemLibrary(kDwmLibrary);
    getAttribute = dwmLibrary != nullptr ? ModuleFunction<GetAttributeFunction>(dwmLibrary, "DwmGetWindowAttribute")
                                         : nullptr;
}

CloakQuery::~CloakQuery()
{
    if (--cloakScopes > 0)
        return;
    getAttribute = nullptr;
    if (dwmLibrary != nullptr)
        FreeLibrary(dwmLibrary);
    dwmLibrary = nullptr;
}

bool IsPersonsWindow(HWND window, wchar_t (&title)[kTextBuffer])
{
    if (!IsWindowVisible(window) || window == WindowFromWord(sharedBlock->hostWindow) || IsOverlay(window))
        return false;
    if (ReadTitle(window, title) == 0 || TitleIs(title, kProgramManagerTitle))
        return false;
    return !IsCloaked(window);
}

bool HiddenByQuibra(HWND window)
{
    if (GetPropA(window, kHiddenByHandProperty) != nullptr)
        return true;
    const SharedBlock& b = *sharedBlock;
    for (int i = 0; i < b.hiddenCount && i < kHiddenWindowSlots; ++i) {
        if (WindowFromWord(b.HiddenWindowTable[i]) == window)
            return true;
    }
    return false;
}

bool CanBeShownAgain(HWND window)
{
    return HiddenByQuibra(window) || WouldBeApplicationWindow(window);
}

bool IsAppFrame(HWND window)
{
    return ClassIs(window, kAppFrameClass);
}

int PutAwayCommand(HWND window, bool minimize)
{
    return minimize || IsAppFrame(window) ? SW_MINIMIZE : SW_HIDE;
}

int BringBackCommand(HWND window, bool minimize)
{
    return minimize || IsAppFrame(window) ? SW_RESTORE : SW_SHOW;
}

void HideByHand(HWND window)
{
    const int command = PutAwayCommand(window, false);
    if (command == SW_HIDE)
        SetWindowMark(window, kHiddenByHandProperty);
    ShowWindow(window, command);
}

void ShowAgain(HWND window)
{
    RemovePropA(window, kHiddenByHandProperty);
    ShowWindow(window, SW_SHOW);
}
