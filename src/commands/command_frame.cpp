// The Working guard and the dialog command frame.
#include "command_frame.h"

#include "../placements/settings_store.h"
#include "../shared/kept_last_error.h"
#include "../shared/shared_block.h"

namespace {

ULARGE_INTEGER ProcessStart(HANDLE process)
{
    FILETIME created = {}, exited, kernel, user;
    GetProcessTimes(process, &created, &exited, &kernel, &user);
    ULARGE_INTEGER start;
    start.LowPart = created.dwLowDateTime;
    start.HighPart = created.dwHighDateTime;
    return start;
}

void RecordHolder()
{
    WorkingHolder& holder = sharedBlock->workingHolder;
    const ULARGE_INTEGER start = ProcessStart(GetCurrentProcess());
    holder.startLow = start.LowPart;
    holder.startHigh = start.HighPart;
    InterlockedExchange(&holder.processId, static_cast<LONG>(GetCurrentProcessId()));
}

bool HolderHasEnded(LONG processId)
{
    HANDLE process = OpenProcess(SYNCHRONIZE | PROCESS_QUERY_LIMITED_INFORMATION, FALSE,
                                 static_cast<DWORD>(processId));
    if (process == nullptr)
        return GetLastError() == ERROR_INVALID_PARAMETER;  // no such process
    const WorkingHolder& holder = sharedBlock->workingHolder;
    const ULARGE_INTEGER start = ProcessStart(process);
    const bool ended = WaitForSingleObject(process, 0) == WAIT_OBJECT_0
        || start.LowPart != holder.startLow || start.HighPart != holder.startHigh;
    CloseHandle(process);
    return ended;
}

// The holder's id, when Working is held by a process that has ended; 0
// otherwise. A holder not yet recorded (0) counts as alive.
LONG EndedHolder()
{
    const LONG processId = sharedBlock->workingHolder.processId;
    if (processId == 0 || processId == static_cast<LONG>(GetCurrentProcessId()))
        return 0;
    return HolderHasEnded(processId) ? processId : 0;
}

}  // namespace

BOOL BeginCommand()
{
    if (InterlockedCompareExchange(&sharedBlock->Working, 1, 0) == 0) {
        RecordHolder();
        return TRUE;
    }
    const LONG ended = EndedHolder();
    // Of several processes finding the same ended holder, one takes over.
    if (ended == 0 || InterlockedCompareExchange(&sharedBlock->workingHolder.processId,
                                                 static_cast<LONG>(GetCurrentProcessId()), ended) != ended)
        return FALSE;
    RecordHolder();
    InterlockedExchange(&sharedBlock->Working, 1);
    return TRUE;
}

void EndCommand()
{
    InterlockedExchange(&sharedBlock->workingHolder.processId, 0);
    InterlockedExchange(&sharedBlock->Working, 0);
}

BOOL CommandCanStart()
{
    return sharedBlock->Working == 0 || EndedHolder() != 0;
}

void ReleaseCommandOfThisProcess()
{
    if (sharedBlock->workingHolder.processId == static_cast<LONG>(GetCurrentProcessId()))
        EndCommand();
}

INT_PTR RunCommand(CommandWork work, void* context, SaveAfter save, INT_PTR busyResult)
{
    const KeptLastError lastError;
    if (!BeginCommand())
        return busyResult;
    const INT_PTR result = work(context);
    if (save == SaveAfter::Always || (save == SaveAfter::OnNonZeroResult && result != 0))
        SaveSettings();
    EndCommand();
    return result;
}

namespace {

struct DialogCommand {
    int        templateId;
    HWND       owner;
    DLGPROC    procedure;
    DialogText text;
};

INT_PTR RunDialog(void* context)
{
    const DialogCommand& d = *static_cast<const DialogCommand*>(context);
    return d.text == DialogText::Unicode
        ? DialogBoxParamW(moduleHandle, MAKEINTRESOURCEW(d.templateId), d.owner, d.procedure, 0)
        : DialogBoxParamA(moduleHandle, MAKEINTRESOURCEA(d.templateId), d.owner, d.procedure, 0);
}

}  // namespace

INT_PTR RunDialogCommand(int templateId, HWND owner, DLGPROC procedure,
                         SaveAfter save, INT_PTR busyResult, DialogText text)
{
    DialogCommand command = {templateId, owner, procedure, text};
    return RunCommand(RunDialog, &command, save, busyResult);
}
