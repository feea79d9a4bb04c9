#include "mechanical/shafts/beams_calc.h"

#include "common/input_limits.h"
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

namespace {

// The zero tests, on the lenient values: which formulas run.
struct BeamUse {
    bool deflects;
    bool stressed;
};
BeamUse UseOf(const BeamTexts& in) {
    const bool spanAndLoad = ReadNumber(in.W) != 0 && ReadNumber(in.L) != 0;
    return {ReadNumber(in.E) != 0 && ReadNumber(in.I) != 0 && spanAndLoad,
            ReadNumber(in.Z) > 0 && spanAndLoad};
}

}  // namespace

std::optional<BoxRefusal<BeamTexts>> BeamRefusal(const BeamTexts& in, bool si) {
    const BeamUse use = UseOf(in);
    // The formulas that run take their boxes whole: a value followed by a unit is named rather
    // than half-read.
    struct Box {
        QString BeamTexts::*field;
        const char* us;
        const char* metric;
        bool used;
    };
    const Box boxes[] = {
        {&BeamTexts::L, kSpanCaptionUs, kSpanCaptionMetric, use.deflects || use.stressed},
        {&BeamTexts::W, kLoadCaptionUs, kLoadCaptionMetric, use.deflects || use.stressed},
        {&BeamTexts::I, kInertiaCaptionUs, kInertiaCaptionMetric, use.deflects},
        {&BeamTexts::Z, kModulusCaptionUs, kModulusCaptionMetric, use.stressed},
        {&BeamTexts::E, kElasticityCaptionUs, kElasticityCaptionMetric, use.deflects},
    };
    for (const Box& b : boxes) {
        const QString caption = QString::fromUtf8(si ? b.metric : b.us);
        const QString& text = in.*b.field;
        // A negative span turns the deflection and the stress against the load.
        if (b.field == &BeamTexts::L)
            if (std::optional<QString> message = NotNegative(ReadNumber(text), caption))
                return BoxRefusal<BeamTexts>{b.field, *message};
        if (b.used && !ReadNumberStrict(text))
            return BoxRefusal<BeamTexts>{b.field,
                                         QStringLiteral("%1: \"%2\" is not a number.").arg(caption, text)};
    }
    return std::nullopt;
}

BeamResult CalcBeam(const BeamTexts& in, BeamSupport support, BeamLoad load, bool si) {
    BeamResult out;
    if ((out.refused = BeamRefusal(in, si))) return out;
    const BeamCoefficients k = CoefficientsFor(support, load);
    const BeamUse use = UseOf(in);
    const double l = ReadNumber(in.L);
    const double w = ReadNumber(in.W);

    // The cantilever's moment at the support, from the lenient values. In SI the N-mm text just
    // written is read back and shown in N-m.
    if (support == BeamSupport::Cantilevered) {
        const double moment = load == BeamLoad::Concentrated ? l * w : l * w / 2;
        QString text;
        if (PutPlain(text, moment, out.failed) && si)
            PutPlain(text, ReadNumber(text) / kMmPerMetre, out.failed);
        out.torque = text;
    }

    // The formulas that run read their boxes whole (BeamRefusal has made sure they are numbers).
    const auto whole = [](const QString& text) { return ReadNumberStrict(text).value_or(0.0); };
    const double span = whole(in.L), totalLoad = whole(in.W);
    const double deflection =
        use.deflects ? double(k.kd) * (span * span * span) * totalLoad / (whole(in.I) * whole(in.E)) : 0.0;
    const double stress = use.stressed ? double(k.km) * span * totalLoad / whole(in.Z) : 0.0;
    PutMasked(out.deflection, deflection, QStringLiteral("0.0000"), out.failed);
    PutMasked(out.maxStress, stress, QStringLiteral("0.000"), out.failed);
    return out;
}

}  // namespace kvt
