// Which open window goes where a saved one was: the four passes in their
// order, the nearest rectangle within a pass, each window used once, and
// the windows that are never candidates.
#include <gtest/gtest.h>
#include <windows.h>

#include <string>
#include <vector>

#include "host/layouts/layout_matching.h"

namespace {

// Runs MatchWindows over a table of cases and checks the matches it returns, including the order
// in which it makes them. Cases builds the table with Saved, Open and At, and the first test walks
// it, comparing each match with the expected Pair and using Shown to describe failures. Each case
// carries its own two lists, so cases share no state and can be added or reordered freely. The
// second test calls SameProgram directly, because the rule for bare file names does not occur in
// the table.
constexpr wchar_t kEditor[] = L"C:\\Apps\\Editor\\editor.exe";
constexpr wchar_t kViewer[] = L"C:\\Apps\\Viewer\\viewer.exe";

// The size is fixed at 400 by 300, so two rectangles differ in position alone: At(900, 500) is
// {900, 500, 1300, 800}.
RECT At(LONG left, LONG top)
{
    return {left, top, left + 400, top + 300};
}

// The handle and process default to 0, which stands for no remembered window. Two zero handles
// must not count as the very window: the case with unknown programs has such a pair, alike in
// class and title, and expects it to stay unmatched.
SavedWindow Saved(const wchar_t* program, const wchar_t* windowClass, const wchar_t* title, RECT normal,
                  uint64_t window = 0, DWORD process = 0)
{
    SavedWindow saved;
    saved.program = program;
    saved.windowClass = windowClass;
    saved.title = title;
    saved.normal = normal;
    saved.window = window;
    saved.process = process;
    return saved;
}

// A cloaked window is expected to lose even when its handle, process and class all agree; the
// virtual desktop case then falls through to another window in pass 3.
OpenWindow Open(const wchar_t* program, const wchar_t* windowClass, const wchar_t* title, RECT rect,
                uint64_t window = 0, DWORD process = 0, bool cloaked = false)
{
    OpenWindow open;
    open.program = program;
    open.windowClass = windowClass;
    open.title = title;
    open.rect = rect;
    open.window = window;
    open.process = process;
    open.cloaked = cloaked;
    return open;
}

// The first two numbers are positions in the case's own saved and open lists. The pass is 1 for
// the very window, 2 for program, class and title, 3 for program and class, 4 for program alone.
struct Pair {
    size_t saved;
    size_t open;
    int    pass;
};

struct MatchCase {
    const char*              what;
    std::vector<SavedWindow> saved;
    std::vector<OpenWindow>  open;
    std::vector<Pair>        pairs;  // in the order they are made
};

// A pass runs over all saved windows before the next one starts. In the last case saved 1 takes
// the single open window by its title in pass 2, although it is 700 away both ways, so saved 0
// finds nothing left in pass 3 and gets no pair.
std::vector<MatchCase> Cases()
{
    // Within a pass the closest pair goes first. In the case with lefts 0 and 100 against 90 and
    // 400, saved 1 is 10 from open 0 while saved 0 is 90 from it, so {1, 0, 2} is made first and
    // saved 0 is left with the window at 400.
    return {
        {"the very window wins, even far from its place over one that fits better",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0), 0x1234, 77)},
         {Open(kEditor, L"Edit", L"a.txt", At(0, 0), 0x5678, 78), Open(kEditor, L"Edit", L"b.txt", At(900, 500), 0x1234, 77)},
         {{0, 1, 1}}},
        {"a handle of another process or class is not the very window",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0), 0x1234, 77), Saved(kEditor, L"Edit", L"b.txt", At(0, 0), 0x99, 77)},
         {Open(kEditor, L"Edit", L"x", At(0, 0), 0x1234, 80), Open(kEditor, L"Other", L"y", At(0, 0), 0x99, 77)},
         {{0, 0, 3}, {1, 1, 4}}},
        {"program, class and title before program and class",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0))},
         {Open(kEditor, L"Edit", L"b.txt", At(0, 0)), Open(kEditor, L"Edit", L"a.txt", At(1200, 600))},
         {{0, 1, 2}}},
        {"program and class before program alone",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0))},
         {Open(kEditor, L"Palette", L"a.txt", At(0, 0)), Open(kEditor, L"EDIT", L"b.txt", At(1200, 600))},
         {{0, 1, 3}}},
        {"program alone, as the last pass",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0))},
         {Open(kEditor, L"Palette", L"Tools", At(50, 50))},
         {{0, 0, 4}}},
        {"another program is never a candidate",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0))},
         {Open(kViewer, L"Edit", L"a.txt", At(0, 0)), Open(L"C:\\Other\\editor.exe", L"Edit", L"a.txt", At(0, 0))},
         {}},
        {"programs are compared as paths: case and slashes do not matter",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0))},
         {Open(L"c:/apps/EDITOR/Editor.EXE", L"Edit", L"a.txt", At(0, 0))},
         {{0, 0, 2}}},
        {"a window whose program is not known is matched only as the very window",
         {Saved(L"", L"Edit", L"a.txt", At(0, 0)), Saved(L"", L"Edit", L"b.txt", At(0, 0), 0x42, 9)},
         {Open(L"", L"Edit", L"a.txt", At(0, 0)), Open(L"", L"Edit", L"b.txt", At(0, 0), 0x42, 9)},
         {{1, 1, 1}}},
        {"a window on another virtual desktop is never a candidate",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0), 0x1234, 77)},
         {Open(kEditor, L"Edit", L"a.txt", At(0, 0), 0x1234, 77, true), Open(kEditor, L"Edit", L"c.txt", At(0, 0))},
         {{0, 1, 3}}},
        {"three windows of one title go back to their own places",
         {Saved(kEditor, L"Edit", L"Untitled", At(0, 0)), Saved(kEditor, L"Edit", L"Untitled", At(1000, 0)),
          Saved(kEditor, L"Edit", L"Untitled", At(0, 700))},
         {Open(kEditor, L"Edit", L"Untitled", At(20, 690)), Open(kEditor, L"Edit", L"Untitled", At(10, 10)),
          Open(kEditor, L"Edit", L"Untitled", At(980, 30))},
         {{0, 1, 2}, {2, 0, 2}, {1, 2, 2}}},
        {"three windows of one program with other titles now go by their rectangles",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0)), Saved(kEditor, L"Edit", L"b.txt", At(1000, 0)),
          Saved(kEditor, L"Edit", L"c.txt", At(0, 700))},
         {Open(kEditor, L"Edit", L"z.txt", At(1010, 0)), Open(kEditor, L"Edit", L"y.txt", At(0, 680)),
          Open(kEditor, L"Edit", L"x.txt", At(0, 40))},
         {{1, 0, 3}, {2, 1, 3}, {0, 2, 3}}},
        {"pairs are taken nearest first, not in the layout's order",
         {Saved(kEditor, L"Edit", L"t", At(0, 0)), Saved(kEditor, L"Edit", L"t", At(100, 0))},
         {Open(kEditor, L"Edit", L"t", At(90, 0)), Open(kEditor, L"Edit", L"t", At(400, 0))},
         {{1, 0, 2}, {0, 1, 2}}},
        {"each window is used once: more saved windows than open",
         {Saved(kEditor, L"Edit", L"t", At(0, 0)), Saved(kEditor, L"Edit", L"t", At(500, 0))},
         {Open(kEditor, L"Edit", L"t", At(480, 0))},
         {{1, 0, 2}}},
        {"each window is used once: more open windows than saved",
         {Saved(kEditor, L"Edit", L"t", At(500, 0))},
         {Open(kEditor, L"Edit", L"t", At(0, 0)), Open(kEditor, L"Edit", L"t", At(510, 0)),
          Open(kEditor, L"Edit", L"t", At(900, 0))},
         {{0, 1, 2}}},
        {"a window taken by an earlier pass is not taken again",
         {Saved(kEditor, L"Edit", L"a.txt", At(0, 0)), Saved(kEditor, L"Edit", L"b.txt", At(0, 0))},
         {Open(kEditor, L"Edit", L"b.txt", At(700, 700))},
         {{1, 0, 2}}},
    };
}

