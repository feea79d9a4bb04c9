// The table file reader: fields, captions, rounding, layout freedom, and every refusal.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QtGlobal>

#ifdef Q_OS_UNIX
#include <sys/stat.h>
#endif

#include "shell/viewers/grid_table.h"
#include "support/test_run.h"

namespace kvt {
namespace {

GridTable Parse(const QByteArray& text) {
    GridTableResult r = ParseGridTable(text);
    EXPECT_TRUE(r.table.has_value()) << r.error.toStdString();
    return r.table.value_or(GridTable{});
}

QStringList Row(const GridTable& t, int r) { return r < t.cells.size() ? t.cells[r] : QStringList(); }

TEST(GridTableTest, FieldsQuotesAndCaptions) {
    struct Case {
        const char* name;
        QByteArray text;
        QString caption;
        QStringList row1;
    };
    const Case cases[] = {
        {"quoted comma stays one cell",
         "h\r\nSteel, carbon\r\n2,3,1,1\r\n900,900,900\r\n4,4,4\r\na,b,c\r\nx,\"1,000\",z\r\n",
         "Steel, carbon",
         {"x", "1,000", "z"}},
        {"unquoted comma shifts the later cells",
         "h\r\nCap\r\n2,3,1,1\r\n900,900,900\r\n4,4,4\r\na,b,c\r\nx,1,000,z\r\n",
         "Cap",
         {"x", "1", "000"}},
        {"leading blanks skipped, trailing kept off quoted text",
         "h\nCap\n2,3,1,1\n900,900,900\n4,4,4\na,b,c\n  x,   \"  y\" , z\n",
         "Cap",
         {"x", "  y", "z"}},
        {"items 3 to 9 laid out freely, LF ends",
         "h\n, commas, everywhere ,\n2\n3\n1,1,900,900\n900,4\n4,4,a,b,c,x\ny\nz",
         ", commas, everywhere ,",
         {"x", "y", "z"}},
        {"data after the last cell ignored",
         "h\r\nCap\r\n2,3,1,1\r\n900,900,900\r\n4,4,4\r\na,b,c\r\nx,y,z,extra,\"more\r\n\r\nnonsense",
         "Cap",
         {"x", "y", "z"}},
        {"Latin-1 degree sign",
         "h\r\nTemp \xb0"
         "F\r\n2,2,1,1\r\n900,900\r\n4,4\r\na,b\r\n\xb0"
         "F,c\r\n",
         QStringLiteral("Temp \u00b0F"),
         {QStringLiteral("\u00b0F"), "c"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridTable t = Parse(c.text);
        EXPECT_EQ(t.caption, c.caption);
        EXPECT_EQ(Row(t, 1), c.row1);
        EXPECT_EQ(t.cells.size(), t.rows);
    }
}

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

TEST(GridTableTest, RefusesEveryBrokenFile) {
    struct Case {
        const char* name;
        QByteArray text;
        const char* error;  // part of the reason given
    };
    const Case cases[] = {
        {"empty", "", "empty"},
        {"no size", "h\r\ncaption\r\n", "ends before the table size"},
        {"count not a number", "h\ncap\n2,three,1,1\n", "number of columns is not a number"},
        {"count empty", "h\ncap\n2,,1,1\n", "number of columns is not a number"},
        {"count beyond 32 bits", "h\ncap\n9e12,2,1,1\n", "number of rows is not a number"},
        {"one row", "h\ncap\n1,3,0,0\n", "at least 2 rows and 2 columns"},
        {"one column", "h\ncap\n3,1,0,0\n", "at least 2 rows and 2 columns"},
        {"negative rows", "h\ncap\n-4,3,0,0\n", "at least 2 rows and 2 columns"},
        {"fixed rows not below rows", "h\ncap\n3,3,3,1\n", "fixed rows and columns"},
        {"fixed cols not below cols", "h\ncap\n3,3,1,3\n", "fixed rows and columns"},
        {"negative fixed", "h\ncap\n3,3,-1,1\n", "fixed rows and columns"},
        {"too many rows", "h\ncap\n1000000,2,1,1\n", "too large"},
        {"too many cells", "h\ncap\n19000,300,1,1\n", "too large"},
        {"width not a number", "h\ncap\n2,2,1,1\n900,9x0\n", "column width 2 is not a number"},
        {"width negative", "h\ncap\n2,2,1,1\n-900,900\n", "column width 1 is out of range"},
        {"width absurd", "h\ncap\n2,2,1,1\n900,999999\n", "column width 2 is out of range"},
        {"widths cut short", "h\ncap\n2,3,1,1\n900,900", "ends before the column widths"},
        {"code not a number", "h\ncap\n2,2,1,1\n900,900\n4,x\n", "alignment code 2 is not a number"},
        {"codes cut short", "h\ncap\n2,2,1,1\n900,900\n4", "ends before the column alignments"},
        {"too few cells", "h\ncap\n2,2,1,1\n900,900\n4,4\na,b\nc",
         "ends before the last cell (row 2, column 2)"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const GridTableResult r = ParseGridTable(c.text);
        EXPECT_FALSE(r.table.has_value());
        EXPECT_TRUE(r.error.contains(QLatin1String(c.error))) << r.error.toStdString();
    }
}

TEST(GridTableTest, ReadsFilesAndRefusesFolders) {
    const GridTableResult good = ReadGridTable(test::FixturePath(QStringLiteral("grid_small.dat")));
    ASSERT_TRUE(good.table.has_value()) << good.error.toStdString();
    EXPECT_EQ(good.table->caption, QStringLiteral("Letter Drills, Inch and Metric"));
    EXPECT_EQ(good.table->cell(1, 2), QStringLiteral("1,000 made"));

    QTemporaryDir dir;
    EXPECT_EQ(ReadGridTable(dir.path() + QStringLiteral("/none.dat")).error,
              QStringLiteral("the file was not found."));
    EXPECT_EQ(ReadGridTable(dir.path()).error, QStringLiteral("the file was not found."));
#ifdef Q_OS_UNIX
    // A named pipe and a link to an endless device are refused at once, never waited on.
    const QString fifo = dir.path() + QStringLiteral("/pipe.dat");
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0600), 0);
    ASSERT_TRUE(QFile::link(QStringLiteral("/dev/zero"), dir.path() + QStringLiteral("/zero.dat")));
    for (const QString& path : {fifo, dir.path() + QStringLiteral("/zero.dat")})
        EXPECT_EQ(ReadGridTable(path).error, QStringLiteral("the file could not be read."))
            << path.toStdString();
#endif
}

}  // namespace
}  // namespace kvt
