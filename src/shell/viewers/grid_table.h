#pragma once
// The table file read by the two table viewers: a heading line (ignored), the caption line,
// then comma- and line-separated fields: rows, cols, fixed rows, fixed cols, cols widths in twips,
// cols alignment codes (0-9), and rows x cols cell texts, row by row. Quoted fields keep commas.
#include <QString>
#include <QStringList>
#include <QVector>
#include <optional>

namespace kvt {

struct GridTable {
    QString caption;
    int rows = 0;
    int cols = 0;
    int fixedRows = 0;
    int fixedCols = 0;
    QVector<int> widths;         // twips, one per column
    QVector<int> alignments;     // 0..9, one per column (codes outside 0..9 read as 9)
    QVector<QStringList> cells;  // rows lists of cols texts

    const QString& cell(int r, int c) const { return cells[r][c]; }
};

struct GridTableResult {
    std::optional<GridTable> table;
    QString error;  // what is wrong with the file, when table is empty
};

// Reads and checks the whole file before anything is shown. `path` is a real path.
GridTableResult ReadGridTable(const QString& path);
// The same from text already in memory (tests, fuzzing).
GridTableResult ParseGridTable(const QByteArray& bytes);

}  // namespace kvt
