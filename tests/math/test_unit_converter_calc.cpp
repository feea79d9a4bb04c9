// The conversion table reader, the list items and the two conversion rules, on small fixtures and
// on the shipped CONVERSN.dat.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>
#include <map>

#include "common/numbers.h"
#include "common/seq_reader.h"
#include "math/unit_converter_calc.h"
#include "support/qstring_print.h"
#include "support/test_run.h"

using namespace kvt;

namespace {

ConversionRecord Record(double factor, double offset, int forward) {
    // The names are mere filler, padded to the column width as the reader's own records are; the
    // conversion rules are tested through the factor, the offset and the flag.
    return {FixedWidth(QStringLiteral("a"), kConversionNameWidth),
            FixedWidth(QStringLiteral("b"), kConversionNameWidth), factor, offset, forward};
}

ConversionTable RealTable() {
    // The file is read and parsed anew on every call, so a test that needs many records should
    // keep one table.
    return ReadConversionTable(QDir(test::SourceDataDir()).filePath(kConversionFile));
}

// The record of the real table from `from` to `to` (names without their padding).
const ConversionRecord* Find(const ConversionTable& t, const QString& from, const QString& to) {
    // The result points into the table's own records, so the table must outlive it and stay
    // unchanged; do not pass a temporary. Names must match exactly, case included, the first match
    // wins, and nullptr means there is none.
    for (const ConversionRecord& r : t.records)
        if (r.from_name.trimmed() == from && r.to_name.trimmed() == to) return &r;
    return nullptr;
}

}  // namespace

TEST(ConversionRules, BothDirectionsByTheForwardFlag) {
    struct Case {
        const char* name;
        double factor, offset;
        int forward;
        const char* text1;  // typed in the left box
        const char* text2;  // its conversion in the right box
        const char* back;   // the right box's text converted back, or nullptr: the same as text1
    } cases[] = {
        {"inches to mm, 1", 2.54, 0, -1, "1", "2.54", nullptr},
        {"inches to mm, 100", 2.54, 0, -1, "100", "254", nullptr},
        {"C to F, forward", 1.8, 32, -1, "100", "212", nullptr},
        {"C to F, empty box reads 0", 1.8, 32, -1, "", "32", "0"},
        {"F to C, stored in reverse", 1.8, 32, 0, "212", "100", nullptr},
        {"F to C, 50", 1.8, 32, 0, "50", "10", nullptr},
        {"F to C, 32 F is 0 C", 1.8, 32, 0, "32", "0", nullptr},
        {"leading number of a text", 2.54, 0, -1, "10 in", "25.4", "10"},
        {"any other flag value divides both ways", 2, 1, 5, "7", "3", "1"},
        {"minus zero shows as 0", 2.54, 0, -1, "-0", "0", "0"},
    };
    // The two directions test the flag separately. Left to right, -1 gives x * factor + offset and
    // any other value gives (x - offset) / factor. Right to left, 0 gives the product and any
    // other value the quotient. So 100 C becomes 100 * 1.8 + 32 = 212, and the reverse record
    // takes 212 to (212 - 32) / 1.8 = 100. Flag 5 divides both times: (7 - 1) / 2 = 3, then (3 -
    // 1) / 2 = 1, which does not lead back to 7.
    for (const Case& c : cases) {
        const ConversionRecord r = Record(c.factor, c.offset, c.forward);
        bool failed = false;
        EXPECT_EQ(LeftToRightText(r, QString::fromLatin1(c.text1), failed), QString::fromLatin1(c.text2))
            << c.name;
        // The way back starts from the expected text, not from the first call's result, so a fault
        // in one direction does not hide or cause one in the other.
        EXPECT_EQ(RightToLeftText(r, QString::fromLatin1(c.text2), failed),
                  QString::fromLatin1(c.back ? c.back : c.text1))
            << c.name;
        EXPECT_FALSE(failed) << c.name;
    }
    // An empty right box under the reverse record: 0 x 1.8 + 32.
    bool failed = false;
    EXPECT_EQ(RightToLeftText(Record(1.8, 32, 0), QString(), failed), QStringLiteral("32"));
}

