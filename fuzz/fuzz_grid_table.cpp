// Fuzzes the table file reader of the two viewers: a file either gives no table and a message
// naming it, or a table whose counts, widths, alignments and cells agree with each other, whose
// rows are the fixed rows and the good rows, and whose message (if any) names the file and a line
// of it. A file read whole is damaged at one known row as well (a line of junk put in before it, the
// row split over two lines, a field too many): the damaged file gives the intact file's rows but
// that one (an empty row in its place where it is a heading row), and names its line.
#include <QHash>

#include "fuzz_support.h"
#include "shell/viewers/grid_table.h"

using namespace kvt;
using namespace kvt::fuzz;

namespace {

bool Blank(const QByteArray& line) {
    for (const char c : line)
        if (c != ' ' && c != '\t') return false;
    return true;
}

void CheckConsistent(const GridTableResult& result, const QByteArray& bytes, const QString& name) {
    const QString message = result.message();
    Check(message.isEmpty() || message.startsWith(name));
    if (!result.table) {
        Check(!message.isEmpty());
        return;
    }
    Check(result.fault.isEmpty());
    const GridTable& t = *result.table;
    Reported(result.report, t.rows - t.fixedRows, bytes);
    Check(t.rows >= 2 && t.cols >= 2 && t.fixedRows < t.rows && t.fixedCols < t.cols);
    Check(t.widths.size() == t.cols && t.alignments.size() == t.cols && t.cells.size() == t.rows);
    for (const QStringList& row : t.cells) Check(row.size() == t.cols);
    for (int a : t.alignments) Check(a >= 0 && a <= 9);
}

// The intact file's table and one of its rows damaged: what is read agrees with it but that row.
void CheckOneRowDamaged(const QByteArray& bytes, const GridTable& t, const QString& name) {
    QList<QByteArray> lines = SplitLines(bytes);
    // The row lines: the non-blank lines after the heading, the caption and the three frame lines.
    QList<int> rowLines;
    int frame = 0;
    for (int i = 2; i < lines.size(); ++i) {
        if (Blank(lines[i])) continue;
        if (frame < 3)
            ++frame;
        else
            rowLines << i;
    }
    // Text after the last row is not read from the intact file; a damaged file reads on into it.
    if (rowLines.size() != t.rows) return;
    const size_t hash = qHash(bytes);
    const int row = static_cast<int>(hash % static_cast<size_t>(t.rows));
    const int kind = static_cast<int>((hash >> 16) % 3);
    const int at = rowLines[row];
    if (kind == 0) {
        lines.insert(at, "junk");
    } else if (kind == 1) {
        lines.replace(at, "split");
        lines.insert(at + 1, "row");
    } else {
        lines.replace(at, QByteArray(t.cols, ',') + "too many");
    }
    const QByteArray damagedBytes = lines.join('\n');
    const GridTableResult damaged = ParseGridTable(damagedBytes, name);
    CheckConsistent(damaged, damagedBytes, name);

    QVector<QStringList> expected = t.cells;
    if (kind != 0 && row < t.fixedRows)
        expected[row] = QStringList(t.cols, QString());
    else if (kind != 0)
        expected.removeAt(row);
    const bool shown = expected.size() >= 2 && expected.size() > t.fixedRows;
    Check(damaged.table.has_value() == shown);
    if (damaged.table) {
        Check(damaged.table->cells == expected);
        Check(damaged.table->caption == t.caption);
    }
    Check(damaged.report.firstRefusedLine() == at + 1);
    Check(damaged.report.refusedLines() == (kind == 1 ? 2 : 1));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const QString name = QStringLiteral("table.dat");
    const GridTableResult result = ParseGridTable(bytes, name);
    CheckConsistent(result, bytes, name);
    if (result.table && result.message().isEmpty()) CheckOneRowDamaged(bytes, *result.table, name);
    return 0;
}
