#include "math/temp_cvt_calc.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

// a + b without the binary noise of their decimal fractions: 201 - 273.15 is -72.15, not
// -72.1499999999999773. The sum is rounded to the fifteenth significant digit of the larger figure,
// the last digit a box shows of it, far above the noise of a double.
double DecimalSum(double a, double b) {
    const double sum = a + b;
    const double larger = std::max(std::fabs(a), std::fabs(b));
    if (!std::isfinite(sum) || !(larger > 0)) return sum;
    const double scale = std::pow(10.0, 14 - std::floor(std::log10(larger)));
    if (!std::isfinite(scale) || !std::isfinite(sum * scale)) return sum;
    return std::round(sum * scale) / scale;
}

}  // namespace

// Times 9 and divided by 5 in two steps, as the window has always worked, not times 1.8.
double FahrenheitFromCelsius(double c) { return DecimalSum(c * 9.0 / 5.0, kFahrenheitAtZeroC); }
double CelsiusFromFahrenheit(double f) { return DecimalSum(f, -kFahrenheitAtZeroC) * 5.0 / 9.0; }
double RankineFromFahrenheit(double f) { return DecimalSum(f, kRankineAtZeroF); }
double FahrenheitFromRankine(double r) { return DecimalSum(r, -kRankineAtZeroF); }
double KelvinFromCelsius(double c) { return DecimalSum(c, kKelvinAtZeroC); }
double CelsiusFromKelvin(double k) { return DecimalSum(k, -kKelvinAtZeroC); }

const TempBar& BarOf(TempScale scale) {
    // The four bars span nearly the same temperatures, about -73 C to 815 C.
    static const std::array<TempBar, 4> bars = {{
        {-100, 1500, 212, 10, 1, "212"},   // Fahrenheit
        {-73, 815, 100, 10, 1, "100"},     // Celsius
        {360, 1959, 672, 1, 1, "671.67"},  // Rankine
        {200, 1088, 373, 1, 1, "373.15"},  // Kelvin
    }};
    return bars[static_cast<size_t>(scale)];
}

namespace {

QString TempTexts::*BoxOf(TempScale scale) {
    switch (scale) {
        case TempScale::Fahrenheit:
            return &TempTexts::f;
        case TempScale::Celsius:
            return &TempTexts::c;
        case TempScale::Rankine:
            return &TempTexts::r;
        case TempScale::Kelvin:
            break;
    }
    return &TempTexts::k;
}

// One step of a chain: `to` from the text of `from`, read strictly.
void Step(TempResult& r, QString TempTexts::*to, QString TempTexts::*from, double (*relation)(double)) {
    const auto v = ReadNumberStrict(r.texts.*from);
    PutPlain(r.texts.*to, v ? relation(*v) : std::numeric_limits<double>::quiet_NaN(), r.failed);
}

}  // namespace

TempResult RunChain(TempScale given, const TempTexts& in) {
    using T = TempTexts;
    TempResult r{in, false};
    switch (given) {
        case TempScale::Celsius:
            Step(r, &T::f, &T::c, FahrenheitFromCelsius);
            Step(r, &T::r, &T::f, RankineFromFahrenheit);
            Step(r, &T::k, &T::c, KelvinFromCelsius);
            break;
        case TempScale::Fahrenheit:
            Step(r, &T::c, &T::f, CelsiusFromFahrenheit);
            Step(r, &T::r, &T::f, RankineFromFahrenheit);
            Step(r, &T::k, &T::c, KelvinFromCelsius);
            break;
        case TempScale::Kelvin:
            Step(r, &T::c, &T::k, CelsiusFromKelvin);
            Step(r, &T::f, &T::c, FahrenheitFromCelsius);
            Step(r, &T::r, &T::f, RankineFromFahrenheit);
            break;
        case TempScale::Rankine:
            Step(r, &T::f, &T::r, FahrenheitFromRankine);
            Step(r, &T::c, &T::f, CelsiusFromFahrenheit);
            Step(r, &T::k, &T::c, KelvinFromCelsius);
            break;
    }
    return r;
}

TempResult BarMoved(TempScale scale, int value, const TempTexts& in) {
    TempTexts t = in;
    t.*BoxOf(scale) = NumberText(value);
    return RunChain(scale, t);
}

std::optional<double> TypedTemperature(TempScale scale, const QString& text) {
    const auto v = ReadNumberStrict(text);
    if (!v || !std::isfinite(*v) || *v < AbsoluteZero(scale)) return std::nullopt;
    return *v;
}

double ConvertTemperature(double t, TempScale from, TempScale to) {
    double c = t;
    switch (from) {
        case TempScale::Fahrenheit:
            c = CelsiusFromFahrenheit(t);
            break;
        case TempScale::Rankine:
            c = CelsiusFromFahrenheit(FahrenheitFromRankine(t));
            break;
        case TempScale::Kelvin:
            c = CelsiusFromKelvin(t);
            break;
        case TempScale::Celsius:
            break;
    }
    switch (to) {
        case TempScale::Fahrenheit:
            return FahrenheitFromCelsius(c);
        case TempScale::Rankine:
            return RankineFromFahrenheit(FahrenheitFromCelsius(c));
        case TempScale::Kelvin:
            return KelvinFromCelsius(c);
        case TempScale::Celsius:
            break;
    }
    return c;
}

int BarValueFor(TempScale scale, double t) {
    const TempBar& bar = BarOf(scale);
    // Half to even, as the default rounding mode rounds; kept within the bar before it becomes a
    // whole number, however far beyond it the temperature lies.
    const double whole = std::nearbyint(t);
    if (!(whole > bar.minimum)) return bar.minimum;
    if (whole > bar.maximum) return bar.maximum;
    return static_cast<int>(whole);
}

}  // namespace kvt