TEST(ConversionRules, NoResultGivesAnEmptyTextAndFails) {
    struct Case {
        const char* name;
        double factor;
        int forward;
        bool leftToRight;
        const char* text;
    } cases[] = {
        {"divided by a factor of 0, left to right", 0, 0, true, "5"},
        {"divided by a factor of 0, right to left", 0, -1, false, "5"},
        {"zero over zero", 0, 0, true, "0"},
        {"overflow", 1e300, -1, true, "1e300"},
        {"overflow of a huge typed value", 25.4, -1, true, "1e999"},
    };
    for (const Case& c : cases) {
        const ConversionRecord r = Record(c.factor, 0, c.forward);
        bool failed = false;
        const QString text = QString::fromLatin1(c.text);
        EXPECT_EQ(c.leftToRight ? LeftToRightText(r, text, failed) : RightToLeftText(r, text, failed),
                  QString())
            << c.name;
        EXPECT_TRUE(failed) << c.name;
    }
    // The same factor of 0 multiplies without trouble the other way.
    bool failed = false;
    // With flag -1 this is 5 * 0 + 3 = 3, an ordinary finite result. The rules fail on the outcome
    // and not on the factor itself; keeping a factor of 0 out of a table is the reader's task.
    EXPECT_EQ(LeftToRightText(Record(0, 3, -1), QStringLiteral("5"), failed), QStringLiteral("3"));
    EXPECT_FALSE(failed);
}

TEST(ConversionTableReader, ReadsRecordsAndBuildsAlignedItems) {
    // The pieces join into one text of four records. The quoted name keeps its comma as part of
    // the field instead of starting a sixth one, and the long name shows that a name is cut while
    // its record is kept.
    const ConversionTable t = ParseConversionTable(
        "inches,millimeters,25.4,0,-1\r\n"
        "abcdefghijklmnopqrstuvwxyz1234,\"Celsius, degrees\",1.8,32,0\r\n"
        "  short ,  x  , 2.5e1 , -1.5, -1\r\n"  // blanks around fields
        "\r\n"                                  // a blank line between records
        "a,b,3,,0.4\r\n\r\n  \r\n");            // an empty offset reads 0; forward rounds to 0
    // Blank lines, a cut name and an empty offset must not count as losses, so the report still
    // calls the table whole.
    EXPECT_TRUE(t.report.whole());
    ASSERT_EQ(t.records.size(), 4u);
    EXPECT_EQ(t.records[0].from_name, QStringLiteral("inches").leftJustified(28));
    EXPECT_EQ(t.records[0].factor, 25.4);
    EXPECT_EQ(t.records[0].forward, -1);
    EXPECT_EQ(t.records[1].from_name, QStringLiteral("abcdefghijklmnopqrstuvwxyz12"));  // 30 cut to 28
    EXPECT_EQ(t.records[1].to_name, QStringLiteral("Celsius, degrees").leftJustified(28));
    EXPECT_EQ(t.records[1].forward, 0);
    EXPECT_EQ(t.records[2].from_name, QStringLiteral("short").leftJustified(28));
    EXPECT_EQ(t.records[2].factor, 25.0);
    EXPECT_EQ(t.records[2].offset, -1.5);
    EXPECT_EQ(t.records[3].offset, 0.0);
    // The flag is written as 0.4 and is accepted as a number, then rounded to a whole one; it is
    // not refused for its decimals.
    EXPECT_EQ(t.records[3].forward, 0);

    const QString items[] = {
        ConversionItem(t.records[0]),
        ConversionItem(t.records[1]),
        ConversionItem(t.records[2]),
    };
    EXPECT_EQ(items[0], QStringLiteral(" inches                       | millimeters                 "));
    EXPECT_EQ(items[1], QStringLiteral(" abcdefghijklmnopqrstuvwxyz12 | Celsius, degrees            "));
    for (const QString& item : items) {
        // One leading blank, 28 characters of name, a separator of three and 28 more make 60. The
        // separator therefore starts at 1 + 28 = 29 in every item, even after a name that was cut,
        // which keeps the columns aligned.
        EXPECT_EQ(item.size(), 60);
        EXPECT_EQ(item.mid(29, 3), QStringLiteral(" | "));
    }
}

