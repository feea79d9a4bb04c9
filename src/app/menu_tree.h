#pragma once
// The menu strip as plain data: the eight menus with every item under them, in display order.
// It is defined here, beside the list of windows, because its items are named by the windows'
// headers: a Show item by its window's kMenuItem, the window a shape or action item needs by that
// window's kName. The main window builds its strip from the tree it is given.
#include <vector>

#include "shell/menu_items.h"

namespace kvt {

const std::vector<MenuItemDef>& MenuTree();

}  // namespace kvt
