// On a 64-bit Windows the system calls a hook of the other bitness on the
// thread that installed it, in the installer's process, for the windows and
// input of the programs it cannot be loaded into. The hook procedures,
// called here in the test process for a helper's window or while a helper's
// window is in the foreground, only pass the call on; the same calls for a
// window of this process act, which shows that the calls themselves are
// right.
#include "running_library.h"

#include <atomic>
#include <memory>
#include <thread>

#include "hooks/hook_procedures.h"
#include "hooks/system_menu.h"
#include "support/dialog_driver.h"
#include "support/placement_checks.h"

namespace {

const RECT kEntryPlace = {210, 160, 610, 460};
const char kEntryName[] = "Placed";

constexpr LPARAM kAltPress   = LPARAM(1) << 29;
constexpr LPARAM kAltRelease = kAltPress | LPARAM(1) << 30 | LPARAM(1) << 31;

// Ends every dialog of this process that opens while it watches: a hot key
// acting where it must not would otherwise hold the test in its dialog.
class DialogWatch {
public:
    DialogWatch()
        : thread_([this] {
              while (!stop_) {
                  if (HWND dialog = WaitForTopLevel(GetCurrentProcessId(), "#32770", nullptr, 50)) {
                      ++closed_;
                      PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
                      WaitUntilClosed(dialog);
                  }
              }
          })
    {
    }
    ~DialogWatch()
    {
        stop_ = true;
        thread_.join();
    }
    int Closed() const { return closed_; }

private:
    std::atomic<bool> stop_{false};
    std::atomic<int> closed_{0};
    std::thread thread_;
};

class OtherProcessCallsTest : public RunningLibrary {
protected:
    void SetUp() override
    {
        RunningLibrary::SetUp();
        helper = std::make_unique<HelperProcess>();
        ASSERT_TRUE(helper->Ready());
        other = helper->CreateWindowTitled(std::string(kEntryName) + " in the helper");
        own = CreateWindowExA(0, "STATIC", (std::string(kEntryName) + " in the test").c_str(),
                              WS_OVERLAPPEDWINDOW | WS_VISIBLE, kHelperPlace.left, kHelperPlace.top,
                              kHelperPlace.right - kHelperPlace.left, kHelperPlace.bottom - kHelperPlace.top,
                              nullptr, nullptr, GetModuleHandleA(nullptr), nullptr);
        ASSERT_NE(other, nullptr);
        ASSERT_NE(own, nullptr);
        // Made before the entry: the installed hooks leave them where they are.
        AddEntry(kEntryName, kEntryPlace);
    }
    void TearDown() override
    {
        if (sharedBlock->Active)
            ActivateNow();
        DestroyWindow(own);
        helper.reset();
        RunningLibrary::TearDown();
    }

    static bool InForeground(HWND window)
    {
        SetForegroundWindow(window);
        return WaitUntil([&] { return GetForegroundWindow() == window; });
    }
    static RECT NormalRectHere(HWND window)
    {
        WINDOWPLACEMENT p = {};
        p.length = sizeof(p);
        GetWindowPlacement(window, &p);
        return p.rcNormalPosition;
    }

