/*
 * Computes the strength of a column from plain numbers, with no state kept between calls.
 * ColumnRefusal() finds the first negative value among six inputs and words the message for it,
 * while ColumnStrength() gives nothing unless those six are all above zero. ColumnStrength() turns
 * the end condition into an effective length through EndFixity(), applies the chosen formula, with
 * SecantStress() searching for the stress in the secant case, and derives both loads from that
 * stress.
 */
#include "mechanical/shafts/columns_calc.h"

#include <cmath>
#include <limits>

#include "common/input_limits.h"

namespace kvt {

double EndFixity(EndCondition end) {
    switch (end) {
        case EndCondition::BothFixed:
            return 4.0;
        case EndCondition::FixedRounded:
            return 2.0;
        case EndCondition::BothRounded:
            return 1.0;
        case EndCondition::FixedFree:
            return 0.25;
    }
    return 1.0;
}

std::optional<Refusal<ColumnBox>> ColumnRefusal(const ColumnInputs& in, bool si) {
    struct Box {
        ColumnBox box;
        double value;
        const char* us;
        const char* metric;
    };
    const Box boxes[] = {
        {ColumnBox::Length, in.length, kColumnLengthCaptionUs, kColumnLengthCaptionMetric},
        {ColumnBox::Yield, in.yield, kYieldCaptionUs, kYieldCaptionMetric},
        {ColumnBox::Modulus, in.modulus, kColumnModulusCaptionUs, kColumnModulusCaptionMetric},
        {ColumnBox::Inertia, in.inertia, kColumnInertiaCaptionUs, kColumnInertiaCaptionMetric},
        {ColumnBox::Area, in.area, kColumnAreaCaptionUs, kColumnAreaCaptionMetric},
        {ColumnBox::Radius, in.radius, kGyrationCaptionUs, kGyrationCaptionMetric},
    };
    for (const Box& b : boxes)
        if (const std::optional<QString> message =
                NotNegative(b.value, QString::fromUtf8(si ? b.metric : b.us)))
            return Refusal<ColumnBox>{b.box, *message};
    return std::nullopt;
}

std::optional<double> SecantStress(double yieldPsi, double modulusPsi, double slendernessLe) {
    std::optional<double> found;
    double theta = 0;
    const double rootE = std::sqrt(modulusPsi);
    for (int i = 0; i < kSecantSteps; ++i) {
        // Computed from i, not summed up, so the last step, i = 5900, lands on 60000 psi.
        const double s = kSecantFirstStress + kSecantStressStep * i;
        const double u = 1.25 * s / yieldPsi;
        const double v = 1 - u * u;
        // For u between 0 and 1 this arctangent equals arccos(u). With a yield of 17000 psi, u
        // reaches 1 at s = 13600, and from there on theta keeps the value found at 13590.
        if (v > 0) theta = std::atan(std::sqrt(v) / u);
        if (2 * theta * rootE / std::sqrt(s) >= slendernessLe) found = s;
    }
    return found;
}

std::optional<ColumnResult> ColumnStrength(const ColumnInputs& in, EndCondition end, ColumnFormula formula,
                                           bool si) {
    const double c = EndFixity(end);
    // Written as !(v > 0) so that a NaN is turned away too; a test for v <= 0 would let it
    // through.
    for (double v : {in.length, in.yield, in.modulus, in.radius, in.area, in.inertia})
        if (!(v > 0)) return std::nullopt;

    // A length of 102 becomes 204 with one end free (C = 0.25) and 51 with both ends fixed (C =
    // 4).
    const double le = in.length / std::sqrt(c);
    const double leR = le / in.radius;
    const double pi2 = kColumnPi * kColumnPi;
    // The psi-constant formulas work in psi; in metric units their stress comes back in MPa.
    const double toPsi = si ? kPsiPerMPaRounded : 1.0;

    ColumnResult r;
    r.slenderness = in.length / in.radius;
    switch (formula) {
        case ColumnFormula::Johnson:
            r.stress = in.yield * (1 - in.yield * le * le / (4 * pi2 * in.modulus * in.radius * in.radius));
            break;
        case ColumnFormula::Railway:
            r.stress = (15000 - 50 * leR) / toPsi;
            break;
        case ColumnFormula::SteelConstruction:
            r.stress = (17000 - 0.485 * leR * leR) / toPsi;
            break;
        case ColumnFormula::Euler:
            // The one formula here that uses L / r: C already carries the end condition, and Le /
            // r would count it twice.
            r.stress = c * pi2 * in.modulus / (r.slenderness * r.slenderness);
            break;
        case ColumnFormula::Secant:
            if (auto s = SecantStress(in.yield * toPsi, in.modulus * toPsi, leR)) r.stress = *s / toPsi;
            break;
    }
    if (r.stress) r.load = *r.stress * in.area;
    r.safeLoad = in.safetyFactor != 0 ? r.load.value_or(0.0) / in.safetyFactor
                                      : std::numeric_limits<double>::quiet_NaN();
    return r;
}

}  // namespace kvt
