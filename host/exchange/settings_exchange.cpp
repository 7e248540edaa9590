// Export and import through the library's exports.
#include "settings_exchange.h"

#include <vector>

#include "../base/bind_export.h"
#include "../base/host_text.h"
#include "../base/host_texts.h"
#include "../base/layout_texts.h"
#include "../layouts/layout_store.h"
#include "shared/shared_block.h"

namespace {

constexpr DWORD kWorkingPollMs = 50;
constexpr int   kReasonBuffer = 512;
// A file of the largest list, every name escaped in full, is far smaller.
constexpr LONGLONG kLargestFile = 16 * 1024 * 1024;
constexpr wchar_t kPartPrefix[] = L"Qbr";  // the new file's name while it is written

ExchangeOutcome Failed(ExchangeFault fault, const std::string& message)
{
    ExchangeOutcome outcome;
    outcome.fault = fault;
    outcome.message = message;
    return outcome;
}

ExchangeOutcome Done(int placements, const std::string& message)
{
    ExchangeOutcome outcome;
    outcome.done = true;
    outcome.placements = placements;
    outcome.message = message;
    return outcome;
}

ExchangeOutcome Busy(const char* nothing)
{
    return Failed(ExchangeFault::Busy, Formatted(kExchangeBusyText, nothing));
}

// The system's words for its last error.
std::string LastErrorText()
{
    char text[kReasonBuffer] = "";
    FormatMessageA(FORMAT_MESSAGE_FROM_SYSTEM | FORMAT_MESSAGE_IGNORE_INSERTS, nullptr, GetLastError(), 0, text,
                   sizeof(text), nullptr);
    return text;
}

// Calls `exchange` again while Working is held (it returns 0), until the
// wait is over; its last result.
template <typename Exchange>
INT WhenFree(Exchange exchange)
{
    const DWORD start = GetTickCount();
    for (;;) {
        const INT result = exchange();
        if (result != 0 || GetTickCount() - start >= kWorkingWaitMs)
            return result;
        Sleep(kWorkingPollMs);
    }
}

// A new, empty file in `file`'s folder, from where it can take the file's
// place in one move. The system names it: a short name that no file of the
// folder has, so that the new file needs no longer a name than the file's
// and takes no other file's place. False, with the last error, when none
// can be made.
bool NewFileBeside(const std::wstring& file, std::wstring& part)
{
    const DWORD length = GetFullPathNameW(file.c_str(), 0, nullptr, nullptr);
    if (length == 0)
        return false;
    std::wstring full(length, L'\0');
    wchar_t* name = nullptr;
    if (GetFullPathNameW(file.c_str(), length, &full[0], &name) == 0 || name == nullptr) {
        SetLastError(ERROR_INVALID_NAME);
        return false;
    }
    const std::wstring folder = full.substr(0, static_cast<size_t>(name - full.data()));
    wchar_t made[MAX_PATH] = L"";
    if (!GetTempFileNameW(folder.c_str(), kPartPrefix, 0, made))
        return false;
    part = made;
    return true;
}

// Writes the text into a new file beside the file, then puts it in the
// file's place: the file is either the old one or the new one whole, and
// no other file of its folder changes.
bool WriteWhole(const std::wstring& file, const std::string& text)
{
    std::wstring part;
    if (!NewFileBeside(file, part))
        return false;
    HANDLE handle = CreateFileW(part.c_str(), GENERIC_WRITE, 0, nullptr, TRUNCATE_EXISTING, FILE_ATTRIBUTE_NORMAL,
                                nullptr);
    DWORD written = 0;
    const bool whole = handle != INVALID_HANDLE_VALUE
        && WriteFile(handle, text.data(), static_cast<DWORD>(text.size()), &written, nullptr)
        && written == text.size() && FlushFileBuffers(handle);
    DWORD error = GetLastError();
    if (handle != INVALID_HANDLE_VALUE)
        CloseHandle(handle);
    if (whole && MoveFileExW(part.c_str(), file.c_str(), MOVEFILE_REPLACE_EXISTING | MOVEFILE_WRITE_THROUGH))
        return true;
    if (whole)
        error = GetLastError();
    DeleteFileW(part.c_str());
    SetLastError(error);
    return false;
}

// The file's bytes; false with the reason when it cannot be read.
bool ReadWhole(const std::wstring& file, std::string& text, std::string& reason)
{
    HANDLE handle = CreateFileW(file.c_str(), GENERIC_READ, FILE_SHARE_READ | FILE_SHARE_WRITE, nullptr,
                                OPEN_EXISTING, FILE_ATTRIBUTE_NORMAL, nullptr);
    if (handle == INVALID_HANDLE_VALUE) {
        reason = LastErrorText();
        return false;
    }
    LARGE_INTEGER size = {};
    bool read = GetFileSizeEx(handle, &size) != FALSE;
    if (read && size.QuadPart > kLargestFile) {
        CloseHandle(handle);
        reason = kFileTooLargeText;
        return false;
    }
    text.assign(read ? static_cast<size_t>(size.QuadPart) : 0, '\0');
    DWORD got = 0;
    read = read && (text.empty() || (ReadFile(handle, &text[0], static_cast<DWORD>(text.size()), &got, nullptr)
                                     && got == text.size()));
    if (!read)
        reason = LastErrorText();
    CloseHandle(handle);
    return read;
}

// The library's exchanges carry `desktops` while the scope lasts, and none
// after it: the library keeps no pointer into memory that goes.
class DesktopsCarried {
public:
    DesktopsCarried(const ExchangeExports& exports, std::vector<DesktopChoice>& desktops) : exports_(exports)
    {
        exports_.ExchangeDesktops(desktops.data());
    }
    ~DesktopsCarried() { exports_.ExchangeDesktops(nullptr); }
    DesktopsCarried(const DesktopsCarried&) = delete;
    DesktopsCarried& operator=(const DesktopsCarried&) = delete;

private:
    const ExchangeExports& exports_;
};

// ", 2 layouts" and the like after the placements counted; nothing for none.
std::string LayoutsPart(size_t count, const char* join)
{
    return count > 0 ? join + Formatted(kLayoutCounts[count != 1], static_cast<int>(count)) : "";
}

// The file's layouts into the profile's.
bool ImportLayouts(const char* profile, const std::vector<Layout>& imported, ImportMode mode)
{
    std::vector<Layout> layouts = mode == ImportMode::Add ? ReadLayouts(profile) : std::vector<Layout>();
    for (const Layout& layout : imported) {
        const Layout* same = FindLayout(layouts, layout.name);
        if (same != nullptr)
            layouts[same - layouts.data()] = layout;
        else
            layouts.push_back(layout);
    }
    const bool written = WriteLayouts(profile, layouts);
    TellLayoutsChanged();
    return written;
}

}  // namespace

