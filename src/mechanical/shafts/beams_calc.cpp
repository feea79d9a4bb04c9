#include "mechanical/shafts/beams_calc.h"

#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

BeamCoefficients CoefficientsFor(BeamSupport support, BeamLoad load) {
    const bool uniform = load == BeamLoad::Uniform;
    switch (support) {
        case BeamSupport::Simple:
            return uniform ? BeamCoefficients{5.0f / 384.0f, 1.0f / 8.0f}
                           : BeamCoefficients{1.0f / 48.0f, 0.25f};
        case BeamSupport::Rigid:
            return uniform ? BeamCoefficients{1.0f / 384.0f, 1.0f / 12.0f}
                           : BeamCoefficients{1.0f / 192.0f, 1.0f / 8.0f};
        case BeamSupport::Cantilevered:
            return uniform ? BeamCoefficients{1.0f / 8.0f, 0.5f} : BeamCoefficients{1.0f / 3.0f, 1.0f};
    }
    return {0.0f, 0.0f};
}

BeamResult CalcBeam(const BeamTexts& in, BeamSupport support, BeamLoad load, bool si) {
    BeamResult out;
    const BeamCoefficients k = CoefficientsFor(support, load);

    // The zero tests, on the lenient values.
    const double l = ReadNumber(in.L);
    const double w = ReadNumber(in.W);
    const bool spanAndLoad = w != 0 && l != 0;
    const bool deflects = ReadNumber(in.E) != 0 && ReadNumber(in.I) != 0 && spanAndLoad;
    const bool stressed = ReadNumber(in.Z) > 0 && spanAndLoad;

    // The formulas that run take their boxes whole. A box that is not one number stops the run
    // before anything is written: a value followed by a unit is named rather than half-read.
    struct Strict {
        BeamBox box;
        const QString* text;
        bool used;
        double value = 0;
    };
    Strict strict[] = {{BeamBox::L, &in.L, deflects || stressed},
                       {BeamBox::W, &in.W, deflects || stressed},
                       {BeamBox::I, &in.I, deflects},
                       {BeamBox::Z, &in.Z, stressed},
                       {BeamBox::E, &in.E, deflects}};
    for (Strict& s : strict) {
        if (!s.used) continue;
        const std::optional<double> v = ReadNumberStrict(*s.text);
        if (!v) {
            out.refused = s.box;
            return out;
        }
        s.value = *v;
    }
    const double span = strict[0].value, totalLoad = strict[1].value, inertia = strict[2].value,
                 modulus = strict[3].value, elasticity = strict[4].value;

    // The cantilever's moment at the support, from the lenient values. In SI the N-mm text just
    // written is read back and shown in N-m.
    if (support == BeamSupport::Cantilevered) {
        const double moment = load == BeamLoad::Concentrated ? l * w : l * w / 2;
        QString text;
        if (PutPlain(text, moment, out.failed) && si)
            PutPlain(text, ReadNumber(text) / kMmPerMetre, out.failed);
        out.torque = text;
    }

    const double deflection =
        deflects ? double(k.kd) * (span * span * span) * totalLoad / (inertia * elasticity) : 0.0;
    const double stress = stressed ? double(k.km) * span * totalLoad / modulus : 0.0;
    PutMasked(out.deflection, deflection, QStringLiteral("0.0000"), out.failed);
    PutMasked(out.maxStress, stress, QStringLiteral("0.000"), out.failed);
    return out;
}

}  // namespace kvt
