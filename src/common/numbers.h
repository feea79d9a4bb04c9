#pragma once
// Reading box texts as numbers and writing numbers back as box text.
// These are the only way a box's text becomes a number and a number becomes box text:
// the point is the decimal separator whatever the locale.
#include <QString>
#include <QtGlobal>
#include <optional>

namespace kvt {

// Lenient reading: blanks, tabs and line feeds are skipped everywhere; an optional sign, digits,
// one point, an exponent (E or D, either case); "&H" and "&O" prefixes read hexadecimal and octal
// whole numbers. Reading stops at the first character that does not fit; no digits reads 0.
// Never fails; a value beyond the range of a double saturates.
double ReadNumber(const QString& text);

// Strict reading: the whole text, less blanks around it, must be one number of the lenient form.
std::optional<double> ReadNumberStrict(const QString& text);

// Numeric masks ("#.###", "0.00", "#", "0,000", ...): halves away from zero on the value as
// written to 15 significant digits. Non-finite values give an empty text; a value of 1E15 or more
// in magnitude gives the exponent form of NumberText ("1.5E+20").
constexpr double kMaskedExponentFrom = 1e15;
QString FormatWithMask(double value, const QString& mask);
// Text masks: "@@@@" right-justifies, "@@@@@!" left-justifies, ">" upper-cases.
// A text longer than the field is written whole.
QString FormatWithMask(const QString& text, const QString& mask);

// Plain conversion: no leading blank, a zero before the point, at most 15 (double) or
// 7 (single) significant digits, exponent form ("1E+20", "1.5E-07") outside 1E-5 <= |x| < 1E15
// (1E7 for a single). Non-finite values give an empty text; a value that rounds to zero is "0".
QString NumberText(double value);
QString NumberText(float value);
QString NumberText(qint64 value);
inline QString NumberText(int value) { return NumberText(static_cast<qint64>(value)); }

// A value held in single precision, as the calculators that work in it hold theirs: the nearest
// float, or an infinity of its sign beyond the range of a float (where a plain conversion would
// be undefined). A non-finite value stays as it is.
float ToSingle(double value);

// Like NumberText, but a non-negative number starts with a blank and no zero stands before the
// point (" .5", " 2", "-2.5").
QString SignSpaceText(double value);
QString SignSpaceText(float value);

}  // namespace kvt
