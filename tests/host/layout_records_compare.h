// Layouts compared field by field, for the tests that carry them through
// the registry and the placements file.
#pragma once

#include <gtest/gtest.h>

#include <string>

#include "host/layouts/layout_records.h"

// A layout of two monitors and three windows, with names, paths and titles
// in several scripts and every field set.
inline Layout SampleLayout(const std::wstring& name)
{
    Layout layout;
    layout.name = name;
    // The key is in the low byte and the modifiers in the high byte, as the hot-key control packs
    // them: 'W' is 0x57, so the word is 0x0657.
    layout.hotKey = MAKEWORD('W', 0x02 | 0x04);  // Ctrl+Alt+W
    layout.withMonitors = true;
    // The second monitor starts above the first, at top -200, so coordinates have to survive as
    // signed numbers. The two paths also differ in form, and both are full of backslashes.
    layout.monitors = {{L"\\\\?\\DISPLAY#DEL40F6#5&2a8e1f7&0&UID4353#{e6f07b5f-ee97-4a90-b076-33f57bf4eaa7}", 0,
                        {0, 0, 1920, 1080}},
                       {L"\\\\.\\DISPLAY2", 1, {1920, -200, 3200, 824}}};
    SavedWindow editor;
    editor.program = L"C:\\Program Files\\\u0420\u0435\u0434\u0430\u043a\u0442\u043e\u0440\\editor.exe";
    editor.windowClass = L"EditorMain";
    // Quotes and a lone backslash inside the title would break a text format that does not escape
    // them.
    editor.title = L"\u65e5\u672c\u8a9e.txt \"quoted\" \\ back";
    editor.monitor = 0;
    editor.showCmd = SW_SHOWNORMAL;
    editor.normal = {10, 20, 970, 1040};
    editor.desktop = {0x4C8E8B3A, 0x5E57, 0x4A44, {0x9C, 0x43, 0x2F, 0x1B, 0x1C, 0x3A, 0x7D, 0x10}};
    // The handle has a bit above the low 32, so storing it as a DWORD would bring back 0x000A0B0C
    // and fail the comparison.
    editor.window = 0x00000001000A0B0Cull;
    editor.process = 4242;
    SavedWindow notepad;
    notepad.program = L"C:\\Windows\\notepad.exe";
    notepad.windowClass = L"Notepad";
    notepad.title = L"Untitled - Notepad";
    notepad.monitor = 1;
    notepad.showCmd = SW_SHOWMAXIMIZED;
    notepad.normal = {2000, -100, 2900, 600};
    // This window has no program, handle or process, so empty and zero values make the trip as
    // well.
    SavedWindow minimized;
    minimized.windowClass = L"Chat";
    minimized.title = L"Chat";
    // A negative index has to come back as -1, not as a large unsigned number.
    minimized.monitor = -1;
    minimized.showCmd = SW_SHOWMINIMIZED;
    minimized.flags = WPF_RESTORETOMAXIMIZED;
    minimized.normal = {-5, -5, 300, 300};
    layout.windows = {editor, notepad, minimized};
    return layout;
}

// Equal in every field; `withHandles`: the very windows' handles and
// processes too (the file does not keep them).
inline void ExpectSameLayout(const Layout& read, const Layout& written, bool withHandles)
{
    EXPECT_EQ(read.name, written.name);
    EXPECT_EQ(read.hotKey, written.hotKey);
    EXPECT_EQ(read.withMonitors, written.withMonitors);
    // A failed ASSERT leaves this function but not the test that called it; it keeps the loop
    // below from indexing past the shorter list.
    ASSERT_EQ(read.monitors.size(), written.monitors.size());
    for (size_t i = 0; i < read.monitors.size(); ++i) {
        EXPECT_EQ(read.monitors[i].path, written.monitors[i].path);
        EXPECT_EQ(read.monitors[i].ordinal, written.monitors[i].ordinal);
        EXPECT_TRUE(EqualRect(&read.monitors[i].rect, &written.monitors[i].rect)) << i;
    }
    ASSERT_EQ(read.windows.size(), written.windows.size());
    for (size_t i = 0; i < read.windows.size(); ++i) {
        SCOPED_TRACE(i);
        const SavedWindow& r = read.windows[i];
        const SavedWindow& w = written.windows[i];
        EXPECT_EQ(r.program, w.program);
        EXPECT_EQ(r.windowClass, w.windowClass);
        EXPECT_EQ(r.title, w.title);
        EXPECT_EQ(r.monitor, w.monitor);
        EXPECT_EQ(r.showCmd, w.showCmd);
        EXPECT_EQ(r.flags, w.flags);
        EXPECT_TRUE(EqualRect(&r.normal, &w.normal));
        EXPECT_TRUE(IsEqualGUID(r.desktop, w.desktop));
        // Without handles the values read must be zero, not merely different: a leftover number
        // could name an unrelated window.
        EXPECT_EQ(r.window, withHandles ? w.window : 0u);
        EXPECT_EQ(r.process, withHandles ? w.process : 0u);
    }
}
