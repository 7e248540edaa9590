// Matching a new window: the walk of the placement list with the library's
// matching rule, as the shell hook runs it for every new top-level window
// (without the apply), over a full list of the longest names against the
// longest title. Reference: a plain strstr loop over the same data.
#include "benchmarks.h"

#include <stdint.h>
#include <string.h>

#include <string>
#include <vector>

#include "measure.h"
#include "placements/placement_list.h"
#include "results_table.h"

namespace {

constexpr int kWindows = 200;
constexpr int kRuns    = 7;

// The data: text of the kind titles hold, lower-case words and punctuation
// and no digits. The title is its first 510 characters; the names, one of
// every length from 1 to 511 characters, are stretches of the same text with
// one character turned into a digit. So names share their first characters
// and long runs with the title, some at the very place they came from, but
// none occurs in it.
constexpr size_t kTitleLength  = kTextCount - 1;
constexpr size_t kSourceLength = 4096;
constexpr int    kLengthStep   = 331;  // prime to 511: every length once

uint32_t randomState = 20240601;

uint32_t Random()
{
    randomState = randomState * 1103515245u + 12345u;
    return randomState >> 8;
}

std::string SourceText()
{
    static const char* const kWords[] = {"report", "draft", "notes", "window", "placement", "editor",
                                         "document", "mail", "folder", "view", "settings", "project",
                                         "list", "table", "page", "of", "the", "and", "for", "with",
                                         "a", "to", "in", "untitled", "explorer", "message"};
    static const char* const kSeparators[] = {" ", " ", " ", " - ", ", ", ": ", " (", ") "};
    std::string text;
    while (text.size() < kSourceLength) {
        text += kWords[Random() % (sizeof(kWords) / sizeof(kWords[0]))];
        text += kSeparators[Random() % (sizeof(kSeparators) / sizeof(kSeparators[0]))];
    }
    text.resize(kSourceLength);
    return text;
}

std::string MissingName(const std::string& source, int index)
{
    const size_t length = 1 + (static_cast<size_t>(index) * kLengthStep) % kTextCount;
    std::string name = source.substr(Random() % (source.size() - length), length);
    name[Random() % length] = static_cast<char>('0' + index % 10);
    return name;
}

void FillList(const std::vector<std::string>& names)
{
    ClearEntries();
    for (const std::string& name : names) {
        lstrcpynA(Entry(sharedBlock->slotCount).name, name.c_str(), kTextBuffer);
        AppendEntry();
    }
}

// The library's rule, walked as the shell hook walks it.
bool NameOccursIn(int slot, void* title)
{
    return ContainsName(static_cast<const char*>(title), Entry(slot).name, kTextBuffer);
}

int LibraryMatch(const char* title)
{
    return FindEntry(NameOccursIn, const_cast<char*>(title));
}

int StrstrMatch(const char* title)
{
    for (int slot = sharedBlock->head; slot != kNoSlot; slot = Entry(slot).next) {
        if (strstr(title, Entry(slot).name) != nullptr)
            return slot;
    }
    return kNoSlot;
}

Measurement MicrosecondsPerWindow(int (*match)(const char*), const char* title)
{
    return [=] {
        long long sum = 0;
        const double seconds = TimeOf([&] {
            for (int window = 0; window < kWindows; ++window)
                sum += match(title);
        });
        Consume(sum);
        return seconds * 1e6 / kWindows;
    };
}

void Compare(const char* benchmark, const char* title, int expected)
{
    if (LibraryMatch(title) != expected || StrstrMatch(title) != expected)
        AddNote(std::string(benchmark) + ": the two matchers disagree on the data");
    const std::vector<double> medians = MediansOf(kRuns, {MicrosecondsPerWindow(LibraryMatch, title),
                                                          MicrosecondsPerWindow(StrstrMatch, title)});
    AddRow(benchmark, medians[0], "us/window", medians[1], RatioAtMost(0.5));
}

}  // namespace

void BenchMatching()
{
    const std::string source = SourceText();
    const std::string title = source.substr(0, kTitleLength);
    std::vector<std::string> names;
    for (int i = 0; i < kPlacementSlots; ++i)
        names.push_back(MissingName(source, i));
    FillList(names);
    Compare("Matching a new window, 454 names, none matching / strstr loop", title.c_str(), kNoSlot);

    names.back() = title.substr(kTitleLength / 3, kTitleLength / 2);
    FillList(names);
    Compare("Matching a new window, 454 names, match at the tail / strstr loop", title.c_str(),
            sharedBlock->tail);
}
