#include "folder_files.h"

#include <windows.h>

#include <algorithm>

std::vector<std::string> FilesIn(const std::string& folder)
{
    std::vector<std::string> names;
    const bool ended = !folder.empty() && folder.back() == '\\';
    WIN32_FIND_DATAA found;
    HANDLE search = FindFirstFileA((folder + (ended ? "*" : "\\*")).c_str(), &found);
    if (search == INVALID_HANDLE_VALUE)
        return names;
    do {
        if (!(found.dwFileAttributes & FILE_ATTRIBUTE_DIRECTORY))
            names.push_back(found.cFileName);
    } while (FindNextFileA(search, &found));
    FindClose(search);
    std::sort(names.begin(), names.end());
    return names;
}
