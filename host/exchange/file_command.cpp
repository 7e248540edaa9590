// The command line's export and import.
#include "file_command.h"

#include "layout_command.h"
#include "settings_exchange.h"
#include "../base/exit_codes.h"
#include "../base/host_text.h"
#include "../base/host_texts.h"
#include "../binding/library_binding.h"
#include "../startup/command_line_report.h"
#include "../startup/single_instance.h"

namespace {

struct FileCaption {
    FileCommandKind kind;
    const char*     caption;
};

constexpr FileCaption kFileCaptions[] = {
    {FileCommandKind::Export, kExportCaption},
    {FileCommandKind::Import, kImportCaption},
};

const char* CaptionOf(FileCommandKind kind)
{
    for (const FileCaption& row : kFileCaptions) {
        if (row.kind == kind)
            return row.caption;
    }
    return kProgramTitle;
}

struct FaultExit {
    ExchangeFault fault;
    int           exitCode;
};

constexpr FaultExit kFaultExits[] = {
    {ExchangeFault::None, kExitDone},
    {ExchangeFault::BadFile, kExitBadFile},
    {ExchangeFault::Busy, kExitBusy},
    {ExchangeFault::FileAccess, kExitFileAccess},
    {ExchangeFault::Other, kExitOther},
};

int Fail(FileCommandKind kind, const std::string& message, int exitCode = kExitOther)
{
    Report(ReportKind::Failure, CaptionOf(kind), message);
    return exitCode;
}

// Tells the outcome; the exit code that says it.
int Told(FileCommandKind kind, const ExchangeOutcome& outcome)
{
    int exitCode = kExitOther;
    for (const FaultExit& row : kFaultExits) {
        if (row.fault == outcome.fault)
            exitCode = row.exitCode;
    }
    Report(outcome.done ? ReportKind::Done : ReportKind::Failure, CaptionOf(kind), outcome.message);
    return exitCode;
}

ExchangeOutcome Carry(const FileCommand& command, const ExchangeExports& exports, const char* profile)
{
    if (command.kind == FileCommandKind::Export)
        return ExportPlacements(exports, command.file, profile);
    PlacementSettings settings;
    const ExchangeOutcome read = ReadPlacementsFile(command.file, settings);
    return read.done ? ImportPlacements(exports, settings, ImportMode::Replace, profile) : read;
}

// With the session settled: the library loaded, and the block the running
// Quibra's or, without one, begun from the profile.
int CarryWithLibrary(const FileCommand& command, const ProfileChoice& profile, Instance instance)
{
    if (instance == Instance::Running) {
        // The running Quibra remembered its profile as it started.
        char running[kTextBuffer];
        ReadLastUsedProfile(running);
        const bool profileGiven = lstrcmpA(profile.chosen, profile.lastUsed) != 0;
        if (profileGiven && lstrcmpiA(profile.chosen, running) != 0)
            return Fail(command.kind, Formatted(kOtherProfileText, running, profile.chosen));
    }
    QuibraLibrary library;
    if (!LoadQuibraLibrary(library))
        return Fail(command.kind, kLibraryMissingText);
    ExchangeExports exports = {};
    int result = kExitOther;
    if (!BindExchange(library.module, exports)) {
        result = Fail(command.kind, kExchangeMissingText);
    } else {
        if (instance == Instance::Alone)
            exports.LoadProfileSettings(profile.chosen);
        // The running Quibra's profile is the chosen one, or the command has
        // been refused above.
        result = Told(command.kind, Carry(command, exports, profile.chosen));
    }
    FreeQuibraLibrary(library);
    return result;
}

}  // namespace

int RunFileCommand(const FileCommand& command, const ProfileChoice& profile)
{
    if (command.kind == FileCommandKind::BringBackLayout || command.kind == FileCommandKind::SaveLayout)
        return RunLayoutCommand(command, profile);
    HANDLE lock = nullptr;
    const Instance instance = AwaitSettledInstance(lock);
    const int result = instance == Instance::Unsettled ? Fail(command.kind, kUnsettledText, kExitBusy)
                                                       : CarryWithLibrary(command, profile, instance);
    if (lock != nullptr)
        CloseHandle(lock);
    return result;
}
