// Bringing a layout back: match, place, look again, place again once.
#include "layout_bring_back.h"

#include <stdlib.h>

#include "layout_matching.h"
#include "open_windows.h"
#include "place_requests.h"
#include "../base/host_text.h"
#include "../base/layout_texts.h"
#include "placements/window_program.h"

namespace {

// How long after the first placing each window is looked at again: long
// enough for a program that puts its window back itself to have done so.
constexpr DWORD kLookAgainMs = 700;
// A side that has moved by more than this has been moved.
constexpr LONG kMovedPixels = 2;

// A bring back of this process under way, which pumps messages while it
// waits and looks again.
bool bringingBack = false;

struct Placing {
    const SavedWindow* saved;
    HWND               window;
    LayoutRequest      landed;  // where the first placing put it, as its process read it
};

UINT StateOf(UINT showCmd)
{
    return showCmd == SW_SHOWMINIMIZED || showCmd == SW_SHOWMAXIMIZED ? showCmd : SW_SHOWNORMAL;
}

// Compared with where the window landed, not with the saved place: a window
// whose title bar the saved place left out of reach landed elsewhere, and
// has not moved itself.
bool MovedAway(const LayoutRequest& read, const LayoutRequest& landed)
{
    for (int i = 0; i < 4; ++i) {
        if (labs(read.normal[i] - landed.normal[i]) > kMovedPixels)
            return true;
    }
    return StateOf(static_cast<UINT>(read.showCmd)) != StateOf(static_cast<UINT>(landed.showCmd));
}

std::vector<LayoutRequest> GoToRequests(const std::vector<Placing>& placings)
{
    std::vector<LayoutRequest> requests;
    for (const Placing& placing : placings)
        requests.push_back(GoToRequest(placing.window, placing.saved->showCmd, placing.saved->flags,
                                       placing.saved->normal));
    return requests;
}

int CountDone(const std::vector<LayoutRequest>& requests)
{
    int done = 0;
    for (const LayoutRequest& request : requests)
        done += request.state == kRequestDone ? 1 : 0;
    return done;
}

// The windows placed that have moved away since.
std::vector<Placing> MovedAwayOf(const std::vector<Placing>& placed)
{
    std::vector<LayoutRequest> reads;
    for (const Placing& placing : placed)
        reads.push_back(ReadRequest(placing.window));
    std::vector<Placing> moved;
    if (!CarryOutRequests(reads, kAnswerWaitMs))
        return moved;
    for (size_t i = 0; i < placed.size(); ++i) {
        if (reads[i].state == kRequestDone && MovedAway(reads[i], placed[i].landed))
            moved.push_back(placed[i]);
    }
    return moved;
}

std::wstring NotOpenText(const SavedWindow& saved)
{
    const wchar_t* file = FileNameOf(saved.program.c_str());
    return *file != L'\0' ? saved.title + L" (" + file + L")" : saved.title;
}

std::string Counted(const char* const (&texts)[2], int count)
{
    return Formatted(texts[count == 1 ? 0 : 1], count);
}

std::string MessageOf(const Layout& layout, const BringBackReport& report)
{
    const std::string name = Narrowed(CP_UTF8, layout.name);
    std::string message = report.placed > 0
        ? Formatted(kBroughtBackTexts[report.placed == 1 ? 0 : 1], report.placed, name.c_str())
        : Formatted(kNoneOpenText, name.c_str());
    if (report.placedAgain > 0)
        message += Counted(kPlacedAgainTexts, report.placedAgain);
    if (report.noAnswer > 0)
        message += Counted(kNoAnswerTexts, report.noAnswer);
    if (report.notOpen.empty())
        return message;
    message += kNotOpenText;
    const int count = static_cast<int>(report.notOpen.size());
    for (int i = 0; i < count && i < kNotOpenNamed; ++i)
        message += (i > 0 ? kListJoin : "") + Narrowed(CP_UTF8, report.notOpen[i]);
    message += count > kNotOpenNamed ? Formatted(kMoreNotOpenText, count - kNotOpenNamed) : kListEnd;
    return message + kNoProgramStartedText;
}

}  // namespace

BringBackReport BringBackLayout(const Layout& layout)
{
    BringBackReport report;
    if (LayoutWorkUnderway()) {
        report.message = kBringBackBusyText;
        return report;
    }
    bringingBack = true;
    const DWORD start = GetTickCount();
    const std::vector<OpenWindow> open = OpenWindowsNow();
    const std::vector<WindowMatch> matches = MatchWindows(layout.windows, open);
    std::vector<bool> matched(layout.windows.size(), false);
    std::vector<Placing> placings;
    for (const WindowMatch& match : matches) {
        matched[match.saved] = true;
        placings.push_back({&layout.windows[match.saved], WindowOf(open[match.open]), {}});
    }
    for (size_t i = 0; i < layout.windows.size(); ++i) {
        if (!matched[i])
            report.notOpen.push_back(NotOpenText(layout.windows[i]));
    }
    if (!placings.empty()) {
        std::vector<LayoutRequest> requests = GoToRequests(placings);
        DWORD lastAnswer = start;
        CarryOutRequests(requests, kAnswerWaitMs, &lastAnswer);
        report.lastPlacedMs = lastAnswer - start;
        std::vector<Placing> placed;
        for (size_t i = 0; i < placings.size(); ++i) {
            if (requests[i].state == kRequestDone)
                placed.push_back({placings[i].saved, placings[i].window, requests[i]});
        }
        report.placed = static_cast<int>(placed.size());
        report.noAnswer = static_cast<int>(placings.size() - placed.size());
        if (!placed.empty()) {
            PumpMessagesFor(kLookAgainMs);
            std::vector<LayoutRequest> again = GoToRequests(MovedAwayOf(placed));
            if (!again.empty() && CarryOutRequests(again, kAnswerWaitMs))
                report.placedAgain = CountDone(again);
        }
    }
    report.message = MessageOf(layout, report);
    bringingBack = false;
    return report;
}

bool LayoutWorkUnderway()
{
    return bringingBack || RequestsUnderway();
}
