// Workspace coordinates, as placements hold them: for a top-level window
// without WS_EX_TOOLWINDOW they are screen coordinates less the offset of the
// work area within its monitor (a taskbar at the top or left moves the
// origin); for a tool window they are screen coordinates.
#pragma once

#include <windows.h>

// The screen rectangle SetWindowPlacement gives a window of extended style
// `exStyle` for the normal rectangle `workspace` on `monitor`, and back.
// Called inside a PerMonitorPositions, as positions are.
RECT WorkspaceToScreen(const RECT& workspace, DWORD exStyle, const MONITORINFO& monitor);
RECT ScreenToWorkspace(const RECT& screen, DWORD exStyle, const MONITORINFO& monitor);
// The same on the monitor the rectangle lies on (the primary one when it
// lies on none).
RECT WorkspaceToScreen(const RECT& workspace, DWORD exStyle);
RECT ScreenToWorkspace(const RECT& screen, DWORD exStyle);
