#pragma once
// The periodic chart of the elements (Materials > Periodic Chart of the Elements): the element data
// file PERIODIC.DAT, where each element's cell stands on the chart, the colour of its group, and
// the clipboard text of an element's data.
//
// The file: two heading lines, then one record of 18 fields to a line (quoted fields may hold
// commas), in atomic-number order. Nothing is converted: every field is shown as it is written.
// Each record is checked and placed by its own atomic number (a whole number from 1 to 110, given
// once), so a record left out empties only its own cell: the atomic weight is a number above zero
// or text (a mass number in brackets), the boiling and melting points numbers, the conductivities,
// heats and density numbers not below zero (the density above it), each of those may be empty;
// the other fields are text.
#include <QByteArray>
#include <QString>
#include <array>
#include <vector>

#include "common/data_records.h"

namespace kvt {

inline const QString kPeriodicFile = QStringLiteral("PERIODIC.DAT");
constexpr int kElementCount = 110;
constexpr int kElementFields = 18;

// The fields of one element, in file order (index 0 is the atomic number, 1 the symbol with its
// appended blank, 2 the name); the detail box Text2(k) shows field k.
using ElementRecord = std::array<QString, kElementFields>;

struct PeriodicData {
    // Element i at index i - 1, all 110 of them; an element the file does not hold (or whose
    // record was left out) has every field empty.
    std::vector<ElementRecord> records = std::vector<ElementRecord>(kElementCount);
    // Records left out, elements missing, or a file that cannot be read.
    DataFileReport report{kPeriodicFile};
    bool holds(int i) const { return i >= 1 && i <= kElementCount && !records[i - 1][0].isEmpty(); }
};

// Reads the element records from the file's bytes; the symbol (field 2) gets one blank appended.
PeriodicData ParsePeriodic(const QByteArray& bytes);
// The same from the file at `path`; unreadable when it cannot be read.
PeriodicData ReadPeriodic(const QString& path);

// The one warning after loading, naming the file, the first line left out and how many elements
// the chart lacks; empty when all 110 were read.
QString PeriodicMessage(const PeriodicData& data);

// Where cell i (1 to 110) stands: its column (1 to 18) and row (1 to 7 for the periods, 8 and 9 for
// the lanthanide and actinide series).
struct CellPlace {
    int column;
    int row;
};
CellPlace PeriodicCellPlace(int i);
// The cell's design place in twips: Left = 360 + 420 (column - 1), Top = 3540 + 300 (row - 1).
int CellLeft(int i);
int CellTop(int i);
constexpr int kCellWidth = 435;
constexpr int kCellHeight = 315;

// The legend: the groups of the chart's colours, each with its label, the Top of its label and
// its colour as 0xRRGGBB.
struct ElementGroup {
    const char* label;
    int top;
    unsigned rgb;
};
inline constexpr ElementGroup kElementGroups[] = {
    {"Alkali Metals", 3540, 0xFFC080},     {"Alkali Earth Metals", 3840, 0xFF80FF},
    {"Transition Metals", 4320, 0x8080FF}, {"Other Metals", 4860, 0xFFC0FF},
    {"Non-Metals", 5160, 0xC0FFC0},        {"Halogens", 5460, 0xFFFF80},
    {"Noble Gasses", 5760, 0xC04000},      {"Rare Earths", 6060, 0x80FFFF},
};
// The index into kElementGroups of cell i's group.
int ElementGroupOf(int i);
// The designed back colour of cell i, 0xRRGGBB.
unsigned CellColour(int i);

// The clipboard text of the detail boxes `boxes` (Text2(0) to Text2(17) as they stand): 17 lines
// of label, tabs, text and unit, each ending in CR LF; the metal status is not copied.
QString PeriodicClipboardText(const ElementRecord& boxes);

}  // namespace kvt