TEST(ConversionTableReader, ARecordThatDoesNotFitIsLeftOutOnItsOwn) {
    const QByteArray good = "in,mm,25.4,0,-1\r\n";
    QByteArray overfull;
    // This makes 1003 records, two over the limit, which is where the "2 more" in the expected
    // message comes from. The row for an exactly full file takes the first 1001 of these lines, so
    // its final line end must not be taken for a further record.
    for (int i = 0; i < kListFileCapacity + 2; ++i) overfull += good;
    struct Case {
        const char* name;
        QByteArray bytes;
        size_t listed;
        const char* message;
    } cases[] = {
        {"empty", "", 0, "CONVERSN.dat holds no record, so x."},
        {"only blank lines", "\r\n \r\n", 0, "CONVERSN.dat holds no record, so x."},
        {"exactly full, with a final line end", overfull.left(good.size() * kListFileCapacity), 1001, ""},
        {"more than 1001 records", overfull, 1001,
         "CONVERSN.dat holds more records than the 1001 the window takes: 2 more were not read."},
        {"cut short at the end", good + good + "ft,m,0.3048", 2,
         "CONVERSN.dat, line 3: 3 fields where 5 are expected. 1 line was left out."},
        {"factor not a number", good + "ft,m,abc,0,-1\r\n" + good, 2,
         "CONVERSN.dat, line 2: field 3 is not a number. 1 line was left out."},
        {"a factor of 0 or below", "ft,m,0,0,-1\r\nft,m,-0.3048,0,-1\r\n" + good, 1,
         "CONVERSN.dat, line 1: field 3 must be more than 0. 2 lines were left out."},
        {"offset not a number", "ft,m,0.3048,1x,-1\r\n", 0,
         "CONVERSN.dat, line 1: field 4 is not a number. 1 line was left out. No record is left, so x."},
        {"forward not a number", good + good + good + "ft,m,0.3048,0,yes\r\n", 3,
         "CONVERSN.dat, line 4: field 5 is not a number. 1 line was left out."},
        {"forward beyond a 16-bit integer", good + "ft,m,0.3048,0,40000\r\n", 1,
         "CONVERSN.dat, line 2: field 5 is not a whole number from -32768 to 32767. 1 line was left out."},
        {"a field missing, then a good record", "ft,m,0.3048,0\r\nin,mm,25.4,0,-1\r\n", 1,
         "CONVERSN.dat, line 1: 4 fields where 5 are expected. 1 line was left out."},
        {"a doubled comma", "ft,,m,0.3048,0,-1\r\n" + good, 1,
         "CONVERSN.dat, line 1: 6 fields where 5 are expected. 1 line was left out."},
    };
    for (const Case& c : cases) {
        const ConversionTable t = ParseConversionTable(c.bytes);
        EXPECT_EQ(t.records.size(), c.listed) << c.name;
        EXPECT_EQ(t.report.message("x"), QString::fromLatin1(c.message)) << c.name;
        // The bad lines carry other factors, such as 0.3048, so finding 25.4 in every kept record
        // shows that the right lines were dropped, which the count alone would not.
        for (const ConversionRecord& r : t.records) EXPECT_EQ(r.factor, 25.4) << c.name;
    }
    // A file that cannot be opened is reported as unreadable, a different outcome from a file that
    // was read and holds no record.
    EXPECT_TRUE(ReadConversionTable(QStringLiteral("/nonexistent/CONVERSN.dat")).report.unreadable());
}

// ---- The shipped table ------------------------------------------------------------------------

TEST(ConversionData, LoadsWholeWithSoundRecords) {
    const ConversionTable t = RealTable();
    ASSERT_TRUE(t.report.whole()) << t.report.message("x").toStdString();
    EXPECT_GT(t.records.size(), 100u);
    EXPECT_LE(t.records.size(), static_cast<size_t>(kListFileCapacity));
    // The window opens on inches to millimeters.
    EXPECT_EQ(t.records.front().from_name.trimmed(), QStringLiteral("inches"));
    EXPECT_EQ(t.records.front().to_name.trimmed(), QStringLiteral("millimeters"));
    for (const ConversionRecord& r : t.records) {
        const std::string name = (r.from_name.trimmed() + " | " + r.to_name.trimmed()).toStdString();
        EXPECT_NE(r.factor, 0.0) << name;
        // The reader accepts any whole number in the 16-bit range, but the rules undo each other
        // just for these two values, so the shipped data is held to them. The round trip below
        // depends on it.
        EXPECT_TRUE(r.forward == -1 || r.forward == 0) << name;
        EXPECT_FALSE(r.from_name.trimmed().isEmpty()) << name;
        EXPECT_FALSE(r.to_name.trimmed().isEmpty()) << name;
        // The tolerance scales with the value, so adding 0 here would demand an exact return. The
        // negative value also puts the offsets of the temperature records to the test.
        for (double x : {1.0, 37.5, -40.0}) {
            const double y = ConvertLeftToRight(r, x);
            const double back = ConvertRightToLeft(r, y);
            EXPECT_NEAR(back, x, 1e-12 * std::abs(x)) << name << " at " << x;
        }
    }
}

