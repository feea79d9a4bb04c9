/*
 * Works out the heat a plane surface exchanges with moving air, taking texts in and giving texts
 * back. ConvectionRefusal tests the entries; CalcConvection then reads them as numbers, gets the
 * coefficient from ConvectionCoefficient and writes three results, the last through TotalMask. No
 * state is kept between calls: texts, orientation and unit flag come in as arguments.
 */
#include "fluids/convection_calc.h"

#include <cmath>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

double OrientationCoefficient(SurfaceOrientation orientation) {
    switch (orientation) {
        case SurfaceOrientation::Top:
            return kTopSurface;
        case SurfaceOrientation::Bottom:
            return kBottomSurface;
        case SurfaceOrientation::Vertical:
            break;
    }
    return kVerticalSurface;
}

}  // namespace

double ConvectionCoefficient(double feetPerSecond, SurfaceOrientation orientation) {
    const double c = OrientationCoefficient(orientation);
    // Still air keeps a coefficient of 0.99 C rather than zero. The two forms nearly meet at the
    // limit: at 16 ft/s both give about 4.35 C, so the result has no visible jump there.
    if (feetPerSecond <= kLinearFormLimit) return c * (0.99 + 0.21 * feetPerSecond);
    return c * 0.5 * std::pow(feetPerSecond, 0.78);
}

QString TotalMask(double total) {
    // The tests are strict, so exactly 100 still takes "#.0".
    if (total > 100) return QStringLiteral("#");
    if (total > 10) return QStringLiteral("#.0");
    if (total > 1) return QStringLiteral("#.00");
    return QStringLiteral("#.000");
}

std::optional<BoxRefusal<ConvectionTexts>> ConvectionRefusal(const ConvectionTexts& in, bool si) {
    // The scale decides what is impossible: -300 is refused in Celsius but accepted in Fahrenheit.
    const TempScale scale = si ? TempScale::Celsius : TempScale::Fahrenheit;
    const auto caption = [si](const char* us, const char* metric) {
        return QString::fromUtf8(si ? metric : us);
    };
    const auto refused = [](QString ConvectionTexts::*box, const std::optional<QString>& message) {
        return message ? std::optional(BoxRefusal<ConvectionTexts>{box, *message}) : std::nullopt;
    };
    if (auto r = refused(&ConvectionTexts::fpm,
                         NotNegative(ReadNumber(in.fpm), caption(kConvectionVelocityCaptionUs,
                                                                 kConvectionVelocityCaptionMetric))))
        return r;
    if (auto r =
            refused(&ConvectionTexts::surfTemp,
                    AboveAbsoluteZero(ReadNumber(in.surfTemp), scale,
                                      caption(kConvectionSurfaceCaptionUs, kConvectionSurfaceCaptionMetric))))
        return r;
    if (auto r =
            refused(&ConvectionTexts::ambientTemp,
                    AboveAbsoluteZero(ReadNumber(in.ambientTemp), scale,
                                      caption(kConvectionAmbientCaptionUs, kConvectionAmbientCaptionMetric))))
        return r;
    // A negative area exchanges no heat: its total would have the wrong sign.
    return refused(
        &ConvectionTexts::sqFt,
        NotNegative(ReadNumber(in.sqFt), caption(kConvectionAreaCaptionUs, kConvectionAreaCaptionMetric)));
}

// Limits are not tested here, so ConvectionRefusal has to run first. Example in US units: 600 fpm
// is 10 ft/s, a vertical surface gives 0.99 + 2.1 = 3.09, and 1 ft2 at 100 F in 70 F air gives
// 92.7.
ConvectionRun CalcConvection(const ConvectionTexts& in, SurfaceOrientation orientation, bool si) {
    ConvectionRun run;
    run.texts = in;
    ConvectionTexts& t = run.texts;

    // 1. The velocity in ft/s: from ft/min, or from m/s.
    const double v = si ? ReadNumber(t.fpm) * kConvectionFeetPerMetre : ReadNumber(t.fpm) / kSecondsPerMinute;

    // 2. The temperature difference, surface minus air.
    const double dT = ReadNumber(t.surfTemp) - ReadNumber(t.ambientTemp);
    PutPlain(t.deltaT, dT, run.failed);

    // 3. The coefficient; in metric units converted to W/m2 K.
    double h = ConvectionCoefficient(v, orientation);
    // Btu/h becomes W, per ft2 becomes per m2, and per Fahrenheit degree becomes per Celsius
    // degree.
    if (si) h = h / kBtuhPerWattRounded * kConvectionFt2PerM2 * kFahrenheitDegreesPerCelsius;
    PutMasked(t.coefficient, h, QStringLiteral("#.00"), run.failed);

    // 4, 5. The heat over the area as typed (ft2 or m2), its mask by its size.
    const double total = h * ReadNumber(t.sqFt) * dT;
    // The total uses the unrounded coefficient and difference, not the texts just written.
    PutMasked(t.total, total, TotalMask(total), run.failed);
    return run;
}

}  // namespace kvt
