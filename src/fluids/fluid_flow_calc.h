#pragma once
// Flow of a fluid through a straight pipe with fittings (HVAC > Fluid Flow in Pipes): velocity,
// Reynolds number, Darcy friction factor, pressure drop as head and as pressure, and pumping
// power at a given flow; or the flow that gives a typed head, pressure drop or power.
//
// Every formula works in U.S. units (inch, ft, U.S. gal/min, ft3/min, lb/ft3, ft2/s, psi, hp);
// in metric units the entries are converted on the way in and the results on the way out with
// the window's fixed factors. The calculation reads the window's box texts and gives back the new
// texts, because several steps write a box (a corrected diameter, a converted viscosity) that the
// next calculation reads again as displayed.
//
// Widths: the flow, diameters, length, elevation, density, specific gravity, centipoise, ratios,
// head, pressure and power are held in single precision; velocity, Reynolds number, friction
// factor, roughness and kinematic viscosity in double precision. The flow search steps its flow
// by repeated single-precision addition, so the flows it can find are the points of that grid.
#include <QString>
#include <array>
#include <optional>
#include <vector>

#include "common/refusal.h"
#include "common/unit_factors.h"

namespace kvt {

// The window's 34 boxes in tab order: 28 inputs, then the six results (which may also be typed
// into).
enum FlowBox : int {
    kDiameter,
    kLength,
    kGpm,
    kCfm,
    kZ,
    kDensity,
    kCentipoise,
    kCentistokes,
    kSsu,
    kDynamicViscosity,
    kKinematicViscosity,
    kRoughness,
    kElbows90L,  // the first of the sixteen fitting counts
    kElbows90,
    kElbows90st,
    kElbows45,
    kElbows45st,
    kGvalves,
    kGvalves75,
    kGvalves50,
    kGvalves25,
    kGlobes,
    kAngles,
    kBvalves,
    kSwingChecks,
    kBallChecks,
    kTeeRun,
    kTeeBranch,  // the last fitting count
    kFeet,
    kPsi,
    kReynolds,
    kVelocity,
    kFriction,
    kHp,
    kFlowBoxCount
};
constexpr int kFittingCount = kTeeBranch - kElbows90L + 1;
constexpr int kInputBoxCount = kTeeBranch + 1;

using FlowTexts = std::array<QString, kFlowBoxCount>;

// Equivalent length ratio L/D of one fitting of each kind, in the order of the fitting boxes.
extern const std::array<float, kFittingCount> kFittingLengthRatios;

// ---- Fixed factors --------------------------------------------------------------------------
constexpr double kCfmPerGpm = 0.1336805555556;  // ft3/min per U.S. gal/min
constexpr double kVelocityFactor = 0.408;       // ft/s = 0.408 x gal/min / (inch diameter)^2
constexpr double kTwoG = 64.4;                  // twice the acceleration of gravity, ft/s2
constexpr double kGpmFtLbPerHp = 247000;        // gal/min x ft x lb/ft3 per hp
constexpr double kEntranceAndExitLd = 1.5;      // added to every total equivalent length ratio
constexpr double kWaterDensity = 62.42;         // lb/ft3, the specific gravity's reference
constexpr double kGravity = 32.17;              // ft/s2, lbf-s2/ft to lb
constexpr double kLbfSecFt2PerCentipoise = 2.089e-05;
// Metric entries and results are converted with 25.4 mm per inch, 3.2808 ft per m, 0.3048 m per ft,
// 304.8 mm per ft and 0.746 kW per hp (common/unit_factors.h), with the exact MPa in one psi both
// ways, so a pressure drop typed comes back as typed, and with the calculator's own rounded figures
// below.
constexpr double kFlowLitresPerGallon = 3.7854;
constexpr double kFlowM3hPerCfm = 1.699;
constexpr double kFlowKgM3PerLbFt3 = 16.019;
constexpr double kFlowMPaPerPsi = kPaPerPsi / 1e6;

// ---- Messages, as shown -----------------------------------------------------------------------
inline const QString kDiameterMinUs = QStringLiteral("Inside Diameter must be at least .25 inches.");
inline const QString kDiameterMaxUs = QStringLiteral("Maximum allowable Inside Diameter is 72 inches.");
inline const QString kDiameterMinSi = QStringLiteral("Inside Diameter must be at least 6 mm.");
inline const QString kDiameterMaxSi = QStringLiteral("Maximum allowable Inside Diameter is 1830 mm.");
inline const QString kRoughnessMax = QStringLiteral("Maximum allowable Roughness Factor = .1");
inline const QString kRoughnessMin = QStringLiteral("Minimum Roughness Factor = .000001");
inline const QString kNoViscosity = QStringLiteral("Enter a fluid viscosity.");
inline const QString kNoDensity = QStringLiteral("Enter a fluid density.");
inline const QString kNoFlowUs = QStringLiteral("No flow between 1 and 1000 gal/min gives this value.");
inline const QString kNoFlowSi = QStringLiteral("No flow between 3.785 and 3785 l/min gives this value.");

// The caption beside a box in the unit system (`si`): the name a message gives the box.
QString FlowCaption(FlowBox box, bool si);

// ---- The friction factor ------------------------------------------------------------------------

// Darcy friction factor from the Reynolds number and the relative roughness e/D. Laminar (64/Re)
// below 2300; from 2300 six fixed rounds, starting from f = 0.01, of the Colebrook-type relation
// 1/sqrt(f) = 1.14 - 2 log10(e/D + 9.3 / (Re sqrt(f))); from 2300 up to 5500 the laminar and the
// turbulent value blended by the logarithm of Re, the weight reaching 1 at 5000. A Reynolds number
// of zero gives an infinite factor, a negative one a negative (laminar) factor.
double FrictionFactor(double reynolds, double roughness);

// ---- Viscosity ---------------------------------------------------------------------------------

// Enter in one of the five viscosity boxes (kCentipoise .. kKinematicViscosity): when its value is
// above zero and the density is above zero, the other forms are written from it. Enter in the
// Saybolt box also stores its value in `lastSsu` (raised to 32 when it is above zero and below
// 32), whatever the value. Returns true when a value could not be represented (its box emptied).
bool ReconcileViscosity(FlowTexts& texts, FlowBox box, float& lastSsu, bool si);

// ---- The calculation ----------------------------------------------------------------------------

struct FlowMessage {
    enum class Icon { Exclamation, Information };
    QString text;
    Icon icon = Icon::Exclamation;
    bool operator==(const FlowMessage&) const = default;
};

// Where a message sends the focus.
enum class FlowFocus { None, Centipoise, Density };

// The working values of the last evaluation (U.S. units), for the tests and the curious.
struct FlowValues {
    float pipe_id = 0;
    float flow_gpm = 0;
    double kinematic_visc = 0;
    double velocity = 0;
    double reynolds = 0;
    double friction = 0;
    float total_ld = 0;
    float head = 0;
    float psi = 0;
    float pump_hp = 0;
};

struct FlowRun {
    FlowTexts texts;                    // every box's text after the run
    std::vector<FlowMessage> messages;  // shown in this order, each before the boxes change
    FlowFocus focus = FlowFocus::None;
    bool resultsWritten = false;  // the result writer ran
    bool failed = false;          // a value could not be represented: its box is empty
    FlowValues values;
};

// The calculation the window runs on every Enter and after a load: resolves the kinematic
// viscosity, checks and corrects the diameter, roughness, length and elevation, sets the flow
// from the flow boxes ("CFM": from the second box), searches for the flow when `calcMode` is
// "HEAD", "PSI" or "HP", and writes the results at the final flow. A search reaches `goal` when
// given (what the user typed in the box, which now shows the value reached), else the box's text.
FlowRun SolveFlow(const FlowTexts& in, const QString& calcMode, float lastSsu, bool si,
                  const std::optional<QString>& goal = std::nullopt);

// The refusal of a box the calculation in `calcMode` reads, before anything is computed: a density
// of zero or less, or none ("Enter a fluid density.": no mass flow, pressure or power without
// one), and a negative flow in the flow box the mode reads (the second one for "CFM", else the
// first). The diameter and roughness limits are no refusals: the calculation writes the limit into
// the box and goes on, with its message (SolveFlow).
std::optional<Refusal<FlowBox>> FlowRefusal(const FlowTexts& in, const QString& calcMode, bool si);

// The box whose value a calculation mode searches for (kFeet, kPsi or kHp), or nullopt.
std::optional<FlowBox> SearchedBoxOf(const QString& calcMode);

}  // namespace kvt
