// The figure procedures of Areas of Plane Figures: the contract they share, and each figure's
// relations as the boxes show them.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "math/areas_calc.h"

using namespace kvt;

namespace {

// The texts of the boxes as the window shows them after Enter in box `enter`.
struct Case {
    // Printed after a failed expectation; it is what tells cases apart, since they run in one
    // loop.
    const char* name;
    // Zero-based index of the box in the order of the figure's captions; it becomes
    // FigureInput::last_box. For a rectangle (a, b, d, Area), 2 means Enter in d.
    int enter;
    // May be shorter than the figure's row of boxes, the rest staying empty, but must not exceed
    // kFigureBoxes: Input() indexes the fixed array without a bounds check.
    std::vector<const char*> in;
    // Laid over the typed texts by Check(). An entry "" therefore demands an empty box, while a
    // box left off the end is expected to keep what was typed.
    std::vector<const char*> out;
    // Cases that leave this out still check the flag: they require that the run did not fail.
    bool failed = false;
};

// Boxes past the end of `texts` keep their default empty text. trialChord stays unset, so segment
// cases built here run without anyone listening to the trial chords.
FigureInput Input(const std::vector<const char*>& texts, int lastBox) {
    FigureInput in;
    for (size_t i = 0; i < texts.size(); ++i) in.texts[i] = QString::fromUtf8(texts[i]);
    in.last_box = lastBox;
    return in;
}

// Joins the first `used` boxes into one string, so a mismatch prints the whole row at once. The
// brackets keep box borders visible: "3", "", "5" gives [3][][5], which cannot be mistaken for
// "35" or for values shifted by one box.
std::string Show(const std::array<QString, kFigureBoxes>& t, int used) {
    std::string s;
    for (int i = 0; i < used; ++i) s += '[' + t[i].toStdString() + ']';
    return s;
}

// Runs the figure on each case and compares what the window would show, not the raw output: a box
// the figure leaves alone counts as its typed text. The expectations do not abort, so one bad case
// does not hide the later ones.
void Check(FigureProcedure figure, const std::vector<Case>& cases) {
    for (const Case& c : cases) {
        const FigureInput in = Input(c.in, c.enter);
        const FigureOutput out = figure(in);
        // Starting from the typed texts makes "box untouched" the default expectation; c.out then
        // replaces box by box.
        std::array<QString, kFigureBoxes> expected = in.texts;
        for (size_t i = 0; i < c.out.size(); ++i) expected[i] = QString::fromUtf8(c.out[i]);
        // Both sides are cut to out.used, the count the figure itself reports, so texts in boxes
        // beyond it are not compared here.
        EXPECT_EQ(Show(ShownTexts(in, out), out.used), Show(expected, out.used)) << c.name;
        EXPECT_EQ(out.failed, c.failed) << c.name;
    }
}

}  // namespace

// The two writers differ only for zero and negative values: WriteBack leaves the box alone,
// WriteBackOrEmpty clears it. On NaN or an infinity both clear the box and mark the run failed.
TEST(AreasContract, WriteBackOfOneValue) {
    const double inf = std::numeric_limits<double>::infinity();
    const double nan = std::numeric_limits<double>::quiet_NaN();
    struct Row {
        double value;
        // nullopt and an empty QString are different results: the first leaves the typed text
        // standing, the second wipes it. A plain QString could not tell them apart.
        std::optional<QString> keep;  // nullopt: the box keeps its text
        // Set in every row, since WriteBackOrEmpty always decides the text of its box.
        std::optional<QString> orEmpty;
        bool failed;
    };
    // 0.1 + 0.2 is 0.30000000000000004 as a double, and rounding to 15 digits brings it back to
    // 0.3. Minus infinity is below zero yet counts as a failure, so the test for a finite value
    // takes precedence over the one for a positive value.
    const Row rows[] = {
        {3.5, QStringLiteral("3.5"), QStringLiteral("3.5"), false},
        {0.1 + 0.2, QStringLiteral("0.3"), QStringLiteral("0.3"), false},  // 15 significant digits
        {1e20, QStringLiteral("1E+20"), QStringLiteral("1E+20"), false},
        {0, std::nullopt, QString(), false},
        {-1, std::nullopt, QString(), false},
        {nan, QString(), QString(), true},
        {inf, QString(), QString(), true},
        {-inf, QString(), QString(), true},
    };
    for (const Row& r : rows) {
        // A fresh output for each writer, so that neither a text nor a failed flag from another
        // call can satisfy the expectations.
        FigureOutput keep;
        WriteBack(keep, 2, r.value);
        EXPECT_EQ(keep.texts[2], r.keep) << r.value;
        EXPECT_EQ(keep.failed, r.failed) << r.value;
        FigureOutput orEmpty;
        WriteBackOrEmpty(orEmpty, 2, r.value);
        EXPECT_EQ(orEmpty.texts[2], r.orEmpty) << r.value;
        EXPECT_EQ(orEmpty.failed, r.failed) << r.value;
    }
    // However many boxes have no result, the run is marked failed once (one beep).
    FigureOutput several;
    // A good value sits between two bad ones: the 4 must still reach box 1, as a failure in one
    // box does not stop the others from being written.
    WriteBack(several, 0, nan);
    WriteBack(several, 1, 4);
    WriteBack(several, 2, inf);
    EXPECT_TRUE(several.failed);
    // The failed box holds an empty text, not nullopt, so an old value does not remain on show
    // beside the failure.
    EXPECT_EQ(several.texts[0], QString());
    EXPECT_EQ(several.texts[1], QStringLiteral("4"));
}

