#include "mechanical/shafts/torsion_calc.h"

#include <cmath>

#include "common/numbers.h"

namespace kvt {

namespace {

const QString kMask3 = QStringLiteral("#.###");
const QString kMask6 = QStringLiteral("#.######");
const QString kMaskWhole = QStringLiteral("#");

double PolarJ(double d) { return kTorsionPi * std::pow(d, 4) / 32.0; }
double PolarZ(double d) { return kTorsionPi * std::pow(d, 3) / 16.0; }

// The solved-section mask of the two diameter solves: "#.###"; "#.######" when the working value
// (in4, in3) is below 0.01; and, in metric units only, "#" when the shown value is above 1000.
// The last write stands.
void PutSolvedSection(QString& box, double working, double shown, bool si, bool& failed) {
    if (!PutMasked(box, shown, kMask3, failed)) return;
    if (working < 0.01) box = FormatWithMask(shown, kMask6);
    if (si && shown > 1000) box = FormatWithMask(shown, kMaskWhole);
}

// One solve: the values read at its start, in working units, and the texts it writes.
struct Solve {
    Solve(const TorsionTexts& in, bool si_) : r{in}, si(si_) {
        d = ReadLength(in.d, si);
        L = ReadLength(in.L, si);
        T = ReadTorque(in.torque, si);
        G = ReadStress(in.g, si);
        J0 = ReadPolarJ(in.J, si);
        Z0 = ReadPolarZ(in.z, si);
        tau = ReadStress(in.max_stress, si);
        n = ReadNumber(in.rpm);
        P = ReadPower(in.power, si);
        theta = ReadNumber(in.twist);
    }

    TorsionTexts& t() { return r.texts; }

    // J and Z of the diameter read at the start, through the section-property mask, J first.
    void sectionStep() {
        if (!(d > 0)) return;
        PutSectionProperty(t().J, ShownPolarJ(PolarJ(d), si), r.failed);
        PutSectionProperty(t().z, ShownPolarZ(PolarZ(d), si), r.failed);
    }

    // The twist, tested with `jTest` and computed with the J shown now. A J that reads back as
    // zero (a diameter too small for the mask) gives no twist rather than a division by zero.
    void twistStep(double jTest) {
        if (!(L * T > 0 && jTest * G > 0)) return;
        const double denominator = ReadPolarJ(t().J, si) * G;
        if (denominator == 0) return;
        PutMasked(t().twist, kDegreesPerRadianRounded * T * L / denominator, kMask3, r.failed);
    }

    // The maximum shear stress from the section modulus `z`.
    void stressStep(double z) {
        if (!(T * z > 0)) return;
        const double stress = T / z;
        PutMasked(t().max_stress, ShownStress(stress, si), kMask3, r.failed);
    }

    // T = 63000 P / n into the torque box; T then becomes the torque as shown.
    void torqueFromPower() {
        const double torque = kTorqueFromPower * P / n;
        PutMasked(t().torque, ShownTorque(torque, si), kMask3, r.failed);
        T = ReadTorque(t().torque, si);
    }

    void powerFromTorque() {
        const double power = T * n / kTorqueFromPower;
        PutMasked(t().power, ShownPower(power, si), kMask3, r.failed);
    }

    void speedFromPower() { PutMasked(t().rpm, P * kTorqueFromPower / T, kMaskWhole, r.failed); }

    void putDiameter(double diameter) { PutMasked(t().d, ShownLength(diameter, si), kMask3, r.failed); }

