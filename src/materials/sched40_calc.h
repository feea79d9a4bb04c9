#pragma once
// Schedule 40 steel pipe data (Materials > Schedule 40 Pipe Data): the pipe table sched-40.dat,
// one row of 14 fields per nominal size, and what the window shows for a size: its fields, the
// inside and annular areas, and the velocity of a flow in U.S. gallons per minute. Inch units only.
//
// The table: a heading line (skipped whatever it holds), then one row per line: nominal size,
// inside and outside diameter (in), wall (in), weight (lb/ft), moment of inertia, section modulus,
// radius of gyration, threads per inch, thread engagement, flange O.D., bolt circle, bolt size and
// number of bolts. A field may stand in double quotes; a field that is a number is shown in its
// shortest form, any other text as it is. The diameters, wall, weight and section figures must be
// numbers above zero (the inside diameter below the outside one); the thread and flange figures
// numbers above zero, or "-" or empty for none; the number of bolts a whole number or none; the
// bolt size is text. A row that does not fit is left out on its own.
#include <QByteArray>
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "common/data_records.h"

namespace kvt {

inline const QString kSched40File = QStringLiteral("sched-40.dat");
// The sizes the window holds; rows past them are not read.
constexpr int kSched40Capacity = 23;
constexpr int kSched40Fields = 14;
// The figure of pi the areas and the velocity are computed with.
constexpr double kSched40Pi = 3.1415926;

// One field of a row as read: its text, and its value where the text is a number.
struct PipeField {
    QString text;
    std::optional<double> value;
    // What a box shows: the number in its shortest form, or the text unchanged.
    QString shown() const;
};

// A row: the nominal size (the list item) and fields 2 to 14 (index 0 is the inside diameter).
struct Sched40Row {
    QString size;
    std::array<PipeField, kSched40Fields - 1> fields;
    const PipeField& id() const { return fields[0]; }
    const PipeField& od() const { return fields[1]; }
};

struct Sched40Table {
    std::vector<Sched40Row> rows;
    // Rows left out, rows past kSched40Capacity, or a file that cannot be read.
    DataFileReport report{kSched40File};
};

// Reads the table from its bytes: CR LF or LF line ends, the heading line skipped, one row of 14
// fields per line; blank lines hold no row.
Sched40Table ParseSched40(const QByteArray& bytes);
// The same from the file at `path`; unreadable when it cannot be read.
Sched40Table ReadSched40(const QString& path);

// The one warning after loading, naming the file and what was left out; empty when all went well.
QString Sched40Message(const Sched40Table& table);

// The boxes of a shown row, in the order the window writes them.
struct Sched40Texts {
    QString pid, pod, area, annular;
    // pwall, pwt, pi, ps, pr, pthd, peng, pflange, pbc, pbolt, pnumber: fields 4 to 14.
    std::array<QString, 11> rest;
    QString fpm;
    // No velocity: the flow is not a number or the inside diameter is not a positive number.
    bool noVelocity = false;
};

// ShowPipe: the diameters as shown, the inside area pi (ID / 2)^2 and the annular area
// pi ((OD / 2)^2 - (ID / 2)^2) from the texts the diameter boxes now hold ("#.###"), the other
// fields, and the velocity of the flow in `gpmText` (read strictly) through "0.00".
Sched40Texts ShowPipe(const Sched40Row& row, const QString& gpmText);

// The velocity in ft/s of `gpmText` U.S. gallons per minute through the row's inside diameter,
// V = (Q x 231 / 60) / (pi ID^2 / 4) / 12, through `mask`; empty when the flow is not strictly a
// number or the inside diameter is not a positive number.
QString PipeVelocityText(const Sched40Row& row, const QString& gpmText, const QString& mask);

}  // namespace kvt
