// Hooks that other programs installed before the library's come after them
// in every chain, and see only what the library passes on. A probe hook of
// the tests' own, installed before InitQuibraDLL, records what reaches it
// about the helper program: everything the library does not consume, and
// nothing that it does.
#include "running_library.h"

#include <memory>
#include <vector>

#include "hooks/system_menu.h"
#include "support/hook_probe.h"
#include "support/placement_checks.h"
#include "support/keyboard.h"

namespace {

const RECT kPlace = {210, 160, 610, 460};
constexpr DWORD kEventWaitMs = 5000;

class PassingOnTest : public RunningLibrary {
protected:
    void SetUp() override
    {
        process = std::make_unique<HelperProcess>();
        ASSERT_TRUE(process->Ready());
        // The probe's hooks go in first, so the library's run before them.
        probe = std::make_unique<HookProbe>(process->ProcessId());
        ASSERT_TRUE(probe->Installed());
        RunningLibrary::SetUp();
    }
    void TearDown() override
    {
        if (sharedBlock->Active)
            ActivateNow();
        RunningLibrary::TearDown();
        EXPECT_FALSE(probe->Overflowed());
        probe.reset();
        process.reset();
    }

    // A call that reached the probe after the last mark, waited for.
    bool SawShell(int code, HWND window)
    {
        return probe->Saw([&](const probe::Event& e) {
            return e.hook == probe::ShellHook && e.code == code && e.wParam == HandleWord(window);
        }, kEventWaitMs);
    }
    bool SawMessage(UINT message, HWND window, bool (*also)(const probe::Event&) = nullptr)
    {
        return probe->Saw([&](const probe::Event& e) {
            return e.hook == probe::CallWndProcHook && e.message == message
                && e.window == HandleWord(window) && (also == nullptr || also(e));
        }, kEventWaitMs);
    }
    bool SawCbt(int code, uint32_t wParam)
    {
        return probe->Saw([&](const probe::Event& e) {
            return e.hook == probe::CbtHook && e.code == code && e.wParam == wParam;
        }, kEventWaitMs);
    }
    // A keystroke taken from the queue; the absence of one is only asked for
    // once a later keystroke has arrived.
    bool SawKey(const Stroke& stroke, DWORD timeoutMs)
    {
        return probe->Saw([&](const probe::Event& e) {
            const bool up = (e.lParam & 0x80000000u) != 0;
            return e.hook == probe::KeyboardHook && e.code == HC_ACTION && e.wParam == stroke.vk
                && up == stroke.up;
        }, timeoutMs);
    }

    std::unique_ptr<HelperProcess> process;
    std::unique_ptr<HookProbe> probe;
};

TEST_F(PassingOnTest, NewWindowsRetitledExplorersAndEndingWindowsReachEarlierHooks)
{
    AddEntry("Probed", kPlace);
    probe->Mark();
    HWND window = process->CreateWindowTitled("Probed window");
    ASSERT_TRUE(PlacedAt(*process, window, kPlace));  // the shell hook acted, then passed on
    EXPECT_TRUE(SawShell(HSHELL_WINDOWCREATED, window));
    EXPECT_TRUE(SawMessage(WM_CREATE, window));  // a message the library leaves alone

    HWND folder = process->CreateWindowOfClass("CabinetWClass", "Folder");
    probe->Mark();
    ASSERT_TRUE(process->SetTitle(folder, "C:\\Probed"));
    ASSERT_TRUE(PlacedAt(*process, folder, kPlace));  // placed again by its new title
    EXPECT_TRUE(SawMessage(WM_SETTEXT, folder));

    probe->Mark();
    ASSERT_TRUE(process->Destroy(folder));
    EXPECT_TRUE(SawCbt(HCBT_DESTROYWND, HandleWord(folder)));
    process->Destroy(window);
}

TEST_F(PassingOnTest, SystemMenuNoticesAndTheHideCommandReachEarlierHooks)
{
    HWND window = process->CreateWindowTitled("Menu owner");
    SetForegroundWindow(window);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == window; }));
    probe->Mark();
    ASSERT_TRUE(process->OpenSystemMenu(window));
    ASSERT_TRUE(WaitUntil([&] {
        for (const auto& item : process->SystemMenu(window)) {
            if (item.first == IDM_HIDE)
                return true;
        }
        return false;
    })) << "the Hide item was not inserted";
    EXPECT_TRUE(SawMessage(WM_INITMENUPOPUP, window, [](const probe::Event& e) {
        return HIWORD(e.lParam) != 0;  // the system menu
    }));

    // Hide, by its access key: the library hides the window and passes the
    // command on; the menu closes.
    SendStrokes({{'H', false}, {'H', true}});
    ASSERT_TRUE(WaitUntil([&] { return !IsWindowVisible(window); }));
    EXPECT_TRUE(SawCbt(HCBT_SYSCOMMAND, IDM_HIDE));
    EXPECT_TRUE(SawMessage(WM_MENUSELECT, window, [](const probe::Event& e) {
        return HIWORD(e.wParam) == 0xFFFF && e.lParam == 0;  // the menu has closed
    }));
    process->Destroy(window);
}

TEST_F(PassingOnTest, KeysReachEarlierHooksUnlessTheLibraryTakesThem)
{
    // Untitled, so that hide-all leaves it taking the keys.
    HWND focus = process->CreateWindowTitled("");
    SetForegroundWindow(focus);
    ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == focus; }));
    const int slot = AddEntry("", kPlace);
    Entry(slot).shortcutKey = 5;

    auto altChord = [](WORD vk) {
        return std::vector<Stroke>{{VK_MENU, false}, {vk, false}, {vk, true}, {VK_MENU, true}};
    };
    struct Case {
        const char* what;
        std::vector<Stroke> strokes;
        std::vector<Stroke> seen;
        std::vector<Stroke> unseen;
    };
    const Case cases[] = {
        {"a letter", {{'Q', false}, {'Q', true}, {VK_MENU, false}, {VK_MENU, true}},
         {{'Q', false}, {'Q', true}}, {}},
        {"Alt+digit without an entry", altChord('6'), {{'6', false}, {'6', true}}, {}},
        {"Alt+digit applied", altChord('5'), {{'5', true}}, {{'5', false}}},
        {"Alt+CapsLock", altChord(VK_CAPITAL), {}, {{VK_CAPITAL, false}, {VK_CAPITAL, true}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        probe->Mark();
        SendStrokes(c.strokes);
        ASSERT_TRUE(SawKey({VK_MENU, true}, kEventWaitMs)) << "the closing Alt release never came";
        for (const Stroke& stroke : c.seen)
            EXPECT_TRUE(SawKey(stroke, 0)) << std::hex << stroke.vk << (stroke.up ? " up" : " down");
        for (const Stroke& stroke : c.unseen)
            EXPECT_FALSE(SawKey(stroke, 0)) << std::hex << stroke.vk << (stroke.up ? " up" : " down");
    }
    EXPECT_TRUE(PlacedAt(*process, focus, kPlace));    // Alt+5 was applied
    EXPECT_EQ(Library().GetActive(), 1);     // Alt+CapsLock ran the toggle
    // Pressed again, it brings the windows back.
    SendStrokes(altChord(VK_CAPITAL));
    EXPECT_TRUE(WaitUntil([] { return Library().GetActive() == 0; }));
}

}  // namespace