bool BindExchange(HMODULE library, ExchangeExports& exports)
{
    if (BindExport(library, "ReadSettings", exports.ReadPlacements)
        && BindExport(library, "WriteSettings", exports.WritePlacements)
        && BindExport(library, "LoadProfileSettings", exports.LoadProfileSettings)
        && BindExport(library, "ExchangeDesktops", exports.ExchangeDesktops))
        return true;
    exports = {};
    return false;
}

std::string CountedPlacements(int count)
{
    return Formatted(kPlacementCounts[count != 1], count);
}

ExchangeOutcome ExportPlacements(const ExchangeExports& exports, const std::wstring& file, const char* profile)
{
    PlacementSettings settings;
    if (profile != nullptr)
        settings.layouts = ReadLayouts(profile);
    settings.placements.resize(kPlacementSlots);
    settings.tests.resize(kPlacementSlots);
    settings.desktops.resize(kPlacementSlots);
    settings.hasOptions = true;
    INT count = 0;
    {
        const DesktopsCarried carried(exports, settings.desktops);
        if (!WhenFree([&] {
                return exports.ReadPlacements(settings.placements.data(), settings.tests.data(), kPlacementSlots,
                                              &settings.options, &count, 0);
            }))
            return Busy(kNothingExported);
    }
    settings.placements.resize(count);
    settings.tests.resize(count);
    settings.desktops.resize(count);
    if (!WriteWhole(file, WritePlacementFile(settings)))
        return Failed(ExchangeFault::FileAccess,
                      Formatted(kCannotWriteText, Narrowed(CP_ACP, file).c_str(), LastErrorText().c_str()));
    return Done(count,
                Formatted(kExportedText, CountedPlacements(count).c_str(),
                          LayoutsPart(settings.layouts.size(), kListJoin).c_str(), Narrowed(CP_ACP, file).c_str()));
}

