#include "materials/sheet_metal_calc.h"

#include <QStringList>
#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "common/paths.h"
#include "common/results.h"

namespace kvt {

namespace {

const QString kThreeDecimals = QStringLiteral("0.000");
const QString kTotalMask = QStringLiteral("#.###");

}  // namespace

SheetTable ParseSheetTable(const QByteArray& bytes) {
    static const RecordLayout layout = RecordLayout{{DataKind::Text}} + Fields(8, {DataKind::NotNegative});
    // A sheet is as thin as it is light: a thickness without a weight, or a weight without a
    // thickness, is no sheet of any material.
    const auto pairs = [](const QStringList& f) {
        for (int m = 0; m < kSheetMaterials; ++m) {
            const bool thick = FieldFigure(f[1 + 2 * m]) > 0, heavy = FieldFigure(f[2 + 2 * m]) > 0;
            if (thick != heavy)
                return QStringLiteral("fields %1 and %2 must both be 0 or both be more than 0")
                    .arg(NumberText(2 + 2 * m), NumberText(3 + 2 * m));
        }
        return QString();
    };
    SheetTable table;
    for (const DataRecord& r : ReadRecords(bytes, 1, layout, table.report, pairs, kSheetCapacity)) {
        SheetRow row;
        row.gauge = r.fields[0];
        for (int m = 0; m < kSheetMaterials; ++m) {
            row.thickness[m] = FieldFigure(r.fields[1 + 2 * m]);
            row.weight[m] = FieldFigure(r.fields[2 + 2 * m]);
        }
        table.rows.push_back(row);
    }
    return table;
}

SheetTable ReadSheetTable(const QString& path) { return ReadAndParse<SheetTable>(path, ParseSheetTable); }

QString SheetTableMessage(const SheetTable& table) {
    return table.report.message(QStringLiteral("no gauge is listed"));
}

bool HasGauge(const SheetRow& row, SheetMaterial material) {
    return row.thickness[static_cast<int>(material)] > 0;
}

SheetBoxes SheetRowBoxes(const SheetRow& row, SheetMaterial material) {
    if (!HasGauge(row, material)) return {kNoSuchGauge, kNoSuchGauge};
    const int m = static_cast<int>(material);
    return {FormatWithMask(row.thickness[m], kThreeDecimals), FormatWithMask(row.weight[m], kThreeDecimals)};
}

SheetTotal TotalFromStoredWeight(const SheetRow& row, SheetMaterial material, const QString& areaText) {
    SheetTotal t;
    if (!HasGauge(row, material)) {
        t.text = kNoSuchGauge;
        return t;
    }
    PutMasked(t.text, ReadNumber(areaText) * row.weight[static_cast<int>(material)], kTotalMask, t.failed);
    return t;
}

SheetTotal TotalFromShownWeight(const QString& weightText, const QString& areaText) {
    SheetTotal t;
    if (weightText.trimmed() == kNoSuchGauge) {
        t.text = kNoSuchGauge;
        return t;
    }
    PutMasked(t.text, ReadNumber(weightText) * ReadNumber(areaText), kTotalMask, t.failed);
    return t;
}

SheetAreaResult AreaFromTotal(const QString& totalText, const QString& weightText) {
    SheetAreaResult r;
    const double total = ReadNumber(totalText);
    if (!(total > 0)) return r;
    const double weight = ReadNumber(weightText);
    if (!(weight > 0)) {
        r.failed = true;
        return r;
    }
    r.changed = PutMasked(r.area, total / weight, kTotalMask, r.failed);
    return r;
}

}  // namespace kvt
