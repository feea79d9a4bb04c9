#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include "common/paths.h"
#include "common/seq_reader.h"

using kvt::SeqReader;

static QStringList AllFields(const QByteArray& bytes) {
    SeqReader r(bytes);
    QStringList out;
    while (auto f = r.field()) out << *f;
    return out;
}

TEST(SeqReader, SplitsFieldsOnCommasAndLineEnds) {
    struct Case {
        const char* text;
        QStringList fields;
    } cases[] = {
        {"a,b\r\nc", {"a", "b", "c"}},
        {"a,b\nc\n", {"a", "b", "c"}},                       // LF alone, final line end
        {"  a,   b ,c", {"a", "b ", "c"}},                   // blanks before a field skipped
        {"\"1,000\",2", {"1,000", "2"}},                     // quoted field keeps its comma
        {"1,000,2", {"1", "000", "2"}},                      // unquoted: two fields
        {"\"say \"\"hi\"\"\",x", {"say \"hi\"", "x"}},       // doubled quote inside quotes
        {"\"ab\"cd,e", {"ab", "e"}},                         // text after the closing quote dropped
        {"a\r\n\r\nb", {"a", "", "b"}},                      // an empty line is one empty field
        {"a,\r\nb", {"a", "", "b"}},                         // a trailing comma ends an empty field
        {"\"unterminated, quote", {"unterminated, quote"}},  // runs to the end of the text
    };
    for (const auto& c : cases) EXPECT_EQ(AllFields(c.text), c.fields) << c.text;
}

TEST(SeqReader, CrLfAndLfReadTheSame) {
    EXPECT_EQ(AllFields("T\r\n1,2\r\n\"x,y\",3\r\n"), AllFields("T\n1,2\n\"x,y\",3\n"));
}

TEST(SeqReader, LinesAndFieldsMix) {
    SeqReader r("heading, with commas\r\nCaption, too\r\n3, 2.5\r\nlast");
    EXPECT_EQ(r.line(), QString("heading, with commas"));
    EXPECT_EQ(r.line(), QString("Caption, too"));
    EXPECT_EQ(r.integer(), 3);
    EXPECT_EQ(r.number(), 2.5);
    EXPECT_EQ(r.field(), QString("last"));  // no final line end
    EXPECT_TRUE(r.atEnd());
    EXPECT_FALSE(r.field().has_value());
    EXPECT_FALSE(r.line().has_value());
}

TEST(SeqReader, WholeNumbersRoundHalfToEven) {
    SeqReader r("2.5,3.5,-2.5,1e12");
    EXPECT_EQ(r.integer(), 2);
    EXPECT_EQ(r.integer(), 4);
    EXPECT_EQ(r.integer(), -2);
    EXPECT_FALSE(r.integer().has_value());  // beyond a 32-bit integer
}

TEST(SeqReader, DecodesUtf8AndLatin1) {
    EXPECT_EQ(AllFields("70 \xC2\xB0"
                        "F"),
              QStringList{QString::fromUtf8("70 \xC2\xB0"
                                            "F")});
    EXPECT_EQ(AllFields("70 \xB0"
                        "F"),
              QStringList{QString::fromLatin1("70 \xB0"
                                              "F")});
}

