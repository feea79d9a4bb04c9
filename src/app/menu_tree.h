#pragma once
// The menu strip as plain data: the eight menus with every item under them, in display order.
// It is defined here, beside the list of windows, because its Show items are named by the windows'
// headers (kMenuItem); the main window builds its strip from the tree it is given.
#include <vector>

#include "shell/menu_items.h"

namespace kvt {

const std::vector<MenuItemDef>& MenuTree();

}  // namespace kvt
