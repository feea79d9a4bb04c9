#include "support/table_helpers.h"

#include <gtest/gtest.h>

#include "common/numbers.h"
#include "support/test_run.h"

namespace kvt::test {

QString SourceDataFile(const QString& name) { return SourceDataDir() + u'/' + name; }

std::optional<GridTable> LoadSourceTable(const QString& name) {
    const GridTableResult r = ReadGridTable(SourceDataFile(name), name);
    if (!r.message().isEmpty()) ADD_FAILURE() << r.message().toStdString();
    return r.table;
}

double CellNumber(const GridTable& t, int row, int col) { return ReadNumber(t.cell(row, col)); }

::testing::AssertionResult HasLayout(const GridTable& t, int cols, int fixedRows, int fixedCols,
                                     int minRows) {
    if (t.caption.trimmed().isEmpty()) return ::testing::AssertionFailure() << "no caption";
    if (t.cols != cols) return ::testing::AssertionFailure() << t.cols << " columns, not " << cols;
    if (t.fixedRows != fixedRows || t.fixedCols != fixedCols)
        return ::testing::AssertionFailure() << t.fixedRows << " fixed rows and " << t.fixedCols
                                             << " fixed columns, not " << fixedRows << " and " << fixedCols;
    if (t.rows < minRows) return ::testing::AssertionFailure() << t.rows << " rows, fewer than " << minRows;
    if (t.widths.size() != t.cols || t.alignments.size() != t.cols)
        return ::testing::AssertionFailure() << t.widths.size() << " widths and " << t.alignments.size()
                                             << " alignments for " << t.cols << " columns";
    if (t.cells.size() != t.rows)
        return ::testing::AssertionFailure() << t.cells.size() << " rows of cells for " << t.rows << " rows";
    return ::testing::AssertionSuccess();
}

::testing::AssertionResult HasOneLinePerRow(const QByteArray& bytes, int rows) {
    if (bytes.count('\n') != bytes.count("\r\n"))
        return ::testing::AssertionFailure() << "a line does not end in CR LF";
    if (!bytes.endsWith("\r\n"))
        return ::testing::AssertionFailure() << "the last line does not end in CR LF";
    if (bytes.count('\n') != 5 + rows)
        return ::testing::AssertionFailure() << bytes.count('\n') << " lines for " << rows << " table rows";
    return ::testing::AssertionSuccess();
}

}  // namespace kvt::test
