// The notification area's menu: "Open Quibra" (the default item), the
// library's commands with their hot keys, "Layouts..." and the layouts to
// bring back (each with its hot key, under ids from IDC_LAYOUT_ITEM_FIRST),
// the export and import of the placements, "Restart as administrator" where
// it is offered, and "Exit". Items are enabled as the window's buttons are;
// a chosen item comes to `owner` as WM_COMMAND.
#pragma once

#include <windows.h>

#include <vector>

#include "../binding/commands.h"
#include "../layouts/layout_records.h"

enum class MenuOffer { None, Grayed, Enabled };

// The menu's items, for ShowTrayMenu; the caller destroys it.
HMENU MakeTrayMenu(const DesktopState& state, bool canExit, MenuOffer restartElevated,
                   const std::vector<Layout>& layouts);
void ShowTrayMenu(HWND owner, const DesktopState& state, bool canExit, MenuOffer restartElevated,
                  const std::vector<Layout>& layouts);

// The layout a menu item's id names; null when it names none.
const Layout* LayoutOfMenuItem(const std::vector<Layout>& layouts, UINT id);
