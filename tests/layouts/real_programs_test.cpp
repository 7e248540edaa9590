// Programs that nobody here wrote, Wine's Notepad and Registry Editor:
// saved in a layout with their program and class, moved and sized by the
// test as a person would, and brought back by their own processes.
#include "layouts/layout_fixture.h"

#include "support/dialog_driver.h"
#include "support/system_program.h"

namespace {

struct RealProgram {
    const wchar_t* file;
    const char* windowClass;
    RECT movedTo;  // a window rectangle on the screen
};

const RealProgram kRealPrograms[] = {
    {L"notepad.exe", "Notepad", {1400, 120, 2000, 600}},
    {L"regedit.exe", "RegEdit_RegEdit", {60, 400, 760, 900}},
};

bool EndsWith(const std::wstring& path, const wchar_t* file)
{
    const size_t length = lstrlenW(file);
    return path.size() >= length && lstrcmpiW(path.c_str() + path.size() - length, file) == 0;
}

TEST_F(LayoutTest, RealProgramsAreSavedAndBroughtBack)
{
    std::vector<std::unique_ptr<SystemProgram>> started;
    std::vector<HWND> windows;
    std::vector<RECT> saved;
    for (const RealProgram& program : kRealPrograms) {
        started.push_back(std::make_unique<SystemProgram>(program.file));
        ASSERT_TRUE(started.back()->Started()) << Utf8(program.file);
        HWND window = WaitForTopLevel(started.back()->ProcessId(), program.windowClass, nullptr, 20000);
        ASSERT_NE(window, nullptr) << Utf8(program.file) << " showed no window";
        RECT at = {};
        GetWindowRect(window, &at);
        windows.push_back(window);
        saved.push_back(at);
    }
    const Layout layout = CaptureLayout(L"Real programs");
    for (const RealProgram& program : kRealPrograms) {
        bool held = false;
        for (const SavedWindow& w : layout.windows)
            held = held || (EndsWith(w.program, program.file) && Utf8(w.windowClass) == program.windowClass);
        EXPECT_TRUE(held) << Utf8(program.file) << " was not saved with its program and class";
    }

    for (size_t i = 0; i < windows.size(); ++i) {
        const RECT& to = kRealPrograms[i].movedTo;
        ASSERT_TRUE(SetWindowPos(windows[i], nullptr, to.left, to.top, to.right - to.left, to.bottom - to.top,
                                 SWP_NOZORDER | SWP_NOACTIVATE));
        ASSERT_TRUE(WaitUntil([&] {
            RECT now = {};
            return GetWindowRect(windows[i], &now) && SameRect(now, to);
        })) << Utf8(kRealPrograms[i].file) << " did not move";
    }
    const BringBackReport report = BringBack(layout);
    EXPECT_EQ(report.placed, static_cast<int>(windows.size())) << ReportText(report);
    for (size_t i = 0; i < windows.size(); ++i) {
        RECT now = {};
        GetWindowRect(windows[i], &now);
        EXPECT_TRUE(SameRect(now, saved[i])) << Utf8(kRealPrograms[i].file) << " at " << RectText(now)
                                             << " where it was saved at " << RectText(saved[i]);
    }
}

}  // namespace