TEST(ConversionData, NamesFitTheirColumnWithoutBeingCut) {
    // The raw file: each name field is at most 28 characters, so nothing is cut in the list.
    QFile f(QDir(test::SourceDataDir()).filePath(kConversionFile));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    DataLines lines(f.readAll());
    int n = 0;
    while (const std::optional<QString> line = lines.next()) {
        // Blank lines are skipped as the reader skips them; counting them would break the
        // comparison with the number of records at the end.
        if (IsBlankLine(*line)) continue;
        const QStringList fields = SplitFields(*line);
        // value() gives an empty string for a field that is not there, so a short line does not
        // stop the test here. It would show up in the final count instead, because the reader
        // leaves such a line out.
        const QString from = fields.value(0), to = fields.value(1);
        EXPECT_LE(from.size(), kConversionNameWidth) << from.toStdString();
        EXPECT_LE(to.size(), kConversionNameWidth) << to.toStdString();
        ++n;
    }
    // Equal counts tie this raw reading to the parsed table: a line refused by the reader, or one
    // past its capacity, would make them differ.
    EXPECT_EQ(n, static_cast<int>(RealTable().records.size()));
}

TEST(ConversionData, OneAnchorInEveryGroup) {
    // From the defining figures of NIST SP 811, Appendix B, typed here independently of the file.
    struct Case {
        const char* from;
        const char* to;
        const char* text1;
        const char* text2;  // the whole right box, or its leading digits for a rounded factor
    } cases[] = {
        {"inches", "millimeters", "1", "25.4"},
        {"inches", "millimeters", "100", "2540"},
        {"square feet", "square meters", "1", "0.09290304"},
        {"US gallons", "liters", "1", "3.785411784"},
        {"pounds mass (lbm)", "kilograms", "1", "0.45359237"},
        {"lbm per cubic foot", "kilograms per cubic meter", "1", "16.01846337396"},
        {"pounds-force (lbf)", "newtons", "1", "4.4482216152605"},
        {"psi (lbf/in2)", "kilopascals", "1", "6.894757293168"},
        {"Btu (IT)", "joules", "1", "1055.05585262"},
        {"horsepower (550 ft-lbf/s)", "watts", "1", "745.69987158227"},
        {"pound-force feet (lbf-ft)", "newton meters (N-m)", "1", "1.3558179483314"},
        {"miles per hour", "kilometers per hour", "1", "1.609344"},
        {"cubic feet per minute", "cubic meters per hour", "1", "1.69901079552"},
        {"lbm per hour", "kilograms per hour", "1", "0.45359237"},
        {"centipoise", "pascal seconds (Pa-s)", "1", "0.001"},
        {"square feet per second", "square meters per second", "1", "0.09290304"},
        {"Btu (IT) per hour-sq ft", "watts per square meter", "1", "3.154590745063"},
        {"Btu (IT) per hour-sq ft-F", "watts per sq meter-kelvin", "1", "5.678263341113"},
        {"Btu (IT) per hour-ft-F", "watts per meter-kelvin", "1", "1.730734666371"},
        {"degrees Celsius", "degrees Fahrenheit", "100", "212"},
        {"degrees Fahrenheit", "degrees Celsius", "212", "100"},
        {"degrees Fahrenheit", "degrees Celsius", "-40", "-40"},
        {"kelvins", "degrees Fahrenheit", "0", "-459.67"},
        // The reverse record of a pair converts with the same exact factor.
        {"millimeters", "inches", "254", "10"},
        {"kilopascals", "psi (lbf/in2)", "1", "0.1450377377302"},
    };
    // The table is kept in a variable for the whole loop because Find returns pointers into it.
    const ConversionTable t = RealTable();
    for (const Case& c : cases) {
        const ConversionRecord* r = Find(t, QString::fromUtf8(c.from), QString::fromUtf8(c.to));
        // This has to be an ASSERT, as the record is dereferenced just below. One misspelt or
        // missing name therefore ends the test, and the rows after it are not tried.
        ASSERT_NE(r, nullptr) << c.from << " | " << c.to;
        bool failed = false;
        // The full text is kept for the way back. The expected text may be just the leading
        // digits, as in 0.1450377377302 for one kilopascal, and converting those back would add
        // the error of the cut. The return is compared as a number within 1e-9, since the last
        // digits of a shown text may be rounded.
        const QString right = LeftToRightText(*r, QString::fromLatin1(c.text1), failed);
        EXPECT_TRUE(right.startsWith(QString::fromLatin1(c.text2))) << c.from << ": " << right.toStdString();
        EXPECT_FALSE(failed);
        // And back from the right box.
        EXPECT_NEAR(ReadNumber(RightToLeftText(*r, right, failed)), ReadNumber(QString::fromLatin1(c.text1)),
                    1e-9)
            << c.from;
    }
}
