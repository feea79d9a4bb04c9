#include "materials/shape_table.h"

#include <algorithm>
#include <optional>

#include "common/numbers.h"
#include "common/paths.h"
#include "common/seq_reader.h"

namespace kvt {

const RecordLayout& ShapeFamilyLayout(int fieldCount) {
    static const RecordLayout beams = RecordLayout{{DataKind::Text}} + Fields(4, {DataKind::Positive}) +
                                      RecordLayout{{DataKind::PositiveOrText}, {DataKind::Positive}} +
                                      Fields(2, {DataKind::NotNegative});
    static const RecordLayout channels =
        RecordLayout{{DataKind::Text}} + Fields(9, {DataKind::PositiveOrText});
    static const RecordLayout angles = Fields(3, {DataKind::Positive}) + Fields(2, {DataKind::NotNegative});
    static const std::vector<RecordLayout> others = [] {
        std::vector<RecordLayout> v;
        for (int n = 0; n <= 16; ++n) v.push_back(Fields(n, {DataKind::Text}));
        return v;
    }();
    if (fieldCount == static_cast<int>(beams.size())) return beams;
    if (fieldCount == static_cast<int>(channels.size())) return channels;
    if (fieldCount == static_cast<int>(angles.size())) return angles;
    return others[static_cast<size_t>(std::clamp(fieldCount, 0, 16))];
}

ShapeFamily ReadShapeFamily(const QString& path, const QString& section, int fieldCount, int capacity) {
    return ReadAndParse<ShapeFamily>(path, [&](const QByteArray& bytes) {
        return ParseShapeFamily(bytes, section, fieldCount, capacity);
    });
}

ShapeFamily ParseShapeFamily(const QByteArray& bytes, const QString& section, int fieldCount, int capacity) {
    ShapeFamily family;
    DataLines lines(bytes);
    family.status = ShapeFamily::Status::SectionMissing;
    while (auto l = lines.next()) {
        if (*l == section) {
            family.status = ShapeFamily::Status::Read;
            break;
        }
    }
    if (family.status != ShapeFamily::Status::Read) return family;

    // The two heading lines. A section line in their place means the family has no headings:
    // reading on would list the next family's rows under this one.
    for (int i = 0; i < 2; ++i) {
        auto h = lines.next();
        if (!h || h->startsWith(u'[')) {
            family.headingsMissing = true;
            return family;
        }
    }

    const RecordLayout& layout = ShapeFamilyLayout(fieldCount);
    int overCapacity = 0;
    while (auto l = lines.next()) {
        if (IsBlankLine(*l)) continue;
        LineFields split = SplitDataLine(lines, *l);
        QStringList& fields = split.fields;
        if (!fields.isEmpty() && fields.first().startsWith(u'[')) break;  // the next family
        if (split.fault.isEmpty()) split.fault = RecordFault(fields, layout);
        if (const QString& fault = split.fault; !fault.isEmpty()) {
            family.report.refuse(lines.number(), fault);
            continue;
        }
        if (static_cast<int>(family.rows.size()) >= capacity) {
            ++overCapacity;
            continue;
        }
        family.rows.push_back({std::move(fields), lines.number()});
    }
    family.rowsOverCapacity = overCapacity;
    return family;
}

QString ShapeFamilyMessage(const ShapeFamily& family, const QString& fileName, const QString& section,
                           int capacity) {
    switch (family.status) {
        case ShapeFamily::Status::FileMissing: {
            // The report says why: it cannot be read, or it is too large.
            DataFileReport report = family.report;
            report.setFileName(fileName);
            if (!report.unreadable()) report.setUnreadable();
            return report.message(QStringLiteral("no shape of the family %1 can be listed").arg(section));
        }
        case ShapeFamily::Status::SectionMissing:
            return QStringLiteral("%2 holds no family %1, so it cannot be listed.").arg(section, fileName);
        case ShapeFamily::Status::Read:
            break;
    }
    if (family.headingsMissing)
        return QStringLiteral("The family %1 in %2 has no heading lines; no row was read.")
            .arg(section, fileName);
    DataFileReport report = family.report;
    report.setFileName(fileName);
    report.setUsed(static_cast<int>(family.rows.size()));
    if (family.rowsOverCapacity > 0)
        report.addNote(CapacityNote(fileName, capacity, family.rowsOverCapacity));
    // A family found without rows is an empty list, nothing more.
    if (family.rows.empty() && report.refusedLines() == 0) return QString();
    return report.message(QStringLiteral("no shape of the family %1 can be listed").arg(section));
}

}  // namespace kvt
