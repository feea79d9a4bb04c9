/*
 * Turns one section of a drawing file into points and lines placed in a picture box, and checks
 * the whole file for lines that are no record. Both jobs read lines through ReadRecord, so the
 * drawing passes over a line by the same rules the check refuses it by. PlotFigure first collects
 * the records and their largest coordinates, then places them in a second pass, since the offsets
 * need the full extent.
 */
#include "math/areas_plot.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>

#include "common/numbers.h"
#include "common/seq_reader.h"

namespace kvt {

namespace {

struct Record {
    int opcode;
    double a = 0;
    double b = 0;
};

// Looser than the exact match PlotFigure searches with: an indented header selects no drawing but
// still ends the section before it.
bool IsHeaderLine(const QString& line) { return line.trimmed().startsWith(u'['); }

// One line of a section body, the line `lines` gave last, as a record, or why it is none.
QString ReadRecord(const DataLines& lines, const QString& line, Record& out) {
    static const RecordLayout opcodeOnly = {{DataKind::Whole}};
    static const RecordLayout oneOperand = {{DataKind::Whole}, {DataKind::Number}};
    static const RecordLayout point = {{DataKind::Whole}, {DataKind::NotNegative}, {DataKind::NotNegative}};
    const LineFields split = SplitDataLine(lines, line);
    if (!split.fault.isEmpty()) return split.fault;
    const QStringList& f = split.fields;
    // The opcode is checked first because it picks the layout for the whole line; value(0) gives
    // an empty string for an empty list, where f[0] would be out of range.
    if (const QString fault = FieldFault(f.value(0), {DataKind::Whole}); !fault.isEmpty())
        return QStringLiteral("field 1 ") + fault;
    const double op = FieldFigure(f[0]);
    const RecordLayout* layout = nullptr;
    if (op == 2 || op == 8)
        layout = &opcodeOnly;
    else if (op == 3 || op == 4)
        layout = &point;
    else if (op == 1 || (op >= 5 && op <= 7))
        layout = &oneOperand;
    else
        return QStringLiteral("the record type %1 is not one of 1 to 8").arg(f[0]);
    if (const QString fault = RecordFault(f, *layout); !fault.isEmpty()) return fault;
    out = {static_cast<int>(op), f.size() > 1 ? FieldFigure(f[1]) : 0, f.size() > 2 ? FieldFigure(f[2]) : 0};
    return QString();
}

// A screen coordinate in single precision; beyond the range of a float it is infinite, which the
// picture box skips.
float ScreenCoordinate(double v) {
    if (std::isnan(v)) return std::numeric_limits<float>::quiet_NaN();
    // Casting a double beyond the range of a float is undefined in C++, so it becomes an infinity
    // before the cast is reached.
    if (std::fabs(v) > std::numeric_limits<float>::max())
        return v > 0 ? std::numeric_limits<float>::infinity() : -std::numeric_limits<float>::infinity();
    return static_cast<float>(v);
}

}  // namespace

// The index stays a double until it is capped, so a huge n becomes 0 before the cast to int. An n
// of 2 gives 9; 9 gives 16, which the next test turns into 8; 10 gives 17 and so 0. NaN matches no
// test on `whole` and leaves `current`.
int PlotColourIndex(int current, double n) {
    const double whole = std::nearbyint(n);
    double index = current;
    if (whole == 1) index = 0;
    if (whole > 1) index = whole + 7;
    if (whole == 9) index = 8;
    if (index > 15) index = 0;
    return static_cast<int>(index);
}

const std::array<unsigned, 16>& PlotPalette() {
    static const std::array<unsigned, 16> palette = {
        0x000000, 0x000080, 0x008000, 0x008080, 0x800000, 0x800080, 0x808000, 0xC0C0C0,
        0x808080, 0x0000FF, 0x00FF00, 0x00FFFF, 0xFF0000, 0xFF00FF, 0xFFFF00, 0xFFFFFF,
    };
    return palette;
}

FigurePlot PlotFigure(const QByteArray& file, const QString& key, double width, double height) {
    FigurePlot plot;
    const QString header = u'[' + key + u']';
    DataLines lines(file);
    while (std::optional<QString> line = lines.next()) {
        if (*line == header) {
            plot.found = true;
            break;
        }
    }
    if (!plot.found) return plot;

    // The records up to the end record, with the extent of their points.
    std::vector<Record> records;
    while (std::optional<QString> line = lines.next()) {
        if (IsBlankLine(*line)) continue;
        if (IsHeaderLine(*line)) break;
        Record r{0};
        if (!ReadRecord(lines, *line, r).isEmpty()) continue;
        if (r.opcode == 2) break;
        if (r.opcode == 3 || r.opcode == 4) {
            plot.maxX = std::max(plot.maxX, r.a);
            plot.maxY = std::max(plot.maxY, r.b);
        }
        // Colour records are kept in file order among the points, because each colours the points
        // after it.
        if ((r.opcode >= 3 && r.opcode <= 5) || r.opcode == 8) records.push_back(r);
    }

    // Placement: the extent box centred at scale 1.5, never beyond the top or left edge.
    const double s = kPlotScale;
    // For width 3000 and maxX 1000 the offset is (3000 - 1500) / 2 = 750; for width 1000 it would
    // be -250 and becomes 0.
    plot.offX = std::max(0.0, (width - s * plot.maxX) / 2);
    plot.offY = std::max(0.0, (height - s * plot.maxY) / 2);

    int colour = 0;
    plot.items.reserve(records.size());
    for (const Record& r : records) {
        switch (r.opcode) {
            case 3:
            case 4:
                // With maxY 800 and offY 400, a point at b = 800 lands at y 400 and one at b = 0
                // at 1600, which turns the drawing over.
                plot.items.push_back({r.opcode == 3 ? PlotItem::Kind::Point : PlotItem::Kind::Line, colour,
                                      ScreenCoordinate(plot.offX + s * r.a),
                                      ScreenCoordinate(plot.offY + s * plot.maxY - s * r.b)});
                break;
            case 5:
                colour = PlotColourIndex(colour, r.a);
                break;
            case 8:
                colour = 2;
                break;
        }
    }
    return plot;
}

}  // namespace kvt

namespace kvt {

// An end record does not stop this check as it stops PlotFigure: lines after it are still judged,
// and valid records that draw nothing count as used.
DataFileReport CheckPlotFile(const QByteArray& file) {
    DataFileReport report(kPlotFileName);
    int used = 0;
    bool inSection = false;
    DataLines lines(file);
    while (std::optional<QString> line = lines.next()) {
        if (IsBlankLine(*line)) continue;
        if (IsHeaderLine(*line)) {
            inSection = true;
            continue;
        }
        if (!inSection) continue;  // the free text before the first header
        Record r{0};
        if (const QString fault = ReadRecord(lines, *line, r); !fault.isEmpty())
            report.refuse(lines.number(), fault);
        else
            ++used;
    }
    report.setUsed(used);
    return report;
}

}  // namespace kvt
