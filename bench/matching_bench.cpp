// Matching a new window: the walk of the placement list with the library's
// matching rule, as the shell hook runs it for every new top-level window
// (without the apply), over a full list of the longest names against the
// longest title, every other entry also testing a program; then the same
// with a quarter of the names in each title mode. Reference: a plain loop
// over the same data, comparing each program test's file name with this
// program's (_wcsicmp) and each name with the C library: strstr for a name
// the title contains, strcmp and strncmp for the whole title and its start,
// and for a pattern its parts between stars held to the title's start, found
// in it one after another with strstr, and held to its end.
#include "benchmarks.h"

#include <stdint.h>
#include <string.h>
#include <wchar.h>

#include <string>
#include <vector>

#include "measure.h"
#include "placements/placement_list.h"
#include "placements/placement_tests.h"
#include "placements/window_matching.h"
#include "shared/shared_block.h"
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

// Every other entry tests a program: other programs' by their file names
// or whole paths, and the last entry, where it matches, this program's.
struct Rules {
    std::vector<std::string>  names;
    std::vector<std::wstring> programs;  // empty: no program test
    std::vector<TitleMode>    modes;     // empty: every name is tested by containing it
};

TitleMode ModeOf(const Rules& rules, size_t index)
{
    return rules.modes.empty() ? TitleContains : rules.modes[index];
}

std::wstring OwnFileName()
{
    wchar_t path[MAX_PATH] = L"";
    GetModuleFileNameW(nullptr, path, MAX_PATH);
    const wchar_t* name = wcsrchr(path, L'\\');
    return name != nullptr ? name + 1 : path;
}

std::wstring OtherProgram(int index)
{
    const std::wstring file = L"program" + std::to_wstring(index) + L".exe";
    return index % 4 == 1 ? L"C:\\Program Files\\Vendor " + std::to_wstring(index) + L"\\" + file : file;
}

void FillList(const Rules& rules)
{
    ClearEntries();
    for (size_t i = 0; i < rules.names.size(); ++i) {
        const int slot = sharedBlock->slotCount;
        lstrcpynA(Entry(slot).name, rules.names[i].c_str(), kTextBuffer);
        Entry(slot).flags = WithTitleMode(0, ModeOf(rules, i));
        PlacementTests tests = {};
        lstrcpynW(tests.program, rules.programs[i].c_str(), kProgramBuffer);
        WriteEntryTests(slot, tests);
        AppendEntry();
    }
}

// A window of this program, which the rule looks at.
HWND matchedWindow = nullptr;
const Rules* referenceRules = nullptr;

// The library's rule, walked as the shell hook walks it.
int LibraryMatch(const char* title)
{
    return FindEntryForWindow(matchedWindow, title);
}

bool ReferenceProgramHolds(const std::wstring& program, const std::wstring& own)
{
    if (program.empty())
        return true;
    const size_t slash = program.find_last_of(L'\\');
    return _wcsicmp((slash == std::wstring::npos ? program : program.substr(slash + 1)).c_str(), own.c_str()) == 0;
}

// A pattern of stars and plain characters, as the C library would match it.
bool ReferencePatternHolds(const char* title, const std::string& pattern)
{
    const size_t firstStar = pattern.find('*');
    if (firstStar == std::string::npos)
        return strcmp(title, pattern.c_str()) == 0;
    if (strncmp(title, pattern.c_str(), firstStar) != 0)
        return false;
    const char* at = title + firstStar;
    size_t part = firstStar + 1;
    for (size_t star = pattern.find('*', part); star != std::string::npos; star = pattern.find('*', part)) {
        const std::string middle = pattern.substr(part, star - part);
        at = strstr(at, middle.c_str());
        if (at == nullptr)
            return false;
        at += middle.size();
        part = star + 1;
    }
    const size_t last = pattern.size() - part;
    const size_t left = strlen(at);
    return left >= last && strcmp(at + left - last, pattern.c_str() + part) == 0;
}

bool ReferenceNameHolds(const char* title, const std::string& name, TitleMode mode)
{
    switch (mode) {
    case TitleIsExactly:      return strcmp(title, name.c_str()) == 0;
    case TitleStartsWith:     return strncmp(title, name.c_str(), name.size()) == 0;
    case TitleMatchesPattern: return ReferencePatternHolds(title, name);
    default:                  return strstr(title, name.c_str()) != nullptr;
    }
}

int StrstrMatch(const char* title)
{
    static const std::wstring own = OwnFileName();
    const Rules& rules = *referenceRules;
    for (int slot = sharedBlock->head; slot != kNoSlot; slot = Entry(slot).next) {
        if (ReferenceProgramHolds(rules.programs[slot], own)
            && ReferenceNameHolds(title, rules.names[slot], ModeOf(rules, slot)))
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
    matchedWindow = CreateWindowExA(0, "Static", "matched", WS_POPUP, 0, 0, 10, 10, nullptr, nullptr,
                                    GetModuleHandleA(nullptr), nullptr);
    const std::string source = SourceText();
    const std::string title = source.substr(0, kTitleLength);
    Rules rules;
    for (int i = 0; i < kPlacementSlots; ++i) {
        rules.names.push_back(MissingName(source, i));
        rules.programs.push_back(i % 2 == 1 ? OtherProgram(i) : L"");
    }
    referenceRules = &rules;
    FillList(rules);
    Compare("Matching a new window, 454 names, half with a program test, none matching / reference loop",
            title.c_str(), kNoSlot);

    rules.names.back() = title.substr(kTitleLength / 3, kTitleLength / 2);
    rules.programs.back() = OwnFileName();
    FillList(rules);
    Compare("Matching a new window, 454 names, half with a program test, match at the tail / reference loop",
            title.c_str(), sharedBlock->tail);

    // A quarter in each mode, each name failing as late as it can: the
    // title with a digit in, its start with a digit at the end, and
    // patterns of stretches of the title parted by stars whose last part
    // has a digit in it, so that every part before it is found.
    // The program tests go to every other run of four, so that each mode
    // meets both entries that test a program and entries that do not.
    for (int i = 0; i < kPlacementSlots; ++i) {
        const TitleMode mode = static_cast<TitleMode>(i % 4);
        rules.modes.push_back(mode);
        rules.programs[i] = (i / 4) % 2 == 1 ? OtherProgram(i) : L"";
        std::string& name = rules.names[i];
        if (mode == TitleIsExactly || mode == TitleStartsWith) {
            name = title.substr(0, mode == TitleIsExactly ? kTitleLength : 1 + (i * kLengthStep) % kTitleLength);
            name[mode == TitleIsExactly ? Random() % name.size() : name.size() - 1] = '0';
        } else if (mode == TitleMatchesPattern) {
            const size_t parts = 2 + i % 5;
            const size_t step = kTitleLength / parts;
            name.clear();
            for (size_t part = 0; part < parts; ++part)
                name += "*" + title.substr(part * step + step / 4, step / 4);
            name.back() = '0';
        }
    }
    FillList(rules);
    Compare("Matching a new window, 454 names, a quarter in each title mode, half with a program test, none "
            "matching / reference loop",
            title.c_str(), kNoSlot);
    rules.names.back() = "*" + title.substr(kTitleLength / 3, kTitleLength / 4) + "*" + title.substr(kTitleLength - 20);
    rules.modes.back() = TitleMatchesPattern;
    rules.programs.back() = OwnFileName();
    FillList(rules);
    Compare("Matching a new window, 454 names, a quarter in each title mode, half with a program test, a pattern "
            "matching at the tail / reference loop",
            title.c_str(), sharedBlock->tail);
    DestroyWindow(matchedWindow);
}
