#pragma once
// Strength of a straight column under axial load: the slenderness ratio, the critical unit stress
// by one of five design formulas, the critical load and the maximum safe load for a safety factor.
//
// The end conditions enter through the end-fixity coefficient C (both ends fixed 4, one fixed and
// one rounded 2, both rounded 1, one fixed and one free 0.25). The effective length is
// Le = L / sqrt(C), so that the Euler load C x pi^2 x E x I / L^2 equals pi^2 x E x I / Le^2 and
// every formula sees the same column; Euler itself is written with C and L.
//
// Units: U.S. in, psi, in2, lb; metric mm, MPa, mm2, N. Johnson and Euler hold in either system.
// The railway, steel-construction and secant formulas carry constants in psi: in metric units the
// yield strength and modulus are taken to psi by the factor 145 (kPsiPerMPaRounded), the formula
// gives a stress in psi, and that stress is brought back to MPa by the same factor; the load is
// that stress in MPa times the area in mm2, in newtons.
#include <optional>

#include "common/refusal.h"
#include "common/unit_factors.h"

namespace kvt {

// pi as the column formulas write it.
constexpr double kColumnPi = 3.1415926;

// The secant search: trial stresses from 1000 psi to 60000 psi in steps of 10 psi (5901 steps).
constexpr double kSecantFirstStress = 1000.0;
constexpr double kSecantStressStep = 10.0;
constexpr int kSecantSteps = 5901;

enum class EndCondition { BothFixed, FixedRounded, BothRounded, FixedFree };
enum class ColumnFormula { Johnson, Railway, SteelConstruction, Euler, Secant };

// The end-fixity coefficient C.
double EndFixity(EndCondition end);

// The inputs as read from the boxes, in the window's units.
struct ColumnInputs {
    double length = 0;        // L
    double offset = 0;        // eccentric load offset: enters no formula
    double yield = 0;         // Sy
    double modulus = 0;       // E
    double inertia = 0;       // least moment of inertia: must be positive, enters no formula
    double area = 0;          // A
    double radius = 0;        // least radius of gyration r
    double safetyFactor = 0;  // SF
};

struct ColumnResult {
    double slenderness = 0;  // L / r
    // The critical unit stress and the critical load; none when the secant search finds no
    // passing stress.
    std::optional<double> stress;
    std::optional<double> load;
    // load / SF (zero when there is no load). A zero safety factor has no safe load: NaN, which
    // the window shows as an empty box with a beep, as every value with no result.
    double safeLoad = 0;
};

// The boxes a refusal names, in the window's order, and their captions (U.S., metric).
enum class ColumnBox { Length, Yield, Modulus, Inertia, Area, Radius };
inline constexpr char kColumnLengthCaptionUs[] = "Column Length (in)";
inline constexpr char kColumnLengthCaptionMetric[] = "Column Length (mm)";
inline constexpr char kYieldCaptionUs[] = "Yield Strength of Material (psi)";
inline constexpr char kYieldCaptionMetric[] = "Yield Strength of Material (MPa)";
inline constexpr char kColumnModulusCaptionUs[] = "Modulus of Elasticity (psi)";
inline constexpr char kColumnModulusCaptionMetric[] = "Modulus of Elasticity (MPa)";
inline constexpr char kColumnInertiaCaptionUs[] = "Least Moment of Inertia (in4)";
inline constexpr char kColumnInertiaCaptionMetric[] = "Least Moment of Inertia (mm4)";
inline constexpr char kColumnAreaCaptionUs[] = "Cross Sectional Area (in2)";
inline constexpr char kColumnAreaCaptionMetric[] = "Cross Sectional Area (mm2)";
inline constexpr char kGyrationCaptionUs[] = "Least Radius of Gyration (in)";
inline constexpr char kGyrationCaptionMetric[] = "Least Radius of Gyration (mm)";

// A negative length, yield strength, modulus, moment of inertia, area or radius of gyration is no
// column: the first in the window's order, named by its caption in the unit system `si` ("Column
// Length (in) must not be negative."). Nothing when none is negative.
std::optional<Refusal<ColumnBox>> ColumnRefusal(const ColumnInputs& in, bool si);

// The calculation. None when L, Sy, E, r, A or I is zero or negative (or no number): no result can
// be computed.
std::optional<ColumnResult> ColumnStrength(const ColumnInputs& in, EndCondition end, ColumnFormula formula,
                                           bool si);

// The secant search in psi: for every trial stress s, u = 1.25 x s / Sy and, while 1 - u^2 > 0,
// theta = arccos(u) (otherwise theta keeps the value of the previous step, zero at the start); s
// passes when 2 x theta x sqrt(E) / sqrt(s) >= Le / r. Every step is tried; the last passing s is
// the result, none when no s passes.
std::optional<double> SecantStress(double yieldPsi, double modulusPsi, double slendernessLe);

}  // namespace kvt
