#pragma once
// Decimals - fractions - metric: one length shown at once as decimal inches, as whole inches and a
// fraction in sixty-fourths reduced to lowest terms, and as millimetres (25.4 to the inch). The
// window's three box texts are its whole state: every step reads what it needs from a text and
// writes texts back, so repeated steps start again from what the boxes show and do not drift.
//
// The fraction text is the whole number, "-", the numerator, "/" and the denominator, each written
// with a blank in front when not negative: 2 3/8 inches is " 2- 3/ 8", a half inch " 0- 1/ 2",
// three inches " 3", and exactly nothing "0". A negative length carries its minus sign before the
// whole number, and the sign holds for the fraction too: -2.5 inches is "-2- 1/ 2", -0.1 inches
// "-0- 3/ 32".
#include <QString>

namespace kvt {

// The steps of the up and down buttons: a tenth of an inch, a sixty-fourth, a millimetre.
inline constexpr double kDecimalStep = 0.1;
inline constexpr double kFractionStep = 0.015625;
inline constexpr double kMetricStep = 1.0;

// The fraction text of a length of x inches: the whole part is the whole inches of its size, the
// numerator 64 times what is left, rounded half to even; 64 sixty-fourths carry into the whole
// part. A negative length has its minus sign in front, unless it rounds to nothing (" 0").
QString FractionText(double x);

// The length a fraction text stands for. "[whole]-[numerator]/[denominator]", each part read by its
// leading number; a denominator missing or not above 0 leaves the whole part alone. A leading minus
// is the sign of the whole length, fraction included, as FractionText writes it ("-2- 1/ 2" is
// -2.5); a text with a "/" and no "-" before it is a fraction alone (" 3/ 8" is 0.375, "-3/8" is
// -0.375).
double ReadFraction(const QString& text);

// The window's three boxes, as text.
struct DecFractTexts {
    QString dec;
    QString fraction;
    QString metric;
    bool operator==(const DecFractTexts&) const = default;
};

// What a key or a step leaves in the boxes.
struct DecFractResult {
    DecFractTexts texts;
    // The key is swallowed; Enter with a length of exactly 0 is left to the box.
    bool swallow = true;
    // A millimetre or inch value beyond the range of a double: its box was emptied.
    bool failed = false;
};

// ShowFraction: FRACTION from the leading number of `dec`. False in the zero case (exactly 0),
// where FRACTION becomes "0".
bool ShowFraction(DecFractTexts& t);

// A character key reaching `dec`, before it takes effect: Enter shows the fraction; every key then
// shows the millimetres of `dec` as it stands, so while the user types METRIC trails by one key.
DecFractResult DEC_KeyPress(const DecFractTexts& in, bool enter);
// Enter in FRACTION: `dec` and METRIC from the fraction; FRACTION keeps the text as typed.
DecFractResult FRACTION_Enter(const DecFractTexts& in);
// Enter in METRIC: `dec` to three decimals and the fraction from it; METRIC keeps its text.
DecFractResult METRIC_Enter(const DecFractTexts& in);

// The step buttons; `direction` is +1 for up, -1 for down.
// Spin1: `dec` plus or minus 0.1 (a box without a number counts as 0).
DecFractResult Spin1Step(const DecFractTexts& in, int direction);
// Spin2: the fraction's length plus or minus one sixty-fourth.
DecFractResult Spin2Step(const DecFractTexts& in, int direction);
// Spin3: METRIC plus or minus 1 millimetre, `dec` to three decimals, the fraction from it.
DecFractResult Spin3Step(const DecFractTexts& in, int direction);

}  // namespace kvt
