#pragma once
// What the two table viewers share: reading the requested table file, putting it into a grid,
// and the print prompt of a right click.
#include <QSize>
#include <initializer_list>
#include <optional>

#include "shell/viewers/grid_table.h"

class QWidget;

namespace kvt {

class TableGrid;
class ToolWindow;

// Reads data_path + table_file whole. A damaged file gets one warning naming the file and its
// first damaged line; the table comes back with its good rows, or nothing comes back when none
// can be shown (the viewer then unloads itself without showing).
std::optional<GridTable> ReadRequestedTable();

// The start of a viewer's load: the window and its `controls` take the table's help id, then the
// requested table is read whole before anything else of the window changes. When it cannot be
// shown the window unloads itself and nothing is returned (nor when the window was closed while
// the warning was up); otherwise the window takes the table's caption and the grid its shape.
std::optional<GridTable> StartViewerLoad(ToolWindow* window, TableGrid* grid,
                                         std::initializer_list<QWidget*> controls);

// A viewer's outer size in twips: its client area and the allowance for border and caption.
QSize ViewerWindowSize(const QWidget* window);

// Rows, cols, fixed rows and fixed cols in that order, the cell in row 1, column 1 made current,
// and the column widths.
void SetGridShape(TableGrid* grid, const GridTable& table);
// Every column's code goes to its fixed cells; with nonFixedToo, also to the other cells of the
// columns that are not fixed.
void SetGridAlignments(TableGrid* grid, const GridTable& table, bool nonFixedToo);
// The cells row by row; the last cell stays current.
void SetGridCells(TableGrid* grid, const GridTable& table);

// A right click over a viewer: asks "Print this form?" and prints the window on Yes.
void AskToPrint(QWidget* window);

}  // namespace kvt
