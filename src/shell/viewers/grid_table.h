#pragma once
// The table file read by the two table viewers, one item to a line: a heading line (ignored), the
// caption line, the size line (rows, cols, fixed rows, fixed cols), the column widths in twips,
// the column alignment codes (0-9), then one line of cols cell texts for each row. Fields are
// read as in every data file (quoted fields keep commas, blanks around a field dropped); blank
// lines pass over, and the lines after the last good row are not read.
//
// Each row is checked on its own, as the records of the other data files are: a row that does not
// hold exactly cols cells (or holds no text, or a misquoted cell) is left out and the rows after
// it keep their cells. A refused line does not count against the rows the file states, so a row
// split over two lines or a line of junk put in loses no good row after it: the rows are read
// until as many good ones as the file states are found, or the file ends. Where the file lacks a
// row it states and a heading row (one of the fixed rows) is damaged, that row is shown empty in
// its place, so that the headings stay above their columns. A caption that is no text is named
// and the file's name shows in its place. A damaged size, width or alignment line leaves no table
// to show.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

#include "common/data_records.h"

namespace kvt {

struct GridTable {
    QString caption;
    int rows = 0;  // the rows shown: the fixed rows and the good rows below them
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    QVector<int> widths;         // twips, one per column
    QVector<int> alignments;     // 0..9, one per column (codes outside 0..9 read as 9)
    QVector<QStringList> cells;  // rows lists of cols texts

    const QString& cell(int r, int c) const { return cells[r][c]; }
};

struct GridTableResult {
    std::optional<GridTable> table;  // nothing when the table cannot be shown
    // The rows left out, the rows the file lacks, a file that cannot be read or is too large.
    DataFileReport report;
    // Why no table can be shown when a line of its frame is damaged, after the file's name:
    // ", line 4: column width 2 is not a number" or " ends before the column widths".
    QString fault;

    // The one message about the file, naming it: empty when the table was read whole.
    //   "friction.dat, line 29: 7 fields where 6 are expected. 1 line was left out."
    //   "friction.dat, line 3: the number of rows is not a number, so the table cannot be shown."
    QString message() const;
};

// What the viewers cannot do without the table.
inline const QString kWithoutTable = QStringLiteral("the table cannot be shown");

// Reads and checks the whole file before anything is shown. `path` is a real path; `fileName`
// names the file in the message.
GridTableResult ReadGridTable(const QString& path, const QString& fileName);
// The same from text already in memory (tests, fuzzing).
GridTableResult ParseGridTable(const QByteArray& bytes, const QString& fileName = QStringLiteral("table"));

}  // namespace kvt
