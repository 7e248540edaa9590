// The four passes of matching saved windows to open ones.
#include "layout_matching.h"

#include <stdlib.h>

#include <algorithm>

#include "placements/window_program.h"

namespace {

// Pairs saved windows with open ones in passes from the strictest test to the loosest. Each pass
// gathers the pairs still free that meet its test, sorts them by distance and takes them from the
// nearest on, marking both sides used. A strict match in an early pass therefore beats a nearer
// window that only a later pass would accept.
constexpr int kPasses = 4;

bool SameClass(const SavedWindow& saved, const OpenWindow& open)
{
    return lstrcmpiW(saved.windowClass.c_str(), open.windowClass.c_str()) == 0;
}

// Whether `open` is a candidate for `saved` in `pass`.
bool Fits(int pass, const SavedWindow& saved, const OpenWindow& open)
{
    switch (pass) {
    case 1:
        // The class is asked for as well because the system reuses handles and process ids once a
        // window or process is gone.
        return saved.window != 0 && saved.window == open.window && saved.process == open.process
            && SameClass(saved, open);
    case 2:
        return SameProgram(saved.program, open.program) && SameClass(saved, open) && saved.title == open.title;
    case 3:
        return SameProgram(saved.program, open.program) && SameClass(saved, open);
    default:
        return SameProgram(saved.program, open.program);
    }
}

// How far apart two rectangles are: the sum of their sides' distances.
long long Distance(const RECT& a, const RECT& b)
{
    // Widened before subtracting, so that far-apart sides cannot overflow a LONG. (0, 0, 800, 600)
    // against (100, 50, 900, 650) gives 100 + 50 + 100 + 50 = 300.
    return llabs(static_cast<long long>(a.left) - b.left) + llabs(static_cast<long long>(a.top) - b.top)
         + llabs(static_cast<long long>(a.right) - b.right)
         + llabs(static_cast<long long>(a.bottom) - b.bottom);
}

struct Candidate {
    long long distance;
    size_t    saved;
    size_t    open;
};

}  // namespace

bool SameProgram(const std::wstring& saved, const std::wstring& open)
{
    // A window whose program could not be read can thus be matched in pass 1 only, the one pass
    // that does not compare programs.
    if (saved.empty() || open.empty())
        return false;
    ProgramForm form;
    MakeProgramForm(open.c_str(), form);
    return ProgramTestHolds(saved.c_str(), form);
}

std::vector<WindowMatch> MatchWindows(const std::vector<SavedWindow>& saved, const std::vector<OpenWindow>& open)
{
    std::vector<bool> savedUsed(saved.size(), false);
    std::vector<bool> openUsed(open.size(), false);
    std::vector<WindowMatch> matches;
    for (int pass = 1; pass <= kPasses; ++pass) {
        std::vector<Candidate> candidates;
        for (size_t s = 0; s < saved.size(); ++s) {
            for (size_t o = 0; o < open.size(); ++o) {
                if (!savedUsed[s] && !openUsed[o] && !open[o].cloaked && Fits(pass, saved[s], open[o]))
                    candidates.push_back({Distance(saved[s].normal, open[o].rect), s, o});
            }
        }
        // Nearest first; among equals, in the layout's order.
        std::stable_sort(candidates.begin(), candidates.end(),
                         [](const Candidate& a, const Candidate& b) { return a.distance < b.distance; });
        for (const Candidate& candidate : candidates) {
            // One window may stand in several candidates. With S1-O1 at 10, S2-O1 at 20 and S2-O2
            // at 50, S1 takes O1, the second pair is skipped and S2 gets O2.
            if (savedUsed[candidate.saved] || openUsed[candidate.open])
                continue;
            savedUsed[candidate.saved] = true;
            openUsed[candidate.open] = true;
            matches.push_back({candidate.saved, candidate.open, pass});
        }
    }
    return matches;
}
