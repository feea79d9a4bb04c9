#include "mechanical/drives/screws_calc.h"

#include "common/paths.h"

namespace kvt {

QString ThreadFileName(bool si) {
    return si ? QStringLiteral("screwmet.dat") : QStringLiteral("screwthd.dat");
}

std::vector<ThreadRow> ParseThreadTable(const QByteArray& bytes, DataFileReport* report) {
    static const RecordLayout layout = {
        {DataKind::Text}, {DataKind::Positive}, {DataKind::Positive, true}, {DataKind::Positive, true},
        {DataKind::Text}, {DataKind::Text},     {DataKind::Text},           {DataKind::Positive}};
    DataFileReport own;
    std::vector<ThreadRow> rows;
    for (const DataRecord& r : ReadRecords(bytes, 1, layout, report ? *report : own, {}, kMaxThreadRows)) {
        const QStringList& f = r.fields;
        rows.push_back({f[0], f[1], f[2], f[3], f[4], f[5], f[6], f[7]});
    }
    return rows;
}

std::optional<std::vector<ThreadRow>> ReadThreadTable(const QString& path, DataFileReport* report) {
    DataFileReport own;
    const std::optional<QByteArray> bytes = ReadDataFile(path, report ? *report : own);
    if (!bytes) return std::nullopt;
    return ParseThreadTable(*bytes, report);
}

ShownThread ShowThreadRow(const std::vector<ThreadRow>& rows, int row, bool fine) {
    if (row < 1 || row > static_cast<int>(rows.size())) return {};
    const ThreadRow& r = rows[row - 1];
    return {r.majorDia, fine ? r.finePitch : r.coarsePitch, fine ? r.fineDrill : r.coarseDrill, r.flats,
            r.points};
}

}  // namespace kvt