    TorsionResult r;
    bool si;
    double d, L, T, G, J0, Z0, tau, n, P, theta;
};

}  // namespace

// ---- Shared helpers ----------------------------------------------------------------------------

void PutSectionProperty(QString& box, double shown, bool& failed) {
    if (!PutMasked(box, shown, kMask3, failed)) return;
    if (shown < 0.01) box = FormatWithMask(shown, kMask6);
    if (shown > 1000) box = FormatWithMask(shown, kMaskWhole);
}

double ReadLength(const QString& text, bool si) {
    return si ? ReadNumber(text) / kMmPerInch : ReadNumber(text);
}
double ReadTorque(const QString& text, bool si) {
    return si ? ReadNumber(text) * kInLbPerNmRounded : ReadNumber(text);
}
double ReadStress(const QString& text, bool si) {
    return si ? ReadNumber(text) * kPsiPerMPaRounded : ReadNumber(text);
}
double ReadPower(const QString& text, bool si) {
    return si ? ReadNumber(text) / kKwPerHpRounded : ReadNumber(text);
}
double ReadPolarJ(const QString& text, bool si) {
    return si ? ReadNumber(text) / kMm4PerIn4 : ReadNumber(text);
}
double ReadPolarZ(const QString& text, bool si) {
    return si ? ReadNumber(text) / kMm3PerIn3 : ReadNumber(text);
}

double ShownLength(double in, bool si) { return si ? in * kMmPerInch : in; }
double ShownTorque(double inLb, bool si) { return si ? inLb / kInLbPerNmRounded : inLb; }
double ShownStress(double psi, bool si) { return si ? psi / kPsiPerMPaRounded : psi; }
double ShownPower(double hp, bool si) { return si ? hp * kKwPerHpRounded : hp; }
double ShownPolarJ(double in4, bool si) { return si ? in4 * kMm4PerIn4 : in4; }
double ShownPolarZ(double in3, bool si) { return si ? in3 * kMm3PerIn3 : in3; }

// ---- The solves ----------------------------------------------------------------------------------

TorsionResult CalcFromDiameter(const TorsionTexts& in, bool si) {
    Solve s(in, si);
    s.sectionStep();
    // J and Z as shown now: rewritten by the section step, or as they stood.
    s.twistStep(ReadPolarJ(s.t().J, si));
    s.stressStep(ReadPolarZ(s.t().z, si));
    return s.r;
}

TorsionResult PowerSolve(const TorsionTexts& in, bool si) {
    Solve s(in, si);
    s.sectionStep();
    if (s.n * s.P > 0)
        s.torqueFromPower();
    else if (s.T * s.P > 0)
        s.speedFromPower();
    // Twist tested with the J that stood before the section step; stress from the Z that stood
    // there too.
    s.twistStep(s.J0);
    s.stressStep(s.Z0);
    return s.r;
}

TorsionResult SpeedSolve(const TorsionTexts& in, bool si) {
    Solve s(in, si);
    s.sectionStep();
    if (s.n * s.P > 0)
        s.torqueFromPower();
    else if (s.n * s.T > 0)
        s.powerFromTorque();
    s.twistStep(s.J0);
    s.stressStep(ReadPolarZ(s.t().z, si));
    return s.r;
}

TorsionResult TorqueSolve(const TorsionTexts& in, bool si) {
    Solve s(in, si);
    s.sectionStep();
    if (s.T * s.n > 0)
        s.powerFromTorque();
    else if (s.T * s.P > 0)
        s.speedFromPower();
    s.twistStep(s.J0);
    s.stressStep(s.Z0);
    return s.r;
}

TorsionResult TwistSolve(const TorsionTexts& in, bool si) {
    Solve s(in, si);
    if (!(s.L * s.T > 0 && s.theta * s.G > 0)) return s.r;
    // The closed form carries its constants as written, 4.915 for inches and 0.098 for the metric
    // form, so the two systems give slightly different diameters for the same shaft.
    const double ratio = s.T * s.L / (s.G * s.theta);
    const double d =
        si ? std::pow(ratio * kDegreesPerRadianRounded / 0.098, 0.25) : 4.915 * std::pow(ratio, 0.25);
    s.putDiameter(d);
    const double j = PolarJ(d);
    const double z = PolarZ(d);
    PutSolvedSection(s.t().J, j, ShownPolarJ(j, si), si, s.r.failed);
    PutSolvedSection(s.t().z, z, ShownPolarZ(z, si), si, s.r.failed);
    // The stress from the Z shown; one that reads back as zero gives no stress.
    const double zShown = ReadPolarZ(s.t().z, si);
    if (zShown != 0) {
        const double stress = s.T / zShown;
        PutMasked(s.t().max_stress, ShownStress(stress, si), kMask3, s.r.failed);
    }
    return s.r;
}

TorsionResult StressSolve(const TorsionTexts& in, bool si) {
    Solve s(in, si);
    s.sectionStep();
    if (s.T * s.tau > 0) {
        const double z = s.T / s.tau;
        PutSolvedSection(s.t().z, z, ShownPolarZ(z, si), si, s.r.failed);
        // The diameter and J from the unrounded Z.
        const double d = std::pow(16.0 * z / kTorsionPi, kCubeRootExponent);
        s.putDiameter(d);
        const double j = PolarJ(d);
        PutSolvedSection(s.t().J, j, ShownPolarJ(j, si), si, s.r.failed);
    }
    s.twistStep(s.J0);
    return s.r;
}

}  // namespace kvt
