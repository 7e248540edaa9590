// The placement list as the tests read it back: the linked slots and their
// names in list order, walked as the library walks it.
#pragma once

#include <string>
#include <vector>

std::vector<int> ListedSlots();
std::vector<std::string> ListedNames();