TEST(Paths, ResolvesWrittenNamesToRealFiles) {
    QTemporaryDir tmp;
    QDir(tmp.path()).mkpath("Data");
    QFile f(tmp.path() + "/Data/periodic.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.close();
    const QString want = tmp.path() + "/Data/periodic.dat";
    EXPECT_EQ(kvt::ResolvePath(tmp.path() + "/Data/PERIODIC.DAT"), want);
    EXPECT_EQ(kvt::ResolvePath(tmp.path() + "\\DATA\\\\periodic.dat"), want);
    EXPECT_EQ(kvt::ResolvePath(tmp.path() + "//data//Periodic.Dat"), want);
    // A name that matches nothing comes back normalised, so a save creates it as named.
    EXPECT_EQ(kvt::ResolvePath(tmp.path() + "\\Data\\new.dta"), tmp.path() + "/Data/new.dta");
    EXPECT_EQ(kvt::WithTrailingSeparator(tmp.path() + "/Data"), tmp.path() + "/Data/");
    EXPECT_EQ(kvt::WithTrailingSeparator(tmp.path() + "/Data//"), tmp.path() + "/Data/");
}

TEST(Paths, ReadsAWholeFileOrNothing) {
    QTemporaryDir tmp;
    QFile f(tmp.path() + "/table.dat");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write("1,2\r\n3,4\r\n");
    f.close();
    EXPECT_EQ(kvt::ReadFileBytes(tmp.path() + "/table.dat"), QByteArray("1,2\r\n3,4\r\n"));
    // A missing file and a folder are no file at all, not an empty one.
    EXPECT_FALSE(kvt::ReadFileBytes(tmp.path() + "/missing.dat").has_value());
    EXPECT_FALSE(kvt::ReadFileBytes(tmp.path()).has_value());
}

TEST(SeqReader, BlankLinesBetweenRecordsArePassedOver) {
    // Two-field records with blank lines before, between and after them.
    SeqReader r("\r\n  \r\na,b\r\n\t\r\n\r\nc,\"d\"\r\n \r\n\r\n");
    QStringList fields;
    for (;;) {
        r.skipBlankLines();
        if (r.atEnd()) break;
        fields << *r.field() << *r.field();
    }
    EXPECT_EQ(fields, QStringList({"a", "b", "c", "d"}));

    // In the middle of a line it leaves the empty field after a comma where it is.
    SeqReader mid("a,\r\nb");
    EXPECT_EQ(mid.field(), QString("a"));
    mid.skipBlankLines();
    EXPECT_EQ(mid.field(), QString());
    EXPECT_EQ(mid.field(), QString("b"));
}

TEST(SeqReader, SplitFieldsReadsALineAsTheReaderReadsItsFields) {
    struct Case {
        const char* line;
        QStringList fields;
    } cases[] = {
        {"a,b,c", {"a", "b", "c"}},
        {"  a , b ,c  ", {"a", "b", "c"}},
        {"\"x, y\",2", {"x, y", "2"}},
        {"\"say \"\"hi\"\"\",3", {"say \"hi\"", "3"}},
        {"\"q\" junk,4", {"q", "4"}},
        {"a,,b", {"a", "", "b"}},
        {"a,b,", {"a", "b", ""}},
        {"\"open quote, to the end", {"open quote, to the end"}},
        {"", {}},
        {",", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(kvt::SplitFields(QString::fromLatin1(c.line)), c.fields) << c.line;
        // The same as the sequential reader gives them, each trimmed.
        QStringList read;
        SeqReader r(QByteArray(c.line));
        while (auto f = r.field()) read << f->trimmed();
        if (QByteArray(c.line).endsWith(',')) read << QString();
        EXPECT_EQ(read, c.fields) << c.line;
    }
}

// Where the quotes of a line go wrong: the reader drops what follows a closing quote and runs an
// unclosed quote to the line's end, so the record checks ask where that happened.
TEST(SeqReader, SplitFieldsTellsWhereTheQuotesGoWrong) {
    struct Case {
        const char* line;
        int field;
        bool unclosed;
    } cases[] = {
        {"a,\"b, c\",d", -1, false},      {"\"say \"\"hi\"\"\",3", -1, false},
        {"\"1/2\"  ,0.622", -1, false},    // blanks after the closing quote
        {"\"\",lb/ft", -1, false},         // an empty quoted field
        {"\"\"Acetone\",1708", 0, false},  // a doubled leading quote: an empty name, the rest dropped
        {"x,\"q\" junk,4", 1, false},     {"x,y,\"open quote, to the end", 2, true},
        {"\"a\"b,\"c", 0, false},  // the first that goes wrong
    };
    for (const Case& c : cases) {
        kvt::MisquotedField misquoted;
        const QStringList fields = kvt::SplitFields(QString::fromLatin1(c.line), &misquoted);
        EXPECT_EQ(fields, kvt::SplitFields(QString::fromLatin1(c.line))) << c.line;
        EXPECT_EQ(misquoted.field, c.field) << c.line;
        EXPECT_EQ(misquoted.unclosed, c.unclosed) << c.line;
    }
}
