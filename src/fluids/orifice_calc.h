#pragma once
// Air flow through an orifice: Q = C x V x A, with V the velocity that the pressure drop across
// the orifice gives standard air (4005 ft/min at a velocity pressure of 1 in of water) and C the
// discharge coefficient of the orifice's edge. U.S. units: in, in2, in WC, CFM; metric: m, m2, Pa,
// m3/s. The metric relations are the U.S. ones with the area turned into square feet, the pressure
// into inches of water and the flow constant into cubic metres per second.
//
// Each Enter of the window works on its five box texts and returns the new texts. Every box a
// handler reads must hold a number in the strict sense (the whole text, blanks around it allowed),
// or "." (the zero its masks write); a diameter, area, flow or coefficient must not be negative. A
// box that breaks either rule refuses the handler before it writes anything, the message naming
// the box by its caption.
#include <QString>
#include <optional>

#include "common/refusal.h"
#include "common/unit_factors.h"

namespace kvt {

// The window's constants, as its relations were set.
constexpr double kOrificePi = 3.1415926;
// Velocity of standard air, ft/min, at a velocity pressure of 1 in of water: V = 4005 sqrt(P).
constexpr double kOrificeVelocityFactor = 4005.0;
// 4005 ft3/min turned into m3/s.
constexpr double kOrificeVelocityFactorSi = 1.89015975;
// Areas into square feet (144 in2, 1550 in2 to the m2) and pressures into inches of water.
constexpr double kOrificeIn2PerM2 = 1550.0;
constexpr double kOrificePaPerInWc = 248.6888;

// The five boxes, in the order the handlers check them.
enum class OrificeBox { Dia, Area, Pressure, Flow, Dc };

// The edge types of the option group, in the order a save tests them.
enum class EdgeType { Sharp, ReEntrant, Square, Round, Ideal };

// The coefficient text an edge type writes into its box ("0.6", "0.72", "0.82", "0.97", "1").
QString EdgeCoefficientText(EdgeType edge);

// The caption that names a box, beside it and in its messages ("Pressure (in WC)"); the
// coefficient's is the title of its frame, "Discharge Coefficient".
QString OrificeCaption(OrificeBox box, bool si);

struct OrificeTexts {
    QString dia;
    QString area;
    QString pressure;
    QString flow;
    QString dc;
    bool operator==(const OrificeTexts&) const = default;
};

using OrificeRefusal = BoxRefusal<OrificeTexts>;

struct OrificeResult {
    OrificeTexts texts;
    // The first box read that holds no number, or a negative size, flow or coefficient
    // ("Area (in2) must be a number."): nothing was written but, from an edge option, the
    // coefficient.
    std::optional<OrificeRefusal> refused;
    // A value had no finite real result: its box was emptied (the window beeps once).
    bool failed = false;
};

// The relations, evaluated in the order the window's formulas are written.
// Flow from coefficient, area and pressure drop.
double OrificeFlow(double c, double area, double pressure, bool si);
// Area that passes `flow` at the pressure drop, for the coefficient.
double OrificeAreaFromFlow(double flow, double c, double pressure, bool si);
double OrificeAreaFromDiameter(double d);
double OrificeDiameterFromArea(double area);

// Enter in `area`: the diameter from the area, then the flow from the area as typed.
OrificeResult EnterInArea(const OrificeTexts& in, bool si);
// Enter in `dia`: the area, then the flow from the area as just written (rounded to six places).
OrificeResult EnterInDia(const OrificeTexts& in, bool si);
// Enter in `pressure`: the flow.
OrificeResult EnterInPressure(const OrificeTexts& in, bool si);
// Enter in `flow`: the area, and the diameter from the unrounded area.
OrificeResult EnterInFlow(const OrificeTexts& in, bool si);
// Enter in `dc`: the flow, to two places in U.S. units.
OrificeResult EnterInDc(const OrificeTexts& in, bool si);
// An edge option becomes selected: its coefficient into `dc`, then the flow as EnterInDc.
OrificeResult SelectEdge(const OrificeTexts& in, EdgeType edge, bool si);

// The first of the five boxes, in order, that a handler would refuse: what a load, or an action that
// does not read the box, settles before it goes on, so that no box keeps an impossible figure.
std::optional<OrificeRefusal> OrificeBoxRefusal(const OrificeTexts& in, bool si);

}  // namespace kvt