ExchangeOutcome ReadPlacementsFile(const std::wstring& file, PlacementSettings& settings)
{
    std::string text, reason;
    if (!ReadWhole(file, text, reason))
        return Failed(ExchangeFault::FileAccess,
                      Formatted(kCannotReadText, Narrowed(CP_ACP, file).c_str(), reason.c_str()));
    FileProblem problem;
    if (!ReadPlacementFile(text, settings, problem))
        return Failed(ExchangeFault::BadFile,
                      Formatted(kBadFileText, Narrowed(CP_ACP, file).c_str(), problem.line,
                                InCodePage(problem.reason).c_str()));
    return Done(static_cast<int>(settings.placements.size()), "");
}

ExchangeOutcome ImportPlacements(const ExchangeExports& exports, const PlacementSettings& settings,
                                 ImportMode mode, const char* profile)
{
    const int added = static_cast<int>(settings.placements.size());
    std::vector<PlacementRecord> list;
    std::vector<PlacementTests> tests;
    // Room for the whole list: the library reads and writes one a record.
    std::vector<DesktopChoice> desktops(kPlacementSlots + settings.placements.size());
    const DesktopsCarried carried(exports, desktops);
    int kept = 0;
    if (mode == ImportMode::Add) {
        // The list as it is and the file's placements after it, written as
        // one command: Working stays held from the read to the write.
        list.resize(kPlacementSlots);
        tests.resize(kPlacementSlots);
        INT count = 0;
        if (!WhenFree([&] {
                return exports.ReadPlacements(list.data(), tests.data(), kPlacementSlots, nullptr, &count, 1);
            }))
            return Busy(kNothingChanged);
        kept = count;
        list.resize(kept);
        tests.resize(kept);
    }
    list.insert(list.end(), settings.placements.begin(), settings.placements.end());
    for (size_t i = 0; i < settings.placements.size(); ++i) {
        tests.push_back(TestsOf(settings, i));
        desktops[kept + i] = DesktopOf(settings, i);
    }
    const SettingsOptions* options = mode == ImportMode::Replace && settings.hasOptions ? &settings.options : nullptr;
    const INT result = WhenFree([&] {
        return exports.WritePlacements(list.data(), tests.data(), static_cast<INT>(list.size()), options);
    });
    if (result == 0)
        return Busy(kNothingChanged);
    if (result < 0)
        return Failed(ExchangeFault::Other, Formatted(kTooManyText, CountedPlacements(added).c_str(),
                                                      CountedPlacements(kept).c_str(), kPlacementSlots));
    const bool withLayouts = profile != nullptr && !settings.layouts.empty();
    if (withLayouts && !ImportLayouts(profile, settings.layouts, mode))
        return Failed(ExchangeFault::Other, Formatted(kLayoutsNotWrittenText, profile));
    const size_t layouts = withLayouts ? settings.layouts.size() : 0;
    return Done(added, Formatted(kImportedText, CountedPlacements(added).c_str(),
                                 LayoutsPart(layouts, options ? kListJoin : kAndWord).c_str(),
                                 options ? kAndTheOptionsText : ""));
}
