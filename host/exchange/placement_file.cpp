// Writing and reading the placements file.
#include "placement_file.h"

#include <windows.h>
#include <ctype.h>
#include <wchar.h>
#include <stdlib.h>
#include <string.h>

#include <stddef.h>

#include <climits>
#include <sstream>

#include "../base/host_text.h"
#include "../layouts/hot_key_text.h"
#include "dialogs/placement_texts.h"
#include "placements/placement_rules.h"
#include "shared/guid_text.h"
#include "shared/monitor_identity.h"
#include "shared/shared_block.h"

namespace {

constexpr char kHeaderStart[] = "Quibra placements, version ";
constexpr char kPlacementSection[] = "[Placement]";
constexpr char kOptionsSection[] = "[Options]";
constexpr char kLayoutSection[] = "[Layout]";
constexpr char kWindowSection[] = "[Window]";
constexpr char kNone[] = "None";
constexpr char kNewLine[] = "\r\n";
constexpr int  kHighestShowCommand = 11;  // SW_FORCEMINIMIZE, the last the system knows
// The placement's bits that keys of their own stand for; Flags holds the rest.
constexpr uint32_t kKeyedFlags = KnownFlags;

constexpr char kNotesText[] =
    "# One [Placement] section per window placement, in the order Quibra tries\r\n"
    "# them, then the [Options]. Lines that begin with # are notes.\r\n";
constexpr char kLayoutNotesText[] =
    "# Then one [Layout] section per layout, each followed by a [Window] section\r\n"
    "# per window it holds.\r\n";

// The Edit and Options dialogs' own words.
using Word = PlacementWord;

constexpr Word kBehaviors[] = {{"Hide all windows", 0}, {"Minimize all windows", 1}};
constexpr Word kYesNo[] = {{"Yes", 1}, {"No", 0}};

// The keys of a placement, in the order they are written.
enum PlacementKey {
    kNameKey, kOrientationKey, kNormalKey, kMinimizedKey, kMaximizedKey, kShortcutKey, kFlagsKey,
    kProgramKey, kClassKey, kTitleKey, kTopmostKey, kOpacityKey, kLeaveAloneKey, kDesktopKey, kDesktopNameKey,
};
constexpr const char* kPlacementKeys[] = {
    "Name", "Orientation", "Normal window", "Minimized", "Maximized", "Shortcut key", "Flags",
    "Program", "Window class", "Title", "Always on top", "Opacity", "Leave these windows alone",
    "Desktop", "Desktop name",
};
// An opacity is written "80 %"; the sign may be left out, or written close.
constexpr char kPerCent[] = "%";
// The longest class name the system registers.
constexpr size_t kLongestClass = 256;
enum OptionKey { kBehaviorKey, kExplorerKey, kPutBackKey };
constexpr const char* kOptionKeys[] = {"Default behavior", "Don't affect Explorer windows",
                                       "Put windows back when displays change"};
// The options that every [Options] holds; the later ones may be left out.
constexpr unsigned kRequiredOptionKeys = 1u << kBehaviorKey | 1u << kExplorerKey;
constexpr uint32_t kOptionsWithoutPutBack = offsetof(SettingsOptions, putWindowsBack);
constexpr int kOptionKeyCount = sizeof(kOptionKeys) / sizeof(kOptionKeys[0]);
// The keys of a layout and of its windows; a layout has a Monitor line per
// monitor of its set.
enum LayoutKey { kLayoutNameKey, kHotKeyKey, kTiedKey, kMonitorKey };
constexpr const char* kLayoutKeys[] = {"Name", "Hot key", "Bring back with monitors", "Monitor"};
constexpr unsigned kRepeatedLayoutKeys = 1u << kMonitorKey;
enum WindowKey {
    kWindowProgramKey, kWindowClassKey, kWindowTitleKey, kWindowMonitorKey, kStateKey, kWindowNormalKey,
    kRestoresMaximizedKey, kWindowDesktopKey,
};
constexpr const char* kWindowKeys[] = {
    "Program", "Window class", "Title", "Monitor", "State", "Normal window", "Restores maximized", "Desktop",
};
constexpr unsigned kRequiredWindowKeys = 1u << kStateKey | 1u << kWindowNormalKey;
constexpr size_t kMonitorPathLimit = kMonitorPathBuffer - 1;
// The states a layout keeps, named by the Edit dialog's words for them.
constexpr UINT kLayoutStates[] = {SW_SHOWNORMAL, SW_SHOWMINIMIZED, SW_SHOWMAXIMIZED};
template <size_t N>
constexpr int CountOf(const char* const (&)[N])
{
    return static_cast<int>(N);
}

// A position of an entry: its key, its flag, how many coordinates it has
// and what they are when it is not in force (as the Edit dialog stores them).
struct PositionKey {
    int      key;
    uint32_t flag;
    int      count;
    LONG     unset;
    const char* coordinates;
};
constexpr PositionKey kPositionKeys[] = {
    {kNormalKey, NormalPositionSet, 4, 0, "left, top, right, bottom"},
    {kMinimizedKey, MinPositionSet, 2, -1, "x, y"},
    {kMaximizedKey, MaxPositionSet, 2, -1, "x, y"},
};

// The coordinates of a position inside a placement: RECT and POINT are runs of LONG.
LONG* Coordinates(WINDOWPLACEMENT& placement, int key)
{
    switch (key) {
    case kNormalKey:    return &placement.rcNormalPosition.left;
    case kMinimizedKey: return &placement.ptMinPosition.x;
    default:            return &placement.ptMaxPosition.x;
    }
}

template <size_t N>
const Word* FindWord(const Word (&words)[N], const std::string& text)
{
    for (const Word& word : words) {
        if (lstrcmpiA(word.text, text.c_str()) == 0)
            return &word;
    }
    return nullptr;
}

template <size_t N>
const char* WordFor(const Word (&words)[N], UINT value)
{
    for (const Word& word : words) {
        if (word.value == value)
            return word.text;
    }
    return nullptr;
}

bool IsLayoutState(UINT showCmd)
{
    for (UINT state : kLayoutStates) {
        if (state == showCmd)
            return true;
    }
    return false;
}

bool IsUtf8(const std::string& text)
{
    return text.find('\0') == std::string::npos
        && (text.empty()
            || MultiByteToWideChar(CP_UTF8, MB_ERR_INVALID_CHARS, text.data(), static_cast<int>(text.size()),
                                   nullptr, 0) > 0);
}

bool NeedsEscape(wchar_t c)
{
    return c < 0x20 || c == 0x7F;
}

// ---------------------------------------------------------------- writing

// A text in double quotes, with \\, \" and \xHH (control characters).
std::string Quoted(const std::wstring& text)
{
    std::wstring quoted = L"\"";
    for (wchar_t c : text) {
        if (c == L'"' || c == L'\\') {
            quoted += L'\\';
            quoted += c;
        } else if (NeedsEscape(c)) {
            wchar_t escape[8];
            swprintf(escape, 8, L"\\x%02X", static_cast<unsigned>(c));
            quoted += escape;
        } else {
            quoted += c;
        }
    }
    quoted += L'"';
    return Narrowed(CP_UTF8, quoted);
}

std::string PositionText(const PlacementRecord& record, const PositionKey& position)
{
    if ((record.flags & position.flag) == 0)
        return kNone;
    WINDOWPLACEMENT placement = record.position;
    const LONG* values = Coordinates(placement, position.key);
    std::string text;
    for (int i = 0; i < position.count; ++i)
        text += (i > 0 ? ", " : "") + std::to_string(values[i]);
    return text;
}

std::string OrientationText(UINT showCommand)
{
    const char* word = WordFor(kShowStateWords, showCommand);
    return word != nullptr ? word : std::to_string(showCommand);
}

std::string FlagsText(uint32_t flags)
{
    const uint32_t others = flags & ~kKeyedFlags;
    return others == 0 ? "0" : Formatted("0x%08X", static_cast<unsigned>(others));
}

void WriteKey(std::string& text, const char* key, const std::string& value)
{
    text += std::string(key) + " = " + value + kNewLine;
}

void WriteLine(std::string& text, int key, const std::string& value)
{
    WriteKey(text, kPlacementKeys[key], value);
}

// The line of a desktop's identifier; none when it names no desktop.
void WriteDesktop(std::string& text, const char* key, const GUID& id)
{
    const GUID none = {};
    if (IsEqualGUID(id, none))
        return;
    char idText[kGuidTextBuffer];
    FormatGuid(id, idText);
    WriteKey(text, key, idText);
}

void WritePlacement(std::string& text, const PlacementRecord& record, const PlacementTests& tests,
                    const DesktopChoice& desktop)
{
    text += std::string(kNewLine) + kPlacementSection + kNewLine;
    WriteLine(text, kNameKey, Quoted(Widened(CP_ACP, record.name)));
    WriteLine(text, kOrientationKey, OrientationText(record.position.showCmd));
    for (const PositionKey& position : kPositionKeys)
        WriteLine(text, position.key, PositionText(record, position));
    // A stored key above 9 is no shortcut: the hot keys pass it over.
    WriteLine(text, kShortcutKey, kShortcutWords[record.shortcutKey <= 9 ? record.shortcutKey : 0]);
    WriteLine(text, kFlagsKey, FlagsText(record.flags));
    if (tests.program[0] != L'\0')
        WriteLine(text, kProgramKey, Quoted(tests.program));
    if (tests.windowClass[0] != '\0')
        WriteLine(text, kClassKey, Quoted(Widened(CP_ACP, tests.windowClass)));
    if (const TitleMode mode = TitleModeOf(record.flags))
        WriteLine(text, kTitleKey, kTitleModeWords[mode]);
    if (record.flags & AlwaysOnTopSet)
        WriteLine(text, kTopmostKey, WordFor(kYesNo, 1));
    if (const int opacity = OpacityOf(record.flags))
        WriteLine(text, kOpacityKey, std::to_string(opacity) + " " + kPerCent);
    if (record.flags & LeaveAloneSet)
        WriteLine(text, kLeaveAloneKey, WordFor(kYesNo, 1));
    WriteDesktop(text, kPlacementKeys[kDesktopKey], desktop.id);
    if (desktop.name[0] != L'\0')
        WriteLine(text, kDesktopNameKey, Quoted(desktop.name));
}

void WriteOption(std::string& text, int key, const char* word)
{
    WriteKey(text, kOptionKeys[key], word);
}

void WriteOptions(std::string& text, const SettingsOptions& options)
{
    text += std::string(kNewLine) + kOptionsSection + kNewLine;
    WriteOption(text, kBehaviorKey, WordFor(kBehaviors, options.minimize != 0));
    WriteOption(text, kExplorerKey, WordFor(kYesNo, options.filter != 0));
    if (options.size > kOptionsWithoutPutBack)
        WriteOption(text, kPutBackKey, WordFor(kYesNo, options.putWindowsBack != 0));
}

std::string RectText(const RECT& r)
{
    return Formatted("%ld, %ld, %ld, %ld", static_cast<long>(r.left), static_cast<long>(r.top),
                     static_cast<long>(r.right), static_cast<long>(r.bottom));
}

void WriteSavedWindow(std::string& text, const SavedWindow& window)
{
    text += std::string(kNewLine) + kWindowSection + kNewLine;
    if (!window.program.empty())
        WriteKey(text, kWindowKeys[kWindowProgramKey], Quoted(window.program));
    if (!window.windowClass.empty())
        WriteKey(text, kWindowKeys[kWindowClassKey], Quoted(window.windowClass));
    if (!window.title.empty())
        WriteKey(text, kWindowKeys[kWindowTitleKey], Quoted(window.title));
    WriteKey(text, kWindowKeys[kWindowMonitorKey], window.monitor >= 0 ? std::to_string(window.monitor + 1) : kNone);
    WriteKey(text, kWindowKeys[kStateKey],
             WordFor(kShowStateWords, IsLayoutState(window.showCmd) ? window.showCmd : kLayoutStates[0]));
    WriteKey(text, kWindowKeys[kWindowNormalKey], RectText(window.normal));
    if (window.flags & WPF_RESTORETOMAXIMIZED)
        WriteKey(text, kWindowKeys[kRestoresMaximizedKey], WordFor(kYesNo, 1));
    WriteDesktop(text, kWindowKeys[kWindowDesktopKey], window.desktop);
}

void WriteLayout(std::string& text, const Layout& layout)
{
    text += std::string(kNewLine) + kLayoutSection + kNewLine;
    WriteKey(text, kLayoutKeys[kLayoutNameKey], Quoted(layout.name));
    WriteKey(text, kLayoutKeys[kHotKeyKey], layout.hotKey != 0 ? HotKeyText(layout.hotKey) : kNone);
    WriteKey(text, kLayoutKeys[kTiedKey], WordFor(kYesNo, layout.withMonitors ? 1 : 0));
    for (const LayoutMonitor& monitor : layout.monitors)
        WriteKey(text, kLayoutKeys[kMonitorKey],
                 Quoted(monitor.path) + ", " + std::to_string(monitor.ordinal) + ", " + RectText(monitor.rect));
    for (const SavedWindow& window : layout.windows)
        WriteSavedWindow(text, window);
}

// ---------------------------------------------------------------- reading

// The words of a value parted by commas, spaces or both; false when two
// commas, or a comma at either end, leave one out.
bool SplitNumbers(const std::string& value, std::vector<std::string>& tokens)
{
    tokens.clear();
    size_t start = 0;
    for (;;) {
        const size_t comma = value.find(',', start);
        std::istringstream part(value.substr(start, comma == std::string::npos ? std::string::npos : comma - start));
        std::string token;
        bool any = false;
        while (part >> token) {
            tokens.push_back(token);
            any = true;
        }
        if (!any)
            return false;
        if (comma == std::string::npos)
            return true;
        start = comma + 1;
    }
}

// A whole number in decimal (or, with `hex`, also as 0x and hex digits)
// from `low` to `high`.
bool ParseNumber(const std::string& token, long long low, long long high, bool hex, long long& value)
{
    const bool isHex = hex && token.size() > 2 && token[0] == '0' && (token[1] == 'x' || token[1] == 'X');
    const char* digits = token.c_str() + (isHex ? 2 : (token[0] == '-' || token[0] == '+' ? 1 : 0));
    if (*digits == '\0' || strlen(digits) > 12)
        return false;
    for (const char* at = digits; *at != '\0'; ++at) {
        if (isHex ? !isxdigit(static_cast<unsigned char>(*at)) : !isdigit(static_cast<unsigned char>(*at)))
            return false;
    }
    value = strtoll(token.c_str(), nullptr, isHex ? 16 : 10);
    return value >= low && value <= high;
}

class FileReader {
public:
    FileReader(PlacementSettings& settings, FileProblem& problem) : settings_(settings), problem_(problem) {}

