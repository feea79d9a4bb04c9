// The table file reader: fields, captions, rounding, damaged rows left out on their own, and every
// file that leaves no table.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "common/paths.h"
#include "shell/viewers/grid_table.h"
#include "support/test_run.h"

namespace kvt {
namespace {

// For texts that must read without complaint: a missing table or a non-empty message is a failure.
// Both checks are non-fatal, so on failure the helper hands back an empty GridTable and the
// caller's own expectations still run, with no access to an empty optional.
GridTable Parse(const QByteArray& text) {
    GridTableResult r = ParseGridTable(text);
    EXPECT_TRUE(r.table.has_value()) << r.message().toStdString();
    EXPECT_EQ(r.message(), QString());
    return r.table.value_or(GridTable{});
}

// A row past the end comes back as an empty list, so a table that is too short shows up as a
// failed comparison rather than an index out of range. The index must not be negative.
QStringList Row(const GridTable& t, int r) { return r < t.cells.size() ? t.cells[r] : QStringList(); }

TEST(GridTableTest, FieldsQuotesAndCaptions) {
    struct Case {
        const char* name;
        QByteArray text;
        QString caption;
        QStringList row1;
    };
    // The caption line is taken whole, so "Steel, carbon" needs no quotes, while a cell needs them
    // to keep its comma. The text after the last row holds an open quote, which would bring a
    // message if it were read. The degree literals are split before F because F is a hex digit and
    // would otherwise be taken into the \xb0 escape.
    const Case cases[] = {
        {"quoted comma stays one cell",
         "h\r\nSteel, carbon\r\n2,3,1,1\r\n900,900,900\r\n4,4,4\r\na,b,c\r\nx,\"1,000\",z\r\n",
         "Steel, carbon",
         {"x", "1,000", "z"}},
        {"blanks around a field dropped, blank lines passed over",
         "h\nCap\n2,3,1,1\n\n900,900,900\n4,4,4\na,b,c\n  \n  x,   \"  y\" , z\n",
         "Cap",
         {"x", "y", "z"}},
        {"lines after the last row not read",
         "h\r\nCap\r\n2,3,1,1\r\n900,900,900\r\n4,4,4\r\na,b,c\r\nx,y,z\r\nextra,\"more\r\n\r\nnonsense",
         "Cap",
         {"x", "y", "z"}},
        {"UTF-8 degree sign",
         "h\r\nTemp \xc2\xb0"
         "F\r\n2,2,1,1\r\n900,900\r\n4,4\r\na,b\r\n\xc2\xb0"
         "F,c\r\n",
         QStringLiteral("Temp \u00b0F"),
         {QStringLiteral("\u00b0F"), "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridTable t = Parse(c.text);
        EXPECT_EQ(t.caption, c.caption);
        EXPECT_EQ(Row(t, 1), c.row1);
        // Blank lines and text after the last row must not add to the cells, and the row count
        // must agree with the rows really held.
        EXPECT_EQ(t.cells.size(), t.rows);
    }
}

// A value halfway between two integers goes to the even one: 2.5 rows become 2 and 3.5 columns
// become 4, while 0.5 fixed rows become 0 and 1.5 fixed columns become 2. Widths follow the same
// rule, 1200.5 giving 1200 and 1201.5 giving 1202. The cell lines below must fit the rounded
// counts, two lines of four fields.
TEST(GridTableTest, CountsWidthsAndCodesRoundHalfToEven) {
    const GridTable t = Parse(
        "h\nCap\n"
        "2.5,3.5,0.5,1.5\n"        // rows 2, cols 4, fixed rows 0, fixed cols 2
        "1200.5,1201.5,899.4,0\n"  // widths half-even
        "7.5,6.5,12,-1\n"          // codes 8, 6, and two out of range acting as 9
        "a,b,c,d\ne,f,g,h\n");
    EXPECT_EQ(t.rows, 2);
    EXPECT_EQ(t.cols, 4);
    EXPECT_EQ(t.fixedRows, 0);
    EXPECT_EQ(t.fixedCols, 2);
    EXPECT_EQ(t.widths, (QVector<int>{1200, 1202, 899, 0}));
    EXPECT_EQ(t.alignments, (QVector<int>{8, 6, 9, 9}));
    EXPECT_EQ(Row(t, 1), (QStringList{"e", "f", "g", "h"}));
}

// A damaged row is left out on its own, a damaged heading row is kept empty in its place, and the
// one message names the first damaged line and counts the lines left out.
TEST(GridTableTest, ADamagedRowIsLeftOutAndTheOthersKeepTheirCells) {
    const QByteArray head = "h\r\nCap\r\n5,3,1,1\r\n900,900,900\r\n4,4,4\r\n";
    const QByteArray rows[] = {"Drill,Inch,mm", "A,0.234,5.94", "B,0.238,6.05", "C,0.242,6.15",
                               "D,0.246,6.25"};
    // Builds the file from one entry per row. A null entry, written {}, takes the undamaged row at
    // that index, and another entry replaces it. An entry may hold a line break of its own, which
    // moves the rows after it down a line. The list must not be longer than rows, since it indexes
    // that array.
    const auto table = [&](std::initializer_list<QByteArray> replaced) {
        QByteArray b = head;
        int i = 0;
        // The comma operator binds last, so rows[i] is read before i moves on. The counter
        // advances for replaced rows too, which keeps the null entries matched to their own rows.
        for (const QByteArray& r : replaced) b += (r.isNull() ? rows[i] : r) + "\r\n", ++i;
        return b;
    };
    // The blank row stands for a heading that could not be read. It has three empty cells, not
    // zero cells, so the table keeps its full width there.
    const QStringList header = {"Drill", "Inch", "mm"}, a = {"A", "0.234", "5.94"},
                      b = {"B", "0.238", "6.05"}, c = {"C", "0.242", "6.15"}, d = {"D", "0.246", "6.25"},
                      none = {"", "", ""};
    struct Case {
        const char* name;
        QByteArray text;
        QVector<QStringList> cells;
        QString message;
    };
    const Case cases[] = {
        {"an unquoted comma",
         table({{}, {}, "B,0,238,6.05", {}, {}}),
         {header, a, c, d},
         "t.dat, line 8: 4 fields where 3 are expected. 1 line was left out."},
        {"a doubled comma and a missing field",
         table({{}, "A,,0.234,5.94", {}, "C,0.242", {}}),
         {header, b, d},
         "t.dat, line 7: 4 fields where 3 are expected. 2 lines were left out."},
        {"a line of a megabyte",
         table({{}, {}, {}, QByteArray(1 << 20, '7'), {}}),
         {header, a, b, d},
         "t.dat, line 9: 1 field where 3 are expected. 1 line was left out."},
        {"a damaged heading row",
         table({"Drill,Inch", {}, {}, {}, {}}),
         {none, a, b, c, d},
         "t.dat, line 6: 2 fields where 3 are expected. 1 line was left out."},
        {"cut in its last row",
         table({{}, {}, {}, {}, "D,0.2"}),
         {header, a, b, c},
         "t.dat, line 10: 2 fields where 3 are expected. 1 line was left out."},
        {"cut at a field boundary",
         table({{}, {}, {}, {}, "D,0.246"}),
         {header, a, b, c},
         "t.dat, line 10: 2 fields where 3 are expected. 1 line was left out."},
        {"cut at a line end",
         head + "Drill,Inch,mm\r\nA,0.234,5.94\r\n",
         {header, a},
         "t.dat ends after 2 of the 5 rows it states."},
        // A refused line does not count against the rows the file states: the last row stays.
        {"a row split over two lines",
         table({{}, "A,0.234\r\n5.94", {}, {}, {}}),
         {header, b, c, d},
         "t.dat, line 7: 2 fields where 3 are expected. 2 lines were left out."},
        {"a line of junk put in",
         table({{}, {}, "junk\r\nB,0.238,6.05", {}, {}}),
         {header, a, b, c, d},
         "t.dat, line 8: 1 field where 3 are expected. 1 line was left out."},
        {"the last row split over two lines",
         table({{}, {}, {}, {}, "D,0.246\r\n6.25"}),
         {header, a, b, c},
         "t.dat, line 10: 2 fields where 3 are expected. 2 lines were left out."},
        {"a heading row split over two lines",
         table({"Drill,Inch\r\nmm", {}, {}, {}, {}}),
         {none, a, b, c, d},
         "t.dat, line 6: 2 fields where 3 are expected. 2 lines were left out."},
        {"a line of junk before the heading row",
         table({"junk\r\nDrill,Inch,mm", {}, {}, {}, {}}),
         {header, a, b, c, d},
         "t.dat, line 6: 1 field where 3 are expected. 1 line was left out."},
        // A row that is no text, or whose quotes do not close cleanly, is left out on its own.
        {"a doubled leading quote",
         table({{}, "\"\"A\",0.234,5.94", {}, {}, {}}),
         {header, b, c, d},
         "t.dat, line 7: field 1 has text after its closing quote. 1 line was left out."},
        {"a quote that does not close",
         table({{}, {}, "\"B,0.238,6.05", {}, {}}),
         {header, a, c, d},
         "t.dat, line 8: field 1 has no closing quote. 1 line was left out."},
        {"a NUL byte in a cell",
         table({{}, {}, QByteArray("B\0,0.238,6.05", 13), {}, {}}),
         {header, a, c, d},
         "t.dat, line 8: the line holds a NUL byte. 1 line was left out."},
        {"a byte that is no UTF-8 in a cell",
         table({{}, "A\xff,0.234,5.94", {}, {}, {}}),
         {header, b, c, d},
         "t.dat, line 7: the line holds bytes that are no UTF-8 text. 1 line was left out."},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.name);
        // The second argument is the name that opens the message, which is how the text can be
        // compared in full without a real file.
        const GridTableResult r = ParseGridTable(k.text, QStringLiteral("t.dat"));
        ASSERT_TRUE(r.table.has_value()) << r.message().toStdString();
        EXPECT_EQ(r.table->cells, k.cells);
        // The row count is that of the rows kept, not the 5 the file states. Code that loops up to
        // rows would otherwise run past the cells.
        EXPECT_EQ(r.table->rows, k.cells.size());
        // Still one fixed row even when the heading was damaged. Without the blank row in its
        // place the first record, A, would slide up and be shown as the heading.
        EXPECT_EQ(r.table->fixedRows, 1);
        EXPECT_EQ(r.message(), k.message);
    }
}

// Here the damage reaches the size, widths or codes, or leaves too few rows, so there is nothing
// to show. The result then holds no table but must still carry a message that tells why.
TEST(GridTableTest, RefusesEveryFileThatLeavesNoTable) {
    struct Case {
        const char* name;
        QByteArray text;
        const char* message;  // after "t.dat"
    };
    // Size, widths and codes are read as numbers before their range is judged. So 9e12 rows is a
    // number too large to hold, while 1e400 does not fit a double and counts as not a number.
    // Widths and codes are numbered from 1: in "900,9x0" it is width 2 that fails. In the last two
    // cases one row is left, once a fixed heading with no record under it and once a plain row
    // where two are needed.
    const Case cases[] = {
        {"empty", "", " is empty"},
        {"no size", "h\r\ncaption\r\n", " ends before the table size"},
        {"size on several lines", "h\n, commas, everywhere ,\n2\n3\n1,1,900,900\n900,4\n",
         ", line 3: 1 field where 4 are expected"},
        {"count not a number", "h\ncap\n2,three,1,1\n", ", line 3: the number of columns is not a number"},
        {"count empty", "h\ncap\n2,,1,1\n", ", line 3: the number of columns is not a number"},
        {"count beyond 32 bits", "h\ncap\n9e12,2,1,1\n",
         ", line 3: the number of rows (9000000000000) is too large to hold"},
        {"count beyond a double", "h\ncap\n1e400,2,1,1\n", ", line 3: the number of rows is not a number"},
        {"one row", "h\ncap\n1,3,0,0\n",
         ", line 3: a table needs at least 2 rows and 2 columns (it states 1 x 3)"},
        {"one column", "h\ncap\n3,1,0,0\n", ", line 3: a table needs at least 2 rows and 2 columns"},
        {"negative rows", "h\ncap\n-4,3,0,0\n", ", line 3: a table needs at least 2 rows and 2 columns"},
        {"fixed rows not below rows", "h\ncap\n3,3,3,1\n",
         ", line 3: the fixed rows and columns must be fewer"},
        {"fixed cols not below cols", "h\ncap\n3,3,1,3\n",
         ", line 3: the fixed rows and columns must be fewer"},
        {"negative fixed", "h\ncap\n3,3,-1,1\n", ", line 3: the fixed rows and columns must be fewer"},
        {"too many rows", "h\ncap\n1000000,2,1,1\n", ", line 3: the table size 1000000 x 2 is too large"},
        {"too many cells", "h\ncap\n19000,300,1,1\n", ", line 3: the table size 19000 x 300 is too large"},
        {"width not a number", "h\ncap\n2,2,1,1\n900,9x0\n", ", line 4: column width 2 is not a number"},
        {"width negative", "h\ncap\n2,2,1,1\n-900,900\n", ", line 4: column width 1 is out of range (-900)"},
        {"width absurd", "h\ncap\n2,2,1,1\n900,999999\n",
         ", line 4: column width 2 is out of range (999999)"},
        {"width beyond 32 bits", "h\ncap\n2,2,1,1\n900,5e9\n",
         ", line 4: column width 2 is out of range (5000000000)"},
        {"width beyond a double", "h\ncap\n2,2,1,1\n900,1e400\n", ", line 4: column width 2 is not a number"},
        {"a width missing", "h\ncap\n2,3,1,1\n900,900\n", ", line 4: 2 fields where 3 are expected"},
        {"widths missing", "h\ncap\n2,3,1,1\n", " ends before the column widths"},
        {"code not a number", "h\ncap\n2,2,1,1\n900,900\n4,x\n",
         ", line 5: alignment code 2 is not a number"},
        {"codes missing", "h\ncap\n2,2,1,1\n900,900\n", " ends before the column alignments"},
        {"no row", "h\ncap\n2,2,1,1\n900,900\n4,4\n\r\n", " ends before its first row"},
        {"its one row damaged", "h\ncap\n2,2,1,1\n900,900\n4,4\na,b\nc",
         ", line 7: 1 field where 2 are expected. 1 line was left out. No record is left"},
        {"a single row left", "h\ncap\n2,2,0,1\n900,900\n4,4\na,b\nc,d,e\n",
         ", line 7: 3 fields where 2 are expected. 1 line was left out. A single row is left"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridTableResult r = ParseGridTable(c.text, QStringLiteral("t.dat"));
        EXPECT_FALSE(r.table.has_value());
        // The expected text is only the start of the message, so a case can stop at its telling
        // part. The common ending is checked apart from it, below.
        EXPECT_TRUE(r.message().startsWith(QStringLiteral("t.dat") + QLatin1String(c.message)))
            << r.message().toStdString();
        EXPECT_TRUE(r.message().endsWith(QLatin1String("so the table cannot be shown.")))
            << r.message().toStdString();
    }
}

// A line that is no UTF-8 text is named and left out on its own; every other line reads as written,
// its degree signs included. A caption that is no text gives way to the file's name.
TEST(GridTableTest, ALineThatIsNoUtf8IsLeftOutAndTheOthersReadAsWritten) {
    const GridTableResult r = ParseGridTable(
        "h\r\nTemp \xb0"
        "F\r\n3,2,1,1\r\n900,900\r\n4,4\r\nMaterial,\xc2\xb0"
        "C\r\n\xff,x\r\nSteel,20\r\nIron,30\r\n",
        QStringLiteral("t.dat"));
    ASSERT_TRUE(r.table.has_value()) << r.message().toStdString();
    EXPECT_EQ(r.table->caption, QStringLiteral("t.dat"));
    EXPECT_EQ(r.table->cells, (QVector<QStringList>{
                                  {"Material", QStringLiteral("\u00b0C")}, {"Steel", "20"}, {"Iron", "30"}}));
    EXPECT_EQ(r.message(),
              "t.dat, line 2: the line holds bytes that are no UTF-8 text. 2 lines were left out.");
    // An alignment code beyond 32 bits reads as any other outside 0..9.
    EXPECT_EQ(Parse("h\nCap\n2,2,1,1\n900,900\n5e10,4\na,b\nc,d\n").alignments, (QVector<int>{9, 4}));
}

// A shipped table with one row damaged: every other row keeps its cells (a comma too many used to
// shift every cell after it, and a row split over two lines or a line of junk put in used to push
// the last row out of the table), and the message names the damaged line.
TEST(GridTableTest, EveryShippedTableKeepsItsOtherRowsAroundADamagedOne) {
    // JunkLine and JunkBeforeLastRow add a line and lose no row; the other three lose the row they
    // touch. The two kinds aimed at the last row check that a refused line is not counted towards
    // the stated rows, which would end the reading too early.
    enum class Damage { DoubledComma, SplitRow, JunkLine, SplitLastRow, JunkBeforeLastRow };
    int tables = 0;
    for (const QString& name : QDir(test::SourceDataDir()).entryList(QDir::Files)) {
        QFile file(test::SourceDataDir() + u'/' + name);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        const QByteArray bytes = file.readAll();
        const GridTableResult whole = ParseGridTable(bytes, name);
        // A file that no longer parses as a table would be passed over here without a failure. The
        // count of tables at the end of the test is what catches that.
        if (!whole.table) continue;  // not a table file
        SCOPED_TRACE(name.toStdString());
        ++tables;
        EXPECT_EQ(whole.message(), QString());
        const GridTable& t = *whole.table;
        for (const Damage damage : {Damage::DoubledComma, Damage::SplitRow, Damage::JunkLine,
                                    Damage::SplitLastRow, Damage::JunkBeforeLastRow}) {
            SCOPED_TRACE(static_cast<int>(damage));
            // Splitting at \n leaves the \r of a CRLF file at the end of each piece, so joining
            // with \n gives back the same bytes apart from the damage.
            QList<QByteArray> lines = bytes.split('\n');
            const bool last = damage == Damage::SplitLastRow || damage == Damage::JunkBeforeLastRow;
            // The last row, or one in the middle of the records: with 10 rows and 1 fixed row that
            // is 1 + 9 / 2 = 5. The heading rows are not picked, since a damaged one is blanked
            // rather than removed.
            const int row = last ? t.rows - 1 : t.fixedRows + (t.rows - t.fixedRows) / 2;
            // A reference into the list, so the edits below change the text that is joined later.
            // The offset 5 skips the lines before the first row and relies on the shipped files
            // having no blank or extra lines among them up to the chosen row.
            QByteArray& line = lines[5 + row];
            QVector<QStringList> expected = t.cells;
            if (damage == Damage::JunkLine || damage == Damage::JunkBeforeLastRow) {
                line.prepend("junk\r\n");  // every row stays
            } else {
                expected.removeAt(row);
                if (damage == Damage::DoubledComma)
                    line.replace(",", ",,");
                else
                    line.replace(line.lastIndexOf(','), 1, "\r\n");  // split before its last cell
            }
            const GridTableResult damaged = ParseGridTable(lines.join('\n'), name);
            ASSERT_TRUE(damaged.table.has_value());
            EXPECT_EQ(damaged.table->cells, expected);
            EXPECT_TRUE(damaged.message().startsWith(QStringLiteral("%1, line %2: ").arg(name).arg(6 + row)))
                << damaged.message().toStdString();
        }
    }
    // Must be changed along with the shipped data whenever a table is added or removed. It also
    // keeps the loop from passing with few or no tables read.
    EXPECT_EQ(tables, 47);
}

TEST(GridTableTest, ReadsFilesAndRefusesWhatIsNoPlainFileOrTooLarge) {
    // The path says where to read and the second argument what to call the file in messages, so a
    // folder path does not reach the user.
    const GridTableResult good =
        ReadGridTable(test::FixturePath(QStringLiteral("grid_small.dat")), QStringLiteral("grid_small.dat"));
    ASSERT_TRUE(good.table.has_value()) << good.message().toStdString();
    EXPECT_EQ(good.table->caption, QStringLiteral("Letter Drills, Inch and Metric"));
    EXPECT_EQ(good.table->cell(1, 2), QStringLiteral("1,000 made"));

    QTemporaryDir dir;
    const QString big = dir.path() + QStringLiteral("/big.dat");
    {
        // The inner block ends the life of the QFile, which closes it and writes out what it still
        // buffers. Without that the reader could find a file shorter than the limit.
        QFile f(big);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // One byte over the limit, the smallest size that must be refused for being too large.
        f.write(QByteArray(kMaxReadFileBytes + 1, '7'));
    }
    EXPECT_EQ(
        ReadGridTable(big, QStringLiteral("big.dat")).message(),
        QStringLiteral("big.dat is larger than the 2 MB the program reads, so the table cannot be shown."));
    // A path with no file and a path that is a folder must end in the same message as the special
    // files added below.
    QStringList unreadable = {dir.path() + QStringLiteral("/none.dat"), dir.path()};
#ifdef Q_OS_UNIX
    // A named pipe and a link to an endless device are refused at once, never waited on.
    const QString fifo = dir.path() + QStringLiteral("/pipe.dat");
    // Opening a pipe for reading normally waits for a writer, and none comes here, so a reader
    // that simply opened it would hang the test. encodeName turns the path into the bytes the
    // system call takes.
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.path() + QStringLiteral("/zero.dat")));
    unreadable << fifo << dir.path() + QStringLiteral("/zero.dat");
#endif
    for (const QString& path : unreadable) {
        // The same display name for every path makes the expected message the same too; the real
        // path is printed on failure to tell them apart.
        const GridTableResult r = ReadGridTable(path, QStringLiteral("x.dat"));
        EXPECT_FALSE(r.table.has_value());
        EXPECT_EQ(r.message(), QStringLiteral("x.dat cannot be read, so the table cannot be shown."))
            << path.toStdString();
    }
}

}  // namespace
}  // namespace kvt
