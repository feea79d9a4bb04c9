// The shape table reader and the beam and channel rows: section lines, headings, family ends,
// line ends, capacity and the rows that cannot be used.
#include <gtest/gtest.h>

#include <QTemporaryDir>

#include "common/numbers.h"
#include "materials/shape_calc.h"
#include "materials/shape_table.h"
#include "support/test_run.h"

using namespace kvt;

namespace {

// GoogleTest builds a new fixture for each test, so the folder is fresh and the numbering starts
// again. QTemporaryDir removes the folder with its files when the fixture goes.
class ShapeTableTest : public ::testing::Test {
  protected:
    // Each call makes a new file, shapes1.dat, then shapes2.dat, so a test can hold several. The
    // mode has no Text flag, which keeps the line ends exactly as given. The QFile closes as the
    // function returns, so the bytes are written out before the caller reads the path. EXPECT is
    // used because ASSERT needs a function that returns void.
    QString write(const QByteArray& bytes) {
        const QString path = dir_.filePath(QStringLiteral("shapes%1.dat").arg(++n_));
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(bytes);
        return path;
    }
    QTemporaryDir dir_;
    int n_ = 0;
};

// Takes the first field of each row, so a row must have at least one field.
QStringList Designations(const ShapeFamily& f) {
    QStringList d;
    for (const ShapeRow& r : f.rows) d << r.fields.first();
    return d;
}

const QByteArray kTwoFamilies =
    "[STEEL W-BEAMS]\r\n"
    "Designation,Weight,d,tw,bf,tf,A,Ix,Iy\r\n"
    "\"\",lb/ft,in,in,in,in,in2,in4,in4\r\n"
    "W4X13,13,4.16,0.28,4.06,0.345,3.83,11.3,3.86\r\n"
    "W8X31,31,8,0.285,8,0.435,9.13,110,37.1\r\n"
    "[STEEL S-BEAMS]\r\n"
    "a,b,c,d,e,f,g,h,i\r\n"
    "1,2,3,4,5,6,7,8,9\r\n"
    "S3X5.7,5.7,3,0.17,2.33,0.26,1.66,2.5,0.447\r\n";

}  // namespace

TEST_F(ShapeTableTest, SectionLineMatchesExactly) {
    const QString path = write(kTwoFamilies);
    // Wrong case, a space after, a space before and missing brackets: the section line is compared
    // as it stands, without trimming.
    for (const char* wrong : {"[Steel W-Beams]", "[STEEL W-BEAMS] ", " [STEEL W-BEAMS]", "STEEL W-BEAMS"}) {
        const ShapeFamily f = ReadShapeFamily(path, QString::fromLatin1(wrong), 9, 200);
        EXPECT_EQ(f.status, ShapeFamily::Status::SectionMissing) << wrong;
        EXPECT_TRUE(f.rows.empty()) << wrong;
    }
    EXPECT_EQ(ReadShapeFamily(path, QStringLiteral("[STEEL W-BEAMS]"), 9, 200).status,
              ShapeFamily::Status::Read);
}

TEST_F(ShapeTableTest, FamilyEndsAtNextSectionAndLastRunsToTheEnd) {
    const QString path = write(kTwoFamilies);
    const ShapeFamily w = ReadShapeFamily(path, QStringLiteral("[STEEL W-BEAMS]"), 9, 200);
    EXPECT_EQ(Designations(w), (QStringList{"W4X13", "W8X31"}));
    // The section line that ends the family is not counted as a row with too few fields.
    EXPECT_EQ(w.report.refusedLines(), 0);
    // The headings hold commas and numbers (nine of them) and still never become rows; the last
    // family is a one-row family that runs to the end of the file.
    const ShapeFamily s = ReadShapeFamily(path, QStringLiteral("[STEEL S-BEAMS]"), 9, 200);
    EXPECT_EQ(Designations(s), (QStringList{"S3X5.7"}));
    // Lines are counted from the top of the file, not from the section, so that a message points
    // to the place an editor shows.
    EXPECT_EQ(s.rows[0].line, 9);
}

TEST_F(ShapeTableTest, LineEndsAndTrailingBlankLinesReadAlike) {
    QByteArray lf = kTwoFamilies;
    lf.replace("\r\n", "\n");
    // Cuts off the last two bytes, the final line end, so the last row stops at the end of the
    // file.
    QByteArray noFinalEnd = kTwoFamilies.chopped(2);
    QByteArray trailingBlank = kTwoFamilies + "\r\n\r\n";
    for (const QByteArray& bytes : {kTwoFamilies, lf, noFinalEnd, trailingBlank}) {
        const ShapeFamily s = ReadShapeFamily(write(bytes), QStringLiteral("[STEEL S-BEAMS]"), 9, 200);
        ASSERT_EQ(s.rows.size(), 1u);
        // The last field is the one that would carry a leftover carriage return if a line end were
        // not fully removed.
        EXPECT_EQ(s.rows[0].fields.last(), QStringLiteral("0.447"));
        EXPECT_EQ(s.report.refusedLines(), 0);
    }
}

