#pragma once
// Sheet-metal gauges (Materials > Sheet Metal Gauges and Weights): the gauge table sheetmtl.dat and
// the window's steps: thickness and weight per square foot of a gauge in one of four materials,
// and the total weight of an area and back. U.S. units only (in, lb/ft2, ft2, lb).
//
// The table: a heading line, then one record of nine fields to a line: the gauge name, then
// thickness (in) and weight (lb/ft2) of carbon steel, galvanized steel, stainless steel and
// aluminum. A gauge a material's system does not define holds 0 for both its figures (the window
// then shows "-" for it, as the comparison chart does); otherwise both are above zero. A record
// that does not fit is left out on its own.
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "common/data_records.h"

namespace kvt {

inline const QString kSheetMetalFile = QStringLiteral("sheetmtl.dat");
inline const QString kSheetChartFile = QStringLiteral("Sheetcmp.DAT");
constexpr int kSheetChartHelpId = 1860;
// The gauges the window holds; records past them are not read.
constexpr int kSheetCapacity = 100;
constexpr int kSheetFields = 9;

enum class SheetMaterial { Carbon = 0, Galvanized = 1, Stainless = 2, Aluminum = 3 };
constexpr int kSheetMaterials = 4;

struct SheetRow {
    QString gauge;
    std::array<double, kSheetMaterials> thickness{};  // in, as read
    std::array<double, kSheetMaterials> weight{};     // lb/ft2, as read
};

struct SheetTable {
    std::vector<SheetRow> rows;
    // Records left out, records past kSheetCapacity, or a file that cannot be read.
    DataFileReport report{kSheetMetalFile};
};

// Reads the table from its bytes: the heading line, then nine-field records to the end.
SheetTable ParseSheetTable(const QByteArray& bytes);
// The same from the file at `path`; unreadable when it cannot be read.
SheetTable ReadSheetTable(const QString& path);

// The one warning after loading, naming the file and what was left out; empty when all went well.
QString SheetTableMessage(const SheetTable& table);

// What the window shows for a gauge its material's system does not have.
inline const QString kNoSuchGauge = QStringLiteral("-");
// Whether a material's system has the gauge of a row: a thickness above 0.
bool HasGauge(const SheetRow& row, SheetMaterial material);

// The thickness and weight boxes of a row in a material ("0.000"); "-" for a gauge the material's
// system does not have.
struct SheetBoxes {
    QString thickness;
    QString weight;
};
SheetBoxes SheetRowBoxes(const SheetRow& row, SheetMaterial material);

// A total weight as box text, "#.###"; a product beyond the range of a double gives an empty text
// and `failed`.
struct SheetTotal {
    QString text;
    bool failed = false;
};
// A material chosen: total = area x the weight per square foot as stored (unrounded); "-" for a
// gauge the material's system does not have.
SheetTotal TotalFromStoredWeight(const SheetRow& row, SheetMaterial material, const QString& areaText);
// A gauge picked, or Enter in the area: total = the weight per square foot as shown x area.
// Both texts are read leniently (no number reads 0); a weight shown as "-" gives "-".
SheetTotal TotalFromShownWeight(const QString& weightText, const QString& areaText);

// Enter in the total weight: for a total above 0, area = total / the weight per square foot as
// shown ("#.###"). `changed` is false when the area stays as it is: a total of 0 or less, or a
// weight of 0 or less (no area gives that total: `failed`).
struct SheetAreaResult {
    QString area;
    bool changed = false;
    bool failed = false;
};
SheetAreaResult AreaFromTotal(const QString& totalText, const QString& weightText);

}  // namespace kvt
