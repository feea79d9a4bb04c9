/*
 * Turns the bytes of the conversion table into checked records and converts values by one record
 * in either direction. ParseConversionTable has ReadRecords check the lines against a layout, then
 * builds a ConversionRecord from each accepted one. The text functions read a number from a box's
 * text, pass it through the matching rule and return the result as text.
 */
#include "math/unit_converter_calc.h"

#include <cmath>
#include <optional>

#include "common/data_records.h"
#include "common/numbers.h"
#include "common/paths.h"
#include "common/results.h"

namespace kvt {

namespace {

// The flag: a number rounded half to even that fits a 16-bit integer; an empty field reads 0.
std::optional<int> FlagField(const QString& text) {
    // A blank flag therefore means a record stored in reverse, the same as a written 0.
    if (text.trimmed().isEmpty()) return 0;
    const std::optional<double> v = ReadNumberStrict(text);
    if (!v) return std::nullopt;
    // In the default rounding mode 0.5 gives 0, 1.5 gives 2 and -0.6 gives -1.
    const double r = std::nearbyint(*v);
    // The negated test refuses a NaN as well. The range has to hold before the cast, which is
    // undefined for a double that does not fit an int.
    if (!(r >= -32768.0 && r <= 32767.0)) return std::nullopt;
    return static_cast<int>(r);
}

}  // namespace

ConversionTable ParseConversionTable(const QByteArray& bytes) {
    static const RecordLayout layout = {{DataKind::Text},
                                        {DataKind::Text},
                                        {DataKind::Positive},
                                        {DataKind::Number, true},
                                        {DataKind::Number, true}};
    const auto flag = [](const QStringList& f) {
        return FlagField(f[4]) ? QString()
                               : QStringLiteral("field 5 is not a whole number from -32768 to 32767");
    };
    ConversionTable table;
    // Dereferencing FlagField relies on the flag check above having turned away lines whose fifth
    // field gives no value.
    for (const DataRecord& r : ReadRecords(bytes, 0, layout, table.report, flag, kListFileCapacity))
        table.records.push_back({FixedWidth(r.fields[0], kConversionNameWidth),
                                 FixedWidth(r.fields[1], kConversionNameWidth), FieldFigure(r.fields[2]),
                                 FieldFigure(r.fields[3]), *FlagField(r.fields[4])});
    return table;
}

ConversionTable ReadConversionTable(const QString& path) {
    return ReadAndParse<ConversionTable>(path, ParseConversionTable);
}

QString ConversionItem(const ConversionRecord& record) {
    return u' ' + FixedWidth(record.from_name, kConversionNameWidth) + QStringLiteral(" | ") +
           FixedWidth(record.to_name, kConversionNameWidth);
}

double ConvertLeftToRight(const ConversionRecord& record, double x) {
    // With factor 1.8 and offset 32, forward -1 turns x = 100 into 212, while forward 0 turns x =
    // 212 into (212 - 32) / 1.8 = 100.
    if (record.forward == -1) return x * record.factor + record.offset;
    return (x - record.offset) / record.factor;
}

double ConvertRightToLeft(const ConversionRecord& record, double y) {
    if (record.forward == 0) return y * record.factor + record.offset;
    return (y - record.offset) / record.factor;
}

QString LeftToRightText(const ConversionRecord& record, const QString& text1, bool& failed) {
    QString out;
    PutPlain(out, ConvertLeftToRight(record, ReadNumber(text1)), failed);
    return out;
}

QString RightToLeftText(const ConversionRecord& record, const QString& text2, bool& failed) {
    QString out;
    PutPlain(out, ConvertRightToLeft(record, ReadNumber(text2)), failed);
    return out;
}

}  // namespace kvt
