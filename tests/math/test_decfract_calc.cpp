// The decimal - fraction - metric converter's texts: fractions in reduced sixty-fourths against
// exact values, the carries and ties of the rounding, negative lengths, and the steps.
#include <gtest/gtest.h>

#include <cmath>

#include "math/decfract_calc.h"
#include "support/qstring_print.h"

using namespace kvt;

namespace {

// The brackets make leading blanks visible in a failure, where " 0" and "0" would otherwise look
// alike.
std::string Show(const DecFractTexts& t) {
    return QStringLiteral("dec[%1] FRACTION[%2] METRIC[%3]").arg(t.dec, t.fraction, t.metric).toStdString();
}

// Exact zero is written without the leading blank that a length rounded to zero keeps.
const DecFractTexts kZero{"0", "0", "0"};

}  // namespace

// The length is rounded to sixty-fourths with ties to even, then reduced: 0.1 x 64 = 6.4 gives
// 6/64, shown as 3/32. The first character is the sign's place, a blank or a minus, and only an
// exact zero goes without it. The minus depends on the rounded result, so -0.0078125 shows " 0".
TEST(DecFractCalc, FractionTexts) {
    const struct {
        double x;
        const char* text;
        const char* why;
    } cases[] = {
        {3, " 3", "a whole number"},
        {3.004, " 3", "64 x 0.004 = 0.256 gives no sixty-fourth"},
        {2.995, " 3", "64 x 0.995 = 63.68 carries into the whole part"},
        {0.9921875, " 1", "63.5 sixty-fourths: the tie goes to 64, which carries"},
        {0.0078125, " 0", "half a sixty-fourth: the tie goes to 0"},
        {0.0234375, " 0- 1/ 32", "1.5 sixty-fourths: the tie goes to 2"},
        {0.5, " 0- 1/ 2", "reduced to halves"},
        {0.015625, " 0- 1/ 64", "one sixty-fourth"},
        {0.1, " 0- 3/ 32", "6.4 sixty-fourths"},
        {0.3, " 0- 19/ 64", "19.2 sixty-fourths"},
        {2.375, " 2- 3/ 8", "2 3/8"},
        {0.001, " 0", "reaches zero only through the numerator: the blank stays"},
        {0, "0", "exactly zero"},
        {-2.5, "-2- 1/ 2", "a negative length: its sign holds for the fraction too"},
        {-0.1, "-0- 3/ 32", "-3/32 = -0.09375, the nearest sixty-fourth"},
        {-0.015625, "-0- 1/ 64", "one sixty-fourth below zero"},
        {-2.995, "-3", "the carry of a negative length"},
        {-0.0078125, " 0", "half a sixty-fourth below zero rounds to nothing: no minus sign"},
        {-3, "-3", "a negative whole number"},
        {1e20, " 1E+20", "beyond the plain digits"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FractionText(c.x), QString::fromLatin1(c.text)) << c.x << ": " << c.why;
}

// Text that is no number reads as 0, and a fraction part without a slash or with a zero
// denominator is dropped, leaving the whole number. The sign has to come from the text: in "-0- 1/
// 64" the whole part is zero, and its value alone would not make the result negative.
TEST(DecFractCalc, ReadFraction) {
    const struct {
        const char* text;
        double value;
    } cases[] = {
        // The texts the window writes for lengths of zero and more, and the same typed plainly.
        {" 2- 3/ 8", 2.375},
        {"2-3/8", 2.375},
        {" 0- 1/ 64", 0.015625},
        {"5", 5},
        {"2-3", 2},
        {"2- 3/ 0", 2},
        {"2-6/16", 2.375},
        {"", 0},
        {"abc", 0},
        // A leading minus is the sign of the whole length, fraction included.
        {"-0- 1/ 64", -0.015625},
        {"-2- 1/ 2", -2.5},
        {"-3", -3},
        {"-2.5", -2.5},
        // A fraction with no whole part.
        {"3/8", 0.375},
        {" 3/ 8", 0.375},
        {"-3/8", -0.375},
        {"3/0", 0},
    };
    // Exact comparison works because each expected value is a whole number of sixty-fourths, which
    // a double holds without error.
    for (const auto& c : cases)
        EXPECT_EQ(ReadFraction(QString::fromLatin1(c.text)), c.value) << "[" << c.text << "]";
}

TEST(DecFractCalc, ReadingAShownFractionGivesTheNearestSixtyFourth) {
    // The list mixes ties, carries into the whole part and lengths that vanish, on both sides of
    // zero. For 63.999, 4095.936 sixty-fourths round to 4096, which reads back as 64.
    const double xs[] = {0.1,      0.3,        2.995,     0.9921875, 0.0078125, 0.0234375,  7.77,
                         12.34567, 100.5,      -0.1,      -2.5,      -0.3,      -0.0078125, -0.0234375,
                         -7.77,    -0.9921875, -12.34567, -1e-9,     1e-9,      63.999,     -63.999};
    for (double x : xs) {
        // Ties to even, as the default rounding mode rounds.
        const double nearest = std::nearbyint(x * 64.0) / 64.0;
        EXPECT_EQ(ReadFraction(FractionText(x)), nearest)
            << x << " shown as [" << FractionText(x).toStdString() << "]";
    }
}

TEST(DecFractCalc, KeysAndSteps) {
    // DecKey and DecEnter go to the same function and differ only in its flag; the other kinds
    // have a function each.
    enum Kind { DecKey, DecEnter, FractionEnter, MetricEnter, Spin1, Spin2, Spin3 };
    const struct {
        const char* name;
        Kind kind;
        // Used by the three Spin kinds only; the other rows hold 0.
        int direction;
        // The texts before the call, in the order decimal, fraction, metric. Rows fill the other
        // boxes with stale or odd texts to show which box the result is worked out from.
        DecFractTexts in;
        DecFractTexts out;
        // True when the key or step is used up. Enter is left to the box when dec reads as zero or
        // METRIC comes to 0.000, but Enter in FRACTION is taken even without a number.
        bool swallow;
    } cases[] = {
        {"Enter in dec holding 0 is left to the box", DecEnter, 0, kZero, kZero, false},
        {"Enter in dec without a number: 0 everywhere",
         DecEnter,
         0,
         {"abc", "x", "y"},
         {"abc", "0", "0"},
         false},
        {"Enter in dec", DecEnter, 0, {"2.375", "0", "0"}, {"2.375", " 2- 3/ 8", "60.325"}, true},
        {"Enter in dec, negative", DecEnter, 0, {"-2.5", "0", "0"}, {"-2.5", "-2- 1/ 2", "-63.5"}, true},
        {"a key in dec: METRIC from the text before the key",
         DecKey,
         0,
         {"1.", "0", "0"},
         {"1.", "0", "25.4"},
         false},
        {"Enter then catches up", DecEnter, 0, {"1.5", "0", "25.4"}, {"1.5", " 1- 1/ 2", "38.1"}, true},
        {"Enter in METRIC: three decimals, the fraction from them",
         MetricEnter,
         0,
         {"0", "0", "10"},
         {"0.394", " 0- 25/ 64", "10"},
         true},
        {"Enter in METRIC reaching zero is left to the box",
         MetricEnter,
         0,
         {"5", "x", "0.001"},
         {"0.000", "0", "0.001"},
         false},
        {"Enter in FRACTION keeps the fraction as typed",
         FractionEnter,
         0,
         {"0", "2-6/16", "0"},
         {"2.375", "2-6/16", "60.325"},
         true},
        {"Enter in FRACTION without a number", FractionEnter, 0, {"9", "abc", "9"}, {"0", "abc", "0"}, true},
        {"Spin1 up from 0", Spin1, +1, kZero, {"0.1", " 0- 3/ 32", "2.54"}, true},
        {"Spin1 up from 0.2 does not drift", Spin1, +1, {"0.2", "", ""}, {"0.3", " 0- 19/ 64", "7.62"}, true},
        {"Spin1 up from an empty box counts from 0",
         Spin1,
         +1,
         {"", "", ""},
         {"0.1", " 0- 3/ 32", "2.54"},
         true},
        {"Spin1 up from a box without a number",
         Spin1,
         +1,
         {"abc", "", ""},
         {"0.1", " 0- 3/ 32", "2.54"},
         true},
        {"Spin1 down into negatives", Spin1, -1, kZero, {"-0.1", "-0- 3/ 32", "-2.54"}, true},
        {"Spin2 down from 0", Spin2, -1, kZero, {"-0.015625", "-0- 1/ 64", "-0.396875"}, true},
        {"Spin2 down again",
         Spin2,
         -1,
         {"-0.015625", "-0- 1/ 64", "-0.396875"},
         {"-0.03125", "-0- 1/ 32", "-0.79375"},
         true},
        {"Spin2 up back to zero", Spin2, +1, {"-0.015625", "-0- 1/ 64", "-0.396875"}, kZero, true},
        {"Spin2 up from one sixty-fourth",
         Spin2,
         +1,
         {"0", " 0- 1/ 64", "0"},
         {"0.03125", " 0- 1/ 32", "0.79375"},
         true},
        {"Spin2 works from the fraction, not dec",
         Spin2,
         +1,
         {"7", " 2- 3/ 8", "0"},
         {"2.390625", " 2- 25/ 64", "60.721875"},
         true},
        {"Spin3 up from 0", Spin3, +1, kZero, {"0.039", " 0- 1/ 32", "1"}, true},
        {"Spin3 down to zero", Spin3, -1, {"0.039", "", "1"}, {"0.000", "0", "0"}, true},
    };
    // Spin1 moves the decimal by 0.1, Spin2 the fraction by 1/64 and Spin3 the millimetres by 1.
    // From METRIC, the fraction follows the three decimals shown, not the full quotient: 1 mm
    // gives 0.039, and 0.039 x 64 = 2.496 rounds to 2/64 = 1/32, while the unrounded 2.52 would
    // give 3/64.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        DecFractResult r;
        switch (c.kind) {
            case DecKey:
                // The texts are those before the key takes effect, so "1." gives 25.4 mm and the
                // fraction is left alone until Enter.
                r = DEC_KeyPress(c.in, false);
                break;
            case DecEnter:
                r = DEC_KeyPress(c.in, true);
                break;
            case FractionEnter:
                r = FRACTION_Enter(c.in);
                break;
            case MetricEnter:
                r = METRIC_Enter(c.in);
                break;
            case Spin1:
                r = Spin1Step(c.in, c.direction);
                break;
            case Spin2:
                r = Spin2Step(c.in, c.direction);
                break;
            case Spin3:
                r = Spin3Step(c.in, c.direction);
                break;
        }
        // The texts must match to the character, leading blanks included. This also catches drift:
        // 0.2 + 0.1 in doubles is slightly more than 0.3, yet the box must show 0.3.
        EXPECT_EQ(r.texts, c.out) << Show(r.texts);
        EXPECT_EQ(r.swallow, c.swallow);
        // No row here leaves the range of a double; the next test covers those that do.
        EXPECT_FALSE(r.failed);
    }
}

TEST(DecFractCalc, MillimetresBeyondTheRangeOfADoubleLeaveMetricEmpty) {
    // 1e308 still fits in a double, but 25.4 times it does not, so the fraction is written and
    // only METRIC fails. The old "5" is there to show that the box is emptied and not left stale.
    DecFractResult r = DEC_KeyPress({"1e308", "0", "5"}, true);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.texts.fraction, QStringLiteral(" 1E+308"));
    EXPECT_EQ(r.texts.metric, QString());
    // Here the typed number itself is beyond a double, before any step or conversion.
    r = Spin1Step({"1e400", "0", "5"}, +1);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.texts.metric, QString());
    // The whole part and the fraction each fit, but their sum of 2e308 does not, so the decimal is
    // emptied along with METRIC.
    r = FRACTION_Enter({"0", "1e308-1e308/1", "5"});
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.texts.dec, QString());
    EXPECT_EQ(r.texts.metric, QString());
    // A step down of 1/64 cannot bring the sum back into range, so the result is the same as for
    // Enter.
    r = Spin2Step({"0", "1e308-1e308/1", "5"}, -1);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(r.texts.dec, QString());
    EXPECT_EQ(r.texts.metric, QString());
}
