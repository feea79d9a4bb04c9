#include "fluids/perforated_plate_calc.h"

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

const std::array<PerfPattern, 8> kPerfPatterns = {{
    {" 10 %", 1.62e-05, -0.002, 0.1714},
    {" 15 %", 4.6e-06, -0.0008, 0.1091},
    {" 20 %", 2.45e-06, -0.0003, 0.036},
    {" 26 %", 1.84e-06, -0.0006, 0.1155},
    {" 30 %", 9.9e-07, -0.0002, 0.0661},
    {" 40 %", 5.6e-07, -0.00022, 0.1006},
    {" 50 %", 2.6e-07, -0.0002, 0.1225},
    {" 63 %", 1.03e-07, -0.000115, 0.124},
}};

PerfCoefficients CoefficientsOf(int listPosition) {
    if (listPosition < 0 || listPosition >= static_cast<int>(kPerfPatterns.size())) return {};
    const PerfPattern& p = kPerfPatterns[static_cast<size_t>(listPosition)];
    return {p.a, p.b, p.c};
}

std::optional<BoxRefusal<PerfTexts>> PerfRefusal(const PerfTexts& in, bool si) {
    const auto caption = [si](const char* us, const char* metric) {
        return QString::fromUtf8(si ? metric : us);
    };
    const auto refused = [](QString PerfTexts::*box, const std::optional<QString>& message) {
        return message ? std::optional(BoxRefusal<PerfTexts>{box, *message}) : std::nullopt;
    };
    // A negative area, flow or velocity gives a face velocity against the plate's curve.
    if (auto r = refused(&PerfTexts::sqft, NotNegative(ReadNumber(in.sqft),
                                                       caption(kPerfAreaCaptionUs, kPerfAreaCaptionMetric))))
        return r;
    if (auto r = refused(&PerfTexts::cfm, NotNegative(ReadNumber(in.cfm),
                                                      caption(kPerfFlowCaptionUs, kPerfFlowCaptionMetric))))
        return r;
    if (auto r = refused(
            &PerfTexts::fpm,
            NotNegative(ReadNumber(in.fpm), caption(kPerfVelocityCaptionUs, kPerfVelocityCaptionMetric))))
        return r;
    return refused(&PerfTexts::temp,
                   AboveAbsoluteZero(ReadNumber(in.temp), si ? TempScale::Celsius : TempScale::Fahrenheit,
                                     caption(kPerfTempCaptionUs, kPerfTempCaptionMetric)));
}

PerfRun ReconcileFlow(const PerfTexts& in) {
    PerfRun run;
    run.texts = in;
    double area = ReadNumber(in.sqft);
    if (area == 0) {
        area = 1;
        run.texts.sqft = QStringLiteral("1");
    }
    PutMasked(run.texts.fpm, ReadNumber(in.cfm) / area, QStringLiteral("#.##"), run.failed);
    if (run.failed) run.texts.pDrop.clear();  // no velocity, no drop
    return run;
}

PerfRun CalcPressureDrop(const PerfTexts& in, const PerfCoefficients& pattern, bool si) {
    PerfRun run;
    run.texts = in;
    PerfTexts& t = run.texts;

    // 1. The velocity in ft/min.
    double v = ReadNumber(t.fpm);
    if (si) v = v * kPlateFpmPerMps;

    // 2. The absolute temperature ratio to standard air.
    const double temp = ReadNumber(t.temp);
    const double atr =
        si ? (temp + kKelvinOffsetC) / kStandardKelvin : (temp + kRankineOffsetF) / kStandardRankine;
    PutMasked(t.atr, atr, QStringLiteral("0.000"), run.failed);
    if (!(atr > 0)) {
        // At or below absolute zero the air has no density and the plate no drop.
        t.density.clear();
        t.pDrop.clear();
        run.failed = true;
        return run;
    }

    // 3. The density at that temperature (the density box is never read).
    PutMasked(t.density, (si ? kStandardAirDensitySi : kStandardAirDensityUs) / atr, QStringLiteral("0.###"),
              run.failed);

    // 4. The drop for standard air, at least 0.1 inch of water.
    double dp = pattern.a * v * v + pattern.b * v + pattern.c;
    if (dp < kLeastPressureDrop) dp = kLeastPressureDrop;

    // 5. Pascals in metric units.
    if (si) dp = dp * kPlatePaPerInWc;

    // 6. At the air's temperature.
    PutMasked(t.pDrop, dp / atr, QStringLiteral("0.###"), run.failed);
    return run;
}

}  // namespace kvt
