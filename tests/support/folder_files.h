// The files of a folder, as tests that check what a program left in one
// read them.
#pragma once

#include <string>
#include <vector>

// The names of the files (not the folders) in `folder`, sorted; `folder`
// may end with a backslash or not.
std::vector<std::string> FilesIn(const std::string& folder);
