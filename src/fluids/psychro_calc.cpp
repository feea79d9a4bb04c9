#include "fluids/psychro_calc.h"

#include <cmath>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

double CelsiusFromF(double f) { return (f - kFahrenheitAtZeroC) / kFahrenheitDegreesPerCelsius; }
double FahrenheitFromC(double c) { return c * kFahrenheitDegreesPerCelsius + kFahrenheitAtZeroC; }

// A dew point above the dry bulb by no more than half the last digit its box shows (a tenth of a
// degree, on the scale of the box the Enter was in) is the same temperature: saturated air (100 %)
// reads its dew point back rounded. More is refused.
constexpr double kSameTemperature = 0.05 + 1e-9;

// The dry bulbs the saturation pressures hold for: -100 to 200 C (-148 to 392 F).
constexpr double kDryBulbLowC = -100.0;
constexpr double kDryBulbHighC = 200.0;
constexpr double kDryBulbLowF = -148.0;
constexpr double kDryBulbHighF = 392.0;
// A dew point whose vapour pressure reaches the total pressure has no humidity ratio: the Magnus
// pressure reaches 1000 mbar at 99.82 C, so a dew point must stay below 99.8 C (211.6 F). Below
// -100 C (-148 F), as for the dry bulb, the pressure formula no longer holds.
constexpr double kDewPointLimitC = 99.8;
constexpr double kDewPointLimitF = 211.6;

// What a conversion between the scales may add to a limit's figure (-148 F is -100.00000000000001 C).
constexpr double kConversionSlack = 1e-9;

// A temperature or humidity as its box shows it, to a tenth: a limit is tested on that figure, so
// the window never shows a figure that a later Enter refuses.
double AsShown(double v) { return ReadNumber(FormatWithMask(v, QStringLiteral("####.0"))); }

}  // namespace

QString PsychroCaption(PsychroInput box) {
    switch (box) {
        case PsychroInput::DryBulbF:
            return QStringLiteral("Dry Bulb Temp (F)");
        case PsychroInput::DryBulbC:
            return QStringLiteral("Dry Bulb Temp (C)");
        case PsychroInput::Rh:
            return QStringLiteral("Relative Humidity (%)");
        case PsychroInput::DewPointF:
            return QStringLiteral("Dew Point (F)");
        case PsychroInput::DewPointC:
            return QStringLiteral("Dew Point (C)");
    }
    return QString();
}

QString PsychroTexts::*PsychroField(PsychroInput box) {
    switch (box) {
        case PsychroInput::DryBulbF:
            return &PsychroTexts::dryBulbF;
        case PsychroInput::DryBulbC:
            return &PsychroTexts::dryBulbC;
        case PsychroInput::Rh:
            return &PsychroTexts::rh;
        case PsychroInput::DewPointF:
            return &PsychroTexts::dewPointF;
        case PsychroInput::DewPointC:
            return &PsychroTexts::dewPointC;
    }
    return &PsychroTexts::dryBulbF;
}

namespace {

TempScale ScaleOf(PsychroInput box) {
    return box == PsychroInput::DryBulbC || box == PsychroInput::DewPointC ? TempScale::Celsius
                                                                           : TempScale::Fahrenheit;
}

// One run on a copy of the texts. Every read of a box that must hold a number goes through
// strict() (and a temperature through temperature()); every computed value through finite() or
// put(). The first failure or refusal stops the run. `entry` is the box the Enter was in.
class Run {
  public:
    Run(const PsychroTexts& in, const QString& humiditySource, PsychroInput entry = PsychroInput::DryBulbF)
        : t(in), source(humiditySource), entry_(entry) {}

    PsychroTexts t;
    QString source;

    bool stopped() const { return refused_ || failed_; }