    bool Read(const std::string& text);

private:
    enum class Section { None, Placement, Options, Layout, Window };

    bool Fail(int line, const std::string& reason)
    {
        problem_.line = line;
        problem_.reason = reason;
        return false;
    }
    bool ReadHeader(const std::string& line);
    bool ReadLine(const std::string& line);
    bool BeginSection(const std::string& name);
    bool EndSection();
    bool ReadPlacementValue(int key, const std::string& value);
    bool ReadOptionValue(int key, const std::string& value);
    bool ReadLayoutValue(int key, const std::string& value);
    bool ReadWindowValue(int key, const std::string& value);
    bool ReadMonitor(const std::string& value);
    bool ReadRect(const char* key, const std::string& value, RECT& rect);
    bool ReadCoordinates(const char* key, const std::string& value, int count, const std::string& shape,
                         LONG* values);
    bool ReadWide(const std::string& value, const char* key, size_t longest, std::wstring& text);
    bool ReadQuoted(const std::string& value, int key, std::string& text);
    bool ReadQuoted(const std::string& value, const char* name, std::string& text);
    bool ReadInCodePage(const std::string& value, int key, size_t longest, std::string& ansi);
    bool ReadName(const std::string& value);
    bool ReadUnicode(const std::string& value, int key, wchar_t* field, int size);
    bool ReadClass(const std::string& value);
    bool ReadDesktop(const std::string& value, GUID& id);
    bool ReadPosition(const PositionKey& position, const std::string& value);
    bool ReadYes(int key, const std::string& value, uint32_t flag);
    bool ReadYesNo(const char* key, const std::string& value, bool& yes);
    bool ReadTitleMode(const std::string& value);
    bool ReadOpacity(const std::string& value);
    bool EndPlacement();

