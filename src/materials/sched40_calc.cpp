/*
 * Turns the bytes of the pipe table into rows, and a row plus a typed flow into the texts a window
 * shows. ReadSched40 hands the file to ParseSched40, which keeps each field as text with an
 * optional number. ShowPipe then formats one row and gets its velocity from PipeVelocityText. An
 * empty text stands for a result that cannot be given.
 */
#include "materials/sched40_calc.h"

#include <QStringList>
#include <cmath>

#include "common/numbers.h"
#include "common/paths.h"
#include "common/seq_reader.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

PipeField ToField(const QString& text) {
    PipeField f{text, std::nullopt};
    f.value = FigureOf(text);
    return f;
}

}  // namespace

QString PipeField::shown() const { return value ? NumberText(*value) : text; }

Sched40Table ParseSched40(const QByteArray& bytes) {
    // One text, seven required figures, four optional ones, the bolt size and an optional whole
    // number: 14 columns, matching kSched40Fields.
    static const RecordLayout layout = RecordLayout{{DataKind::Text}} + Fields(7, {DataKind::Positive}) +
                                       Fields(4, {DataKind::Positive, true}) +
                                       RecordLayout{{DataKind::Text}, {DataKind::Whole, true}};
    // A null text accepts the row; any other text is the reason for leaving it out.
    const auto wall = [](const QStringList& f) {
        return FieldFigure(f[1]) < FieldFigure(f[2])
                   ? QString()
                   : QStringLiteral("the inside diameter (field 2) is not below the outside diameter");
    };
    Sched40Table table;
    for (const DataRecord& r : ReadRecords(bytes, 1, layout, table.report, wall, kSched40Capacity)) {
        Sched40Row row;
        row.size = r.fields[0];
        // Column 0 went into size, so column i lands at index i - 1: the inside diameter, column
        // 1, becomes fields[0].
        for (int i = 1; i < kSched40Fields; ++i) row.fields[i - 1] = ToField(r.fields[i]);
        table.rows.push_back(row);
    }
    return table;
}

Sched40Table ReadSched40(const QString& path) { return ReadAndParse<Sched40Table>(path, ParseSched40); }

QString Sched40Message(const Sched40Table& table) {
    return table.report.message(QStringLiteral("no pipe size is listed"));
}

QString PipeVelocityText(const Sched40Row& row, const QString& gpmText, const QString& mask) {
    const std::optional<double> q = ReadNumberStrict(gpmText);
    const std::optional<double> id = row.id().value;
    if (!q || !id || !(*id > 0)) return QString();
    // 10 gpm through a 2 in bore: 38.5 in3/s over 3.1416 in2 is 12.25 in/s, or 1.02 ft/s.
    const double v =
        (*q * kIn3PerUsGallon / kSecondsPerMinute) / (kSched40Pi * *id * *id / 4) / kInchesPerFoot;
    if (!std::isfinite(v)) return QString();
    return FormatWithMask(v, mask);
}

Sched40Texts ShowPipe(const Sched40Row& row, const QString& gpmText) {
    Sched40Texts t;
    t.pid = row.id().shown();
    t.pod = row.od().shown();
    // The areas come from the texts the diameter boxes now hold, as a user reads them.
    const double id = ReadNumber(t.pid);
    const double od = ReadNumber(t.pod);
    const double area = kSched40Pi * (id / 2) * (id / 2);
    const double annular = kSched40Pi * ((od / 2) * (od / 2) - (id / 2) * (id / 2));
    t.area = std::isfinite(area) ? FormatWithMask(area, QStringLiteral("#.###")) : QString();
    t.annular = std::isfinite(annular) ? FormatWithMask(annular, QStringLiteral("#.###")) : QString();
    // The two diameters are already placed, so rest[0] is fields[2], the wall.
    for (int i = 0; i < 11; ++i) t.rest[i] = row.fields[i + 2].shown();
    t.fpm = PipeVelocityText(row, gpmText, QStringLiteral("0.00"));
    t.noVelocity = t.fpm.isEmpty();
    return t;
}

}  // namespace kvt
