#include "mechanical/shafts/linshaft_calc.h"

#include <cmath>

#include "common/numbers.h"

namespace kvt {

namespace {

const QString kMask3 = QStringLiteral("#.###");

// The values every routine reads at its start, in working units.
struct Reading {
    Reading(const LineshaftTexts& t, LineshaftFactors f, bool si) {
        L = ReadLength(t.torsion.L, si);
        d = ReadLength(t.torsion.d, si);
        E = ReadStress(t.e_tensile, si);
        G = ReadStress(t.torsion.g, si);
        T = ReadTorque(t.torsion.torque, si);
        tau = ReadStress(t.torsion.max_stress, si);
        S = ReadStress(t.combined_stress, si);
        W = si ? ReadNumber(t.side_load) / kNewtonsPerPoundRounded : ReadNumber(t.side_load);
        Lb = ReadLength(t.brg_dist, si);
        Kk = f.keyway ? kKeywayFactor : 1.0;
        Kt = TorqueShockFactor(f.load);
        Km = BendingShockFactor(f.load);
    }
    // Torque and bending moment combined with their shock factors.
    double combined(double M) const { return std::sqrt(std::pow(Kt * T, 2) + std::pow(Km * M, 2)); }
    // The diameter whose combined stress is S, for the bending moment M.
    double diameterFor(double M) const {
        return std::pow(kCombinedStressCoefficient * combined(M) / (S * Kk), kCubeRootExponent);
    }

    double L, d, E, G, T, tau, S, W, Lb, Kk, Kt, Km;
};

// Kt and Km of each load type, in the order of LoadType: steady, minor shocks, heavy shocks.
struct ShockFactors {
    double torque, bending;
};
constexpr ShockFactors kShockFactors[] = {{1.0, 1.0}, {2.0, 1.5}, {3.0, 3.0}};

void PutDiameter(LineshaftResult& r, double d, bool si) {
    PutMasked(r.texts.torsion.d, ShownLength(d, si), kMask3, r.failed);
}

}  // namespace

double TorqueShockFactor(LoadType load) { return kShockFactors[static_cast<int>(load)].torque; }

double BendingShockFactor(LoadType load) { return kShockFactors[static_cast<int>(load)].bending; }

LineshaftResult CalcCombinedStress(const LineshaftTexts& in, LineshaftFactors f, bool si) {
    LineshaftResult r{in};
    LineshaftTexts& t = r.texts;
    const Reading v(in, f, si);

    // The bending moment is written on every run, whatever the other values.
    const double M = v.W * v.Lb / 8.0;
    bool bendingShown = PutMasked(t.Bending_torque, ShownTorque(M, si), kMask3, r.failed);

    if (v.d > 0 && v.E > 0) {
        const double I = kTorsionPi * std::pow(v.d, 4) / 64.0;
        const double Zb = kTorsionPi * std::pow(v.d, 3) / 32.0;
        const double deflection = 5.0 * v.W * std::pow(v.Lb, 3) / (384.0 * v.E * I);
        PutMasked(t.defl_mid, ShownLength(deflection, si), kMask3, r.failed);
        const double sigma = v.W * v.Lb / (8.0 * Zb);
        bendingShown = PutMasked(t.side_stress, ShownStress(sigma, si), kMask3, r.failed) && bendingShown;
    }

    // The bending stress as shown decides: negative keeps the combined stress, zero (no bending,
    // or an empty box) makes it the shear stress alone. Without a diameter there is nothing to
    // combine, and the combined stress stays as it was. A bending moment or stress beyond range,
    // emptied above, is no zero bending: the combined stress from it is beyond range too.
    const double sigmaShown = ReadNumber(t.side_stress);
    if (v.tau > 0 && sigmaShown >= 0 && v.d != 0) {
        const double S = sigmaShown == 0 && bendingShown
                             ? v.tau
                             : kCombinedStressCoefficient * v.combined(M) / (v.Kk * std::pow(v.d, 3));
        PutMasked(t.combined_stress, ShownStress(S, si), kMask3, r.failed);
    }
    return r;
}

LineshaftResult SolveDiameter(const LineshaftTexts& in, LineshaftFactors f, bool si) {
    LineshaftResult r{in};
    LineshaftTexts& t = r.texts;
    const Reading v(in, f, si);
    if (!(v.S > 0)) return r;

    // The bending moment left by the last bending run, as shown.
    const double dn = v.diameterFor(ReadTorque(t.Bending_torque, si));
    PutDiameter(r, dn, si);
    if (dn > 0) {
        const double J = kTorsionPi * std::pow(dn, 4) / 32.0;
        const double Z = kTorsionPi * std::pow(dn, 3) / 16.0;
        PutSectionProperty(t.torsion.J, ShownPolarJ(J, si), r.failed);
        PutSectionProperty(t.torsion.z, ShownPolarZ(Z, si), r.failed);
    }
    const double jShown = ReadPolarJ(t.torsion.J, si);
    if (v.L * v.T > 0 && jShown * v.G > 0)
        PutMasked(t.torsion.twist, kDegreesPerRadianRounded * v.T * v.L / (jShown * v.G), kMask3, r.failed);
    if (v.T * ReadPolarZ(t.torsion.z, si) > 0)
        PutMasked(t.combined_stress, ShownStress(v.S, si), kMask3, r.failed);
    return r;
}

LineshaftResult DiameterFromCombinedStress(const LineshaftTexts& in, LineshaftFactors f, bool si) {
    LineshaftResult r{in};
    const Reading v(in, f, si);
    if (v.S > 0) PutDiameter(r, v.diameterFor(ReadTorque(in.Bending_torque, si)), si);
    return r;
}

}  // namespace kvt