// Pins the table entry by entry: order, option name, caption, key and the box captions. Rows are
// matched by index, so moving a figure in the table breaks this test even if its entry is
// unchanged.
TEST(AreasContract, FigureTableCaptionsAndHiddenBoxes) {
    struct Row {
        const char* option;
        const char* caption;
        const char* key;
        // Box captions in box order. Their number is also the expected out.used, and their
        // positions are the indexes the other tests use for `enter`.
        std::vector<const char*> captions;
    };
    const std::vector<Row> rows = {
        {"Option1", "Square", "SQUARE", {"s", "d", "Area"}},
        {"Option2", "Rectangle", "RECTANG2", {"a", "b", "d", "Area"}},
        {"Option3", "Parallelogram", "PARAGRAM", {"a", "b", "Area"}},
        {"Option4", "Right Triangle", "RIGHTTRI", {"a", "b", "c", "Area"}},
        {"Option5", "Acute Triangle", "ACUTE", {"a", "b", "c", "h", "Area"}},
        {"Option6", "Obtuse Triangle", "OBTUSE", {"a", "b", "c", "h", "Area"}},
        {"Option7", "Trapezoid", "TRPZOID2", {"a", "b", "h", "Area"}},
        {"Option8", "Trapezium", "TRAPZIUM", {"a", "b", "c", "h", "H", "Area"}},
        {"Option9",
         "Regular Polygon",
         "POLYGON",
         {"Number of sides", "D", "d", "R", "r", "a", "b", "s", "Area"}},
        {"Option10", "Circle", "CIRCLE", {"D", "r", "Circumference", "Area"}},
        {"Option11", "Circular Sector", "SECTOR", {"L", "a", "r", "Area"}},
        {"Option12", "Circular Segment", "SEGMENT", {"L", "a", "r", "c", "h", "Area"}},
        {"Option13", "Circular Ring", "CIRCRING", {"O.D.", "I.D.", "Area"}},
        {"Option14",
         "Ring Segment",
         "RINGSECT",
         {"O.D.", "Radius R", "I.D.", "Radius r", "Angle a (deg)", "Length L", "Area"}},
        {"Option15", "Circular Fillet", "FILLET", {"Fillet Radius r", "c", "Area"}},
    };
    const auto& table = FigureTable();
    // Must stop the test on a mismatch, because the loop below indexes the table by the row
    // number.
    ASSERT_EQ(rows.size(), table.size());
    for (size_t n = 0; n < rows.size(); ++n) {
        const Row& r = rows[n];
        EXPECT_STREQ(table[n].option, r.option);
        EXPECT_STREQ(table[n].caption, r.caption);
        EXPECT_STREQ(table[n].key, r.key);
        // As a figure is chosen: every box empty, nothing derived, every box stays empty.
        const FigureOutput out = table[n].procedure(FigureInput{});
        // Stops the test as well: the next loop runs to out.used and would read past r.captions if
        // the figure reported more boxes than the row lists.
        ASSERT_EQ(out.used, static_cast<int>(r.captions.size())) << r.key;
        for (int i = 0; i < out.used; ++i)
            EXPECT_EQ(out.captions[i], QString::fromUtf8(r.captions[i])) << r.key;
        // Compares the full array, not just the used boxes, so a text written beyond out.used
        // would be caught here.
        EXPECT_EQ(ShownTexts(FigureInput{}, out), (std::array<QString, kFigureBoxes>{})) << r.key;
        EXPECT_FALSE(out.failed) << r.key;
        // Exactly one box is the area, the one Copy takes.
        EXPECT_EQ(std::count(out.captions.begin(), out.captions.end(), QStringLiteral("Area")), 1) << r.key;
    }
}

// The relations are d = s * sqrt(2) and Area = s^2 = d^2 / 2: s 2 gives d 2.828... and Area 4, d
// 10 gives Area 50.
TEST(AreasQuadrilaterals, Square) {
    // The side of the same square ends in 548 when derived from Area 50 and in 547 when derived
    // from d 10. The texts pin the arithmetic to its last digit, so replacing a formula by a
    // mathematically equal one can break a case. With s 1e200 the area would be 1e400, more than a
    // double holds: that box is emptied and the run fails, while s and d are still written.
    Check(&SquareFigure,
          {
              {"s gives d and Area", 0, {"2", "", ""}, {"2", "2.82842712474619", "4"}},
              {"Area gives s and d", 2, {"", "", "50"}, {"7.07106781186548", "10", "50"}},
              {"d gives s and Area", 1, {"", "10", ""}, {"7.07106781186547", "10", "50"}},
              // Zeros are derived and not written: every box keeps its text.
              {"0 in the entered box writes nothing", 0, {"0", "d", "3.0"}, {"0", "d", "3.0"}},
              {"an empty entered box writes nothing", 2, {"3.50", "12 m", "x"}, {"3.50", "12 m", "x"}},
              {"a negative entered box derives nothing", 1, {"5", "-1", ""}, {"5", "-1", ""}},
              {"a typed value in plain form", 0, {"3.50", "", ""}, {"3.5", "4.94974746830583", "12.25"}},
              {"beyond the range of a double",
               0,
               {"1e200", "", ""},
               {"1E+200", "1.4142135623731E+200", ""},
               true},
          });
}

// The entered box is paired with the first other box that holds a usable value, and the remaining
// two are derived. With a 5 and Area 12, b is 12 / 5 = 2.4 and d is sqrt(25 + 5.76) = 5.546...
TEST(AreasQuadrilaterals, Rectangle) {
    // For Enter in d the partner a comes before b, so a typed b of 9 is replaced by 4. Side 5 with
    // diagonal 3 needs the root of 9 - 25: b and Area are emptied and the run fails. With diagonal
    // 5 the other side is exactly 0, which is no failure and is not written, so "b" and "x" stay.
    // "12 m" reads as 12 and is rewritten without its unit.
    Check(&RectangleFigure,
          {
              {"a and b, Enter in a", 0, {"3", "4", "", ""}, {"3", "4", "5", "12"}},
              {"a and b, Enter in b", 1, {"3", "4", "", ""}, {"3", "4", "5", "12"}},
              {"a and d, Enter in d", 2, {"3", "", "5", ""}, {"3", "4", "5", "12"}},
              {"a and Area, Enter in Area", 3, {"5", "", "", "12"}, {"5", "2.4", "5.54616984954482", "12"}},
              {"b and d, Enter in b", 1, {"", "4", "5", ""}, {"3", "4", "5", "12"}},
              {"b and Area, Enter in b", 1, {"", "4", "", "12"}, {"3", "4", "5", "12"}},
              {"d with Area derives nothing", 2, {"", "", "5", "12"}, {"", "", "5", "12"}},
              {"d with Area, Enter in Area", 3, {"", "", "5", "12"}, {"", "", "5", "12"}},
              // The first partner decides: b before d and Area.
              {"all four, Enter in a", 0, {"3", "4", "7", "99"}, {"3", "4", "5", "12"}},
              {"all four, Enter in d", 2, {"3", "9", "5", "99"}, {"3", "4", "5", "12"}},
              {"entered box empty", 0, {"", "4", "5", "12"}, {"", "4", "5", "12"}},
              {"typed values in plain form", 0, {"12 m", "3.50", "", "x"}, {"12", "3.5", "12.5", "42"}},
              {"a diagonal shorter than its side", 2, {"5", "", "3", "7"}, {"5", "", "3", ""}, true},
              {"a diagonal equal to its side", 2, {"5", "b", "5", "x"}, {"5", "b", "5", "x"}},
          });
}

