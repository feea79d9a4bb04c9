#pragma once
// The structural shape tables (structre.dat in inches, structrm.dat in millimetres): families of
// beams, channels and angles, each under a bracketed section line such as "[STEEL W-BEAMS]",
// followed by two heading lines and one row of comma-separated fields per line. A family ends at
// the next section line or at the end of the file.
#include <QString>
#include <QStringList>
#include <vector>

#include "common/data_records.h"

namespace kvt {

// One row as read, with the file's line number (from 1) for messages.
struct ShapeRow {
    QStringList fields;
    int line = 0;
};

struct ShapeFamily {
    enum class Status {
        Read,            // the section was found (it may still hold no rows)
        FileMissing,     // the file could not be opened or read
        SectionMissing,  // no line equals the section line
    };
    Status status = Status::FileMissing;
    std::vector<ShapeRow> rows;
    // The family's lines left out: rows that do not fit the family's layout and, added by the
    // family's own checks, rows whose figures cannot be used; rows past the capacity.
    DataFileReport report;
    int rowsOverCapacity = 0;
    // The section line is not followed by its two heading lines: no row is read.
    bool headingsMissing = false;
};

// What each field of a family's row must hold, by its number of fields: beams (9) a designation,
// weight, depth, web, flange width (numbers above zero), flange thickness (a number above zero,
// or text), area (above zero) and the two moments (not negative: 0 stands for moments the window
// works out); channels (10) a designation and nine figures, each a number above zero or text;
// angles (5) two legs and a thickness above zero and two radii not below zero.
const RecordLayout& ShapeFamilyLayout(int fieldCount);

// Reads the family under `section` (compared exactly, letter case and blanks included) from the
// file at `path`: its rows of `fieldCount` fields checked against ShapeFamilyLayout, at most
// `capacity` of them. Heading lines are passed over whatever they hold; quoted fields may hold
// commas; unquoted fields lose the blanks around them; CR LF and LF line ends read alike; blank
// lines hold no row. A row that does not fit is left out on its own.
ShapeFamily ReadShapeFamily(const QString& path, const QString& section, int fieldCount, int capacity);
// The same on the table's text.
ShapeFamily ParseShapeFamily(const QByteArray& bytes, const QString& section, int fieldCount, int capacity);

// The one warning a browser shows after loading, or an empty text when all went well.
// `fileName` is the table's name as the window knows it ("structre.dat").
QString ShapeFamilyMessage(const ShapeFamily& family, const QString& fileName, const QString& section,
                           int capacity);

}  // namespace kvt
