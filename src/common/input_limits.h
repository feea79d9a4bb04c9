#pragma once
// Limits that a physically possible input keeps, and the message that refuses an input beyond
// them. A calculator tests its boxes against these before it computes anything; a refused entry
// changes nothing and the window shows the one message, naming the box by its caption.
#include <QString>
#include <optional>

namespace kvt {

// The temperature scale of a box: the caption it carries decides which absolute zero applies.
enum class TempScale { Fahrenheit, Celsius, Rankine, Kelvin };

// Absolute zero on each scale: -459.67 F, -273.15 C, 0 R, 0 K.
double AbsoluteZero(TempScale scale);

// A temperature at or below absolute zero is refused: "<caption> must be above absolute zero."
std::optional<QString> AboveAbsoluteZero(double t, TempScale scale, const QString& caption);

// A value below zero is refused: "<caption> must not be negative."
std::optional<QString> NotNegative(double v, const QString& caption);

// A value of zero or less is refused: "<caption> must be more than 0."
std::optional<QString> MoreThanZero(double v, const QString& caption);

// A value outside (low, high] is refused: "<caption> must be more than <low> and at most <high>."
std::optional<QString> MoreThanAtMost(double v, double low, double high, const QString& caption);

// A value outside [low, high] is refused: "<caption> must be between <low> and <high>."
std::optional<QString> Between(double v, double low, double high, const QString& caption);

// A value at or above `limit` is refused: "<caption> must be below <limit>."
std::optional<QString> Below(double v, double limit, const QString& caption);

}  // namespace kvt
