#include "shell/viewers/grid_table.h"

#include <algorithm>
#include <cmath>
#include <limits>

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

// A count, width or code: one number, rounded half to even; nothing for a field that holds no
// number or one beyond the range of a 32-bit integer.
std::optional<int> WholeFigure(const QString& field) {
    const std::optional<double> v = ReadNumberStrict(field);
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);
    if (!(std::fabs(r) < 2.0e9)) return std::nullopt;
    return static_cast<int>(r);
}

// The next line that is not blank; nothing at the end of the text.
std::optional<QString> NextItemLine(DataLines& lines) {
    while (std::optional<QString> line = lines.next())
        if (!IsBlankLine(*line)) return line;
    return std::nullopt;
}

// Why a line does not hold exactly `count` fields ("3 fields where 4 are expected"), or empty.
QString CountFault(const QStringList& fields, int count) {
    return RecordFault(fields, Fields(count, {DataKind::Text}));
}

// Reads one frame line of `count` figures (the widths or the alignment codes) into `out`; the
// fault after the line's number, or empty.
QString FigureLine(const QString& line, int count, const char* what, int lowest, int highest,
                   QVector<int>& out) {
    const QStringList fields = SplitFields(line);
    const QString fault = CountFault(fields, count);
    if (!fault.isEmpty()) return fault;
    out.reserve(count);
    for (int c = 0; c < count; ++c) {
        const std::optional<int> v = WholeFigure(fields[c]);
        if (!v) return QStringLiteral("%1 %2 is not a number").arg(QLatin1String(what)).arg(c + 1);
        if (*v < lowest || *v > highest)
            return QStringLiteral("%1 %2 is out of range (%3)").arg(QLatin1String(what)).arg(c + 1).arg(*v);
        out.append(*v);
    }
    return QString();
}

// Reads the size line into the table; the fault after the line's number, or empty.
QString SizeLine(const QString& line, GridTable& t) {
    const QStringList fields = SplitFields(line);
    const QString fault = CountFault(fields, 4);
    if (!fault.isEmpty()) return fault;
    static const char* const names[4] = {"rows", "columns", "fixed rows", "fixed columns"};
    int counts[4];
    for (int i = 0; i < 4; ++i) {
        const std::optional<int> v = WholeFigure(fields[i]);
        if (!v) return QStringLiteral("the number of %1 is not a number").arg(QLatin1String(names[i]));
        counts[i] = *v;
    }
    t.rows = counts[0];
    t.cols = counts[1];
    t.fixedRows = counts[2];
    t.fixedCols = counts[3];
    if (t.rows < 2 || t.cols < 2)
        return QStringLiteral("a table needs at least 2 rows and 2 columns (it states %1 x %2)")
            .arg(t.rows)
            .arg(t.cols);
    if (t.rows > kMaxRows || t.cols > kMaxCols || qint64(t.rows) * t.cols > kMaxCells)
        return QStringLiteral("the table size %1 x %2 is too large").arg(t.rows).arg(t.cols);
    if (t.fixedRows < 0 || t.fixedRows >= t.rows || t.fixedCols < 0 || t.fixedCols >= t.cols)
        return QStringLiteral("the fixed rows and columns must be fewer than the rows and columns");
    return QString();
}

// Reads the rows below the frame: a row that does not hold exactly cols cells is left out (a
// heading row is kept empty in its place); the lines after the stated rows are not read. Returns
// the number of row lines read, good or not.
int ReadRows(DataLines& lines, GridTable& t, DataFileReport& report) {
    const RecordLayout layout = Fields(t.cols, {DataKind::Text});
    const int stated = t.rows;
    int read = 0;  // the row lines read, good or not
    while (read < stated) {
        std::optional<QString> line = NextItemLine(lines);
        if (!line) break;
        const bool heading = read < t.fixedRows;
        ++read;
        QStringList cells = SplitFields(*line);
        const QString fault = RecordFault(cells, layout);
        if (fault.isEmpty()) {
            t.cells.append(std::move(cells));
            continue;
        }
        report.refuse(lines.number(), fault);
        if (heading) t.cells.append(QStringList(t.cols, QString()));
    }
    if (read < stated)
        report.addNote(QStringLiteral("%1 ends after %2 of the %3 rows it states.")
                           .arg(report.fileName(), NumberText(read), NumberText(stated)));
    t.rows = static_cast<int>(t.cells.size());
    report.setUsed(std::max(0, t.rows - t.fixedRows));
    return read;
}

}  // namespace

QString GridTableResult::message() const {
    if (!fault.isEmpty()) return report.fileName() + fault + QStringLiteral(", so ") + kWithoutTable + u'.';
    return report.message(kWithoutTable);
}

GridTableResult ParseGridTable(const QByteArray& bytes, const QString& fileName) {
    GridTableResult out;
    out.report.setFileName(fileName);
    DataLines lines(bytes);
    const auto lineFault = [&](const QString& reason) {
        out.fault = QStringLiteral(", line %1: %2").arg(NumberText(lines.number()), reason);
        return out;
    };
    const auto endsBefore = [&](const char* what) {
        out.fault = QStringLiteral(" ends before %1").arg(QLatin1String(what));
        return out;
    };

    GridTable t;
    if (!lines.next()) {
        out.fault = QStringLiteral(" is empty");
        return out;
    }
    const std::optional<QString> caption = lines.next();
    if (!caption) return endsBefore("the table size");
    t.caption = *caption;

    std::optional<QString> line = NextItemLine(lines);
    if (!line) return endsBefore("the table size");
    QString fault = SizeLine(*line, t);
    if (!fault.isEmpty()) return lineFault(fault);
    if (!(line = NextItemLine(lines))) return endsBefore("the column widths");
    fault = FigureLine(*line, t.cols, "column width", 0, kMaxWidth, t.widths);
    if (!fault.isEmpty()) return lineFault(fault);
    if (!(line = NextItemLine(lines))) return endsBefore("the column alignments");
    QVector<int> codes;
    fault = FigureLine(*line, t.cols, "alignment code", std::numeric_limits<int>::min(),
                       std::numeric_limits<int>::max(), codes);
    if (!fault.isEmpty()) return lineFault(fault);
    for (int a : codes) t.alignments.append(a >= 0 && a <= 9 ? a : 9);

    if (ReadRows(lines, t, out.report) == 0) return endsBefore("its first row");
    if (out.report.used() == 0) return out;  // the report says that no row is left
    if (t.rows < 2) {
        out.report.addNote(QStringLiteral("A single row is left, so %1.").arg(kWithoutTable));
        return out;
    }
    out.table = std::move(t);
    return out;
}

GridTableResult ReadGridTable(const QString& path, const QString& fileName) {
    GridTableResult out;
    out.report.setFileName(fileName);
    // The shared whole-file read: a folder, a named pipe or a device is refused without blocking,
    // and a file over the limit is told as too large.
    const std::optional<QByteArray> bytes = ReadDataFile(path, out.report);
    if (!bytes) return out;
    return ParseGridTable(*bytes, fileName);
}

}  // namespace kvt
