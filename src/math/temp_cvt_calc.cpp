#include "math/temp_cvt_calc.h"

#include <array>
#include <cmath>
#include <limits>

#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

// Times 9 and divided by 5 in two steps, as the window has always worked, not times 1.8.
double FahrenheitFromCelsius(double c) { return c * 9.0 / 5.0 + kFahrenheitAtZeroC; }
double CelsiusFromFahrenheit(double f) { return (f - kFahrenheitAtZeroC) * 5.0 / 9.0; }
double RankineFromFahrenheit(double f) { return f + kRankineAtZeroF; }
double FahrenheitFromRankine(double r) { return r - kRankineAtZeroF; }
double KelvinFromCelsius(double c) { return c + kKelvinAtZeroC; }
double CelsiusFromKelvin(double k) { return k - kKelvinAtZeroC; }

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

float FloorHundredths(float x) {
    const double hundredths = std::floor(static_cast<double>(x) * 100.0);
    return static_cast<float>(hundredths / 100.0);
}

TempResult BarMoved(TempScale scale, int value, const TempTexts& in, bool change) {
    TempTexts t = in;
    t.*BoxOf(scale) = NumberText(value);
    TempResult r = RunChain(scale, t);
    if (change && scale == TempScale::Kelvin) {
        for (auto box : {&TempTexts::c, &TempTexts::f, &TempTexts::r}) {
            // Only texts the chain could write are rounded; an emptied one stays empty.
            if ((r.texts.*box).isEmpty()) continue;
            r.texts.*box = NumberText(FloorHundredths(static_cast<float>(ReadNumber(r.texts.*box))));
        }
    }
    return r;
}

std::optional<double> TypedTemperature(TempScale scale, const QString& text) {
    const auto v = ReadNumberStrict(text);
    if (!v || !std::isfinite(*v) || *v < AbsoluteZero(scale)) return std::nullopt;
    return *v;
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
