// The tests of placement entries besides their names: the program and the
// window class (PlacementTests). An entry says in its own slot which tests
// it has (`tests`) and a digest of its program test's file name
// (`programDigest`), so that a walk of the list learns without reading any
// further whether an entry can match the program it looks at. The texts
// live in a second named mapping, one PlacementTests per slot, that a
// process maps only when it first reads or writes a test: a program that no
// entry's program test names never maps it. The host's process maps it at
// start-up and keeps it, so that it lives while the host runs.
//
// Writers mark an entry TestsBeingWritten before its texts change and set
// its marks only once the texts are whole, so a walker in another process
// never reads a half-written test, nor takes the entry for one without
// tests meanwhile.
//
// The same mapping keeps the virtual desktop an entry names (DesktopSet),
// one DesktopChoice per slot after the tests' records. Writing the tests
// keeps the entry's desktop; clearing them clears it too.
#pragma once

#include "settings_records.h"
#include "../shared/desktop_choice.h"

// Maps the tests' texts into this process, once; false when they cannot be
// mapped. UnmapPlacementTests: when the library leaves the process.
bool MapPlacementTests();
void UnmapPlacementTests();

// The text of the entry's program or class test; null when the entry has no
// such test or the texts cannot be mapped.
const wchar_t* EntryProgramTest(int slot);
const char*    EntryClassTest(int slot);

// The entry's tests; empty texts for those it lacks.
void ReadEntryTests(int slot, PlacementTests& tests);
// Gives the entry these tests, each cut to its buffer; an empty text is no
// test. False, with the entry left without tests, when a text cannot be
// kept because the mapping cannot be made.
bool WriteEntryTests(int slot, const PlacementTests& tests);
// The entry has no tests besides its name, and names no desktop.
void ClearEntryTests(int slot);

// The desktop the entry names; null when it names none (any desktop) or
// the mapping cannot be made.
const DesktopChoice* EntryDesktop(int slot);
// The entry's desktop, all zero for any desktop.
void ReadEntryDesktop(int slot, DesktopChoice& desktop);
// Makes the entry name this desktop, its name cut to its buffer; null, or
// an all-zero identifier with an empty name, is any desktop. False, with
// the entry left naming none, when the mapping cannot be made.
bool WriteEntryDesktop(int slot, const DesktopChoice* desktop);