    PlacementSettings& settings_;
    FileProblem& problem_;
    int lineNumber_ = 0;
    Section section_ = Section::None;
    Section lastSection_ = Section::None;  // the section the last one ended
    int sectionLine_ = 0;
    unsigned seenKeys_ = 0;
    PlacementRecord record_ = {};
    PlacementTests tests_ = {};
    DesktopChoice desktop_ = {};
};

// The keys of each section that has keys, and those that it may repeat.
struct SectionKeys {
    const char* const* keys;
    int         count;
    unsigned    repeated;
    const char* what;  // "a placement"
};

// A placement before its lines are read: no position in force, shown as it is.
PlacementRecord UnreadRecord()
{
    PlacementRecord record = {};
    record.position.length = sizeof(WINDOWPLACEMENT);
    record.position.showCmd = SW_SHOW;
    for (const PositionKey& position : kPositionKeys) {
        LONG* values = Coordinates(record.position, position.key);
        for (int i = 0; i < position.count; ++i)
            values[i] = position.unset;
    }
    return record;
}

bool FileReader::Read(const std::string& text)
{
    settings_ = PlacementSettings();
    size_t start = 0;
    // A mark of UTF-8 at the start, as some editors write it.
    if (text.compare(0, 3, "\xEF\xBB\xBF") == 0)
        start = 3;
    bool headerRead = false;
    while (start < text.size() || !headerRead) {
        size_t end = text.find('\n', start);
        if (end == std::string::npos)
            end = text.size();
        std::string line = text.substr(start, end - start);
        if (!line.empty() && line.back() == '\r')
            line.pop_back();
        start = end + 1;
        ++lineNumber_;
        if (!IsUtf8(line))
            return Fail(lineNumber_, "The line is not UTF-8 text.");
        if (!headerRead) {
            if (!ReadHeader(Trimmed(line)))
                return false;
            headerRead = true;
        } else if (!ReadLine(Trimmed(line))) {
            return false;
        }
    }
    return EndSection();
}

bool FileReader::ReadHeader(const std::string& line)
{
    const std::string expected = kHeaderStart + std::to_string(kPlacementFileVersion);
    if (lstrcmpiA(line.c_str(), expected.c_str()) == 0)
        return true;
    const size_t prefix = strlen(kHeaderStart);
    long long version = 0;
    if (_strnicmp(line.c_str(), kHeaderStart, prefix) == 0
        && ParseNumber(line.substr(prefix), 0, INT_MAX, false, version))
        return Fail(lineNumber_, Formatted("The file is of version %d; this Quibra reads version %d.",
                                        static_cast<int>(version), kPlacementFileVersion));
    return Fail(lineNumber_, "This is no file of Quibra placements: its first line must be \"" + expected + "\".");
}

bool FileReader::ReadLine(const std::string& line)
{
    if (line.empty() || line[0] == '#')
        return true;
    if (line[0] == '[')
        return EndSection() && BeginSection(line);
    const size_t equals = line.find('=');
    if (section_ == Section::None)
        return Fail(lineNumber_, "The line is outside any section: it belongs under [Placement], [Options], "
                                 "[Layout] or [Window].");
    if (equals == std::string::npos)
        return Fail(lineNumber_, "The line has no \"=\": write it as Key = value.");
    const std::string key = Trimmed(line.substr(0, equals));
    const std::string value = Trimmed(line.substr(equals + 1));
    const SectionKeys sections[] = {
        {kPlacementKeys, CountOf(kPlacementKeys), 0, "a placement"},
        {kOptionKeys, kOptionKeyCount, 0, "the options"},
        {kLayoutKeys, CountOf(kLayoutKeys), kRepeatedLayoutKeys, "a layout"},
        {kWindowKeys, CountOf(kWindowKeys), 0, "a layout's window"},
    };
    // In the order of Section, after None.
    const SectionKeys& keys = sections[static_cast<int>(section_) - 1];
    for (int k = 0; k < keys.count; ++k) {
        if (lstrcmpiA(keys.keys[k], key.c_str()) != 0)
            continue;
        if ((seenKeys_ & ~keys.repeated) & (1u << k))
            return Fail(lineNumber_, Formatted("%s is given twice in this section.", keys.keys[k]));
        seenKeys_ |= 1u << k;
        switch (section_) {
        case Section::Placement:
            return ReadPlacementValue(k, value);
        case Section::Options:
            return ReadOptionValue(k, value);
        case Section::Layout:
            return ReadLayoutValue(k, value);
        default:
            return ReadWindowValue(k, value);
        }
    }
    return Fail(lineNumber_, Formatted("\"%.60s\" is no key of %s.", key.c_str(), keys.what));
}

bool FileReader::BeginSection(const std::string& name)
{
    sectionLine_ = lineNumber_;
    seenKeys_ = 0;
    if (lstrcmpiA(name.c_str(), kPlacementSection) == 0) {
        if (settings_.placements.size() >= static_cast<size_t>(kPlacementSlots))
            return Fail(lineNumber_, Formatted("The file holds more than %d placements, and Quibra holds at most %d.",
                                            kPlacementSlots, kPlacementSlots));
        section_ = Section::Placement;
        record_ = UnreadRecord();
        tests_ = {};
        desktop_ = {};
        return true;
    }
    if (lstrcmpiA(name.c_str(), kOptionsSection) == 0) {
        if (settings_.hasOptions)
            return Fail(lineNumber_, "The options are given twice.");
        section_ = Section::Options;
        settings_.hasOptions = true;
        settings_.options.size = kOptionsWithoutPutBack;
        return true;
    }
    if (lstrcmpiA(name.c_str(), kLayoutSection) == 0) {
        if (settings_.layouts.size() >= kLayoutLimit)
            return Fail(lineNumber_, Formatted("The file holds more than %d layouts, and Quibra keeps at most %d.",
                                            static_cast<int>(kLayoutLimit), static_cast<int>(kLayoutLimit)));
        section_ = Section::Layout;
        settings_.layouts.push_back(Layout());
        return true;
    }
    if (lstrcmpiA(name.c_str(), kWindowSection) == 0) {
        if (lastSection_ != Section::Layout && lastSection_ != Section::Window)
            return Fail(lineNumber_, "A [Window] belongs to the [Layout] before it, and there is none.");
        if (settings_.layouts.back().windows.size() >= kLayoutWindowLimit)
            return Fail(lineNumber_, Formatted("The layout holds more than %d windows, and a layout holds at most %d.",
                                            static_cast<int>(kLayoutWindowLimit),
                                            static_cast<int>(kLayoutWindowLimit)));
        section_ = Section::Window;
        settings_.layouts.back().windows.push_back(SavedWindow());
        return true;
    }
    return Fail(lineNumber_, Formatted("%.60s is no section: the sections are %s, %s, %s and %s.", name.c_str(),
                                    kPlacementSection, kOptionsSection, kLayoutSection, kWindowSection));
}

bool FileReader::EndSection()
{
    const unsigned seen = seenKeys_;
    const Section ended = section_;
    lastSection_ = ended;
    section_ = Section::None;
    if (ended == Section::Layout && (seen & (1u << kLayoutNameKey)) == 0)
        return Fail(sectionLine_, "This layout has no Name.");
    if (ended == Section::Window && (seen & kRequiredWindowKeys) != kRequiredWindowKeys)
        return Fail(sectionLine_, Formatted("This window of a layout needs both %s and %s.", kWindowKeys[kStateKey],
                                         kWindowKeys[kWindowNormalKey]));
    if (ended == Section::Placement) {
        if ((seen & (1u << kNameKey)) == 0)
            return Fail(sectionLine_, "This placement has no Name.");
        return EndPlacement();
    }
    if (ended == Section::Options && (seen & kRequiredOptionKeys) != kRequiredOptionKeys)
        return Fail(sectionLine_, Formatted("The options need both %s and %s.", kOptionKeys[kBehaviorKey],
                                         kOptionKeys[kExplorerKey]));
    return true;
}

// A placement that leaves its windows alone sets nothing else.
bool FileReader::EndPlacement()
{
    const uint32_t placing = PositionFlags | AlwaysOnTopSet | OpacityMask;
    if ((record_.flags & LeaveAloneSet)
        && ((record_.flags & placing) || record_.shortcutKey != 0 || record_.position.showCmd != SW_SHOW))
        return Fail(sectionLine_, Formatted("This placement leaves its windows alone, so it can have no position, "
                                         "Orientation, Shortcut key, Always on top or Opacity: remove those "
                                         "lines, or the line %s.", kPlacementKeys[kLeaveAloneKey]));
    settings_.placements.push_back(record_);
    settings_.tests.push_back(tests_);
    settings_.desktops.push_back(desktop_);
    return true;
}

bool FileReader::ReadPlacementValue(int key, const std::string& value)
{
    switch (key) {
    case kNameKey:
        return ReadName(value);
    case kProgramKey:
        return ReadUnicode(value, key, tests_.program, kProgramBuffer);
    case kClassKey:
        return ReadClass(value);
    case kDesktopKey:
        return ReadDesktop(value, desktop_.id);
    case kDesktopNameKey:
        return ReadUnicode(value, key, desktop_.name, kDesktopNameBuffer);
    case kTitleKey:
        return ReadTitleMode(value);
    case kTopmostKey:
        return ReadYes(key, value, AlwaysOnTopSet);
    case kOpacityKey:
        return ReadOpacity(value);
    case kLeaveAloneKey:
        return ReadYes(key, value, LeaveAloneSet);
    case kOrientationKey: {
        long long number = 0;
        if (const Word* word = FindWord(kShowStateWords, value))
            record_.position.showCmd = word->value;
        else if (ParseNumber(value, 0, kHighestShowCommand, false, number))
            record_.position.showCmd = static_cast<UINT>(number);
        else
            return Fail(lineNumber_, Formatted("Orientation must be Don't affect, Normal window, Minimized, "
                                            "Maximized, Hidden, or a number from 0 to %d.", kHighestShowCommand));
        return true;
    }
    case kShortcutKey:
        for (uint8_t k = 0; k < sizeof(kShortcutWords) / sizeof(kShortcutWords[0]); ++k) {
            if (lstrcmpiA(kShortcutWords[k], value.c_str()) == 0) {
                record_.shortcutKey = k;
                return true;
            }
        }
        return Fail(lineNumber_, "Shortcut key must be None, or Alt+1 to Alt+9.");
    case kFlagsKey: {
        long long flags = 0;
        if (!ParseNumber(value, 0, UINT32_MAX, true, flags))
            return Fail(lineNumber_, "Flags must be a number from 0 to 0xFFFFFFFF.");
        if (flags & kKeyedFlags)
            return Fail(lineNumber_, Formatted("Flags cannot hold the bits 0x%08X: the lines of the positions, "
                                            "the Title and the rules say what they stand for.",
                                            static_cast<unsigned>(kKeyedFlags)));
        record_.flags = (record_.flags & kKeyedFlags) | static_cast<uint32_t>(flags);
        return true;
    }
    }
    for (const PositionKey& position : kPositionKeys) {
        if (position.key == key)
            return ReadPosition(position, value);
    }
    return true;
}

bool FileReader::ReadOptionValue(int key, const std::string& value)
{
    const Word* word = FindWord(key == kBehaviorKey ? kBehaviors : kYesNo, value);
    if (word == nullptr) {
        const Word* words = key == kBehaviorKey ? kBehaviors : kYesNo;
        return Fail(lineNumber_, Formatted("%s must be %s or %s.", kOptionKeys[key], words[0].text, words[1].text));
    }
    SettingsOptions& options = settings_.options;
    int32_t* const fields[] = {&options.minimize, &options.filter, &options.putWindowsBack};
    *fields[key] = static_cast<int32_t>(word->value);
    if (key == kPutBackKey)
        options.size = sizeof(SettingsOptions);
    return true;
}

bool FileReader::ReadYesNo(const char* key, const std::string& value, bool& yes)
{
    const Word* word = FindWord(kYesNo, value);
    if (word == nullptr)
        return Fail(lineNumber_, Formatted("%s must be Yes or No.", key));
    yes = word->value != 0;
    return true;
}

// Yes or No, for a rule of `flag`.
bool FileReader::ReadYes(int key, const std::string& value, uint32_t flag)
{
    bool yes = false;
    if (!ReadYesNo(kPlacementKeys[key], value, yes))
        return false;
    record_.flags = yes ? record_.flags | flag : record_.flags & ~flag;
    return true;
}

bool FileReader::ReadTitleMode(const std::string& value)
{
    for (int mode = 0; mode < static_cast<int>(sizeof(kTitleModeWords) / sizeof(kTitleModeWords[0])); ++mode) {
        if (lstrcmpiA(kTitleModeWords[mode], value.c_str()) == 0) {
            record_.flags = WithTitleMode(record_.flags, mode);
            return true;
        }
    }
    return Fail(lineNumber_, Formatted("Title must be %s, %s, %s or %s.", kTitleModeWords[0], kTitleModeWords[1],
                                    kTitleModeWords[2], kTitleModeWords[3]));
}

// A whole number of per cent, with or without the sign after it.
bool FileReader::ReadOpacity(const std::string& value)
{
    std::string number = value;
    if (!number.empty() && number.back() == kPerCent[0])
        number = Trimmed(number.substr(0, number.size() - 1));
    long long percent = 0;
    if (!ParseNumber(number, kLeastOpacity, kFullOpacity, false, percent))
        return Fail(lineNumber_, Formatted("Opacity must be a number of per cent from %d to %d, as in Opacity = 80 %%.",
                                        kLeastOpacity, kFullOpacity));
    record_.flags = WithOpacity(record_.flags, static_cast<int>(percent));
    return true;
}

bool FileReader::ReadQuoted(const std::string& value, int key, std::string& text)
{
    return ReadQuoted(value, kPlacementKeys[key], text);
}

// The text of a value in double quotes, its escapes undone.
bool FileReader::ReadQuoted(const std::string& value, const char* name, std::string& text)
{
    if (value.size() < 2 || value.front() != '"' || value.back() != '"')
        return Fail(lineNumber_, Formatted("%s must stand in double quotes, as in Name = \"Notepad\".", name));
    text.clear();
    for (size_t at = 1; at + 1 < value.size(); ++at) {
        const char c = value[at];
        if (c == '"')
            return Fail(lineNumber_, Formatted("A double quote inside %s must be written \\\".", name));
        if (c != '\\') {
            text += c;
            continue;
        }
        const char next = at + 2 < value.size() ? value[at + 1] : '\0';
        long long code = 0;
        if (next == '\\' || next == '"') {
            text += next;
            ++at;
        } else if (next == 'x' && at + 4 < value.size()
                   && ParseNumber("0x" + value.substr(at + 2, 2), 1, 0x7F, true, code)) {
            text += static_cast<char>(code);
            at += 3;
        } else {
            return Fail(lineNumber_, Formatted("%s holds a \\ that is none of \\\\, \\\" and \\x01 to \\x7F.", name));
        }
    }
    return true;
}

// A quoted value that Windows keeps in its code page, of at most `longest`
// bytes there.
bool FileReader::ReadInCodePage(const std::string& value, int key, size_t longest, std::string& ansi)
{
    std::string text;
    if (!ReadQuoted(value, key, text))
        return false;
    const std::wstring wide = Widened(CP_UTF8, text);
    ansi = Narrowed(CP_ACP, wide);
    const char* name = kPlacementKeys[key];
    if (Widened(CP_ACP, ansi) != wide)
        return Fail(lineNumber_, Formatted("%s holds characters that Windows cannot keep in it here "
                                        "(code page %u).", name, GetACP()));
    if (ansi.size() > longest)
        return Fail(lineNumber_, Formatted("%s is too long: it takes %d bytes, and at most %d fit.", name,
                                        static_cast<int>(ansi.size()), static_cast<int>(longest)));
    return true;
}

bool FileReader::ReadName(const std::string& value)
{
    std::string ansi;
    if (!ReadInCodePage(value, kNameKey, kTextCount, ansi))
        return false;
    lstrcpynA(record_.name, ansi.c_str(), kTextBuffer);
    return true;
}

// A quoted value kept in Unicode, in a buffer of `size` characters.
bool FileReader::ReadUnicode(const std::string& value, int key, wchar_t* field, int size)
{
    std::wstring wide;
    if (!ReadWide(value, kPlacementKeys[key], static_cast<size_t>(size - 1), wide))
        return false;
    lstrcpynW(field, wide.c_str(), size);
    return true;
}

bool FileReader::ReadClass(const std::string& value)
{
    std::string ansi;
    if (!ReadInCodePage(value, kClassKey, kLongestClass, ansi))
        return false;
    lstrcpynA(tests_.windowClass, ansi.c_str(), kClassBuffer);
    return true;
}

bool FileReader::ReadDesktop(const std::string& value, GUID& id)
{
    if (!ParseGuid(value.c_str(), id))
        return Fail(lineNumber_, "Desktop must be the desktop's identifier as Windows writes it, "
                                 "as in Desktop = {4C8E8B3A-5E57-4A44-9C43-2F1B1C3A7D10}.");
    return true;
}

bool FileReader::ReadPosition(const PositionKey& position, const std::string& value)
{
    LONG* values = Coordinates(record_.position, position.key);
    if (lstrcmpiA(value.c_str(), kNone) == 0) {
        record_.flags &= ~position.flag;
        for (int i = 0; i < position.count; ++i)
            values[i] = position.unset;
        return true;
    }
    const char* key = kPlacementKeys[position.key];
    if (!ReadCoordinates(key, value, position.count,
                         Formatted("%s needs %d numbers (%s), or None.", key, position.count, position.coordinates),
                         values))
        return false;
    record_.flags |= position.flag;
    return true;
}

// `count` whole numbers into `values`; `shape` is the fault when the value
// holds another count of them.
bool FileReader::ReadCoordinates(const char* key, const std::string& value, int count, const std::string& shape,
                                 LONG* values)
{
    std::vector<std::string> tokens;
    if (!SplitNumbers(value, tokens) || static_cast<int>(tokens.size()) != count)
        return Fail(lineNumber_, shape);
    for (int i = 0; i < count; ++i) {
        long long number = 0;
        if (!ParseNumber(tokens[i], INT32_MIN, INT32_MAX, false, number))
            return Fail(lineNumber_, Formatted("%s: \"%.20s\" is no whole number from %d to %d.", key,
                                            tokens[i].c_str(), INT32_MIN, INT32_MAX));
        values[i] = static_cast<LONG>(number);
    }
    return true;
}

// A quoted value kept in Unicode, of at most `longest` characters.
bool FileReader::ReadWide(const std::string& value, const char* key, size_t longest, std::wstring& text)
{
    std::string utf8;
    if (!ReadQuoted(value, key, utf8))
        return false;
    text = Widened(CP_UTF8, utf8);
    if (text.size() > longest)
        return Fail(lineNumber_, Formatted("%s is too long: it has %d characters, and at most %d fit.", key,
                                        static_cast<int>(text.size()), static_cast<int>(longest)));
    return true;
}

// A RECT is a run of four LONGs.
bool FileReader::ReadRect(const char* key, const std::string& value, RECT& rect)
{
    return ReadCoordinates(key, value, 4, Formatted("%s needs 4 numbers (left, top, right, bottom).", key),
                           &rect.left);
}

// Monitor = "PATH", ORDINAL, left, top, right, bottom
bool FileReader::ReadMonitor(const std::string& value)
{
    const char* key = kLayoutKeys[kMonitorKey];
    Layout& layout = settings_.layouts.back();
    if (layout.monitors.size() >= kLayoutMonitorLimit)
        return Fail(lineNumber_, Formatted("A layout keeps at most %d monitors.", static_cast<int>(kLayoutMonitorLimit)));
    // The path ends at the first double quote that no \ stands before.
    size_t end = 1;
    while (end < value.size() && value[end] != '"')
        end += value[end] == '\\' ? 2 : 1;
    const size_t comma = end < value.size() ? value.find_first_not_of(" \t", end + 1) : std::string::npos;
    if (value.empty() || value[0] != '"' || comma == std::string::npos || value[comma] != ',')
        return Fail(lineNumber_, Formatted("%s must be the monitor's path in double quotes, its ordinal and its "
                                        "rectangle, as in Monitor = \"\\\\\\\\.\\\\DISPLAY1\", 0, 0, 0, 1920, 1080.", key));
    LayoutMonitor monitor;
    if (!ReadWide(value.substr(0, end + 1), key, kMonitorPathLimit, monitor.path))
        return false;
    const std::string numbers = value.substr(comma + 1);
    const size_t rectAt = numbers.find(',');
    long long ordinal = 0;
    if (rectAt == std::string::npos || !ParseNumber(Trimmed(numbers.substr(0, rectAt)), 0, kLayoutMonitorLimit,
                                                    false, ordinal))
        return Fail(lineNumber_, Formatted("%s: the ordinal after the path must be a number from 0 to %d.", key,
                                        static_cast<int>(kLayoutMonitorLimit)));
    monitor.ordinal = static_cast<int>(ordinal);
    if (!ReadRect(key, numbers.substr(rectAt + 1), monitor.rect))
        return false;
    layout.monitors.push_back(monitor);
    return true;
}

bool FileReader::ReadLayoutValue(int key, const std::string& value)
{
    Layout& layout = settings_.layouts.back();
    switch (key) {
    case kLayoutNameKey:
        if (!ReadWide(value, kLayoutKeys[key], kLayoutNameLimit, layout.name))
            return false;
        if (layout.name.empty())
            return Fail(lineNumber_, "A layout's Name cannot be empty.");
        for (size_t i = 0; i + 1 < settings_.layouts.size(); ++i) {
            if (lstrcmpiW(settings_.layouts[i].name.c_str(), layout.name.c_str()) == 0)
                return Fail(lineNumber_, "Two layouts have this Name: each layout needs a name of its own.");
        }
        return true;
    case kHotKeyKey:
        if (lstrcmpiA(value.c_str(), kNone) == 0) {
            layout.hotKey = 0;
            return true;
        }
        if (!ReadHotKeyText(value, layout.hotKey))
            return Fail(lineNumber_, "Hot key must be None, or keys as in Hot key = Ctrl+Alt+W: Ctrl, Shift and "
                                     "Alt with a letter, a digit, F1 to F24 or a key's name.");
        return true;
    case kTiedKey:
        return ReadYesNo(kLayoutKeys[key], value, layout.withMonitors);
    default:
        return ReadMonitor(value);
    }
}

bool FileReader::ReadWindowValue(int key, const std::string& value)
{
    Layout& layout = settings_.layouts.back();
    SavedWindow& window = layout.windows.back();
    const char* name = kWindowKeys[key];
    switch (key) {
    case kWindowProgramKey:
        return ReadWide(value, name, kProgramBuffer - 1, window.program);
    case kWindowClassKey:
        return ReadWide(value, name, kLongestClass, window.windowClass);
    case kWindowTitleKey:
        return ReadWide(value, name, kTextCount, window.title);
    case kWindowMonitorKey: {
        long long number = 0;
        if (lstrcmpiA(value.c_str(), kNone) == 0) {
            window.monitor = -1;
            return true;
        }
        if (layout.monitors.empty() || !ParseNumber(value, 1, static_cast<long long>(layout.monitors.size()), false,
                                                    number))
            return Fail(lineNumber_, Formatted("Monitor must be None, or the number of one of the layout's Monitor "
                                            "lines, from 1 to %d.", static_cast<int>(layout.monitors.size())));
        window.monitor = static_cast<int>(number) - 1;
        return true;
    }
    case kStateKey: {
        const Word* word = FindWord(kShowStateWords, value);
        if (word == nullptr || !IsLayoutState(word->value))
            return Fail(lineNumber_, "State must be Normal window, Minimized or Maximized.");
        window.showCmd = word->value;
        return true;
    }
    case kWindowNormalKey:
        return ReadRect(name, value, window.normal);
    case kRestoresMaximizedKey: {
        bool restores = false;
        if (!ReadYesNo(name, value, restores))
            return false;
        window.flags = restores ? WPF_RESTORETOMAXIMIZED : 0;
        return true;
    }
    default:
        return ReadDesktop(value, window.desktop);
    }
}

}  // namespace

PlacementTests TestsOf(const PlacementSettings& settings, size_t index)
{
    return index < settings.tests.size() ? settings.tests[index] : PlacementTests{};
}

DesktopChoice DesktopOf(const PlacementSettings& settings, size_t index)
{
    return index < settings.desktops.size() ? settings.desktops[index] : DesktopChoice{};
}

std::string WritePlacementFile(const PlacementSettings& settings)
{
    std::string text = kHeaderStart + std::to_string(kPlacementFileVersion) + kNewLine + kNotesText;
    for (size_t i = 0; i < settings.placements.size(); ++i)
        WritePlacement(text, settings.placements[i], TestsOf(settings, i), DesktopOf(settings, i));
    if (settings.hasOptions)
        WriteOptions(text, settings.options);
    if (!settings.layouts.empty())
        text += std::string(kNewLine) + kLayoutNotesText;
    for (const Layout& layout : settings.layouts)
        WriteLayout(text, layout);
    return text;
}

bool ReadPlacementFile(const std::string& text, PlacementSettings& settings, FileProblem& problem)
{
    PlacementSettings read;
    FileReader reader(read, problem);
    if (!reader.Read(text))
        return false;
    settings = read;
    return true;
}