    // Refuses the run when `message` holds a refusal; the refused box is `box`.
    bool check(const std::optional<QString>& message, PsychroInput box) {
        if (stopped()) return false;
        if (message) refused_ = BoxRefusal<PsychroTexts>{PsychroField(box), *message};
        return !stopped();
    }
    // A temperature box: a number above absolute zero on the box's own scale; a dry bulb also
    // within the range the saturation pressures hold for.
    std::optional<double> temperature(const QString& text, PsychroInput box) {
        const std::optional<double> v = strict(text, box);
        if (!v || !check(AboveAbsoluteZero(*v, ScaleOf(box), PsychroCaption(box)), box)) return std::nullopt;
        const bool celsius = ScaleOf(box) == TempScale::Celsius;
        const double low = celsius ? kDryBulbLowC : kDryBulbLowF;
        if (box == PsychroInput::DryBulbF || box == PsychroInput::DryBulbC) {
            if (!check(Between(*v, low, celsius ? kDryBulbHighC : kDryBulbHighF, PsychroCaption(box)), box))
                return std::nullopt;
        } else if (*v < low - kConversionSlack) {
            // A dew point given: its top limit is tested against the dry bulb (saturated()).
            check(Between(*v, low, celsius ? kDewPointLimitC : kDewPointLimitF, PsychroCaption(box)), box);
            return std::nullopt;
        }
        return v;
    }
    // The dew point `dewC` against the dry bulb `dryC` (degrees C, as the calculation reads them),
    // compared on the scale of the box the Enter was in, as that scale's boxes show them: a dew
    // point above the dry bulb by no more than the rounding of its box is saturation (true: the
    // caller makes the dew point the dry bulb), as is one that reads above it only through the
    // other scale's rounding; more is refused, as is a dew point at its limit.
    bool saturated(double dewC, double dryC) {
        const bool celsius = ScaleOf(entry_) == TempScale::Celsius;
        const PsychroInput dew = celsius ? PsychroInput::DewPointC : PsychroInput::DewPointF;
        const double dewShown = celsius ? dewC : ReadNumber(t.dewPointF);
        const double above = dewShown - (celsius ? dryC : ReadNumber(t.dryBulbF));
        if (above > kSameTemperature) {
            check(PsychroCaption(dew) + QStringLiteral(" must not be above the dry bulb."), entry_);
            return false;
        }
        if (!check(Below(AsShown(dewShown), celsius ? kDewPointLimitC : kDewPointLimitF, PsychroCaption(dew)),
                   entry_))
            return false;
        return above > 0 || dewC > dryC;
    }

    std::optional<double> strict(const QString& text, PsychroInput box) {
        if (stopped()) return std::nullopt;
        const std::optional<double> v = ReadNumberStrict(text);
        if (!v) check(PsychroCaption(box) + QStringLiteral(" must be a number."), box);
        return v;
    }
    // A value a step needs; false (the run stopped) when it has none.
    bool finite(double v) {
        if (!stopped() && !std::isfinite(v)) failed_ = true;
        return !stopped();
    }
    // Writes a value into a box of the copy as plain number text.
    bool put(QString& box, double v) {
        if (stopped()) return false;
        PutPlain(box, v, failed_);
        return !stopped();
    }
    // Rewrites a box of the copy through a mask (its text is a number by now).
    void mask(QString& box, const char* mask) {
        if (stopped()) return;
        PutMasked(box, ReadNumber(box), mask, failed_);
    }

    PsychroRun result(const PsychroTexts& in, const QString& inSource) const {
        PsychroRun r;
        r.refused = refused_;
        r.failed = failed_;
        r.texts = stopped() ? in : t;
        r.humiditySource = stopped() ? inSource : source;
        return r;
    }

