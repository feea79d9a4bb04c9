// Fuzzes the table file reader: a file is either refused with a reason or gives a table whose
// counts, widths, alignments and cells agree with each other.
#include <cstddef>
#include <cstdint>
#include <cstdlib>

#include "shell/viewers/grid_table.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const auto result =
        kvt::ParseGridTable(QByteArray(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size)));
    if (!result.table) {
        if (result.error.isEmpty()) std::abort();
        return 0;
    }
    const kvt::GridTable& t = *result.table;
    if (t.rows < 2 || t.cols < 2 || t.fixedRows >= t.rows || t.fixedCols >= t.cols) std::abort();
    if (t.widths.size() != t.cols || t.alignments.size() != t.cols || t.cells.size() != t.rows) std::abort();
    for (const auto& row : t.cells)
        if (row.size() != t.cols) std::abort();
    for (int a : t.alignments)
        if (a < 0 || a > 9) std::abort();
    return 0;
}