// Area is a times b, so two of the three values settle the third, and one alone settles nothing.
// For Enter in b, a is taken before Area: 3 and 4 replace the typed 99 by 12.
TEST(AreasQuadrilaterals, Parallelogram) {
    Check(&ParallelogramFigure,
          {
              {"b and Area, Enter in Area", 2, {"", "4", "12"}, {"3", "4", "12"}},
              {"a and b, Enter in a", 0, {"3", "4", ""}, {"3", "4", "12"}},
              {"a and Area, Enter in a", 0, {"3", "", "12"}, {"3", "4", "12"}},
              {"b first: Enter in b with a and Area", 1, {"3", "4", "99"}, {"3", "4", "12"}},
              {"Area alone", 2, {"", "", "12"}, {"", "", "12"}},
          });
}

// The trapezoid's area is (a + b) h / 2: 2, 4 and 3 give 9. An empty a counts as 0, which leaves
// the triangle 4 * 3 / 2 = 6, whereas a negative a derives nothing and the Area box falls back to
// the number typed in it, or to empty if there is none.
TEST(AreasQuadrilaterals, TrapezoidAndTrapezium) {
    // Whichever box Enter is in; only the Area box is written, emptied first.
    Check(&TrapezoidFigure,
          {
              {"a empty: the triangle", 0, {"", "4", "3", ""}, {"", "4", "3", "6"}},
              {"from any box", 2, {"2", "4", "3", "99"}, {"2", "4", "3", "9"}},
              {"a negative: a typed area stays", 1, {"-1", "4", "3", "7"}, {"-1", "4", "3", "7"}},
              {"a negative: a typed text is emptied", 1, {"-1", "4", "3", "x"}, {"-1", "4", "3", ""}},
              {"inputs never rewritten", 3, {"2.50", "4 in", "3", ""}, {"2.50", "4 in", "3", "9.75"}},
          });
    // The area is ((H + h) a + b h + c H) / 2. For 2, 3, 4, 5, 6 that is (22 + 15 + 24) / 2 =
    // 30.5, and with a 0 it is 39 / 2 = 19.5. When a value is missing, the typed area is read and
    // written back, so "8.0" becomes "8" and "-2" is cleared.
    Check(&TrapeziumFigure,
          {
              {"all five", 4, {"2", "3", "4", "5", "6", ""}, {"2", "3", "4", "5", "6", "30.5"}},
              {"a 0", 0, {"0", "3", "4", "5", "6", ""}, {"0", "3", "4", "5", "6", "19.5"}},
              {"one missing: the area as typed",
               0,
               {"2", "3", "", "5", "6", "8.0"},
               {"2", "3", "", "5", "6", "8"}},
              {"one missing, no area", 0, {"2", "3", "4", "5", "", "-2"}, {"2", "3", "4", "5", "", ""}},
          });
}

// Here a is the hypotenuse and b and c are the legs, so a^2 = b^2 + c^2 and Area = b c / 2.
TEST(AreasTriangles, RightTriangle) {
    // From a and Area the legs follow by (b + c)^2 = a^2 + 4 Area and (b - c)^2 = a^2 - 4 Area.
    // For 5 and 6 these are 49 and 1, giving 4 and 3, with the longer leg in b. Area 7 would make
    // the second -3: the run fails but the typed area stays. A leg of 6 against a hypotenuse of 5
    // fails differently, emptying both c and Area.
    Check(&RightTriangleFigure,
          {
              {"a and b, Enter in a", 0, {"5", "3", "", ""}, {"5", "3", "4", "6"}},
              {"a and b, Enter in b", 1, {"5", "3", "", ""}, {"5", "3", "4", "6"}},
              {"b and c, Enter in b", 1, {"", "3", "4", ""}, {"5", "3", "4", "6"}},
              {"b and c, Enter in c", 2, {"", "3", "4", ""}, {"5", "3", "4", "6"}},
              {"a and c, Enter in c", 2, {"5", "", "4", ""}, {"5", "3", "4", "6"}},
              {"b and Area, Enter in Area", 3, {"", "3", "", "6"}, {"5", "3", "4", "6"}},
              {"c and Area, Enter in c", 2, {"", "", "4", "6"}, {"5", "3", "4", "6"}},
              {"Area alone", 3, {"", "", "", "6"}, {"", "", "", "6"}},
              {"a equal to b: zeros not written", 0, {"5", "5", "c", "x"}, {"5", "5", "c", "x"}},
              // The hypotenuse with the area: the legs of b c = 2 Area, b^2 + c^2 = a^2.
              {"a and Area, Enter in a", 0, {"5", "", "", "6"}, {"5", "4", "3", "6"}},
              {"a and Area, Enter in Area", 3, {"5", "", "", "6"}, {"5", "4", "3", "6"}},
              {"the isosceles right triangle",
               0,
               {"4", "", "", "4"},
               {"4", "2.82842712474619", "2.82842712474619", "4"}},
              {"no right triangle has them", 0, {"5", "", "", "7"}, {"5", "", "", "7"}, true},
              {"a leg longer than the hypotenuse", 0, {"5", "6", "", "9"}, {"5", "6", "", ""}, true},
          });
}

