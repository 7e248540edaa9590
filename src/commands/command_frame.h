// The frame every exported command runs in. Working is the one guard of the
// library: a command that finds it set returns at once and does nothing.
// Taking it is an atomic test-and-set, so two processes never both pass.
// The holder's process is recorded beside it, so that Working outlives no
// process: the library gives it back when it leaves the holder, and a
// command that finds it held by a process that no longer exists takes over.
#pragma once

#include <windows.h>

// Takes Working. FALSE, with nothing changed, when a live process holds it;
// Working held by a process that has ended is taken over.
BOOL BeginCommand();
// Gives Working back.
void EndCommand();
// TRUE when a command could start now: Working is free, or its holder has
// ended. Cheap while Working is free.
BOOL CommandCanStart();
// Gives Working back if this process holds it: the library is leaving it.
void ReleaseCommandOfThisProcess();

enum class SaveAfter { Never, Always, OnNonZeroResult };

// A dialog that lists texts of other programs (window titles) runs as a
// Unicode dialog, so that its controls hold them as the programs have them.
enum class DialogText { Ansi, Unicode };

// The work of a command, given `context`; returns the command's result.
using CommandWork = INT_PTR (*)(void* context);
// Runs `work` as a command: under the guard, with the settings saved
// afterwards by `save`, and the thread's last error as the caller left it.
// Returns the work's result, or `busyResult` when Working was held.
INT_PTR RunCommand(CommandWork work, void* context, SaveAfter save, INT_PTR busyResult);

// One modal dialog of the library's own template, run as a command: under the
// guard, owned by `owner`, with the settings saved afterwards by `save`.
// Returns the dialog's result, or `busyResult` when Working was held.
INT_PTR RunDialogCommand(int templateId, HWND owner, DLGPROC procedure,
                         SaveAfter save, INT_PTR busyResult, DialogText text = DialogText::Ansi);
