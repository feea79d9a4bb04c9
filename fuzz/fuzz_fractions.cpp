// Fuzzes the decimal, fraction and metric converter with text typed into each of its three boxes:
// every step gives box texts without "nan" or "inf", and a fraction the window writes reads back
// as the length it was written for.
#include <cmath>

#include "fuzz_support.h"
#include "math/decfract_calc.h"

using namespace kvt;
using namespace kvt::fuzz;

namespace {

// The boxes a step wrote: a box that keeps the text as typed may hold any letters.
void Texts(const DecFractResult& r, const QString& typed) {
    for (const QString& t : {r.texts.dec, r.texts.fraction, r.texts.metric})
        if (t != typed) Shown(t);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    const QString typed =
        QString::fromLatin1(reinterpret_cast<const char*>(data), static_cast<qsizetype>(size));
    const DecFractTexts start{QStringLiteral("1"), QStringLiteral(" 1"), QStringLiteral("25.4")};
    DecFractTexts asDec = start, asFraction = start, asMetric = start;
    asDec.dec = typed;
    asFraction.fraction = typed;
    asMetric.metric = typed;
    Texts(DEC_KeyPress(asDec, true), typed);
    Texts(DEC_KeyPress(asDec, false), typed);
    Texts(FRACTION_Enter(asFraction), typed);
    Texts(METRIC_Enter(asMetric), typed);
    for (int direction : {1, -1}) {
        Texts(Spin1Step(asDec, direction), typed);
        Texts(Spin2Step(asFraction, direction), typed);
        Texts(Spin3Step(asMetric, direction), typed);
    }
    // What the window writes for a length reads back as that length, to the sixty-fourth.
    const double x = ReadFraction(typed);
    if (std::isfinite(x) && std::fabs(x) < 1e9) {
        const QString written = FractionText(x);
        Shown(written);
        Check(std::fabs(ReadFraction(written) - std::round(x * 64) / 64) <= 1.0 / 64 + 1e-9 * std::fabs(x));
    }
    return 0;
}