TEST(AreasTriangles, AcuteAndObtuseAlike) {
    // Sides 13, 14, 15 have half perimeter 21, so the area is sqrt(21 * 8 * 7 * 6) = 84 and the
    // height on b is 2 * 84 / 14 = 12. With h present, Enter in b or h uses b h / 2 instead and
    // empties a and c, although 7, 10, 8 would form a triangle. Sides 1, 2, 3 lie flat: "No
    // Solution" goes into the Area box as a text, and the run is not marked failed.
    const std::vector<Case> cases = {
        {"three sides, Enter in a", 0, {"13", "14", "15", "", ""}, {"13", "14", "15", "12", "84"}},
        {"three sides, Enter in c", 2, {"13", "14", "15", "1", "1"}, {"13", "14", "15", "12", "84"}},
        {"no triangle", 2, {"1", "2", "3", "7", "9"}, {"1", "2", "3", "7", "No Solution"}},
        {"no triangle: nothing else changes",
         0,
         {"1 m", "2", "3.0", "x", ""},
         {"1 m", "2", "3.0", "x", "No Solution"}},
        {"base and height, Enter in h", 3, {"7", "10", "8", "4", ""}, {"", "10", "", "4", "20"}},
        {"base and height, Enter in b", 1, {"7", "10", "8", "4", ""}, {"", "10", "", "4", "20"}},
        {"Enter in Area empties what is not positive",
         4,
         {"0", "-2", "x", "5", "No Solution"},
         {"", "", "", "5", ""}},
        {"a side missing: the others rewritten", 0, {"13", "", "15.0", "", "84"}, {"13", "", "15", "", "84"}},
        {"a No Solution left reads as nothing",
         0,
         {"13", "14", "15", "", "No Solution"},
         {"13", "14", "15", "12", "84"}},
    };
    // One list serves both figures, so a change made to the acute or the obtuse procedure alone
    // shows up here.
    Check(&AcuteTriangleFigure, cases);
    Check(&ObtuseTriangleFigure, cases);
}

// Box order is n, D, d, R, r, a, b, s, Area. The angles need only n: a = 360 / n and b = 180 - a,
// so n 7 gives 51.43 and 128.57. n need not be whole, as 2.5 gives 144 and 36, but n 2 yields no
// angles.
TEST(AreasPolygon, RegularPolygon) {
    // R, r and half the side form a right triangle: s 10 and r 8 give R = sqrt(64 + 25) = 9.434,
    // and the area is n s r / 2 = 240. R 10 with r 12 or with s 25 has no such triangle, so the
    // boxes that depend on the missing value are emptied and the run fails, while those that can
    // be derived, such as D 20, are still written. Typed diameters are kept when R and r are
    // given, but R is not taken from D unless Enter was pressed in D.
    Check(&PolygonFigure,
          {
              {"n and R: the constants as written",
               3,
               {"6", "", "", "10", "", "", "", "", ""},
               {"6", "20", "17.3205080756888", "10", "8.66025403784439", "60", "120", "9.99999999999999",
                "259.807621135331"}},
              {"R alone: the area is n x (R^2), in that order",
               3,
               {"3.3", "", "", "67.2", "", "", "", "", ""},
               {"3.3", "134.4", "77.9596486463691", "67.2", "38.9798243231846", "109.090909090909",
                "70.9090909090909", "109.479007955565", "7041.32962035434"}},
              {"n, s and R, Enter in s",
               7,
               {"6", "", "", "10", "", "", "", "10", ""},
               {"6", "20", "17.3205080756888", "10", "8.66025403784439", "60", "120", "10",
                "259.807621135332"}},
              {"n, s and r, Enter in s",
               7,
               {"6", "", "", "", "8", "", "", "10", ""},
               {"6", "18.8679622641132", "16", "9.4339811320566", "8", "60", "120", "10", "240"}},
              {"n, R and r, Enter in n",
               0,
               {"4", "", "", "5", "3", "", "", "", ""},
               {"4", "10", "6", "5", "3", "90", "90", "8", "48"}},
              {"D and d kept when given",
               0,
               {"4", "11", "7", "5", "3", "", "", "", ""},
               {"4", "11", "7", "5", "3", "90", "90", "8", "48"}},
              {"n 7",
               0,
               {"7", "", "", "", "", "", "", "", ""},
               {"7", "", "", "", "", "51.4285714285714", "128.571428571429", "", ""}},
              {"n 2.5",
               0,
               {"2.5", "", "", "", "", "", "", "", ""},
               {"2.5", "", "", "", "", "144", "36", "", ""}},
              {"n empty, Enter in D",
               1,
               {"", "10", "", "", "", "", "", "", "x"},
               {"", "10", "", "5", "", "", "", "", ""}},
              {"n 2, Enter in d",
               2,
               {"2", "", "8", "", "", "", "", "", "-1"},
               {"2", "", "8", "", "4", "", "", "", ""}},
              {"a diameter typed without Enter in it",
               3,
               {"", "10", "", "", "", "", "", "", ""},
               {"", "10", "", "", "", "", "", "", ""}},
              {"n never rewritten",
               0,
               {"6.0", "", "", "", "", "", "", "", ""},
               {"6.0", "", "", "", "", "60", "120", "", ""}},
              {"r longer than R",
               0,
               {"6", "", "", "10", "12", "", "", "", "50"},
               {"6", "20", "24", "10", "12", "60", "120", "", ""},
               true},
              {"s longer than 2R",
               7,
               {"6", "", "", "10", "", "", "", "25", ""},
               {"6", "20", "", "10", "", "60", "120", "25", ""},
               true},
          });
}

