#pragma once
// What the two list files of the Math menu share: the conversion factors (CONVERSN.dat) and the
// engineering constants (CONSTNTS.dat) are files of one record to a line with no heading, read to
// their end into a list of at most 1001 entries. A list item shows a name field of fixed width
// (left-justified, padded with blanks or cut), so that the fixed-pitch list lines up.
//
// A record that does not fit is left out on its own and the good ones are listed; one warning
// names the file and the first line left out (common/data_records.h).
#include <QString>

namespace kvt {

// The entries a list holds at most (indexes 0 to 1000).
constexpr int kListFileCapacity = 1001;

// `text` left-justified in a field of `width` characters: padded with blanks on the right or cut.
QString FixedWidth(const QString& text, int width);

}  // namespace kvt
