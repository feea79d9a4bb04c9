#pragma once
// What the two table viewers share: reading the requested table file, putting it into a grid,
// and the print prompt of a right click.
#include <optional>

#include "shell/viewers/grid_table.h"

class QWidget;

namespace kvt {

class TableGrid;

// Reads data_path + table_file whole. On any problem, one warning names the file and what is
// wrong, and nothing is returned: the viewer then unloads itself without showing.
std::optional<GridTable> ReadRequestedTable();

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
