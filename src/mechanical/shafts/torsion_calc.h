#pragma once
// The shaft torsion solver shared by the torsional-deflection and line-shaft windows: a solid round
// shaft in pure torsion. Given any one of power, speed, torque, angle of twist or maximum shear
// stress (and the values it needs), a solve works out the rest and writes it back.
//
//   T = 63000 P / n                 torque from power and speed
//   J = pi d^4 / 32, Z = pi d^3 / 16 polar moment of inertia and polar section modulus
//   theta = 57.2957805 T L / (J G)  angle of twist in degrees
//   tau = T / Z                     maximum shear stress
//
// Every solve computes in inch-pound working units (in, in-lb, psi, hp, in4, in3, rpm, degrees).
// Metric boxes (mm, N-m, MPa, kW, mm4, mm3) are converted as they are read and as they are written,
// by the factors of common/unit_factors.h: mm / 25.4 = in, N-m x 8.85 = in-lb, MPa x 145 = psi,
// kW / 0.746 = hp.
// The solves work on the ten box texts: where a step uses a value an earlier step has just
// written, it reads that value back from the text as displayed, rounded by its mask, which is
// what the window shows and what the user would type next.
#include <QString>

#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

// pi as every formula of the solver writes it.
constexpr double kTorsionPi = 3.1415926;
// T (in-lb) = 63000 x P (hp) / n (rpm).
constexpr double kTorqueFromPower = 63000.0;
// The cube root as the solver takes it: the power 1/3 held in single precision.
constexpr double kCubeRootExponent = static_cast<double>(1.0f / 3.0f);

// The ten boxes, as text.
struct TorsionTexts {
    QString d;           // shaft diameter (in / mm)
    QString L;           // shaft length (in / mm)
    QString g;           // shear modulus of elasticity (psi / MPa)
    QString rpm;         // shaft speed (rpm)
    QString power;       // transmitted power (hp / kW)
    QString torque;      // applied torque (in-lb / N-m)
    QString J;           // polar moment of inertia (in4 / mm4), a result
    QString z;           // polar section modulus (in3 / mm3), a result
    QString twist;       // angle of twist (degrees)
    QString max_stress;  // maximum shear stress (psi / MPa)
    bool operator==(const TorsionTexts&) const = default;
};

struct TorsionResult {
    TorsionTexts texts;
    // A result could not be shown (beyond the range of a double): its box was emptied, and the
    // window beeps.
    bool failed = false;
};

// Enter in the diameter, length or shear modulus: J and Z from the diameter, then the twist and
// the stress from the J and Z shown.
TorsionResult CalcFromDiameter(const TorsionTexts& in, bool si);
// Enter in the power: the torque from power and speed (or, without a speed, the speed from power
// and torque), then twist and stress.
TorsionResult PowerSolve(const TorsionTexts& in, bool si);
// Enter in the speed: the torque from power and speed (power takes precedence), or else the power
// from torque and speed, then twist and stress.
TorsionResult SpeedSolve(const TorsionTexts& in, bool si);
// Enter in the torque: the power from torque and speed, or else the speed, then twist and stress.
TorsionResult TorqueSolve(const TorsionTexts& in, bool si);
// Enter in the twist: the diameter for that twist, its J and Z, and the stress.
TorsionResult TwistSolve(const TorsionTexts& in, bool si);
// Enter in the maximum shear stress: the section modulus and diameter for that stress, its J,
// and the twist.
TorsionResult StressSolve(const TorsionTexts& in, bool si);

// ---- Shared with the line-shaft routines -------------------------------------------------------

// The section-property mask: "#.###", "#.######" when the shown value is below 0.01, "#" when it
// is above 1000.
void PutSectionProperty(QString& box, double shown, bool& failed);

// Reading box texts into working units.
double ReadLength(const QString& text, bool si);  // in (mm / 25.4)
double ReadTorque(const QString& text, bool si);  // in-lb (N-m x 8.85)
double ReadStress(const QString& text, bool si);  // psi (MPa x 145)
double ReadPower(const QString& text, bool si);   // hp (kW / 0.746)
double ReadPolarJ(const QString& text, bool si);  // in4 (mm4 / 25.4^4)
double ReadPolarZ(const QString& text, bool si);  // in3 (mm3 / 25.4^3)

// Working units into the units the boxes show: the readers' inverses.
double ShownLength(double in, bool si);    // mm (in x 25.4)
double ShownTorque(double inLb, bool si);  // N-m (in-lb / 8.85)
double ShownStress(double psi, bool si);   // MPa (psi / 145)
double ShownPower(double hp, bool si);     // kW (hp x 0.746)
double ShownPolarJ(double in4, bool si);   // mm4 (in4 x 25.4^4)
double ShownPolarZ(double in3, bool si);   // mm3 (in3 x 25.4^3)

}  // namespace kvt
