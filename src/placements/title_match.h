// How an entry's name is tested against a window's title, in one of four
// modes (TitleMode, kept in the entry's flags): the title contains the name
// (an empty name is in every title), is exactly the name, starts with it,
// or matches it as a pattern in which `*` stands for any run of characters,
// none included, and `?` for any one, the whole title from its first
// character to its last. Capitals count in every mode, and the name is a
// field of `nameSize` bytes that may lack its terminator. Nothing is
// allocated; a pattern costs at most one pass of the pattern for each
// character of the title.
#pragma once

#include "../shared/shared_block.h"

bool TitleMatches(const char* title, const char* name, int nameSize, TitleMode mode);
