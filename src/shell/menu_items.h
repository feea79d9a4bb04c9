#pragma once
// The items of the main window's menu strip as plain data: each item's name, caption and help id
// and what choosing it does, and the table and shape requests of the reference items. The main
// window builds its menus from the tree it is given (src/app/menu_tree.h, which names each Show
// item, and the window a shape or action item needs, by that window's header) and dispatches on
// the kind. The shell writes no tool window's name.
#include <QString>
#include <vector>

namespace kvt {

enum class MenuKind {
    Submenu,  // opens its children, does nothing itself
    Show,     // shows the window the registry says the item shows (WindowRegistry::shownBy)
    Table,    // requests a table from a table viewer (see TableItems)
    Shape,    // requests a shape family from the shape window `target` (see ShapeItems)
    Action,   // acts by itself; `target` names the window it needs or shows, if any
};

struct MenuItemDef {
    QString name;
    QString caption;
    MenuKind kind = MenuKind::Action;
    QString target;  // the window a table, shape or action item needs (a Show item's is the registry's;
                     // Keys needs it in U.S. units only, and the table viewer in metric)
    int helpId = 0;
    bool hidden = false;  // hidden and disabled for good
    std::vector<MenuItemDef> children;
};

// A table item: the viewer is unloaded, the file and help id are stored, the viewer is shown.
struct TableItem {
    QString item;
    QString usFile;      // empty: the item has no U.S. table (Keys and Keyseats)
    QString metricFile;  // empty: the U.S. file serves both unit systems
    int helpId = 0;
    QString viewer;  // kTableViewer or kMotorTableViewer
};
const std::vector<TableItem>& TableItems();
const TableItem* FindTableItem(const QString& item);
// The file a table item asks for in the given unit system.
QString TableFileFor(const TableItem& row, bool unitsSi);

// A shape item: its shape window (the item's `target`) is unloaded, the request stored, the
// window shown.
struct ShapeItem {
    QString item;
    QString section;
    QString title;
    QString material;  // empty: shape_material keeps its value
};
const std::vector<ShapeItem>& ShapeItems();
const ShapeItem* FindShapeItem(const QString& item);

// The three Structural aluminium items that follow the unit system.
inline const QString kAlumChannels = QStringLiteral("AlumChannels");
inline const QString kAlumAssocBeams = QStringLiteral("AlumAssocBeams");
inline const QString kAlumStandardBeams = QStringLiteral("AlumStandardBeams");

}  // namespace kvt
