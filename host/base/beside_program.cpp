#include "beside_program.h"

bool PathBesideProgram(const char* name, char (&path)[MAX_PATH])
{
    const DWORD length = GetModuleFileNameA(nullptr, path, MAX_PATH);
    if (length == 0 || length >= MAX_PATH)
        return false;
    char* file = path + length;
    while (file > path && file[-1] != '\\' && file[-1] != '/')
        --file;
    const int room = static_cast<int>(MAX_PATH - (file - path));
    if (lstrlenA(name) >= room)
        return false;
    lstrcpynA(file, name, room);
    return true;
}
