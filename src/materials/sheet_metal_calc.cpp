#include "materials/sheet_metal_calc.h"

#include <QStringList>
#include <cmath>
#include <optional>

#include "common/numbers.h"
#include "common/paths.h"
#include "common/results.h"
#include "common/seq_reader.h"

namespace kvt {

namespace {

const QString kThreeDecimals = QStringLiteral("0.000");
const QString kTotalMask = QStringLiteral("#.###");

}  // namespace

SheetTable ParseSheetTable(const QByteArray& bytes) {
    SheetTable table;
    SeqReader reader(bytes);
    if (!reader.line()) return table;  // the heading
    int record = 0;
    while (!reader.atEnd()) {
        QStringList fields;
        while (fields.size() < kSheetFields) {
            auto f = reader.field();
            if (!f) break;
            fields << *f;
        }
        // Blank lines after the last record are no record.
        bool blank = true;
        for (const QString& f : fields) blank = blank && f.trimmed().isEmpty();
        if (blank && reader.atEnd()) break;
        if (fields.size() < kSheetFields) {
            table.incompleteFields = static_cast<int>(fields.size());
            break;
        }
        ++record;
        if (static_cast<int>(table.rows.size()) >= kSheetCapacity) {
            table.overCapacity = true;
            break;
        }
        SheetRow row;
        row.gauge = fields[0].trimmed();
        bool numbers = true;
        for (int m = 0; m < kSheetMaterials && numbers; ++m) {
            const std::optional<double> t = ReadNumberStrict(fields[1 + 2 * m]);
            const std::optional<double> w = ReadNumberStrict(fields[2 + 2 * m]);
            numbers = t && w && std::isfinite(*t) && std::isfinite(*w);
            if (numbers) {
                row.thickness[m] = *t;
                row.weight[m] = *w;
            }
        }
        if (!numbers) {
            table.badRecord = record;
            break;
        }
        table.rows.push_back(row);
    }
    return table;
}

SheetTable ReadSheetTable(const QString& path) {
    const std::optional<QByteArray> bytes = ReadFileBytes(path);
    if (bytes) return ParseSheetTable(*bytes);
    SheetTable table;
    table.fileMissing = true;
    return table;
}

QString SheetTableMessage(const SheetTable& table) {
    if (table.fileMissing)
        return QStringLiteral("The gauge table %1 is missing or cannot be read; no gauge is listed.")
            .arg(kSheetMetalFile);
    QStringList parts;
    if (table.badRecord > 0)
        parts << QStringLiteral(
                     "%1: gauge record %2 holds a thickness or weight that is not a number; "
                     "it and the records after it were not read.")
                     .arg(kSheetMetalFile, NumberText(table.badRecord));
    if (table.incompleteFields > 0)
        parts << QStringLiteral("%1: the last gauge record has only %2 of its %3 fields and was left out.")
                     .arg(kSheetMetalFile, NumberText(table.incompleteFields), NumberText(kSheetFields));
    if (table.overCapacity)
        parts << QStringLiteral("%1: only the first %2 gauges are listed; the rest were not read.")
                     .arg(kSheetMetalFile, NumberText(kSheetCapacity));
    if (table.rows.empty())
        parts << QStringLiteral("%1 holds no gauge after its heading line; no gauge is listed.")
                     .arg(kSheetMetalFile);
    return parts.join(QStringLiteral("\n\n"));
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
