// The hot keys, typed into a helper program in the foreground: what each
// does, and which presses and releases the program still receives.
#include "running_library.h"

#include "resources/resource.h"
#include "support/dialog_driver.h"
#include "support/keyboard.h"

namespace {

const RECT kShortcutPlace = {210, 160, 610, 460};
const RECT kElsewhere     = {20, 30, 420, 330};

class HotKeysTest : public RunningLibraryWithHelper {
protected:
    void SetUp() override
    {
        RunningLibraryWithHelper::SetUp();
        if (HasFatalFailure())
            return;
        // Untitled, so that hide-all leaves the window taking the keys alone.
        focus = process->CreateWindowTitled("");
        ASSERT_TRUE(SetForegroundWindow(focus));
        ASSERT_TRUE(WaitUntil([&] { return GetForegroundWindow() == focus; }));
        KeysReceived();
    }
    // The key messages the helper's windows got since the last call, once
    // the final Alt release has arrived.
    std::string KeysReceived()
    {
        std::string log;
        WaitUntil([&] {
            helper::Request request = {};
            request.command = helper::KeyLog;
            helper::Reply reply;
            process->Call(request, reply);
            log += reply.text;
            return log.find("U12 ") != std::string::npos;
        }, 2000);
        return log;
    }
    static bool Has(const std::string& log, const char* stroke)
    {
        return (" " + log).find(std::string(" ") + stroke + " ") != std::string::npos;
    }

    RECT NormalRect()
    {
        WINDOWPLACEMENT p = {};
        process->Placement(focus, p);
        return p.rcNormalPosition;
    }
    bool AtShortcutPlace()
    {
        const RECT r = NormalRect();
        return r.left == kShortcutPlace.left && r.top == kShortcutPlace.top
            && r.right == kShortcutPlace.right && r.bottom == kShortcutPlace.bottom;
    }
    static int AddShortcut(const char* name, uint8_t key, const RECT& place = kShortcutPlace)
    {
        const int slot = AddEntry(name, place);
        Entry(slot).shortcutKey = key;
        return slot;
    }

    HWND focus = nullptr;
};

TEST_F(HotKeysTest, AltDigitAppliesItsEntryToTheForegroundWindowAndIsSwallowed)
{
    // Only the first entry with the shortcut puts the window at its place.
    AddShortcut("not this one", 4, kElsewhere);
    AddShortcut("", 5);
    AddShortcut("nor the second holder", 5, kElsewhere);
    SendAltChord('5');
    const std::string keys = KeysReceived();
    EXPECT_TRUE(AtShortcutPlace());
    EXPECT_FALSE(Has(keys, "D35")) << keys;
    EXPECT_TRUE(Has(keys, "U35")) << keys;  // the release passes on
    EXPECT_EQ(Library().GetWorkin(), 0);
}

TEST_F(HotKeysTest, KeysThatAreNotHotKeysPassOn)
{
    AddShortcut("", 5);
    struct Case { const char* what; std::vector<Stroke> strokes; const char* received; };
    const std::vector<Case> cases = {
        {"Alt+digit without an entry", {{VK_MENU, false}, {'6', false}, {'6', true}, {VK_MENU, true}}, "D36"},
        {"Alt+keypad 5", {{VK_MENU, false}, {VK_NUMPAD5, false}, {VK_NUMPAD5, true}, {VK_MENU, true}}, "D65"},
        {"5 without Alt", {{'5', false}, {'5', true}, {VK_MENU, false}, {VK_MENU, true}}, "D35"},
        {"Alt+letter", {{VK_MENU, false}, {'Q', false}, {'Q', true}, {VK_MENU, true}}, "D51"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SendStrokes(c.strokes);
        EXPECT_TRUE(Has(KeysReceived(), c.received));
        EXPECT_FALSE(AtShortcutPlace());
        EXPECT_EQ(Library().GetWorkin(), 0);
    }
}

TEST_F(HotKeysTest, AltCapsLockTogglesHideAllOnceWhileHeld)
{
    HWND other = process->CreateWindowTitled("Other program");
    SetForegroundWindow(focus);
    WaitUntil([&] { return GetForegroundWindow() == focus; });
    SendAltChord(VK_CAPITAL);
    std::string keys = KeysReceived();
    EXPECT_EQ(Library().GetActive(), 1);
    EXPECT_FALSE(IsWindowVisible(other));
    EXPECT_FALSE(Has(keys, "D14")) << keys;
    EXPECT_FALSE(Has(keys, "U14")) << keys;
    EXPECT_EQ(Library().GetWorkin(), 0);

    // Held down: the first press toggles, the repeats pass on, the release
    // is swallowed.
    SendStrokes({{VK_MENU, false}, {VK_CAPITAL, false}, {VK_CAPITAL, false}, {VK_CAPITAL, false},
                 {VK_CAPITAL, true}, {VK_MENU, true}});
    keys = KeysReceived();
    EXPECT_EQ(Library().GetActive(), 0);
    EXPECT_TRUE(IsWindowVisible(other));
    EXPECT_TRUE(Has(keys, "D14")) << keys;
    EXPECT_FALSE(Has(keys, "U14")) << keys;
}

TEST_F(HotKeysTest, NoHotKeyFiresWhileACommandRuns)
{
    AddShortcut("", 5);
    sharedBlock->Working = 1;
    SendAltChord('5');
    std::string keys = KeysReceived();
    EXPECT_TRUE(Has(keys, "D35"));
    EXPECT_FALSE(AtShortcutPlace());
    SendAltChord(VK_CAPITAL);
    keys = KeysReceived();
    EXPECT_EQ(Library().GetActive(), 0);
    EXPECT_TRUE(Has(keys, "D14")) << keys;   // the press passes on
    EXPECT_FALSE(Has(keys, "U14")) << keys;  // the release is still swallowed
    sharedBlock->Working = 0;
}

TEST_F(HotKeysTest, DialogHotKeysOpenTheirDialogInTheForegroundProgram)
{
    struct Case { const char* what; WORD key; int controlId; };
    const Case cases[] = {
        {"Alt+0: window placements", '0', IDC_APPLY_PLACEMENT},
        {"Alt+grave accent: hidden windows", VK_OEM_3, IDC_UNHIDE_BUTTON},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SendAltChord(c.key);
        HWND dialog = WaitForTopLevel(process->ProcessId(), "#32770", "Quibra");
        ASSERT_NE(dialog, nullptr);
        EXPECT_NE(GetDlgItem(dialog, c.controlId), nullptr);
        EXPECT_EQ(GetWindow(dialog, GW_OWNER), focus);
        EXPECT_EQ(Library().GetWorkin(), 1);
        PostMessageA(dialog, WM_COMMAND, IDCANCEL, 0);
        EXPECT_TRUE(WaitUntil([&] { return !IsWindow(dialog); }));
        EXPECT_TRUE(WaitUntil([] { return Library().GetWorkin() == 0; }));
        char press[8];
        wsprintfA(press, "D%X", c.key);
        EXPECT_FALSE(Has(KeysReceived(), press));
        SetForegroundWindow(focus);
        WaitUntil([&] { return GetForegroundWindow() == focus; });
    }
}

TEST_F(HotKeysTest, KeysTypedThroughTheXServerWorkToo)
{
    AddShortcut("", 7);
    ASSERT_TRUE(RunXdotool("key alt+7"));
    EXPECT_TRUE(WaitUntil([&] { return AtShortcutPlace(); }));
    const std::string keys = KeysReceived();
    EXPECT_FALSE(Has(keys, "D37")) << keys;
    EXPECT_EQ(Library().GetWorkin(), 0);
}

}  // namespace
