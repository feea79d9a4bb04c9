#include "mechanical/drives/fastener_calc.h"

#include <cmath>

#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

double StressArea(double d, ThreadSeries series) {
    if (series == ThreadSeries::Fine) return kFineAreaFactor * std::pow(d, kFineAreaExponent);
    return kCoarseAreaFactor * std::pow(d, kCoarseAreaExponent);
}

FastenerResult CalcFastener(const FastenerTexts& in, const QString& entryMode, ThreadSeries series, bool si) {
    FastenerResult r{in};
    FastenerTexts& t = r.texts;

    // The boxes in inch-pound units, single precision.
    float stress = static_cast<float>(si ? ReadNumber(in.stress) * kPsiPerMPaRounded : ReadNumber(in.stress));
    float dia = static_cast<float>(si ? ReadNumber(in.dia) / kMmPerInch : ReadNumber(in.dia));
    const float friction = static_cast<float>(ReadNumber(in.friction));
    float force =
        static_cast<float>(si ? ReadNumber(in.force) / kNewtonsPerPoundForce : ReadNumber(in.force));

    double area = 0;
    if (entryMode == kModeForce) {
        // The smallest size of the series whose stress under the force stays within the allowable;
        // each trial's size and stress are written, so the last one tried stands.
        const float allowable = stress;
        const float step = si ? kMetricDiameterStep : kUsDiameterStep;
        dia = step;
        for (;;) {
            ++r.trials;
            if (si)
                PutMasked(t.dia, dia * kMmPerInch, QStringLiteral("#.##"), r.failed);
            else
                PutMasked(t.dia, dia, QStringLiteral("#.###"), r.failed);
            area = StressArea(dia, series);
            stress = static_cast<float>(force / area);
            PutMasked(t.stress, si ? stress / static_cast<float>(kPsiPerMPaRounded) : stress,
                      QStringLiteral("#"), r.failed);
            if (stress <= allowable) break;
            const float next = dia + step;
            if (!(next <= kLargestDiameter)) break;  // no size passes: the 2-in size stands
            dia = next;
        }
    } else {
        if (dia < 0) {
            // A negative diameter has no stress area.
            t.force.clear();
            t.torque.clear();
            r.failed = true;
            return r;
        }
        area = StressArea(dia, series);
    }

    // The force carried at the stress now in force (in force mode the force typed in, to the
    // rounding of the stress), and the torque that tightens the fastener to it.
    force = static_cast<float>(stress * area);
    const float torque = friction * dia * force / static_cast<float>(kInchesPerFoot);  // in-lb to ft-lb

    PutMasked(t.torque, si ? torque * kFastenerNmPerFtLb : torque, QStringLiteral("#.#"), r.failed);
    PutMasked(t.force, si ? force * kNewtonsPerPoundForce : force, QStringLiteral("#.#"), r.failed);
    return r;
}

}  // namespace kvt
