#include "materials/periodic_calc.h"

#include "common/numbers.h"
#include "common/paths.h"

namespace kvt {

PeriodicData ParsePeriodic(const QByteArray& bytes) {
    static const RecordLayout layout = {
        {DataKind::Whole},              // atomic number
        {DataKind::Text},               // symbol
        {DataKind::Text},               // name
        {DataKind::PositiveOrText},     // atomic weight, or a mass number in brackets ("[251]")
        {DataKind::Number, true},       // boiling point
        {DataKind::Number, true},       // melting point
        {DataKind::NotNegative, true},  // thermal conductivity
        {DataKind::Positive, true},     // density
        {DataKind::Text},               // valence
        {DataKind::Text},               // electronic configuration
        {DataKind::Text},               // group
        {DataKind::Text},               // metal status
        {DataKind::Text},               // crystal structure
        {DataKind::Text},               // description
        {DataKind::NotNegative, true},  // specific heat
        {DataKind::NotNegative, true},  // heat of vaporization
        {DataKind::NotNegative, true},  // heat of fusion
        {DataKind::NotNegative, true},  // electrical conductivity
    };
    PeriodicData data;
    const auto place = [&data](const QStringList& f) {
        const double z = FieldFigure(f[0]);
        if (z > kElementCount)
            return QStringLiteral("the atomic number %1 is not on the chart (1 to %2)")
                .arg(f[0], NumberText(kElementCount));
        if (data.holds(static_cast<int>(z)))
            return QStringLiteral("the element %1 is given a second time").arg(NumberText(z));
        // Placed at once, so that a repeat further down is found.
        ElementRecord& r = data.records[static_cast<size_t>(z) - 1];
        for (int k = 0; k < kElementFields; ++k) r[k] = f[k];
        r[1] += u' ';
        return QString();
    };
    const std::vector<DataRecord> read = ReadRecords(bytes, 2, layout, data.report, place);
    if (!read.empty() && static_cast<int>(read.size()) < kElementCount)
        data.report.addNote(
            QStringLiteral("%1 holds %2 of the %3 elements; the cells of the others are empty.")
                .arg(kPeriodicFile, NumberText(static_cast<double>(read.size())), NumberText(kElementCount)));
    return data;
}

PeriodicData ReadPeriodic(const QString& path) { return ReadAndParse<PeriodicData>(path, ParsePeriodic); }

QString PeriodicMessage(const PeriodicData& data) {
    return data.report.message(QStringLiteral("the chart shows no element data"));
}

CellPlace PeriodicCellPlace(int i) {
    if (i == 1) return {1, 1};
    if (i == 2) return {18, 1};
    // Periods 2 and 3: two cells on the left, six on the right.
    for (int period = 2, start = 3; period <= 3; ++period, start += 8) {
        if (i >= start && i < start + 2) return {i - start + 1, period};
        if (i >= start + 2 && i < start + 8) return {i - start - 2 + 13, period};
    }
    if (i >= 19 && i <= 36) return {i - 18, 4};
    if (i >= 37 && i <= 54) return {i - 36, 5};
    if (i >= 55 && i <= 57) return {i - 54, 6};
    if (i >= 58 && i <= 71) return {i - 58 + 5, 8};
    if (i >= 72 && i <= 86) return {i - 72 + 4, 6};
    if (i >= 87 && i <= 89) return {i - 86, 7};
    if (i >= 90 && i <= 103) return {i - 90 + 5, 9};
    if (i >= 104 && i <= 110) return {i - 104 + 4, 7};
    return {0, 0};
}

int CellLeft(int i) { return 360 + 420 * (PeriodicCellPlace(i).column - 1); }

int CellTop(int i) { return 3540 + 300 * (PeriodicCellPlace(i).row - 1); }

int ElementGroupOf(int i) {
    switch (i) {
        case 1:
        case 3:
        case 11:
        case 19:
        case 37:
        case 55:
        case 87:
            return 0;
        case 4:
        case 12:
        case 20:
        case 38:
        case 56:
        case 88:
            return 1;
        case 13:
        case 31:
        case 32:
        case 49:
        case 50:
        case 51:
        case 81:
        case 82:
        case 83:
        case 84:
            return 3;
        case 5:
        case 6:
        case 7:
        case 8:
        case 14:
        case 15:
        case 16:
        case 33:
        case 34:
        case 52:
            return 4;
        case 9:
        case 17:
        case 35:
        case 53:
        case 85:
            return 5;
        case 2:
        case 10:
        case 18:
        case 36:
        case 54:
        case 86:
            return 6;
        default:
            break;
    }
    if ((i >= 58 && i <= 71) || (i >= 90 && i <= 103)) return 7;
    return 2;  // 21 to 30, 39 to 48, 57, 72 to 80, 89, 104 to 110
}

unsigned CellColour(int i) { return kElementGroups[ElementGroupOf(i)].rgb; }

QString PeriodicClipboardText(const ElementRecord& boxes) {
    struct Line {
        const char* label;
        int tabs;
        int box;
        const char* unit;
    };
    static constexpr Line kLines[] = {
        {"Chemical Name", 2, 2, nullptr},
        {"Chemical Symbol", 1, 1, nullptr},
        {"Atomic Weight", 2, 3, nullptr},
        {"Atomic Number", 2, 0, nullptr},
        {"Group", 3, 10, nullptr},
        {"Density", 3, 7, "  g/cc"},
        {"Crystal Structure", 1, 12, nullptr},
        {"Thermal Conductivity", 1, 6, "  W/cm-K"},
        {"Electrical Conductivity", 1, 17, "  10^6/cm-ohm"},
        {"Melting Point", 2, 5, "  \u00B0C"},
        {"Boiling Point", 2, 4, "  \u00B0C"},
        {"Specific Heat", 2, 14, "  J/g-K"},
        {"Heat of Vaporization", 1, 15, "  kJ/mol"},
        {"Heat of Fusion", 2, 16, "  kJ/mol"},
        {"Electronic Configuration", 1, 9, nullptr},
        {"Valance", 2, 8, nullptr},
        {"Description", 2, 13, nullptr},
    };
    QString text;
    for (const Line& l : kLines) {
        text += QString::fromLatin1(l.label);
        text += QString(l.tabs, u'\t');
        text += boxes[l.box];
        if (l.unit) text += QString::fromUtf8(l.unit);
        text += QStringLiteral("\r\n");
    }
    return text;
}

}  // namespace kvt
