// The constants list reader and its items, on small fixtures and on the shipped CONSTNTS.dat.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>

#include "common/seq_reader.h"
#include "math/constants_calc.h"
#include "support/qstring_print.h"
#include "support/test_run.h"

using namespace kvt;

namespace {

// The file is read again on each call, so the tests that use it need the list to be present in the
// source data directory.
ConstantsTable RealConstants() {
    return ReadConstantsTable(QDir(test::SourceDataDir()).filePath(kConstantsFile));
}

// Names in the table are padded with blanks to 40 characters, so they are trimmed before the
// comparison, and the rest must match exactly. The first match wins. A name that is not listed
// gives a null string, which fails the caller's prefix check instead of passing unnoticed.
QString ValueOf(const ConstantsTable& t, const QString& name) {
    for (const ConstantEntry& c : t.entries)
        if (c.constant_name.trimmed() == name) return c.constant_value;
    return QString();
}

}  // namespace

TEST(ConstantsReader, ReadsEntriesAndPutsTheValueAtCharacter45) {
    const ConstantsTable t = ParseConstantsTable("Universal G.,6.67E-11\r\nSecond,2\r\nThird,3 m/s\r\n");
    EXPECT_TRUE(t.report.whole());
    ASSERT_EQ(t.entries.size(), 3u);
    // The item is a blank, the name filled to 40 characters, three blanks and the value. Here that
    // is 1 + 12 + 28 + 3 = 44 characters, so the value starts at character 45.
    const QString first = ConstantItem(t.entries[0]);
    EXPECT_EQ(first, QStringLiteral(" Universal G.") + QString(28, u' ') + QStringLiteral("   6.67E-11"));
    // indexOf counts from 0 and the column constant from 1, hence the + 1.
    EXPECT_EQ(first.indexOf(QStringLiteral("6.67E-11")) + 1, kConstantValueColumn);
    EXPECT_EQ(t.entries[0].constant_value, QStringLiteral("6.67E-11"));
    EXPECT_EQ(t.entries[2].constant_value, QStringLiteral("3 m/s"));
}

TEST(ConstantsReader, LongNamesAreCutAndQuotedValuesKeptWhole) {
    const ConstantsTable t = ParseConstantsTable(
        "\"A name of forty-five characters, cut at forty\",2\r\n"
        "Atmosphere,\"101,325 Pa (exact)\"\r\n"
        "\r\n"
        "  \"  Quoted with blanks  \" , x\r\n");
    // Neither the cut name nor the blank third line counts against the list: the report stays
    // whole and three entries remain.
    EXPECT_TRUE(t.report.whole());
    ASSERT_EQ(t.entries.size(), 3u);
    // The fortieth character is the blank after "at", so the cut name ends in a blank and still
    // fills its width.
    EXPECT_EQ(t.entries[0].constant_name, QStringLiteral("A name of forty-five characters, cut at "));
    const QString item = ConstantItem(t.entries[0]);
    // A name cut to its full width must not push the value along: it still starts at the same
    // column, here turned into an index from 0.
    EXPECT_EQ(item.mid(kConstantValueColumn - 1), QStringLiteral("2"));
    EXPECT_EQ(t.entries[1].constant_value, QStringLiteral("101,325 Pa (exact)"));
    EXPECT_TRUE(ConstantItem(t.entries[1]).endsWith(QStringLiteral("   101,325 Pa (exact)")));
    // The blanks inside the quotes are trimmed as well as those outside, then the name is padded
    // to its 40 characters.
    EXPECT_EQ(t.entries[2].constant_name, QStringLiteral("Quoted with blanks").leftJustified(40));
    EXPECT_EQ(t.entries[2].constant_value, QStringLiteral("x"));
}

TEST(ConstantsReader, LinesThatAreNoEntryAreLeftOutOnTheirOwn) {
    QByteArray overfull;
    // One entry more than the window takes. Each entry is 5 bytes long with its line end, so
    // cutting off the last 5 bytes makes the list that is exactly full.
    for (int i = 0; i < kListFileCapacity + 1; ++i) overfull += "c,1\r\n";
    struct Case {
        const char* name;
        QByteArray bytes;
        size_t listed;
        // The text of the report when "x" is passed in as the consequence; of these cases only the
        // empty list's text uses it. An empty text means nothing was left out.
        const char* message;
    } cases[] = {
        {"empty", "", 0, "CONSTNTS.dat holds no record, so x."},
        {"an entry over two lines, a doubled comma, an extra field",
         "a,1\r\nover two\r\nlines\r\nb,,2\r\nc,3,m\r\nd,4\r\n", 2,
         "CONSTNTS.dat, line 2: 1 field where 2 are expected. 4 lines were left out."},
        {"exactly full", overfull.left(overfull.size() - 5), 1001, ""},
        {"more than 1001 entries", overfull, 1001,
         "CONSTNTS.dat holds more records than the 1001 the window takes: 1 more was not read."},
    };
    for (const Case& c : cases) {
        const ConstantsTable t = ParseConstantsTable(c.bytes);
        EXPECT_EQ(t.entries.size(), c.listed) << c.name;
        EXPECT_EQ(t.report.message("x"), QString::fromLatin1(c.message)) << c.name;
    }
    EXPECT_TRUE(ReadConstantsTable(QStringLiteral("/nonexistent/CONSTNTS.dat")).report.unreadable());
}

