// The matching rule: which placement a window takes. An entry matches a
// window when every test it has holds: its name and the window's title agree
// in the entry's title mode (title_match.h: the name occurs in the title,
// which an empty name does in every title; or is the title, starts it, or
// matches it as a pattern), its program test names the window's program (window_program.h),
// and its class test equals the window's class name exactly. The first
// entry in list order that matches wins.
//
// What the tests need is read as late as it can be: the window's program
// only at an entry with a program test, and the test's text only when its
// digest fits that program; the window's class, and the class test's text,
// only at an entry with a class test. The class is the one the window was
// registered under, read from the window, as it reads on every path (the
// name a creation passes may differ from it in case).
#pragma once

#include <windows.h>

// The first entry that `window`, titled `title`, matches, or kNoSlot.
int FindEntryForWindow(HWND window, const char* title);
