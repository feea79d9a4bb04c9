#pragma once
// Conversion factors (Math > Conversion Factors): the conversion table CONVERSN.dat and the two
// conversion rules of the window.
//
// The file has no heading line; each record is one line of five fields: the "from" unit's name, the
// "to" unit's name, the factor, the offset and the flag `forward`. A record with
// forward -1 reads "to" = "from" x factor + offset; with forward 0 it is stored the other way
// round, "from" = "to" x factor + offset, so one exact factor serves a pair of units both ways.
#include <QByteArray>
#include <QString>
#include <vector>

#include "common/data_records.h"
#include "math/list_file.h"

namespace kvt {

inline const QString kConversionFile = QStringLiteral("CONVERSN.dat");
// The width of each unit name in the list, and of a whole list item.
constexpr int kConversionNameWidth = 28;
constexpr int kConversionItemWidth = 1 + kConversionNameWidth + 3 + kConversionNameWidth;

struct ConversionRecord {
    QString from_name;  // exactly kConversionNameWidth characters
    QString to_name;    // the same
    double factor = 0;
    double offset = 0;
    int forward = 0;  // -1: forward; 0: stored in reverse; any other value counts as forward
};

struct ConversionTable {
    std::vector<ConversionRecord> records;
    // Lines left out, records past kListFileCapacity, or a file that cannot be read.
    DataFileReport report{kConversionFile};
};

// Reads the table from the file's bytes: records to the end of the text, at most
// kListFileCapacity. Names are padded or cut to their width; the factor must be a number above
// zero, the offset a number and forward a number that rounds (half to even) to a 16-bit whole
// number, the last two 0 when empty. A line that does not fit is left out on its own. Blank lines
// between records are passed over.
ConversionTable ParseConversionTable(const QByteArray& bytes);
// The same from the file at `path`; unreadable when it cannot be read.
ConversionTable ReadConversionTable(const QString& path);

// The list item: a blank, the "from" name, " | " and the "to" name (kConversionItemWidth
// characters).
QString ConversionItem(const ConversionRecord& record);

// The two rules. Left to right (the "from" value x to the "to" unit): x x factor + offset for
// forward -1, else (x - offset) / factor. Right to left (the "to" value y to the "from" unit):
// y x factor + offset for forward 0, else (y - offset) / factor. A division by a factor of 0 or an
// overflow gives a value that is not finite.
double ConvertLeftToRight(const ConversionRecord& record, double x);
double ConvertRightToLeft(const ConversionRecord& record, double y);

// The same on box texts: the box is read by its leading number (none reads 0) and the result is
// written as plain text; a result that is not finite gives an empty text and sets `failed`.
QString LeftToRightText(const ConversionRecord& record, const QString& text1, bool& failed);
QString RightToLeftText(const ConversionRecord& record, const QString& text2, bool& failed);

}  // namespace kvt
