#include "shell/viewers/grid_table.h"

#include <algorithm>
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

// A count, width or code: one number, rounded half to even. `tooLarge` is set for a figure beyond
// the range of a 32-bit integer; nothing comes back for a field that holds no figure.
std::optional<int> WholeFigure(const QString& field, bool* tooLarge = nullptr) {
    if (tooLarge) *tooLarge = false;
    const std::optional<double> v = FigureOf(field);
    if (!v) return std::nullopt;
    const double r = std::nearbyint(*v);
    if (std::fabs(r) < 2.0e9) return static_cast<int>(r);
    if (tooLarge) *tooLarge = true;
    return std::nullopt;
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

// Reads one frame line of `count` figures into `out`: the column widths, each 0 to kMaxWidth, or
// with `codes` the alignment codes, any figure (one outside 0..9 reads as 9, one beyond 32 bits
// too). The fault after the line's number, or empty.
QString FigureLine(const QString& line, int count, bool codes, QVector<int>& out) {
    const QStringList fields = SplitFields(line);
    const QString fault = CountFault(fields, count);
    if (!fault.isEmpty()) return fault;
    const QLatin1String what(codes ? "alignment code" : "column width");
    out.reserve(count);
    for (int c = 0; c < count; ++c) {
        bool tooLarge = false;
        const std::optional<int> v = WholeFigure(fields[c], &tooLarge);
        if (!v && !tooLarge) return QStringLiteral("%1 %2 is not a number").arg(what).arg(c + 1);
        if (codes) {
            out.append(v && *v >= 0 && *v <= 9 ? *v : 9);
            continue;
        }
        if (tooLarge || *v < 0 || *v > kMaxWidth)
            return QStringLiteral("%1 %2 is out of range (%3)")
                .arg(what)
                .arg(c + 1)
                .arg(NumberText(v ? double(*v) : *FigureOf(fields[c])));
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
        bool tooLarge = false;
        const std::optional<int> v = WholeFigure(fields[i], &tooLarge);
        if (tooLarge)
            return QStringLiteral("the number of %1 (%2) is too large to hold")
                .arg(QLatin1String(names[i]), NumberText(*FigureOf(fields[i])));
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

// One line read below the frame: a row's cells, or why it is none.
struct RowLine {
    int line = 0;
    QStringList cells;
    QString fault;
};

// The lines below the frame up to the last row the file states: a refused line does not count
// against the stated rows (a row split over two lines, or a line of junk, would otherwise push the
// last good row out of the table), so reading goes on until as many good rows are read as the
// file states, or the file ends.
std::vector<RowLine> ReadRowLines(DataLines& lines, const GridTable& t) {
    const RecordLayout layout = Fields(t.cols, {DataKind::Text});
    std::vector<RowLine> read;
    int good = 0;
    while (good < t.rows) {
        const std::optional<QString> line = NextItemLine(lines);
        if (!line) break;
        LineFields split = SplitDataLine(lines, *line);
        RowLine r{lines.number(), {}, split.fault};
        if (r.fault.isEmpty()) r.fault = RecordFault(split.fields, layout);
        if (r.fault.isEmpty()) {
            r.cells = std::move(split.fields);
            ++good;
        }
        read.push_back(std::move(r));
    }
    return read;
}

// The rows of the table from the lines read: the good rows, and where the file lacks rows it
// states, an empty row in the place of each damaged stretch among the heading rows, so that the
// first good row below them is not shown as a heading. A refused line where every stated row is
// there (a line of junk put in) leaves no gap. Returns the number of lines read, good or not.
int ReadRows(DataLines& lines, GridTable& t, DataFileReport& report) {
    const std::vector<RowLine> read = ReadRowLines(lines, t);
    int good = 0;
    for (const RowLine& r : read) good += r.fault.isEmpty() ? 1 : 0;
    int lacking = t.rows - good;
    bool refused = false;
    bool afterRefused = false;  // the line before was refused: one stretch, one empty row
    for (const RowLine& r : read) {
        if (r.fault.isEmpty()) {
            t.cells.append(r.cells);
            afterRefused = false;
            continue;
        }
        report.refuse(r.line, r.fault);
        refused = true;
        if (!afterRefused && lacking > 0 && t.cells.size() < t.fixedRows) {
            t.cells.append(QStringList(t.cols, QString()));
            --lacking;
        }
        afterRefused = true;
    }
    // A file that lacks rows with no line refused was cut at a line end; otherwise the damaged
    // lines named stand for the rows it lacks.
    if (lacking > 0 && !refused)
        report.addNote(QStringLiteral("%1 ends after %2 of the %3 rows it states.")
                           .arg(report.fileName(), NumberText(good), NumberText(t.rows)));
    t.rows = static_cast<int>(t.cells.size());
    report.setUsed(std::max(0, t.rows - t.fixedRows));
    return static_cast<int>(read.size());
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
    if (!lines.textFault().isEmpty()) {
        // The caption is no text to show: the window is titled with the file's name instead.
        out.report.refuse(lines.number(), lines.textFault());
        t.caption = fileName;
    }

    std::optional<QString> line = NextItemLine(lines);
    if (!line) return endsBefore("the table size");
    QString fault = SizeLine(*line, t);
    if (!fault.isEmpty()) return lineFault(fault);
    if (!(line = NextItemLine(lines))) return endsBefore("the column widths");
    fault = FigureLine(*line, t.cols, false, t.widths);
    if (!fault.isEmpty()) return lineFault(fault);
    if (!(line = NextItemLine(lines))) return endsBefore("the column alignments");
    fault = FigureLine(*line, t.cols, true, t.alignments);
    if (!fault.isEmpty()) return lineFault(fault);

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