TEST_F(ShapeTableTest, QuotedFieldsKeepCommasAndUnquotedFieldsAreTrimmed) {
    // Splitting at every comma would give 11 fields and the row would be refused; with the quotes
    // respected it has the 10 asked for.
    const QString path = write("[STEEL CHANNELS]\nh1\nh2\n\"C10, light\" ,  10 ,15.3,x,y,z,1,2,3,4\n");
    const ShapeFamily f = ReadShapeFamily(path, QStringLiteral("[STEEL CHANNELS]"), 10, 99);
    ASSERT_EQ(f.rows.size(), 1u);
    EXPECT_EQ(f.rows[0].fields[0], QStringLiteral("C10, light"));
    EXPECT_EQ(f.rows[0].fields[1], QStringLiteral("10"));
}

TEST_F(ShapeTableTest, FaultsOfTheFile) {
    // A missing file.
    EXPECT_EQ(
        ReadShapeFamily(dir_.filePath(QStringLiteral("none.dat")), QStringLiteral("[A]"), 9, 200).status,
        ShapeFamily::Status::FileMissing);
    // Headings missing: the next section line stands where a heading should, or the file ends.
    for (const QByteArray& bytes : {QByteArray("[A]\nhead\n[B]\nh\nh\n1,2\n"), QByteArray("[A]\nhead\n")}) {
        // In the first file, taking [B] for the second heading would let the later "1,2" in as a
        // row of family A, since it has the two fields asked for. The status is still Read because
        // the section was found; headingsMissing carries the fault.
        const ShapeFamily f = ReadShapeFamily(write(bytes), QStringLiteral("[A]"), 2, 200);
        EXPECT_EQ(f.status, ShapeFamily::Status::Read);
        EXPECT_TRUE(f.headingsMissing);
        EXPECT_TRUE(f.rows.empty());
    }
    // Rows with the wrong number of fields are left out; the rows around them are kept, and one
    // message names the first line.
    const ShapeFamily f =
        ReadShapeFamily(write("[A]\nh\nh\n1,2\n3\n\n4,5,6\n7,8\n"), QStringLiteral("[A]"), 2, 200);
    EXPECT_EQ(Designations(f), (QStringList{"1", "7"}));
    EXPECT_EQ(ShapeFamilyMessage(f, QStringLiteral("structre.dat"), QStringLiteral("[A]"), 200),
              "structre.dat, line 5: 1 field where 2 are expected. 2 lines were left out.");
    // Beams: a missing field, a negative depth, text for the weight; each left out on its own.
    const ShapeFamily b = ReadShapeFamily(write("[B]\nh\nh\n"
                                                "W1,13,4.16,0.28,4.06,0.345,3.83,11.3\n"
                                                "W2,13,-4.16,0.28,4.06,0.345,3.83,11.3,3.86\n"
                                                "W3,x,4.16,0.28,4.06,0.345,3.83,11.3,3.86\n"
                                                "W4,13,4.16,0.28,4.06,varies,3.83,0,3.86\n"),
                                          QStringLiteral("[B]"), kBeamFields, kBeamCapacity);
    // W4 stays although its flange thickness is the word "varies" and its Ix is 0: neither is a
    // reason to leave a beam out, and the beam tests below rely on both.
    EXPECT_EQ(Designations(b), (QStringList{"W4"}));
    EXPECT_EQ(ShapeFamilyMessage(b, QStringLiteral("structre.dat"), QStringLiteral("[B]"), kBeamCapacity),
              "structre.dat, line 4: 8 fields where 9 are expected. 3 lines were left out.");
    EXPECT_EQ(b.report.firstReason(), "8 fields where 9 are expected");
}

TEST_F(ShapeTableTest, CapacityHoldsAndTheRestIsReported) {
    QByteArray bytes = "[C]\nh\nh\n";
    // One row more than 100 against a capacity of 99: C1 to C99 are kept and two are counted as
    // not read.
    for (int i = 1; i <= 101; ++i) bytes += "C" + QByteArray::number(i) + ",1,2,3,4,5,6,7,8,9\n";
    const ShapeFamily f = ReadShapeFamily(write(bytes), QStringLiteral("[C]"), 10, 99);
    ASSERT_EQ(f.rows.size(), 99u);
    EXPECT_EQ(f.rows.back().fields[0], QStringLiteral("C99"));
    EXPECT_EQ(f.rowsOverCapacity, 2);
    EXPECT_EQ(ShapeFamilyMessage(f, QStringLiteral("structre.dat"), QStringLiteral("[C]"), 99),
              "structre.dat holds more records than the 99 the window takes: 2 more were not read.");
}

// ------------------------------------------------------------------------------------- beams