// Compares the polygon figure with independently tabulated values over two routes: n with R alone,
// then n with s and R, where r comes from the other two lengths.
TEST(AreasPolygon, HandbookFactorsOfRegularPolygons) {
    // Side 1: area, circumradius and inradius of the handbook's table of regular polygons, to
    // its four decimals. Entered as n with R alone, and as n with the side and R.
    struct Row {
        int n;
        // Rounded to four decimals, hence the tolerance of 5e-5 below, half a unit of the last
        // one.
        double area, bigR, r;
    };
    const Row rows[] = {{3, 0.4330, 0.5774, 0.2887},  {4, 1.0000, 0.7071, 0.5000},
                        {5, 1.7205, 0.8507, 0.6882},  {6, 2.5981, 1.0000, 0.8660},
                        {8, 4.8284, 1.3066, 1.2071},  {10, 7.6942, 1.6180, 1.5388},
                        {12, 11.1962, 1.9319, 1.8660}};
    for (const Row& row : rows) {
        // The circumradius of side 1, 0.5 / sin(180 / n degrees): for n 6 that is 0.5 / 0.5 = 1.
        // It is computed rather than taken from the row, because a radius of four decimals could
        // not bring the side back to 1 within 1e-12.
        const double exactR = 0.5 / std::sin(3.14159265358979 / row.n);
        FigureInput in;
        in.texts[0] = NumberText(row.n);
        in.texts[3] = NumberText(exactR);
        in.last_box = 3;
        auto shown = ShownTexts(in, PolygonFigure(in));
        EXPECT_NEAR(ReadNumber(shown[7]), 1, 1e-12) << row.n;
        EXPECT_NEAR(ReadNumber(shown[8]), row.area, 5e-5) << row.n;
        EXPECT_NEAR(ReadNumber(shown[3]), row.bigR, 5e-5) << row.n;
        EXPECT_NEAR(ReadNumber(shown[4]), row.r, 5e-5) << row.n;
        // d is twice the inradius, so the rounding error of the tabulated r doubles and the
        // tolerance with it.
        EXPECT_NEAR(ReadNumber(shown[2]), 2 * row.r, 1e-4) << row.n;
        // R stays in its box for the second run; adding the side and moving Enter to s selects the
        // other route. For n 6, r is then sqrt(1 - 0.25) = 0.8660.
        in.texts[7] = QStringLiteral("1");
        in.last_box = 7;
        shown = ShownTexts(in, PolygonFigure(in));
        EXPECT_NEAR(ReadNumber(shown[8]), row.area, 5e-5) << row.n;
        EXPECT_NEAR(ReadNumber(shown[4]), row.r, 5e-5) << row.n;
    }
}

// Each of the four boxes alone settles the circle. From Area 100, D is sqrt(400 / pi) = 11.28;
// from Circumference 100, D is 100 / pi = 31.83. An empty entered box reads as 0 and gives zeros,
// which are not written, so even "7.0" keeps its form. For D 1e300 the area overflows and is
// emptied, but the other three are written.
TEST(AreasCircular, Circle) {
    Check(
        &CircleFigure,
        {
            {"D", 0, {"10", "", "", ""}, {"10", "5", "31.4159265358979", "78.5398163397447"}},
            {"r", 1, {"", "5", "", ""}, {"10", "5", "31.4159265358979", "78.5398163397447"}},
            {"Area",
             3,
             {"", "", "", "100"},
             {"11.2837916709551", "5.64189583547757", "35.4490770181103", "100"}},
            {"Circumference",
             2,
             {"", "", "100", ""},
             {"31.8309886183791", "15.9154943091895", "100", "795.774715459477"}},
            {"an empty box entered: zeros, nothing written", 0, {"", "r", "7.0", "x"}, {"", "r", "7.0", "x"}},
            {"a negative entered box", 1, {"4", "-5", "", ""}, {"4", "-5", "", ""}},
            {"beyond the range of a double",
             0,
             {"1e300", "", "", ""},
             {"1E+300", "5E+299", "3.14159265358979E+300", ""},
             true},
        });
}

// The sector has three free relations: L = r a pi / 180 and Area = L r / 2.
TEST(AreasCircular, Sector) {
    // L 10 and r 5 make an angle of 2 radians, 114.59 degrees, and an area of 25. For Enter in L
    // the partner a comes before r, so a typed r of 3 is replaced by 6.366, the radius that 90
    // degrees requires. The pairs are also entered from both ends, which must give the same texts.
    Check(&SectorFigure,
          {
              {"L and a, Enter in L",
               0,
               {"10", "90", "", ""},
               {"10", "90", "6.36619772367582", "31.8309886183791"}},
              {"r and a, Enter in r",
               2,
               {"", "60", "5", ""},
               {"5.23598775598298", "60", "5", "13.0899693899575"}},
              {"L and r, Enter in L", 0, {"10", "", "5", ""}, {"10", "114.591559026165", "5", "25"}},
              {"L and r, Enter in r", 2, {"10", "", "5", ""}, {"10", "114.591559026165", "5", "25"}},
              {"the first partner decides",
               0,
               {"10", "90", "3", ""},
               {"10", "90", "6.36619772367582", "31.8309886183791"}},
              {"Area and a, Enter in Area",
               3,
               {"", "60", "", "20"},
               {"6.47208637518566", "60", "6.18038723237104", "20"}},
              {"a and Area, Enter in a",
               1,
               {"", "60", "", "20"},
               {"6.47208637518566", "60", "6.18038723237104", "20"}},
              {"L and Area, Enter in L", 0, {"10", "", "", "25"}, {"10", "114.591559026165", "5", "25"}},
              {"r and Area, Enter in Area", 3, {"", "", "5", "25"}, {"10", "114.591559026165", "5", "25"}},
              {"L alone", 0, {"10", "", "", ""}, {"10", "", "", ""}},
          });
}

// Area is pi / 4 (O.D.^2 - I.D.^2): 10 and 6 give 0.7854 * 64 = 50.27.
TEST(AreasCircular, Ring) {
    // An empty I.D. counts as 0 and gives the full disc. A negative area is simply not written and
    // is no failure. Area 100 in a ring of O.D. 10 is different: it exceeds the disc's 78.54, I.D.
    // would be the root of a negative number, and that box is emptied and the run fails.
    Check(&RingFigure,
          {
              {"O.D. and I.D., Enter in O.D.", 0, {"10", "6", ""}, {"10", "6", "50.2654824574366"}},
              {"O.D. alone: the full disc", 0, {"10", "", ""}, {"10", "", "78.5398163397447"}},
              {"O.D. and Area, Enter in Area", 2, {"10", "", "50"}, {"10", "6.02810274989086", "50"}},
              {"I.D. and Area, Enter in Area", 2, {"", "6", "50"}, {"9.98308455522431", "6", "50"}},
              {"I.D. alone: a negative area not written", 1, {"", "6", "area"}, {"", "6", "area"}},
              {"I.D. larger than O.D.", 0, {"6", "10", "1"}, {"6", "10", "1"}},
              {"more than the full disc", 2, {"10", "6", "100"}, {"10", "", "100"}, true},
          });
}

