// The command line's layouts.
#include "layout_command.h"

#include "../base/exit_codes.h"
#include "../base/host_text.h"
#include "../base/host_texts.h"
#include "../base/layout_texts.h"
#include "../binding/library_binding.h"
#include "../layouts/layout_bring_back.h"
#include "../layouts/layout_saving.h"
#include "../layouts/layout_store.h"
#include "../startup/command_line_report.h"
#include "../startup/single_instance.h"

namespace {

const char* CaptionOf(const FileCommand& command)
{
    return command.kind == FileCommandKind::SaveLayout ? kSaveLayoutCaption : kBringBackCaption;
}

int Fail(const FileCommand& command, const std::string& message, int exitCode)
{
    Report(ReportKind::Failure, CaptionOf(command), message);
    return exitCode;
}

int BringBack(const FileCommand& command, const char* profile, Instance instance)
{
    const std::vector<Layout> layouts = ReadLayouts(profile);
    const Layout* layout = FindLayout(layouts, command.layout);
    const std::string name = Narrowed(CP_ACP, command.layout);
    if (layout == nullptr)
        return Fail(command, Formatted(kNoSuchLayoutText, profile, name.c_str()), kExitNoLayout);
    if (instance != Instance::Running)
        return Fail(command, Formatted(kNotRunningText, Narrowed(CP_ACP, layout->name).c_str()), kExitNotRunning);
    const BringBackReport report = BringBackLayout(*layout);
    Report(ReportKind::Done, CaptionOf(command), InCodePage(report.message));
    return kExitDone;
}

int Save(const FileCommand& command, const char* profile)
{
    Layout saved;
    if (!SaveLayout(profile, command.layout, saved))
        return Fail(command, Formatted(kLayoutsNotWrittenText, profile), kExitOther);
    const int count = static_cast<int>(saved.windows.size());
    Report(ReportKind::Done, CaptionOf(command),
           Formatted(kLayoutSavedTexts[count == 1 ? 0 : 1], Narrowed(CP_ACP, saved.name).c_str(), count, profile));
    return kExitDone;
}

// With the session settled.
int CarryWithLibrary(const FileCommand& command, const ProfileChoice& profile, Instance instance)
{
    char running[kTextBuffer];
    lstrcpynA(running, profile.chosen, kTextBuffer);
    if (instance == Instance::Running) {
        // The running Quibra remembered its profile as it started.
        ReadLastUsedProfile(running);
        const bool profileGiven = lstrcmpA(profile.chosen, profile.lastUsed) != 0;
        if (profileGiven && lstrcmpiA(profile.chosen, running) != 0)
            return Fail(command, Formatted(kLayoutOtherProfileText, running, profile.chosen), kExitOther);
    }
    QuibraLibrary library;
    if (!LoadQuibraLibrary(library))
        return Fail(command, kLibraryMissingText, kExitOther);
    const int result = command.kind == FileCommandKind::SaveLayout ? Save(command, running)
                                                                   : BringBack(command, running, instance);
    FreeQuibraLibrary(library);
    return result;
}

}  // namespace

int RunLayoutCommand(const FileCommand& command, const ProfileChoice& profile)
{
    if (command.layout.size() > kLayoutNameLimit)
        return Fail(command, Formatted(kLayoutNameTooLongText, static_cast<int>(kLayoutNameLimit)),
                    kExitCommandLine);
    HANDLE lock = nullptr;
    const Instance instance = AwaitSettledInstance(lock);
    const int result = instance == Instance::Unsettled ? Fail(command, kLayoutUnsettledText, kExitBusy)
                                                       : CarryWithLibrary(command, profile, instance);
    if (lock != nullptr)
        CloseHandle(lock);
    return result;
}