  private:
    PsychroInput entry_;
    std::optional<BoxRefusal<PsychroTexts>> refused_;
    bool failed_ = false;
};

// 9, 10. The results that follow the unit system, from the millibar values, and the final masks.
void PutUnitResults(Run& r, bool si) {
    PsychroTexts& t = r.t;
    const double w = ReadNumber(t.humidityRatio);
    // 9. The results that follow the unit system, from the millibar values.
    if (si) {
        if (!r.put(t.grains, w * kGramsPerKilogram)) return;
        r.mask(t.grains, "#.###");
        if (!r.put(t.pressDryBulb, ReadNumber(t.pressDryBulb) * kKPaPerMillibar)) return;
        if (!r.put(t.pressDewPoint, ReadNumber(t.pressDewPoint) * kKPaPerMillibar)) return;
    } else {
        if (!r.put(t.grains, w * kGrainsPerPound)) return;
        r.mask(t.grains, "####");
    }

    // 10. The final masks, in order.
    r.mask(t.dryBulbF, "####.0");
    r.mask(t.dryBulbC, "####.0");
    r.mask(t.rh, "###.0");
    r.mask(t.dewPointF, "####.0");
    r.mask(t.dewPointC, "####.0");
    r.mask(t.humidityRatio, "#.######");
    // The metric enthalpy on the 0 C datum, from the dry bulb and humidity ratio as shown.
    if (si) {
        const double c = ReadNumber(t.dryBulbC);
        const double shownW = ReadNumber(t.humidityRatio);
        if (!r.put(t.enthalpy, kDryAirHeatSi * c + shownW * (kLatentHeatAt0CSi + kVapourHeatSi * c))) return;
    }
    r.mask(t.enthalpy, "###.###");
    r.mask(t.pressDewPoint, "###.#####");
    r.mask(t.pressDryBulb, "###.#####");
    r.mask(t.pressRatio, "#.00000");
}

void Solve(Run& r, bool si) {
    PsychroTexts& t = r.t;

    // 1. The Fahrenheit box is the source of the dry bulb.
    const std::optional<double> dryF = r.temperature(t.dryBulbF, PsychroInput::DryBulbF);
    if (!dryF || !r.put(t.dryBulbC, CelsiusFromF(*dryF))) return;

    // 2. Relative humidity given: the dew point from it. A humidity of 0 has no dew point and one
    // above 100 % would put the dew point above the dry bulb.
    if (r.source == kHumidityGiven) {
        const std::optional<double> rh = r.strict(t.rh, PsychroInput::Rh);
        if (!rh || !r.check(MoreThanAtMost(AsShown(*rh), 0.0, 100.0, PsychroCaption(PsychroInput::Rh)),
                            PsychroInput::Rh))
            return;
        const double x = std::log(*rh / 100.0);
        const std::optional<double> tdb = r.strict(t.dryBulbC, PsychroInput::DryBulbC);
        if (!r.finite(x) || !tdb) return;
        const double s = x / kMagnusA + *tdb / (*tdb + kMagnusB);
        if (!r.finite(s)) return;
        const double inverse = 1.0 / s;
        if (!r.finite(inverse) || !r.put(t.dewPointC, kMagnusB / (inverse - 1.0))) return;
        const std::optional<double> dewC = r.strict(t.dewPointC, PsychroInput::DewPointC);
        if (!dewC || !r.put(t.dewPointF, FahrenheitFromC(*dewC))) return;
    }

    // 3. Both modes from here on. A dew point given is a temperature, and no warmer than the air.
    const bool dewGiven = r.source != kHumidityGiven;
    const std::optional<double> td = dewGiven ? r.temperature(t.dewPointC, PsychroInput::DewPointC)
                                              : r.strict(t.dewPointC, PsychroInput::DewPointC);
    if (!td) return;
    const double tdb = ReadNumber(t.dryBulbC);
    double dew = *td;
    if (r.saturated(dew, tdb)) {
        // Saturated air: the dew point is the dry bulb.
        dew = tdb;
        t.dewPointC = t.dryBulbC;
        t.dewPointF = t.dryBulbF;
    }
    if (r.stopped()) return;

    // 4. Ratio of the saturation pressures.
    const double dewTerm = dew / (dew + kMagnusB);
    const double dryTerm = tdb / (tdb + kMagnusB);
    if (!r.finite(dewTerm) || !r.finite(dryTerm)) return;
    const double ratio = std::exp(kMagnusA * (dewTerm - dryTerm));
    if (!r.finite(ratio)) return;

    // 5. Dew point given: the relative humidity from the ratio.
    if (dewGiven && !r.put(t.rh, 100.0 * ratio)) return;

    // 6. Saturation pressures in millibars, and their ratio as displayed.
    if (!r.put(t.pressDewPoint, kMagnusP0 * std::exp(kMagnusA * dewTerm))) return;
    if (!r.put(t.pressDryBulb, kMagnusP0 * std::exp(kMagnusA * dryTerm))) return;
    if (!r.put(t.pressRatio, ReadNumber(t.pressDewPoint) / ReadNumber(t.pressDryBulb))) return;

    // 7. Humidity ratio at the fixed total pressure.
    const double pDew = ReadNumber(t.pressDewPoint);
    if (!r.put(t.humidityRatio, kWaterAirMassRatio * pDew / (kTotalPressureMbar - pDew))) return;

    // 8. Enthalpy in Btu per pound of dry air, zero at 0 F (metric units: step 10).
    const double tf = FahrenheitFromC(ReadNumber(t.dryBulbC));
    const double w = ReadNumber(t.humidityRatio);
    if (!si && !r.put(t.enthalpy, 0.24 * tf + w * (1061.0 + 0.444 * tf))) return;

    PutUnitResults(r, si);
}

// The dry-bulb handlers' test: a dew point is shown unless the Fahrenheit one reads exactly 0.
void KeepDewPoint(Run& r) {
    const std::optional<double> dewF = r.strict(r.t.dewPointF, PsychroInput::DewPointF);
    if (dewF && *dewF != 0) r.source = kDewPointGiven;
}

}  // namespace

