#pragma once
// What the tests of the shipped table files share: finding a file in the repository's data/
// folder, loading it through the viewers' reader, and reading a cell as a number.
#include <gtest/gtest.h>

#include <QByteArray>
#include <QString>
#include <optional>

#include "shell/viewers/grid_table.h"

namespace kvt::test {

// A file of the repository's data/ folder.
QString SourceDataFile(const QString& name);

// A table file of data/ read through the viewers' reader; one that does not read whole is a test
// failure with the reader's message (nothing comes back where no table can be shown).
std::optional<GridTable> LoadSourceTable(const QString& name);

// A cell read as a number, as the windows read a box.
double CellNumber(const GridTable& t, int row, int col);

// The table as its file lays it out: a caption, `cols` columns each with a width and an alignment,
// `fixedRows` rows and `fixedCols` columns fixed, and at least `minRows` rows.
::testing::AssertionResult HasLayout(const GridTable& t, int cols, int fixedRows, int fixedCols, int minRows);

// The file's bytes as a table file is written: every line ends in CR LF, the last one too, and
// after the five lines of its head each table row is one line.
::testing::AssertionResult HasOneLinePerRow(const QByteArray& bytes, int rows);

}  // namespace kvt::test
