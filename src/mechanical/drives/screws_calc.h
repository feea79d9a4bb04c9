#pragma once
// The machine screw thread tables (Mechanical > Screw Threads): "screwthd.dat" (Unified inch
// threads) and "screwmet.dat" (ISO metric threads) in the data folder. Each is one heading line,
// then one line per screw size of eight comma-separated fields (a field may be quoted): size,
// major diameter, coarse threads per inch (metric: pitch), fine threads per inch (pitch), coarse
// tap drill, fine tap drill, hex nut size across flats, hex nut size across corners. The major
// diameter and the corners are numbers above zero, the two series numbers above zero or empty
// for a series the size does not have; the drills and flats are text. The texts are shown
// exactly as the file holds them.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "common/data_records.h"

namespace kvt {

// The window holds at most this many sizes; a longer file is read up to its 50th size.
constexpr int kMaxThreadRows = 50;

struct ThreadRow {
    QString size;
    QString majorDia;
    QString coarsePitch;  // threads per inch, or the metric pitch
    QString finePitch;
    QString coarseDrill;
    QString fineDrill;
    QString flats;
    QString points;
    bool operator==(const ThreadRow&) const = default;
};

// "screwmet.dat" in metric units, "screwthd.dat" in U.S. units.
QString ThreadFileName(bool si);

// The rows of a thread table's text: the heading line skipped, then one row per line, in file
// order, up to kMaxThreadRows. Blank lines are passed over; a line that does not fit (fewer or
// more than eight fields, a figure that is no number above zero) is left out on its own and told
// in `report` when one is given.
std::vector<ThreadRow> ParseThreadTable(const QByteArray& bytes, DataFileReport* report = nullptr);

// The table in the file at `path`; nullopt when the file cannot be read (marked in `report`).
std::optional<std::vector<ThreadRow>> ReadThreadTable(const QString& path, DataFileReport* report = nullptr);

// What the five boxes show for row `row` (numbered from 1) in the coarse or fine series. A row the
// table does not hold shows empty boxes.
struct ShownThread {
    QString mdia;
    QString tpi;
    QString drill;
    QString flats;
    QString points;
    bool operator==(const ShownThread&) const = default;
};
ShownThread ShowThreadRow(const std::vector<ThreadRow>& rows, int row, bool fine);

}  // namespace kvt