// Entering a diameter or radius first completes the diameter and radius pairs, in whichever mix
// they were typed, and then derives the rest. The length runs along the outer edge: R 5 over 90
// degrees gives 7.854, and the area is a quarter of pi (25 - 9), which is 12.57.
TEST(AreasCircular, RingSegment) {
    // Length 5 on R 5 is one radian, 57.3 degrees, with area (25 - 9) / 2 = 8; this also replaces
    // a typed 90. Enter in Length does not fill O.D. from R, which is why the last case has no
    // angle to show: the angle and area are emptied and the run fails.
    Check(&RingSegmentFigure,
          {
              {"O.D., I.D. and angle, Enter in O.D.",
               0,
               {"10", "", "6", "", "90", "", ""},
               {"10", "5", "6", "3", "90", "7.85398163397447", "12.5663706143592"}},
              {"R, r and angle, Enter in R",
               1,
               {"", "5", "", "3", "90", "", ""},
               {"10", "5", "6", "3", "90", "7.85398163397447", "12.5663706143592"}},
              {"I.D. with R, Enter in I.D.",
               2,
               {"", "5", "6", "", "90", "", ""},
               {"10", "5", "6", "3", "90", "7.85398163397447", "12.5663706143592"}},
              {"r with O.D., Enter in r",
               3,
               {"10", "", "", "3", "90", "", ""},
               {"10", "5", "6", "3", "90", "7.85398163397447", "12.5663706143592"}},
              {"Length, all diameters and radii given",
               5,
               {"10", "5", "6", "3", "", "5", ""},
               {"10", "5", "6", "3", "57.2957795130824", "5", "8"}},
              {"Angle, all diameters and radii given",
               4,
               {"10", "5", "6", "3", "90", "", ""},
               {"10", "5", "6", "3", "90", "7.85398163397447", "12.5663706143592"}},
              // The length takes priority: the angle is recomputed from it.
              {"Length and Angle, Enter in O.D.",
               0,
               {"10", "", "6", "", "90", "5", ""},
               {"10", "5", "6", "3", "57.2957795130824", "5", "8"}},
              {"Angle without r", 4, {"10", "5", "", "", "90", "", "x"}, {"10", "5", "", "", "90", "", "x"}},
              {"Area entered derives nothing",
               6,
               {"10", "", "6", "", "90", "", "12"},
               {"10", "", "6", "", "90", "", "12"}},
              // The angle from a length with no outer diameter: no result.
              {"radii typed, no O.D.",
               5,
               {"", "5", "", "3", "1", "5", "9"},
               {"", "5", "", "3", "", "5", ""},
               true},
          });
}

// With r given, c = r sqrt(2) and Area = (1 - pi / 4) r^2. For r 2 the area is 4 - pi.
TEST(AreasCircular, Fillet) {
    // 4 - 3.14159265358979 is 0.85840734641021, whereas a pi carried to full double precision
    // would show 0.858407346410207. The expected text therefore also pins the constant.
    Check(&FilletFigure,
          {
              {"r", 0, {"2", "", ""}, {"2", "2.82842712474619", "0.85840734641021"}},
              {"c", 1, {"", "2.82842712474619", ""}, {"2", "2.82842712474619", "0.85840734641021"}},
              {"Area", 2, {"", "", "1"}, {"2.15865522173539", "3.05279949106569", "1"}},
              {"an empty box entered", 2, {"3", "c", ""}, {"3", "c", ""}},
          });
}

// Box order is L, a, r, c, h, Area. L 10 over 90 degrees gives r = 10 / (pi / 2) = 6.366, c = 2 r
// sin 45 = 9.003 and h = r (1 - cos 45) = 1.865. The area is the sector less its triangle, 31.83 -
// 20.26 = 11.57.
TEST(AreasSegment, FromTheArcWithTheAngleTheRadiusOrTheArea) {
    // Enter in L looks for a partner in a fixed order: a typed angle wins over a typed chord, and
    // h is met before Area and ends the run with nothing derived. Enter in c, h or Area derives
    // nothing at all, even when L and a are filled.
    Check(
        &SegmentFigure,
        {
            {"L and a",
             0,
             {"10", "90", "", "", "", ""},
             {"10", "90", "6.36619772367582", "9.00316316156973", "1.86461614288962", "11.5667518899115"}},
            {"L, a and c: the angle decides",
             0,
             {"10", "90", "", "7", "", ""},
             {"10", "90", "6.36619772367582", "9.00316316156973", "1.86461614288962", "11.5667518899115"}},
            {"L and r",
             0,
             {"10", "", "8", "", "", ""},
             {"10", "71.619724391353", "8", "9.36155636704587", "1.51229504395771", "9.63249218062361"}},
            {"L and h: nothing", 0, {"10", "", "", "", "2", "x"}, {"10", "", "", "", "2", "x"}},
            {"L and h before the area", 0, {"10", "", "", "", "2", "20"}, {"10", "", "", "", "2", "20"}},
            {"L and Area: c and h stay",
             0,
             {"10", "", "", "chord", "-1", "20"},
             {"10", "143.239448782706", "4", "chord", "-1", "20"}},
            // Enter in a or r: the sector's relation among L, a and r, then the segment's own.
            {"Enter in a with L",
             1,
             {"10", "90", "", "", "", ""},
             {"10", "90", "6.36619772367582", "9.00316316156973", "1.86461614288962", "11.5667518899115"}},
            {"Enter in a with r",
             1,
             {"", "90", "6.36619772367582", "", "", ""},
             {"10", "90", "6.36619772367582", "9.00316316156973", "1.86461614288962", "11.5667518899115"}},
            {"Enter in r with L",
             2,
             {"10", "", "8", "", "", ""},
             {"10", "71.619724391353", "8", "9.36155636704587", "1.51229504395771", "9.63249218062361"}},
            {"Enter in r with a",
             2,
             {"", "90", "8", "", "", ""},
             {"12.5663706143592", "90", "8", "11.3137084989831", "2.34314575050678", "18.2654824574366"}},
            {"Enter in a with the area alone", 1, {"", "90", "", "", "", "20"}, {"", "90", "", "", "", "20"}},
            {"Enter in c", 3, {"10", "", "", "9", "", "20"}, {"10", "", "", "9", "", "20"}},
            {"Enter in h", 4, {"10", "90", "", "", "2", ""}, {"10", "90", "", "", "2", ""}},
            {"Enter in Area", 5, {"10", "90", "", "", "", "20"}, {"10", "90", "", "", "", "20"}},
        });
}

