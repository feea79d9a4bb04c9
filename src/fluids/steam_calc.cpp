/*
 * Computes the steam flow a pipe carries at a given pressure drop, and finds the pipe size for a
 * wanted flow by trying diameters upward. Both runs convert metric boxes to U.S. units, apply the
 * same relation and format the result back. The sizing run ends by passing its own diameter text
 * through the flow run.
 */
#include "fluids/steam_calc.h"

#include <cmath>

#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

namespace {

// The relation's inputs in U.S. units, read from the boxes (converted from metric boxes).
struct SteamInputs {
    double length;
    double pressureDrop;
    double density;
};

// Density is divided where the others are multiplied, because its factor counts kg/m3 per lb/ft3.
SteamInputs ReadInputs(const SteamTexts& t, bool si) {
    SteamInputs in{ReadNumber(t.length), ReadNumber(t.pressure_drop), ReadNumber(t.density)};
    if (si) {
        in.length *= kFeetPerMetreRounded;
        in.pressureDrop *= kPsiPerMPaRounded;
        in.density /= kSteamKgM3PerLbFt3;
    }
    return in;
}

double ReadDiameterIn(const SteamTexts& t, bool si) {
    const double d = ReadNumber(t.dia);
    return si ? d / kMmPerInch : d;
}

}  // namespace

// Four times the pressure drop doubles the flow; four times the length halves it. A negative value
// under the root gives NaN.
double SteamFlow(double lengthFt, double diameterIn, double pressureDropPsi, double densityLbFt3) {
    const double d = diameterIn;
    return kSteamFlowConstant * std::sqrt(pressureDropPsi * densityLbFt3 * std::pow(d, 5) /
                                          (lengthFt * (1 + kSteamDiameterTerm / d)));
}

// Returns the first step that reaches the wanted flow; a wanted flow of 0 is met at
// kSteamSearchStart. `d` outlives the loop, so an unreachable flow returns the first step past
// kSteamSearchEnd.
double SizeSteamPipe(double lengthFt, double pressureDropPsi, double densityLbFt3, double wantedLbH) {
    double d = kSteamSearchStart;
    for (; d <= kSteamSearchEnd; d += kSteamSearchStep)
        if (SteamFlow(lengthFt, d, pressureDropPsi, densityLbFt3) >= wantedLbH) break;
    return d;
}

SteamResult SteamFlowRun(const SteamTexts& in, bool si) {
    SteamResult r{in};
    const SteamInputs s = ReadInputs(in, si);
    double w = SteamFlow(s.length, ReadDiameterIn(in, si), s.pressureDrop, s.density);
    if (si) w /= kPoundsPerKgRounded;
    PutMasked(r.texts.flow, w, QStringLiteral("#.###"), r.failed);
    return r;
}

SteamResult SizeSteamPipeRun(const SteamTexts& in, bool si, const std::optional<QString>& wanted) {
    SteamResult r{in};
    const SteamInputs s = ReadInputs(in, si);
    // A search over flows that have no value would walk to the end and offer 12.001 in as if it
    // were an answer: the boxes stay as typed instead.
    if (!std::isfinite(SteamFlow(s.length, kSteamSearchStart, s.pressureDrop, s.density))) {
        r.failed = true;
        return r;
    }
    // A goal passed in `wanted` takes the place of the flow box's text.
    double lbh = ReadNumber(wanted ? *wanted : in.flow);
    if (si) lbh *= kPoundsPerKgRounded;
    const double d = SizeSteamPipe(s.length, s.pressureDrop, s.density, lbh);
    if (si)
        PutMasked(r.texts.dia, d * kMmPerInch, QStringLiteral("#.##"), r.failed);
    else
        PutMasked(r.texts.dia, d, QStringLiteral("#.###"), r.failed);
    // Recalculated from the rounded diameter text, so the two boxes agree; the flow can differ
    // slightly from the goal.
    const SteamResult flow = SteamFlowRun(r.texts, si);
    r.texts.flow = flow.texts.flow;
    r.failed = r.failed || flow.failed;
    return r;
}

}  // namespace kvt
