// Layouts in the placements file: written readably and read back in every
// field but the very windows' handles, a file without them as before, each
// fault refused with its line, and hot keys in words.
#include <gtest/gtest.h>
#include <windows.h>
#include <commctrl.h>

#include <string>

#include "host/exchange/placement_file.h"
#include "host/layouts/hot_key_text.h"
#include "layout_records_compare.h"

namespace {

const std::string kHeader = "Quibra placements, version 1\r\n";

PlacementSettings Read(const std::string& text)
{
    PlacementSettings settings;
    FileProblem problem;
    EXPECT_TRUE(ReadPlacementFile(text, settings, problem)) << problem.line << ": " << problem.reason;
    return settings;
}

TEST(LayoutFileTest, LayoutsTravelThroughTheFileInEveryFieldButTheHandles)
{
    PlacementSettings settings;
    settings.hasOptions = true;
    Layout plain;
    plain.name = L"Plain";
    settings.layouts = {SampleLayout(L"\u0420\u0430\u0431\u043e\u0442\u0430"), plain, SampleLayout(L"Home")};
    const std::string text = WritePlacementFile(settings);
    const PlacementSettings read = Read(text);
    ASSERT_EQ(read.layouts.size(), settings.layouts.size());
    for (size_t i = 0; i < read.layouts.size(); ++i) {
        SCOPED_TRACE(i);
        ExpectSameLayout(read.layouts[i], settings.layouts[i], false);
    }
    EXPECT_EQ(WritePlacementFile(read), text);
}

TEST(LayoutFileTest, ALayoutIsWrittenAfterTheOptionsInWords)
{
    PlacementSettings settings;
    settings.hasOptions = true;
    settings.options = {sizeof(SettingsOptions), 0, 0, 1};
    Layout layout = SampleLayout(L"Work");
    layout.windows.erase(layout.windows.begin());
    settings.layouts = {layout};
    const std::string text = WritePlacementFile(settings);
    const std::string expected =
        "\r\n[Options]\r\n"
        "Default behavior = Hide all windows\r\n"
        "Don't affect Explorer windows = No\r\n"
        "Put windows back when displays change = Yes\r\n"
        "\r\n"
        "# Then one [Layout] section per layout, each followed by a [Window] section\r\n"
        "# per window it holds.\r\n"
        "\r\n"
        "[Layout]\r\n"
        "Name = \"Work\"\r\n"
        "Hot key = Ctrl+Alt+W\r\n"
        "Bring back with monitors = Yes\r\n"
        "Monitor = \"\\\\\\\\?\\\\DISPLAY#DEL40F6#5&2a8e1f7&0&UID4353#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}\", 0, "
        "0, 0, 1920, 1080\r\n"
        "Monitor = \"\\\\\\\\.\\\\DISPLAY2\", 1, 1920, -200, 3200, 824\r\n"
        "\r\n"
        "[Window]\r\n"
        "Program = \"C:\\\\Windows\\\\notepad.exe\"\r\n"
        "Window class = \"Notepad\"\r\n"
        "Title = \"Untitled - Notepad\"\r\n"
        "Monitor = 2\r\n"
        "State = Maximized\r\n"
        "Normal window = 2000, -100, 2900, 600\r\n"
        "\r\n"
        "[Window]\r\n"
        "Window class = \"Chat\"\r\n"
        "Title = \"Chat\"\r\n"
        "Monitor = None\r\n"
        "State = Minimized\r\n"
        "Normal window = -5, -5, 300, 300\r\n"
        "Restores maximized = Yes\r\n";
    ASSERT_GE(text.size(), expected.size());
    EXPECT_EQ(text.substr(text.size() - expected.size()), expected);
}

TEST(LayoutFileTest, AFileWithoutLayoutsReadsAsBeforeAndIsWrittenAsBefore)
{
    const std::string older = kHeader + "[Placement]\r\nName = \"a\"\r\n[Options]\r\n"
                              "Default behavior = Hide all windows\r\nDon't affect Explorer windows = No\r\n";
    const PlacementSettings read = Read(older);
    EXPECT_EQ(read.placements.size(), 1u);
    EXPECT_TRUE(read.layouts.empty());
    EXPECT_EQ(WritePlacementFile(read).find("Layout"), std::string::npos);
}

TEST(LayoutFileTest, ALayoutWrittenByHandNeedsOnlyItsNameAndItsWindowsTheirPlaces)
{
    const PlacementSettings read = Read(kHeader +
                                        "[layout]\nname = \"Evening\"\n"
                                        "[WINDOW]\nstate = normal window\nnormal window = 1 2 3 4\n"
                                        "[Placement]\nName = \"after\"\n");
    ASSERT_EQ(read.layouts.size(), 1u);
    EXPECT_EQ(read.layouts[0].hotKey, 0);
    EXPECT_FALSE(read.layouts[0].withMonitors);
    ASSERT_EQ(read.layouts[0].windows.size(), 1u);
    const SavedWindow& window = read.layouts[0].windows[0];
    EXPECT_EQ(window.program, L"");
    EXPECT_EQ(window.monitor, -1);
    EXPECT_EQ(window.normal.bottom, 4);
    EXPECT_EQ(read.placements.size(), 1u);
}

struct BadLayout {
    const char* what;
    std::string body;
    int         line;  // counted in the body, from 2 (the header is 1)
    const char* says;
};

const std::string kLayout = "[Layout]\r\nName = \"Work\"\r\n";
const std::string kWindow = "[Window]\r\nState = Normal window\r\nNormal window = 0, 0, 10, 10\r\n";
const std::string kMonitor = "Monitor = \"\\\\\\\\.\\\\DISPLAY1\", 0, 0, 0, 1920, 1080\r\n";

const BadLayout kBadLayouts[] = {
    {"a window before any layout", kWindow, 2, "belongs to the [Layout]"},
    {"a window after the options", kLayout + "[Options]\r\nDefault behavior = Hide all windows\r\n"
                                   "Don't affect Explorer windows = No\r\n" + kWindow, 7, "belongs to the [Layout]"},
    {"a layout without a name", "[Layout]\r\nHot key = None\r\n", 2, "no Name"},
    {"an empty name", "[Layout]\r\nName = \"\"\r\n", 3, "cannot be empty"},
    {"a name too long", "[Layout]\r\nName = \"" + std::string(65, 'n') + "\"\r\n", 3, "at most 64"},
    {"two layouts of one name", kLayout + "[Layout]\r\nName = \"WORK\"\r\n", 5, "name of its own"},
    {"a hot key not known", kLayout + "Hot key = Ctrl+Alt+Banana\r\n", 4, "Ctrl+Alt+W"},
    {"a modifier twice", kLayout + "Hot key = Ctrl+Ctrl+W\r\n", 4, "Ctrl+Alt+W"},
    {"a tie not yes or no", kLayout + "Bring back with monitors = often\r\n", 4, "Yes or No"},
    {"a monitor without a path", kLayout + "Monitor = 0, 0, 0, 1920, 1080\r\n", 4, "path in double quotes"},
    {"a monitor short of a side", kLayout + "Monitor = \"A\", 0, 0, 0, 1920\r\n", 4, "4 numbers"},
    {"a monitor's ordinal not a number", kLayout + "Monitor = \"A\", x, 0, 0, 1920, 1080\r\n", 4, "ordinal"},
    {"a window without a state", kLayout + "[Window]\r\nNormal window = 0, 0, 1, 1\r\n", 4, "needs both"},
    {"a window without its place", kLayout + "[Window]\r\nState = Minimized\r\n", 4, "needs both"},
    {"a state not kept", kLayout + "[Window]\r\nState = Hidden\r\n", 5, "Normal window, Minimized or Maximized"},
    {"a monitor past the layout's", kLayout + kMonitor + "[Window]\r\nMonitor = 2\r\n", 6, "from 1 to 1"},
    {"a monitor of a layout without any", kLayout + "[Window]\r\nMonitor = 1\r\n", 5, "Monitor lines"},
    {"a key not of a window", kLayout + "[Window]\r\nOrientation = Maximized\r\n", 5, "no key of a layout's window"},
    {"a desktop not a GUID", kLayout + "[Window]\r\nDesktop = Music\r\n", 5, "identifier"},
    {"a window's title given twice", kLayout + "[Window]\r\nTitle = \"a\"\r\nTitle = \"b\"\r\n", 6, "twice"},
};

TEST(LayoutFileTest, EachBadLayoutIsRefusedWithItsLine)
{
    for (const BadLayout& bad : kBadLayouts) {
        SCOPED_TRACE(bad.what);
        PlacementSettings settings;
        FileProblem problem;
        EXPECT_FALSE(ReadPlacementFile(kHeader + bad.body, settings, problem));
        EXPECT_EQ(problem.line, bad.line) << problem.reason;
        EXPECT_NE(problem.reason.find(bad.says), std::string::npos) << problem.reason;
    }
}

TEST(LayoutFileTest, AFileOfTooManyLayoutsOrWindowsIsRefused)
{
    std::string layouts;
    for (size_t i = 0; i <= kLayoutLimit; ++i)
        layouts += "[Layout]\r\nName = \"L" + std::to_string(i) + "\"\r\n";
    PlacementSettings settings;
    FileProblem problem;
    EXPECT_FALSE(ReadPlacementFile(kHeader + layouts, settings, problem));
    EXPECT_NE(problem.reason.find("at most 64"), std::string::npos) << problem.reason;

    std::string windows = kLayout;
    for (size_t i = 0; i <= kLayoutWindowLimit; ++i)
        windows += kWindow;
    EXPECT_FALSE(ReadPlacementFile(kHeader + windows, settings, problem));
    EXPECT_NE(problem.reason.find("at most 256"), std::string::npos) << problem.reason;
}

struct HotKeyCase {
    WORD        hotKey;
    const char* text;
};

const HotKeyCase kHotKeys[] = {
    {MAKEWORD('W', HOTKEYF_CONTROL | HOTKEYF_ALT), "Ctrl+Alt+W"},
    {MAKEWORD('7', HOTKEYF_SHIFT | HOTKEYF_ALT | HOTKEYF_CONTROL), "Ctrl+Shift+Alt+7"},
    {MAKEWORD(VK_F5, HOTKEYF_SHIFT), "Shift+F5"},
    {MAKEWORD(VK_F24, 0), "F24"},
    {MAKEWORD(VK_NEXT, HOTKEYF_CONTROL | HOTKEYF_EXT), "Ctrl+Page Down"},
    {MAKEWORD(VK_LEFT, HOTKEYF_ALT | HOTKEYF_EXT), "Alt+Left"},
    {MAKEWORD(VK_ADD, HOTKEYF_CONTROL), "Ctrl+Num +"},
    {MAKEWORD(VK_DIVIDE, HOTKEYF_EXT), "Num /"},
    {MAKEWORD(VK_SPACE, HOTKEYF_ALT), "Alt+Space"},
    {MAKEWORD(0xBA, HOTKEYF_CONTROL), "Ctrl+0xBA"},
};

TEST(LayoutFileTest, HotKeysAreWrittenInWordsAndReadBackInAnyCase)
{
    for (const HotKeyCase& c : kHotKeys) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(HotKeyText(c.hotKey), c.text);
        WORD read = 0;
        EXPECT_TRUE(ReadHotKeyText(c.text, read));
        EXPECT_EQ(read, c.hotKey);
    }
    WORD read = 0;
    EXPECT_TRUE(ReadHotKeyText(" alt + ctrl + w ", read));
    EXPECT_EQ(read, MAKEWORD('W', HOTKEYF_CONTROL | HOTKEYF_ALT));
    for (const char* bad : {"", "Ctrl+", "Ctrl+Alt", "Ctrl+WW", "Hyper+W", "Alt+Alt+W", "Ctrl+0x00", "Ctrl+0xZZ"}) {
        SCOPED_TRACE(bad);
        EXPECT_FALSE(ReadHotKeyText(bad, read));
    }
}

}  // namespace
