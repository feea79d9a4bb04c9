#include "support/table_helpers.h"

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "support/test_run.h"

namespace kvt::test {

QString SourceDataFile(const QString& name) { return SourceDataDir() + u'/' + name; }

std::optional<GridTable> LoadSourceTable(const QString& name) {
    const GridTableResult r = ReadGridTable(SourceDataFile(name));
    if (!r.table) ADD_FAILURE() << name.toStdString() << ": " << r.error.toStdString();
    return r.table;
}

double CellNumber(const GridTable& t, int row, int col) { return ReadNumber(t.cell(row, col)); }

}  // namespace kvt::test