namespace {

// A segment Enter in L with the chord, and what the boxes show.
std::array<double, 6> ShownValues(const FigureOutput& out, const FigureInput& in) {
    // Six matches the segment's boxes L, a, r, c, h, Area, so v[2] is the radius and v[5] the
    // area.
    std::array<double, 6> v{};
    const auto shown = ShownTexts(in, out);
    for (int i = 0; i < 6; ++i) v[i] = ReadNumber(shown[i]);
    return v;
}

}  // namespace

// Runs the same search twice, once directly with a callback taking doubles and once through the
// figure with a callback taking texts. The two records must agree trial by trial.
TEST(AreasSegment, TheRadiusSearchShowsEachTrialChordAsItGoes) {
    // L 10 and c 9: 73 trials in four passes, each pass ending at its first chord above 9.
    std::vector<double> chords;
    const SegmentSearch s = SegmentRadiusSearch(10, 9, [&](double chord) { chords.push_back(chord); });
    ASSERT_TRUE(s.found);
    // The passes step by 0.1, 0.01, 0.0001 and 0.000001, and each later one starts a step of the
    // pass before below the radius where that stopped. From L/pi = 3.1831 to about 6.3558 they
    // take 33 + 9 + 29 + 2 = 73 trials. The assertion must stop the test, since front() and back()
    // need a filled vector.
    ASSERT_EQ(chords.size(), 73u);
    EXPECT_EQ(s.trials, 73);
    // The first trial is at r = L/pi, where the arc is exactly half a circle and the chord is the
    // diameter.
    EXPECT_DOUBLE_EQ(chords.front(), 20 / 3.14159265358979);  // the half circle's chord, 2L/pi
    EXPECT_EQ(std::count_if(chords.begin(), chords.end(), [](double c) { return c > 9; }), 4);
    EXPECT_GT(chords.back(), 9);
    // Exact equality: the radius and rise returned must be those of the last trial, not recomputed
    // or rounded afterwards.
    EXPECT_EQ(chords.back(), SegmentChord(s.r, s.h));
    // The first pass climbs from the half circle in steps of 0.1 of the radius.
    for (size_t k = 1; k < chords.size() && chords[k - 1] <= 9; ++k) EXPECT_GT(chords[k], chords[k - 1]) << k;

    // Through the figure: the chord box gets each trial's plain text, then the given chord again.
    FigureInput in;
    in.texts[0] = QStringLiteral("10");
    in.texts[3] = QStringLiteral("9");
    in.last_box = 0;
    QStringList shown;
    // Has to be set before SegmentFigure runs, because the trial texts are handed over during the
    // call.
    in.trialChord = [&](const QString& t) { shown << t; };
    const FigureOutput out = SegmentFigure(in);
    ASSERT_EQ(shown.size(), 73);
    for (int k = 0; k < 73; ++k) EXPECT_EQ(shown[k], NumberText(chords[static_cast<size_t>(k)])) << k;
    // The trial texts go through the callback alone; the figure's output leaves the chord box at
    // the given 9, not at the last trial chord, which is slightly above it.
    EXPECT_EQ(ShownTexts(in, out)[3], QStringLiteral("9"));
}

TEST(AreasSegment, RadiusSearchFromTheArcAndTheChord) {
    // Expected values to the digits given: each within half a unit of its last digit.
    struct Row {
        double len, c;
        double r, a, h, area;  // 0: not checked
        // Depends on the step sizes and on where each pass starts, so it changes with them even
        // when the radius found stays right. For L 100 and c 99 the passes take 1721 + 10 + 64 +
        // 58 = 1853 trials.
        long trials;           // 0: not checked
        // Separate tolerances, because the radius and the angle are given to different numbers of
        // digits.
        double rTol, aTol;
    };
    // At L 10 the half circle's chord is 6.366, already above 6.3, so the first pass stops at its
    // first trial. The later passes start lower and still find r 3.1504, below L/pi = 3.1831, with
    // an angle just over 180 degrees.
    const Row rows[] = {
        {10, 9, 6.35580, 90.1472, 1.86735, 11.5810, 73, 5e-6, 5e-5},
        {100, 99, 203.817246, 28.1114, 6.1022, 0, 1853, 5e-7, 5e-5},
        {10, 7, 3.54563, 161.595, 0, 15.7436, 0, 5e-6, 5e-4},
        // Just below the half circle's chord 2L/pi, within 0.1 below L/pi: still found.
        {10, 6.3, 3.150419, 181.867, 0, 0, 0, 5e-7, 5e-4},
        // The second pass starts at a negative radius, which is stepped over.
        {0.3, 0.19, 0.095004, 180.93, 0, 0, 0, 5e-7, 5e-3},
    };
    for (const Row& row : rows) {
        const SegmentSearch s = SegmentRadiusSearch(row.len, row.c);
        SCOPED_TRACE(testing::Message() << "L " << row.len << ", c " << row.c);
        ASSERT_TRUE(s.found);
        EXPECT_NEAR(s.r, row.r, row.rTol);
        EXPECT_NEAR(s.a, row.a, row.aTol);
        if (row.h) {
            EXPECT_NEAR(s.h, row.h, 5e-5);
        }
        if (row.trials) {
            EXPECT_EQ(s.trials, row.trials);
        }
        // The radius found lies at most one finest step above the exact one: its chord is just
        // above c, and one step below it is not.
        EXPECT_GT(SegmentChord(s.r, s.h), row.c);
        // One finest step of the search below the result. Together with the expectation before it,
        // this brackets the exact radius: the chord is above c at s.r and not above it at `below`.
        const double below = s.r - 0.000001;
        // The angle is recomputed from L and the smaller radius, in degrees, since the arc length
        // is fixed and a smaller radius means a wider angle.
        EXPECT_LE(SegmentChord(below, SegmentRise(below, (180 / 3.14159265358979) * row.len / below)), row.c);

        // Through the figure: the area with the given c, and c shown again as typed.
        FigureInput in;
        // last_box is not set, so this relies on its default standing for the L box.
        in.texts[0] = NumberText(row.len);
        in.texts[3] = NumberText(row.c);
        const FigureOutput out = SegmentFigure(in);
        EXPECT_FALSE(out.failed);
        const auto v = ShownValues(out, in);
        EXPECT_EQ(ShownTexts(in, out)[3], NumberText(row.c));
        // Relative tolerance: the radius has passed through a text of 15 significant digits, and
        // the radii here run from 0.095 to 204.
        EXPECT_NEAR(v[2], s.r, 1e-9 * s.r);
        if (row.area) {
            EXPECT_NEAR(v[5], row.area, 5e-4);
        }
    }
}

