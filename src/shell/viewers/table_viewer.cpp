/*
 * Carries a table from its file into a viewer's grid. GENERAL() names the file and the help id,
 * and StartViewerLoad reads the file, shapes the grid and hands the table back. The caller keeps
 * that table for SetGridAlignments and SetGridCells, which address rows and columns SetGridShape
 * must have made first. Two further helpers work out a window's outer size and ask before printing
 * it.
 */
#include "shell/viewers/table_viewer.h"

#include <QPointer>

#include "common/platform.h"
#include "common/tool_window.h"
#include "shell/general.h"
#include "shell/print/print_request.h"
#include "shell/viewers/grid_sizing.h"
#include "shell/viewers/table_grid.h"

namespace kvt {

std::optional<GridTable> ReadRequestedTable() {
    const QString name = GENERAL().table_file;
    if (name.trimmed().isEmpty()) {
        Warn(nullptr, QStringLiteral("The table cannot be shown: no table file was named."));
        return std::nullopt;
    }
    GridTableResult result = ReadGridTable(DataFilePath(name), name);
    // Taken while the result is still whole, since the return moves the table out of it. A message
    // does not rule out a table.
    const QString message = result.message();
    if (!message.isEmpty()) Warn(nullptr, message);
    return std::move(result.table);
}

std::optional<GridTable> StartViewerLoad(ToolWindow* window, TableGrid* grid,
                                         std::initializer_list<QWidget*> controls) {
    const int helpId = GENERAL().table_help_id;
    window->setHelpContextId(helpId);
    for (QWidget* c : controls) SetHelpContextId(c, helpId);

    const QPointer<ToolWindow> self(window);
    auto table = ReadRequestedTable();
    if (!self) return std::nullopt;  // closed while the warning was up
    if (!table) {
        window->unloadSelf();
        return std::nullopt;
    }
    window->setWindowTitle(table->caption);
    SetGridShape(grid, *table);
    return table;
}

QSize ViewerWindowSize(const QWidget* window) {
    // The frame allowances are added after the conversion, as they are already in twips.
    return {Twips(window->width()) + kFrameWidth, Twips(window->height()) + kFrameHeight};
}

void SetGridShape(TableGrid* grid, const GridTable& table) {
    grid->setRows(table.rows);
    grid->setCols(table.cols);
    grid->setFixedRows(table.fixedRows);
    grid->setFixedCols(table.fixedCols);
    grid->setRow(1);
    grid->setCol(1);
    for (int c = 0; c < table.cols; ++c) grid->setColWidth(c, table.widths[c]);
}

void SetGridAlignments(TableGrid* grid, const GridTable& table, bool nonFixedToo) {
    for (int c = 0; c < table.cols; ++c) {
        grid->setFixedAlignment(c, table.alignments[c]);
        // With 1 fixed column of 4, columns 1 to 3 pass this test and column 0 does not.
        if (nonFixedToo && c > table.fixedCols - 1) grid->setColAlignment(c, table.alignments[c]);
    }
}

void SetGridCells(TableGrid* grid, const GridTable& table) {
    for (int r = 0; r < table.rows; ++r)
        for (int c = 0; c < table.cols; ++c) grid->setTextAt(r, c, table.cells[r][c]);
    // Indices start at 0, so a table of 10 rows and 4 columns ends at row 9, column 3.
    grid->setRow(table.rows - 1);
    grid->setCol(table.cols - 1);
}

void AskToPrint(QWidget* window) {
    // The window can be destroyed while the question is up; the guard then turns null and nothing
    // is printed.
    const QPointer<QWidget> guard(window);
    const int answer = platform().messageBox(window, QStringLiteral("Print this form?"),
                                             Msg::YesNoCancel + Msg::Question, kProductTitle);
    if (answer == Msg::Yes && guard) PrintWindow(window);
}

}  // namespace kvt
