#pragma once
// Engineering constants (Math > Engineering Constants): the constants list CONSTNTS.dat.
//
// The file has no heading line; each entry is one line of two text fields: the constant's name and
// its value. The value is kept as the text it is in the file (with its unit, in any notation) and
// never read as a number.
#include <QByteArray>
#include <QString>
#include <vector>

#include "common/data_records.h"
#include "math/list_file.h"

namespace kvt {

inline const QString kConstantsFile = QStringLiteral("CONSTNTS.dat");
// The width of the name in the list; the value starts at character kConstantValueColumn (from 1).
constexpr int kConstantNameWidth = 40;
constexpr int kConstantValueColumn = 1 + kConstantNameWidth + 3 + 1;

struct ConstantEntry {
    QString constant_name;   // exactly kConstantNameWidth characters
    QString constant_value;  // as read
};

struct ConstantsTable {
    std::vector<ConstantEntry> entries;
    // Lines left out (not two fields), entries past kListFileCapacity, or a file that cannot be
    // read.
    DataFileReport report{kConstantsFile};
};

// Reads the list from the file's bytes: entries to the end of the text, at most
// kListFileCapacity; a line that is not one entry is left out on its own. Blank lines between
// entries are passed over.
ConstantsTable ParseConstantsTable(const QByteArray& bytes);
// The same from the file at `path`; unreadable when it cannot be read.
ConstantsTable ReadConstantsTable(const QString& path);

// The list item: a blank, the name, three blanks and the value.
QString ConstantItem(const ConstantEntry& entry);

}  // namespace kvt
