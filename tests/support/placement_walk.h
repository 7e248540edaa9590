// The placement list as the tests read it back: the linked slots and their
// names in list order, walked as the library walks it.
#pragma once

#include <windows.h>
#include <string>
#include <vector>

std::vector<int> ListedSlots();
std::vector<std::string> ListedNames();

// Builds an entry with only its normal position set in the next free slot
// and appends it to the list; its slot.
int AppendNormalEntry(const char* name, const RECT& normal);
