#pragma once
// What the tests of the shipped table files share: finding a file in the repository's data/
// folder, loading it through the viewers' reader, and reading a cell as a number.
#include <QString>
#include <optional>

#include "shell/viewers/grid_table.h"

namespace kvt::test {

// A file of the repository's data/ folder.
QString SourceDataFile(const QString& name);

// A table file of data/ read through the viewers' reader; one that does not read is a test
// failure naming the file and the reader's error, and gives nothing.
std::optional<GridTable> LoadSourceTable(const QString& name);

// A cell read as a number, as the windows read a box.
double CellNumber(const GridTable& t, int row, int col);

}  // namespace kvt::test
