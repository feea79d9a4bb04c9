// Fuzzes the table file reader of the two viewers: a file either gives no table and a message
// naming it, or a table whose counts, widths, alignments and cells agree with each other, whose
// rows are the fixed rows and the good rows, and whose message (if any) names the file and a line
// of it.
#include "fuzz_support.h"
#include "shell/viewers/grid_table.h"

using namespace kvt;
using namespace kvt::fuzz;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QByteArray bytes = Bytes(data, size);
    const QString name = QStringLiteral("table.dat");
    const GridTableResult result = ParseGridTable(bytes, name);
    const QString message = result.message();
    Check(message.isEmpty() || message.startsWith(name));
    if (!result.table) {
        Check(!message.isEmpty());
        return 0;
    }
    Check(result.fault.isEmpty());
    const GridTable& t = *result.table;
    Reported(result.report, t.rows - t.fixedRows, bytes);
    Check(t.rows >= 2 && t.cols >= 2 && t.fixedRows < t.rows && t.fixedCols < t.cols);
    Check(t.widths.size() == t.cols && t.alignments.size() == t.cols && t.cells.size() == t.rows);
    for (const QStringList& row : t.cells) Check(row.size() == t.cols);
    for (int a : t.alignments) Check(a >= 0 && a <= 9);
    return 0;
}