// ---- The shipped list -------------------------------------------------------------------------

TEST(ConstantsData, LoadsWholeWithNamesThatFitAndValuesThatAreNeverEmpty) {
    const ConstantsTable t = RealConstants();
    ASSERT_TRUE(t.report.whole()) << t.report.message("x").toStdString();
    // A lower bound is needed because the loop below would pass on an empty table without checking
    // anything.
    EXPECT_GT(t.entries.size(), 20u);
    EXPECT_LE(t.entries.size(), static_cast<size_t>(kListFileCapacity));
    for (const ConstantEntry& c : t.entries)
        EXPECT_FALSE(c.constant_value.trimmed().isEmpty()) << c.constant_name.toStdString();

    // The names as the file holds them: none longer than its 40 characters.
    QFile f(QDir(test::SourceDataDir()).filePath(kConstantsFile));
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    // The raw lines are read a second time because the parsed names are already cut to 40
    // characters, so a name that is too long could not be seen in the table.
    DataLines lines(f.readAll());
    size_t n = 0;
    while (const std::optional<QString> line = lines.next()) {
        // Blank lines make no entry in the parser either; counting them here would spoil the
        // comparison of totals below.
        if (IsBlankLine(*line)) continue;
        const QString name = SplitFields(*line).value(0);
        EXPECT_LE(name.size(), kConstantNameWidth) << name.toStdString();
        ++n;
    }
    // Equal totals show that each line holding text became one entry.
    EXPECT_EQ(n, t.entries.size());
}

// Values are compared as text and only by their beginning, so units or further digits may follow.
// A name added here must fit in 40 characters, since the table holds longer ones cut and they
// would never match.
TEST(ConstantsData, Anchors) {
    // CODATA 2018 and the exact SI values, and the standard engineering figures.
    struct Case {
        const char* name;
        const char* value;  // the value's leading text
    } cases[] = {
        {"Speed of light in vacuum, c", "299792458 m/s"},
        {"Newtonian constant of gravitation, G", "6.67430E-11"},
        {"Planck constant, h", "6.62607015E-34"},
        {"Reduced Planck constant, h/(2 pi)", "1.054571817"},
        {"Elementary charge, e", "1.602176634E-19"},
        {"Boltzmann constant, k", "1.380649E-23"},
        {"Avogadro constant, NA", "6.02214076E+23"},
        {"Molar gas constant, R", "8.314462618"},
        {"Stefan-Boltzmann constant", "5.670374419"},
        {"Vacuum electric permittivity, epsilon0", "8.8541878128E-12"},
        {"Vacuum magnetic permeability, mu0", "1.25663706212E-06"},
        {"Faraday constant, F", "96485.33212"},
        {"Electron mass", "9.1093837015E-31"},
        {"Proton mass", "1.67262192369E-27"},
        {"Standard gravity, gn", "9.80665 m/s2"},
        {"Standard gravity, gn (U.S.)", "32.174 ft/s2"},
        {"Standard atmosphere", "101325 Pa"},
        {"Standard atmosphere (U.S.)", "14.696 psi"},
        {"ISA sea level air density", "1.225 kg/m3"},
        {"ISA sea level speed of sound", "340.29"},
        {"Water density at 4 C", "999.97 kg/m3"},
        {"Water density at 4 C (U.S.)", "62.43 lbm/ft3"},
        {"Absolute zero", "-273.15 C"},
        {"Pi", "3.14159265358979"},
        {"e (base of natural logarithms)", "2.71828182845905"},
    };
    const ConstantsTable t = RealConstants();
    for (const Case& c : cases) {
        const QString value = ValueOf(t, QString::fromLatin1(c.name));
        EXPECT_TRUE(value.startsWith(QString::fromLatin1(c.value))) << c.name << ": " << value.toStdString();
    }
}