namespace {
// Builds a family by hand, without a file, and turns its one row into an inch beam; the true
// passed to BeamRows marks inches. The line is split at plain commas, so it cannot hold quoted
// fields. If the row is refused, the check fails and an empty BeamRow comes back, so rows[0] is
// not touched on an empty list.
BeamRow InchBeam(const char* line) {
    ShapeFamily f;
    f.status = ShapeFamily::Status::Read;
    f.rows.push_back({QString::fromLatin1(line).split(u','), 4});
    auto rows = BeamRows(f, true);
    EXPECT_EQ(rows.size(), 1u);
    return rows.empty() ? BeamRow{} : rows[0];
}
}  // namespace

TEST(BeamCalc, InchMomentsCompletedAndCutDown) {
    // d 10, bf 5, tw 0.25, tf 0.5: Ixx 128.104..., Iyy 10.428...; the row's own Iyy is replaced.
    const ShapeBeamTexts t = BeamBoxTexts(InchBeam("X,31,10,0.25,5,0.5,7.25,0,99"));
    EXPECT_EQ(t.ixx, QStringLiteral("128.1"));
    // Four digits are kept and the rest is cut off, not rounded: 10.428 would round to 10.43.
    EXPECT_EQ(t.iyy, QStringLiteral("10.42"));
    // Ixx given: both kept, a zero Iyy included.
    EXPECT_EQ(BeamBoxTexts(InchBeam("X,31,10,0.25,5,0.5,7.25,110,0")).iyy, QStringLiteral("0"));
    // A text flange thickness: nothing is worked out and the row shows its own figures.
    const ShapeBeamTexts text = BeamBoxTexts(InchBeam("X,31,10,0.25,5,n/a,7.25,0,3"));
    EXPECT_EQ(text.flangeThk, QStringLiteral("n/a"));
    EXPECT_EQ(text.ixx, QStringLiteral("0"));
    EXPECT_EQ(text.iyy, QStringLiteral("3"));
}

TEST(BeamCalc, MetricRowsAreNeverCompleted) {
    ShapeFamily f;
    // The Ix is 0, which in an inch row would start the calculation. With false for metric it
    // stays 0, and the large Iy shows in exponent form.
    f.rows.push_back({QStringLiteral("W200X46.1,46.1,203,7.24,203,11,5890,0,15400000").split(u','), 4});
    auto rows = BeamRows(f, false);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(BeamBoxTexts(rows[0]).ixx, QStringLiteral("0"));
    EXPECT_EQ(BeamBoxTexts(rows[0]).iyy, QStringLiteral("1.54E+07"));
}

// An item is the depth and the flange width, each with three decimals and padded on the left to
// six characters so that the columns line up. A depth of 100 needs seven characters and widens the
// item instead of being cut.
TEST(BeamCalc, ItemTextsAndPlainBoxTexts) {
    struct Case {
        const char* line;
        const char* item;
    } cases[] = {
        {"X,0.5,8.14,0.2,5.25,0.3,1,1,1", " 8.140  x   5.250"},
        {"X,31,12,0.2,6.5,0.3,1,1,1", "12.000  x   6.500"},
        {"X,31,100,0.2,6.5,0.3,1,1,1", "100.000  x   6.500"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(InchBeamItem(InchBeam(c.line)), QString::fromLatin1(c.item)) << c.line;
    EXPECT_EQ(BeamBoxTexts(InchBeam(cases[0].line)).weight, QStringLiteral("0.5"));
    EXPECT_EQ(BeamBoxTexts(InchBeam(cases[1].line)).weight, QStringLiteral("31"));
}

TEST(BeamCalc, RowsWithTextFiguresAreSkipped) {
    ShapeFamily f;
    // B has text for the web thickness, and C has 1e60, which is written as a number and is still
    // refused. BeamRows notes both in the report of the family it is given, so the family must not
    // be const. The line numbers set here by hand are the ones it reports.
    f.rows.push_back({QStringLiteral("A,1,2,3,4,5,6,7,8").split(u','), 4});
    f.rows.push_back({QStringLiteral("B,1,2,x,4,5,6,7,8").split(u','), 5});
    f.rows.push_back({QStringLiteral("C,1,2,3,4,5,6,7,1e60").split(u','), 6});
    f.rows.push_back({QStringLiteral("D,1,2,3,4,5,6,7,8").split(u','), 7});
    auto rows = BeamRows(f, true);
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1].designation, QStringLiteral("D"));
    EXPECT_EQ(f.report.refusedLines(), 2);
    EXPECT_EQ(f.report.firstRefusedLine(), 5);
}

TEST(ChannelCalc, BoxesShowNumbersPlainAndTextUnchanged) {
    ShapeFamily f;
    // The row has ten fields and the boxes get nine, because the designation is left out. Numbers
    // lose their trailing zeros, 10.0 to 10 and 0.240 to 0.24, while the text in the last field
    // passes through and does not cost the row its place.
    f.rows.push_back(
        {QStringLiteral("C10X15.3,10.0,15.3,0.240,2.60,0.436,4.48,67.3,2.27,see note").split(u','), 4});
    const auto rows = ChannelRows(f);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(ChannelBoxTexts(rows[0]),
              (QStringList{"10", "15.3", "0.24", "2.6", "0.436", "4.48", "67.3", "2.27", "see note"}));
}
