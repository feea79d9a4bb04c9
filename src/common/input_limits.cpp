/*
 * Each check compares one number with its limit and returns nothing when it passes, or the
 * finished message starting with the caption. The tests ask whether the value is within the limit,
 * so NaN, which compares false, is refused too.
 */
#include "common/input_limits.h"

#include "common/numbers.h"
#include "common/unit_factors.h"

namespace kvt {

double AbsoluteZero(TempScale scale) {
    switch (scale) {
        // The constants are positive offsets from absolute zero, hence the minus signs.
        case TempScale::Fahrenheit:
            return -kRankineAtZeroF;
        case TempScale::Celsius:
            return -kKelvinAtZeroC;
        case TempScale::Rankine:
        case TempScale::Kelvin:
            break;
    }
    return 0.0;
}

std::optional<QString> AboveAbsoluteZero(double t, TempScale scale, const QString& caption) {
    if (t > AbsoluteZero(scale)) return std::nullopt;
    return caption + QStringLiteral(" must be above absolute zero.");
}

std::optional<QString> NotNegative(double v, const QString& caption) {
    // Negative zero equals 0 and passes.
    if (v >= 0.0) return std::nullopt;
    return caption + QStringLiteral(" must not be negative.");
}

std::optional<QString> MoreThanZero(double v, const QString& caption) {
    if (v > 0.0) return std::nullopt;
    return caption + QStringLiteral(" must be more than 0.");
}

std::optional<QString> MoreThanAtMost(double v, double low, double high, const QString& caption) {
    // With low 0 and high 100, 0 is refused and 100 passes.
    if (v > low && v <= high) return std::nullopt;
    return caption + QStringLiteral(" must be more than ") + NumberText(low) +
           QStringLiteral(" and at most ") + NumberText(high) + QStringLiteral(".");
}

std::optional<QString> Between(double v, double low, double high, const QString& caption) {
    // If low exceeds high, every value is refused.
    if (v >= low && v <= high) return std::nullopt;
    return caption + QStringLiteral(" must be between ") + NumberText(low) + QStringLiteral(" and ") +
           NumberText(high) + QStringLiteral(".");
}

std::optional<QString> Below(double v, double limit, const QString& caption) {
    // There is no lower bound here: with limit 100, -5 passes and 100 is refused.
    if (v < limit) return std::nullopt;
    return caption + QStringLiteral(" must be below ") + NumberText(limit) + QStringLiteral(".");
}

}  // namespace kvt
