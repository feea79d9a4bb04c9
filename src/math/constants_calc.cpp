#include "math/constants_calc.h"

#include <optional>

#include "common/data_records.h"
#include "common/paths.h"

namespace kvt {

ConstantsTable ParseConstantsTable(const QByteArray& bytes) {
    ConstantsTable table;
    for (const DataRecord& r :
         ReadRecords(bytes, 0, Fields(2, {DataKind::Text}), table.report, {}, kListFileCapacity))
        table.entries.push_back({FixedWidth(r.fields[0], kConstantNameWidth), r.fields[1]});
    return table;
}

ConstantsTable ReadConstantsTable(const QString& path) {
    return ReadAndParse<ConstantsTable>(path, ParseConstantsTable);
}

QString ConstantItem(const ConstantEntry& entry) {
    return u' ' + FixedWidth(entry.constant_name, kConstantNameWidth) + QStringLiteral("   ") +
           entry.constant_value;
}

}  // namespace kvt