// The refusals come about in different ways: before any trial, or after the passes have ended on a
// radius that is not a solution. The caller sees the same in both cases: found is false, and the
// figure fails without changing a box.
TEST(AreasSegment, ChordsWithNoRadiusAreRefused) {
    struct Row {
        const char* name;
        double len, c;
        // An upper bound on the trials. 0 demands that the search gives up before its first one.
        long maxTrials;
    };
    // For chord 5 the first trial chord, 6.366, is already too long, so each of the four passes
    // ends at once, and 0.1 + 0.01 + 0.0001 is the 0.1101 they step back. For L 1e7 the search
    // would start at L/pi, about 3 183 099, which is beyond the limit of 1 000 000.
    const Row rows[] = {
        {"a chord as long as its arc", 10, 10, 0},
        {"a chord longer than its arc", 10, 12, 0},
        // The passes stop at their first trials and end at L/pi - 0.1101, which is no solution.
        {"a chord far below the half circle's", 10, 5, 4},
        // A short arc whose radius would wind the arc round the circle nearly three times.
        {"a tiny chord of a short arc", 0.3, 0.01, 200},
        // No trial chord above c before the radius passes 1 000 000.
        {"an arc so long its half circle lies past the limit", 1e7, 1, 0},
    };
    for (const Row& row : rows) {
        const SegmentSearch s = SegmentRadiusSearch(row.len, row.c);
        EXPECT_FALSE(s.found) << row.name;
        EXPECT_LE(s.trials, row.maxTrials) << row.name;

        // The figure derives nothing, beeps once, and shows the given c.
        FigureInput in;
        // "h" and "x" are not numbers, so any write to those boxes, even clearing them, would
        // show. L and c are put in plain form first, so that writing them back leaves them equal.
        in.texts = {NumberText(row.len), "", "", NumberText(row.c), "h", "x"};
        const FigureOutput out = SegmentFigure(in);
        EXPECT_TRUE(out.failed) << row.name;
        // Compares the whole array, so the refusal must leave all boxes exactly as typed.
        EXPECT_EQ(ShownTexts(in, out), in.texts) << row.name;
    }
}

// An independent check on the constants: unit dimensions turn each figure's result into the
// handbook's factor itself. The sector of 1 degree and radius 1, for example, is pi / 360 =
// 0.008727.
TEST(AreasCircular, HandbookFactors) {
    // The handbook's factors for areas of plane figures, to its four significant digits.
    struct Row {
        const char* name;
        FigureProcedure figure;
        int enter;
        std::vector<const char*> in;
        // Index of the box whose value is compared; the others are not looked at.
        int box;
        double value;
    };
    // Where a factor multiplies a difference of squares, sizes 2 and 1 are used, and the expected
    // value is the factor times 4 - 1 = 3.
    const Row rows[] = {
        {"circle 0.7854 d^2", &CircleFigure, 0, {"1"}, 3, 0.7854},
        {"ring 0.7854 (D^2 - d^2)", &RingFigure, 0, {"2", "1"}, 2, 0.7854 * 3},
        {"sector 0.008727 a r^2", &SectorFigure, 2, {"", "1", "1"}, 3, 0.008727},
        {"ring sector 0.008727 a (R^2 - r^2)",
         &RingSegmentFigure,
         1,
         {"", "2", "", "1", "1"},
         6,
         0.008727 * 3},
        {"fillet 0.2146 r^2", &FilletFigure, 0, {"1"}, 2, 0.2146},
        {"fillet c = 1.4142 r", &FilletFigure, 0, {"1"}, 1, 1.4142},
        // A half circle: the segment is the sector, 1.5708 r^2, its chord the diameter.
        {"half circle segment", &SegmentFigure, 2, {"", "180", "1"}, 5, 1.5708},
        {"half circle chord", &SegmentFigure, 2, {"", "180", "1"}, 3, 2},
        // 60 degrees of radius 1: h = 1 - cos 30 = 0.1340, area 0.09059 (sector less triangle).
        {"segment of 60 degrees", &SegmentFigure, 2, {"", "60", "1"}, 5, 0.09059},
        {"rise of 60 degrees", &SegmentFigure, 2, {"", "60", "1"}, 4, 0.1340},
    };
    for (const Row& r : rows) {
        FigureInput in;
        for (size_t i = 0; i < r.in.size(); ++i) in.texts[i] = QString::fromUtf8(r.in[i]);
        in.last_box = r.enter;
        const double got = ReadNumber(ShownTexts(in, r.figure(in))[r.box]);
        // The tolerance is relative above 1 and absolute below it: 1.5708 is allowed about 8e-5,
        // and 0.1340 about 5.1e-5. The extra 1e-6 gives a little room at the rounding limit of the
        // factors.
        EXPECT_NEAR(got, r.value, 5e-5 * std::max(1.0, r.value) + 1e-6) << r.name;
    }
}