    std::unique_ptr<HelperProcess> helper;
    HWND other = nullptr;
    HWND own = nullptr;
};

TEST_F(OtherProcessCallsTest, HotKeysWhileAnotherProcessIsInTheForegroundPassOn)
{
    Entry(sharedBlock->head).shortcutKey = 5;
    ASSERT_TRUE(InForeground(other));
    struct Stroke { const char* what; WPARAM key; LPARAM flags; };
    const Stroke strokes[] = {
        {"Alt+CapsLock", VK_CAPITAL, kAltPress},
        {"Alt+CapsLock released", VK_CAPITAL, kAltRelease},
        {"Alt+0", '0', kAltPress},
        {"Alt+`", VK_OEM_3, kAltPress},
        {"Alt+5", '5', kAltPress},
    };
    {
        DialogWatch watch;
        for (const Stroke& stroke : strokes) {
            EXPECT_NE(KeyboardHookProc(HC_ACTION, stroke.key, stroke.flags), 1) << stroke.what;
            EXPECT_EQ(sharedBlock->Active, 0) << stroke.what;
            EXPECT_EQ(sharedBlock->Working, 0) << stroke.what;
        }
        EXPECT_EQ(watch.Closed(), 0) << "a hot key opened a dialog in the test process";
    }

    // The same keys for this process's own window.
    ASSERT_TRUE(InForeground(own));
    EXPECT_EQ(KeyboardHookProc(HC_ACTION, VK_CAPITAL, kAltPress), 1);
    EXPECT_EQ(sharedBlock->Active, 1);
}

TEST_F(OtherProcessCallsTest, NewAndRetitledWindowsOfAnotherProcessAreLeftAlone)
{
    HWND explorer = helper->CreateWindowOfClass("CabinetWClass", "Folder");
    ASSERT_NE(explorer, nullptr);
    const std::string title = std::string(kEntryName) + " folder";
    CWPSTRUCT setText = {reinterpret_cast<LPARAM>(title.c_str()), 0, WM_SETTEXT, explorer};
    EXPECT_EQ(CallWndHookProc(HC_ACTION, 0, reinterpret_cast<LPARAM>(&setText)), 0);
    ShellHookProc(HSHELL_WINDOWCREATED, reinterpret_cast<WPARAM>(other), 0);
    EXPECT_TRUE(StaysAt(*helper, other, kHelperPlace));
    EXPECT_TRUE(StaysAt(*helper, explorer, kHelperPlace));

    // A window of this process shown for the first time.
    HWND fresh = CreateWindowExA(0, "STATIC", kEntryName, WS_OVERLAPPEDWINDOW, kHelperPlace.left,
                                 kHelperPlace.top, kHelperPlace.right - kHelperPlace.left,
                                 kHelperPlace.bottom - kHelperPlace.top, nullptr, nullptr,
                                 GetModuleHandleA(nullptr), nullptr);
    ShellHookProc(HSHELL_WINDOWCREATED, reinterpret_cast<WPARAM>(fresh), 0);
    EXPECT_TRUE(SameRect(NormalRectHere(fresh), kEntryPlace));
    DestroyWindow(fresh);
}

TEST_F(OtherProcessCallsTest, SystemMenusAndHideOfAnotherProcessAreLeftAlone)
{
    // A system menu that the test process owns, announced for the helper's
    // window: only a call for this process's own window patches it.
    HMENU menu = CreatePopupMenu();
    AppendMenuA(menu, MF_STRING, SC_RESTORE, "Restore");
    AppendMenuA(menu, MF_STRING, SC_CLOSE, "Close");
    CWPSTRUCT opening = {MAKELPARAM(0, TRUE), reinterpret_cast<WPARAM>(menu), WM_INITMENUPOPUP, other};
    CallWndHookProc(HC_ACTION, 0, reinterpret_cast<LPARAM>(&opening));
    EXPECT_EQ(GetMenuItemCount(menu), 2) << "the helper's menu got the Hide item here";
    opening.hwnd = own;
    CallWndHookProc(HC_ACTION, 0, reinterpret_cast<LPARAM>(&opening));
    EXPECT_EQ(GetMenuItemID(menu, 1), IDM_HIDE);
    CWPSTRUCT closed = {0, MAKEWPARAM(0, 0xFFFF), WM_MENUSELECT, own};
    CallWndHookProc(HC_ACTION, 0, reinterpret_cast<LPARAM>(&closed));
    EXPECT_EQ(GetMenuItemCount(menu), 2);
    DestroyMenu(menu);

    // Hide chosen while the helper's window is in the foreground.
    ASSERT_TRUE(InForeground(other));
    CbtHookProc(HCBT_SYSCOMMAND, IDM_HIDE, 0);
    Sleep(200);
    EXPECT_TRUE(IsWindowVisible(other));
    ASSERT_TRUE(InForeground(own));
    CbtHookProc(HCBT_SYSCOMMAND, IDM_HIDE, 0);
    EXPECT_FALSE(IsWindowVisible(own));
}

}  // namespace