PsychroRun SolvePsychrometrics(const PsychroTexts& in, const QString& humiditySource, bool si) {
    Run r(in, humiditySource);
    Solve(r, si);
    return r.result(in, humiditySource);
}

PsychroRun EnterInDryBulbF(const PsychroTexts& in, const QString& humiditySource, bool si) {
    Run r(in, humiditySource, PsychroInput::DryBulbF);
    if (const std::optional<double> f = r.temperature(r.t.dryBulbF, PsychroInput::DryBulbF))
        r.put(r.t.dryBulbC, CelsiusFromF(*f));
    KeepDewPoint(r);
    if (!r.stopped()) Solve(r, si);
    return r.result(in, humiditySource);
}

PsychroRun EnterInDryBulbC(const PsychroTexts& in, const QString& humiditySource, bool si) {
    Run r(in, humiditySource, PsychroInput::DryBulbC);
    if (const std::optional<double> c = r.temperature(r.t.dryBulbC, PsychroInput::DryBulbC))
        r.put(r.t.dryBulbF, FahrenheitFromC(*c));
    KeepDewPoint(r);
    if (!r.stopped()) Solve(r, si);
    return r.result(in, humiditySource);
}

PsychroRun EnterInRh(const PsychroTexts& in, const QString& humiditySource, bool si) {
    Run r(in, humiditySource, PsychroInput::Rh);
    r.source = kHumidityGiven;
    Solve(r, si);
    return r.result(in, humiditySource);
}

PsychroRun EnterInDewPointF(const PsychroTexts& in, const QString& humiditySource, bool si) {
    Run r(in, humiditySource, PsychroInput::DewPointF);
    if (const std::optional<double> f = r.temperature(r.t.dewPointF, PsychroInput::DewPointF))
        r.put(r.t.dewPointC, CelsiusFromF(*f));
    r.source = kDewPointGiven;
    if (!r.stopped()) Solve(r, si);
    return r.result(in, humiditySource);
}

PsychroRun EnterInDewPointC(const PsychroTexts& in, const QString& humiditySource, bool si) {
    Run r(in, humiditySource, PsychroInput::DewPointC);
    if (const std::optional<double> c = r.temperature(r.t.dewPointC, PsychroInput::DewPointC))
        r.put(r.t.dewPointF, FahrenheitFromC(*c));
    r.source = kDewPointGiven;
    if (!r.stopped()) Solve(r, si);
    return r.result(in, humiditySource);
}

}  // namespace kvt
