#include "shell/viewers/grid_table.h"

#include <QFileInfo>
#include <cmath>

#include "common/numbers.h"
#include "common/paths.h"
#include "common/seq_reader.h"

namespace kvt {

namespace {
// Limits that keep a hand-edited file from asking for an absurd grid.
constexpr int kMaxRows = 20000;
constexpr int kMaxCols = 400;
constexpr qint64 kMaxCells = 400000;
constexpr int kMaxWidth = 60000;  // twips, about 42 inches
// The largest table file: the largest file the whole-file read takes.
constexpr qint64 kMaxFileBytes = kMaxReadFileBytes;

// A count, width or code: one number, rounded half to even.
std::optional<int> WholeField(SeqReader& in, bool& ended) {
    auto f = in.field();
    if (!f) {
        ended = true;
        return std::nullopt;
    }
    auto v = ReadNumberStrict(*f);
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);
    if (!(std::fabs(r) < 2.0e9)) return std::nullopt;
    return static_cast<int>(r);
}
}  // namespace

GridTableResult ParseGridTable(const QByteArray& bytes) {
    GridTableResult out;
    SeqReader in(bytes);
    GridTable t;
    if (!in.line()) return {std::nullopt, QStringLiteral("the file is empty.")};
    auto caption = in.line();
    if (!caption) return {std::nullopt, QStringLiteral("the file ends before the table size.")};
    t.caption = *caption;

    bool ended = false;
    int counts[4];
    static const char* const names[4] = {"rows", "columns", "fixed rows", "fixed columns"};
    for (int i = 0; i < 4; ++i) {
        auto v = WholeField(in, ended);
        if (!v) {
            return {std::nullopt, ended ? QStringLiteral("the file ends before the table size.")
                                        : QStringLiteral("the number of %1 is not a number.").arg(names[i])};
        }
        counts[i] = *v;
    }
    t.rows = counts[0];
    t.cols = counts[1];
    t.fixedRows = counts[2];
    t.fixedCols = counts[3];
    if (t.rows < 2 || t.cols < 2)
        return {std::nullopt,
                QStringLiteral("a table needs at least 2 rows and 2 columns (it states %1 x %2).")
                    .arg(t.rows)
                    .arg(t.cols)};
    if (t.rows > kMaxRows || t.cols > kMaxCols || qint64(t.rows) * t.cols > kMaxCells)
        return {std::nullopt, QStringLiteral("the table size %1 x %2 is too large.").arg(t.rows).arg(t.cols)};
    if (t.fixedRows < 0 || t.fixedRows >= t.rows || t.fixedCols < 0 || t.fixedCols >= t.cols)
        return {std::nullopt,
                QStringLiteral("the fixed rows and columns must be fewer than the rows and columns.")};

    t.widths.reserve(t.cols);
    for (int c = 0; c < t.cols; ++c) {
        auto w = WholeField(in, ended);
        if (!w) {
            return {std::nullopt, ended ? QStringLiteral("the file ends before the column widths.")
                                        : QStringLiteral("column width %1 is not a number.").arg(c + 1)};
        }
        if (*w < 0 || *w > kMaxWidth)
            return {std::nullopt, QStringLiteral("column width %1 is out of range (%2).").arg(c + 1).arg(*w)};
        t.widths.append(*w);
    }
    t.alignments.reserve(t.cols);
    for (int c = 0; c < t.cols; ++c) {
        auto a = WholeField(in, ended);
        if (!a) {
            return {std::nullopt, ended ? QStringLiteral("the file ends before the column alignments.")
                                        : QStringLiteral("alignment code %1 is not a number.").arg(c + 1)};
        }
        t.alignments.append(*a >= 0 && *a <= 9 ? *a : 9);
    }
    t.cells.reserve(t.rows);
    for (int r = 0; r < t.rows; ++r) {
        QStringList row;
        row.reserve(t.cols);
        for (int c = 0; c < t.cols; ++c) {
            auto f = in.field();
            if (!f)
                return {std::nullopt,
                        QStringLiteral("the file ends before the last cell (row %1, column %2).")
                            .arg(r + 1)
                            .arg(c + 1)};
            row.append(*f);
        }
        t.cells.append(row);
    }
    out.table = std::move(t);
    return out;
}

GridTableResult ReadGridTable(const QString& path) {
    const QFileInfo info(path);
    if (!info.exists() || info.isDir()) return {std::nullopt, QStringLiteral("the file was not found.")};
    if (info.size() > kMaxFileBytes)
        return {std::nullopt, QStringLiteral("the file is too large for a table.")};
    // The shared whole-file read: a named pipe or a device is refused without blocking.
    const std::optional<QByteArray> read = ReadFileBytes(path);
    if (!read) return {std::nullopt, QStringLiteral("the file could not be read.")};
    return ParseGridTable(*read);
}

}  // namespace kvt
