// The pass over the desktop's windows.
#include "open_windows.h"

#include "commands/usable_windows.h"
#include "placements/window_program.h"
#include "shared/shared_block.h"
#include "shared/system_records.h"

namespace {

constexpr int kClassBuffer = 257;  // a class name has at most 256 characters

// The shared block mapped while one lives, unless it was mapped already.
class BlockView {
public:
    BlockView() : attached_(sharedBlock == nullptr && AttachSharedBlock(nullptr)) {}
    ~BlockView()
    {
        if (attached_)
            DetachSharedBlock();
    }
    BlockView(const BlockView&) = delete;
    BlockView& operator=(const BlockView&) = delete;

private:
    bool attached_;
};

struct Pass {
    std::vector<OpenWindow> windows;
    DWORD own;
};

OpenWindow Described(HWND window, const wchar_t* title)
{
    OpenWindow open;
    open.window = reinterpret_cast<uintptr_t>(window);
    open.process = ProcessOfWindow(window);
    wchar_t path[kProgramBuffer];
    if (ReadWindowProgram(window, path))
        open.program = path;
    wchar_t windowClass[kClassBuffer] = L"";
    GetClassNameW(window, windowClass, kClassBuffer);
    open.windowClass = windowClass;
    open.title = title;
    WINDOWPLACEMENT placement;
    if (ReadPlacement(window, placement))
        open.rect = placement.rcNormalPosition;
    return open;
}

BOOL CALLBACK TakeWindow(HWND window, LPARAM lParam)
{
    Pass& pass = *reinterpret_cast<Pass*>(lParam);
    if (pass.windows.size() >= kLayoutWindowLimit)
        return FALSE;
    wchar_t title[kTextBuffer];
    if (ProcessOfWindow(window) != pass.own && IsPersonsWindow(window, title))
        pass.windows.push_back(Described(window, title));
    return TRUE;
}

}  // namespace

std::vector<OpenWindow> OpenWindowsNow()
{
    const BlockView block;
    if (sharedBlock == nullptr)
        return {};
    const CloakQuery cloaks;
    Pass pass = {{}, GetCurrentProcessId()};
    EnumWindows(TakeWindow, reinterpret_cast<LPARAM>(&pass));
    return pass.windows;
}