// Gives the whole result on one line, such as "(0->1 pass 2) ", so a failure shows all the matches
// and not just the differing number.
std::string Shown(const std::vector<WindowMatch>& matches)
{
    std::string shown;
    for (const WindowMatch& match : matches)
        shown += "(" + std::to_string(match.saved) + "->" + std::to_string(match.open) + " pass "
               + std::to_string(match.pass) + ") ";
    return shown;
}

TEST(LayoutMatchingTest, WindowsAreMatchedInPassesNearestFirstEachOnce)
{
    for (const MatchCase& c : Cases()) {
        SCOPED_TRACE(c.what);
        const std::vector<WindowMatch> matches = MatchWindows(c.saved, c.open);
        // The sizes must agree before the loop indexes c.pairs with positions from matches. A
        // mismatch ends the whole test here, so later cases do not run, whereas the EXPECT lines
        // below let them go on.
        ASSERT_EQ(matches.size(), c.pairs.size()) << Shown(matches);
        for (size_t i = 0; i < matches.size(); ++i) {
            EXPECT_EQ(matches[i].saved, c.pairs[i].saved) << Shown(matches);
            EXPECT_EQ(matches[i].open, c.pairs[i].open) << Shown(matches);
            EXPECT_EQ(matches[i].pass, c.pairs[i].pass) << Shown(matches);
        }
    }
}

// A program given without a folder is compared with the last part of the other path, ignoring
// case; one given with a folder must agree as a whole path.
TEST(LayoutMatchingTest, AProgramThatIsAFileNameHoldsForThatFileAnywhere)
{
    EXPECT_TRUE(SameProgram(L"editor.exe", kEditor));
    EXPECT_TRUE(SameProgram(L"EDITOR.EXE", L"D:\\elsewhere\\editor.exe"));
    EXPECT_FALSE(SameProgram(L"editor.exe", kViewer));
    // Both end in editor.exe, but the folders differ, and a full path does not fall back to its
    // file name.
    EXPECT_FALSE(SameProgram(L"C:\\Apps\\editor.exe", kEditor));
    // An empty program equals nothing, not even another empty one; otherwise windows of unknown
    // programs would pair up in passes 2 to 4.
    EXPECT_FALSE(SameProgram(L"", L""));
}

}  // namespace
