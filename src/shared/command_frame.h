// The frame every exported command runs in. Working is the one guard of the
// library: a command that finds it set returns at once and does nothing.
// Taking it is an atomic test-and-set, so two processes never both pass.
#pragma once

#include <windows.h>

// Takes Working. FALSE, with nothing changed, when it is already held.
BOOL BeginCommand();
// Gives Working back.
void EndCommand();

enum class SaveAfter { Never, Always, OnNonZeroResult };

// One modal dialog of the library's own template, run as a command: under the
// guard, owned by `owner`, with the settings saved afterwards by `save`.
// Returns the dialog's result, or `busyResult` when Working was held.
INT_PTR RunDialogCommand(int templateId, HWND owner, DLGPROC procedure,
                         SaveAfter save, INT_PTR busyResult);
