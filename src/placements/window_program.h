// The program a window belongs to, and program tests compared with it.
//
// A program test is an executable's file name ("notepad.exe"), which holds
// for that file wherever it lies, or a full path, which holds for that file
// alone; either is compared without regard to case, as Windows compares
// file names (the invariant upper case), and "/" stands for "\".
//
// The library runs inside each program, so the program of a window that the
// hooks place is the process's own: its path is read once per process, when
// first needed. One program hosts the windows of others: a UWP app's frame
// belongs to ApplicationFrameHost.exe, and the app's own window
// (Windows.UI.Core.CoreWindow) is a child of it, of the app's process. Inside
// ApplicationFrameHost.exe a window's program is therefore the process of
// such a child when it has one, and ApplicationFrameHost.exe when it has
// none (yet).
#pragma once

#include <windows.h>
#include <stdint.h>

#include "settings_records.h"

// A path or a test as the rule compares it: "/" made "\" and upper-cased.
struct ProgramForm {
    wchar_t  upper[kProgramBuffer];
    int      nameAt;   // where the file name begins
    uint16_t digest;   // ProgramDigest of the file name
};
void MakeProgramForm(const wchar_t* path, ProgramForm& form);

// A digest of the file name of a program test or path: equal for two file
// names that are equal without regard to case, so a differing digest tells
// a test that cannot hold for the program without reading the test.
uint16_t ProgramDigest(const wchar_t* program);

// TRUE when `test` (a file name or a full path) holds for `program`.
bool ProgramTestHolds(const wchar_t* test, const ProgramForm& program);

// The program of `window`, as the rule compares it: for a window of this
// process (but for ApplicationFrameHost.exe's), this process's program, read
// the first time it is asked for; for any other, read into `room`. Empty
// when it cannot be read: then no program test holds.
const ProgramForm& ProgramOfWindow(HWND window, ProgramForm& room);

// The path of the program of `window`, as the file is named; false, with
// the path empty, when it cannot be read.
bool ReadWindowProgram(HWND window, wchar_t (&path)[kProgramBuffer]);

// The file name in a path.
const wchar_t* FileNameOf(const wchar_t* path);
