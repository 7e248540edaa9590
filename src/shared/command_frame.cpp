// The Working guard and the dialog command frame.
#include "command_frame.h"

#include "shared_block.h"
#include "../placements/settings_store.h"

BOOL BeginCommand()
{
    return InterlockedCompareExchange(&sharedBlock->Working, 1, 0) == 0;
}

void EndCommand()
{
    InterlockedExchange(&sharedBlock->Working, 0);
}

INT_PTR RunDialogCommand(int templateId, HWND owner, DLGPROC procedure,
                         SaveAfter save, INT_PTR busyResult)
{
    if (!BeginCommand())
        return busyResult;
    const INT_PTR result = DialogBoxParamA(moduleHandle, MAKEINTRESOURCEA(templateId),
                                           owner, procedure, 0);
    if (save == SaveAfter::Always || (save == SaveAfter::OnNonZeroResult && result != 0))
        SaveSettings();
    EndCommand();
    return result;
}
