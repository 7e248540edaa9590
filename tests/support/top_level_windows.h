// The top-level windows of the desktop as EnumWindows walks them: in Z
// order, topmost first.
#pragma once

#include <windows.h>

#include <vector>

std::vector<HWND> TopLevelWindows();
