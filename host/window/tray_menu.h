// The notification area's menu: "Open Quibra" (the default item), the
// library's commands with their hot keys, the export and import of the
// placements, "Restart as administrator" where it is offered, and "Exit".
// Items are enabled as the window's buttons are; a chosen item comes to
// `owner` as WM_COMMAND.
#pragma once

#include <windows.h>

#include "../binding/commands.h"

enum class MenuOffer { None, Grayed, Enabled };

void ShowTrayMenu(HWND owner, const DesktopState& state, bool canExit, MenuOffer restartElevated);
