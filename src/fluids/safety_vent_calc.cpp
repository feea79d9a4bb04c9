#include "fluids/safety_vent_calc.h"

#include <QStringList>
#include <cmath>
#include <limits>

#include "common/input_limits.h"
#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

double LelFactor(LelMonitor monitor) {
    switch (monitor) {
        case LelMonitor::Percent50:
            return 2.0;
        case LelMonitor::Percent25:
            return 4.0;
        case LelMonitor::Percent100:
            break;
    }
    return 1.0;
}

// Empties both quantity boxes and the five results (the correction factor and the temperature
// ratio stay).
void ClearVentilation(VentTexts& t) {
    for (QString* box : {&t.gpbatch, &t.gpm, &t.intake, &t.exhaust, &t.purge, &t.btuh, &t.kw}) box->clear();
}

// 10-13. From the intake air (cfm) and the temperature ratio: the exhaust air, the purge time and
// the heat that warms the intake air.
void PutAirAndHeat(VentTexts& t, double intake, double ratio, double volumeFt3, double tempF, bool si,
                   bool& failed) {
    // Intake air at 70 F, exhaust air at oven temperature (cfm; m3/min in metric units).
    const double exhaust = intake * ratio;
    const QString airMask = si ? QStringLiteral("0.0") : QStringLiteral("0");
    PutMasked(t.intake, si ? intake * kM3PerFt3 : intake, airMask, failed);
    PutMasked(t.exhaust, si ? exhaust * kM3PerFt3 : exhaust, airMask, failed);

    // Purge time: four oven volumes of intake air, at least one minute; none for no oven.
    if (volumeFt3 > 1) {
        double purge = kPurgeVolumes * volumeFt3 / intake;
        if (purge < kShortestPurge) purge = kShortestPurge;
        PutMasked(t.purge, purge, QStringLiteral("0.0"), failed);
    } else {
        t.purge.clear();
    }

    // Heat to warm the intake air from 70 F.
    const double btuh = kSensibleHeatFactor * intake * (tempF - kIntakeAirF);
    PutMasked(t.btuh, btuh, QStringLiteral("0,000"), failed);
    PutMasked(t.kw, btuh / kBtuhPerKwRounded, QStringLiteral("0.0"), failed);
}

}  // namespace

QString AirPerGallonText(float cuftPerGallon, bool si) {
    if (!si) return NumberText(cuftPerGallon);
    return NumberText(static_cast<float>(cuftPerGallon / kFt3PerGalPerM3PerLitre));
}

std::optional<BoxRefusal<VentTexts>> VentRefusal(const VentTexts& in, bool si) {
    if (const std::optional<QString> message =
            AboveAbsoluteZero(ReadNumber(in.temp), si ? TempScale::Celsius : TempScale::Fahrenheit,
                              QString::fromUtf8(si ? kVentTempCaptionMetric : kVentTempCaptionUs)))
        return BoxRefusal<VentTexts>{&VentTexts::temp, *message};
    return std::nullopt;
}

VentRun SolveVentilation(const VentTexts& in, VentMethod method, LelMonitor monitor, bool si) {
    VentRun run;
    run.texts = in;
    VentTexts& t = run.texts;

    // The entries as typed, and in the U.S. units of the relations.
    const double q = ReadNumber(t.gpbatch);
    const double g = ReadNumber(t.gpm);
    const double c = ReadNumber(t.cuft);
    const double temp = ReadNumber(t.temp);
    const double v = ReadNumber(t.volume);
    const double gallons = si ? q / kLitresPerUsGallon : q;
    const double gpm = si ? g / kLitresPerUsGallon : g;
    double cuft = si ? c * kFt3PerGalPerM3PerLitre : c;
    const double tempF = si ? temp * kFahrenheitDegreesPerCelsius + kFahrenheitAtZeroC : temp;
    const double volumeFt3 = si ? v / kM3PerFt3 : v;

    // An oven colder than absolute zero is refused before anything changes.
    if ((run.refused = VentRefusal(in, si))) return run;

    // 1. Temperature correction (250 F itself gives 1).
    const double k = tempF > kHotOvenLimitF ? kHotOvenFactor : 1.0;
    PutMasked(t.corrFactor, k, QStringLiteral("0.0"), run.failed);

    // 2. A missing air figure stands for 2500 cubic feet per gallon.
    if (c < 1) {
        cuft = kReferenceAirPerGallon;
        t.cuft = AirPerGallonText(static_cast<float>(kReferenceAirPerGallon), si);
    }

    // 3, 4. The quantity of the method in use is missing.
    if (method == VentMethod::PerMinute && g <= 0) {
        ClearVentilation(t);
        run.focus = VentFocus::Gpm;
        return run;
    }
    if (method == VentMethod::PerBatch && q <= 0) {
        ClearVentilation(t);
        run.focus = VentFocus::Gpbatch;
        return run;
    }

    // 5, 6. The LEL factor, grown with the solvent's air per gallon above 2500 in both methods.
    double f = LelFactor(monitor);
    if (cuft > kReferenceAirPerGallon) f = f * cuft / kReferenceAirPerGallon;

    // 7. No temperature: no result stands beside it.
    if (temp <= 0) {
        for (QString* box : {&t.atr, &t.intake, &t.exhaust, &t.purge, &t.btuh, &t.kw}) box->clear();
        run.focus = VentFocus::Temp;
        return run;
    }

    // 8. Absolute temperature ratio.
    const double ratio = (tempF + kRankineOffset) / kReferenceRankine;
    PutMasked(t.atr, ratio, QStringLiteral("0.000"), run.failed);

    // 9. Intake air at 70 F (cfm), from the quantity of the method in use; 10-13 follow from it.
    const double intake =
        method == VentMethod::PerBatch ? kBatchAirPerGallon * gallons * k * f : gpm * cuft * f * k;
    PutAirAndHeat(t, intake, ratio, volumeFt3, tempF, si, run.failed);
    return run;
}

SolventList ReadSolvents(const QByteArray& bytes) {
    static const RecordLayout layout = {{DataKind::Text}, {DataKind::Positive}};
    const auto single = [](const QStringList& f) {
        return FieldFigure(f[1]) <= std::numeric_limits<float>::max()
                   ? QString()
                   : QStringLiteral("field 2 is too large");
    };
    SolventList list;
    for (const DataRecord& r : ReadRecords(bytes, 0, layout, list.report, single, kMaxSolvents)) {
        list.names.push_back(r.fields[0]);
        list.cuft.push_back(static_cast<float>(FieldFigure(r.fields[1])));
    }
    return list;
}

}  // namespace kvt
