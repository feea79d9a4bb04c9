#pragma once
// The fan laws for one fan at a base and an adjusted operating point. With the speed ratio r:
// flow and motor frequency go as r, static pressure as r^2 and power as r^3; pressure and power
// also go with the air's density, which at the same pressure goes inversely as its absolute
// temperature, so both are divided by the air temperature ratio ATR = (T2 + 459.7) / (T1 + 459.7)
// (degrees Rankine). A mass flow is the volume flow at its own column's temperature T, times the
// density of standard air (0.075 lb/ft3, 1.201 kg/m3, at 70 F = 529.7 R) scaled to T:
// m = Q x 529.7 / (T + 459.7) x k, with k = 0.075 x 60 (cfm to lb/h) or 1.201 x 3600 (m3/s to kg/h).
//
// The window's whole state is its 17 box texts; each Enter works on them and returns the new
// texts. A quantity is read strictly from its box as shown (rounded by its mask): a box that holds
// no number is an absent quantity. A result that needs an absent quantity is written empty, a
// result with no finite value too (and the run is marked failed); the Enter in a box that itself
// holds no number empties the results it gives, and fails the run (one beep). A physically impossible
// quantity that an Enter reads (a speed or frequency of 0 or less, a negative volume flow, a temperature at
// or below absolute zero) refuses the whole Enter.
#include <QString>
#include <optional>

#include "common/refusal.h"
#include "common/unit_factors.h"

namespace kvt {

// The window's constants, as its formulas were set.
constexpr double kFanRankineOffset = kRankineAtZeroFRounded;  // degrees F to degrees Rankine
constexpr double kFanStandardRankine = 529.7;                 // 70 degrees F
constexpr double kFanAirDensityUs = 0.075;                    // lb/ft3
constexpr double kFanAirDensitySi = 1.201;                    // kg/m3
// Mass-flow factors k: cfm to lb/h (60 min/h) and m3/s to kg/h (3600 s/h).
constexpr double kFanMassFactorUs = kFanAirDensityUs * kMinutesPerHour;
constexpr double kFanMassFactorSi = kFanAirDensitySi * kSecondsPerHour;

struct FanLawTexts {
    // Base column ("Initial Conditions").
    QString rpm1, cfm1, massflow1, sp1, hp1, hz1, degf1, degc1;
    // Adjusted column ("Adjusted Conditions") and the air temperature ratio.
    QString rpm2, cfm2, massflow2, sp2, hp2, hz2, degf2, degc2, atr;
    bool operator==(const FanLawTexts&) const = default;
};

struct FanLawResult {
    FanLawTexts texts;
    // A result had no finite value: its box was emptied (the window beeps once).
    bool failed = false;
    // A quantity the Enter reads is physically impossible: nothing changed; the window refuses
    // the box, with the message naming it.
    std::optional<BoxRefusal<FanLawTexts>> refused = std::nullopt;
};

// The quantities of a column, each with its unit caption beside its boxes.
enum class FanQuantity { Speed, Flow, MassFlow, Pressure, Power, Frequency, DegF, DegC, Ratio };

// The unit caption of a quantity in the unit system (`si`): "RPM", "cfm" or "m3/s", "lb/h" or
// "kg/h", "in H2O" or "Pa", "hp" or "kW", "Hz", "Deg.F", "Deg.C", "ATR".
QString FanCaption(FanQuantity q, bool si);
// The heading of a column: "Initial Conditions" (`base`) or "Adjusted Conditions".
QString FanColumnHeading(bool base);
// A box named in a message: its caption and its column ("RPM (Adjusted Conditions)").
QString InColumn(const QString& caption, bool base);

// The first box, in the order of the columns, that holds an impossible quantity: what an Enter
// settles besides the boxes it reads, so that no box keeps an impossible figure.
std::optional<BoxRefusal<FanLawTexts>> FanLawRefusal(const FanLawTexts& in, bool si);

// The mask of a volume flow: whole cfm, or m3/s to three decimals.
const char* FanFlowMask(bool si);

// The texts of a freshly loaded window in U.S. units or metric (`si`).
FanLawTexts FanLawDefaults(bool si);
// Clear: the same table whatever the unit system.
FanLawTexts FanLawCleared();

// Enter in `cfm1`: the base mass flow Q1 x 529.7 / (T1 + 459.7) x k, when cfm1 reads (leniently)
// above zero.
FanLawResult EnterInBaseFlow(const FanLawTexts& in, bool si);
// Enter in the adjusted speed, flow, static pressure, power or frequency: the other adjusted
// quantities by the fan laws, with the ratio as `txt_atr` shows it, and the adjusted mass flow at
// the adjusted temperature.
FanLawResult EnterInSpeed2(const FanLawTexts& in, bool si);
FanLawResult EnterInFlow2(const FanLawTexts& in, bool si);
FanLawResult EnterInPressure2(const FanLawTexts& in, bool si);
FanLawResult EnterInPower2(const FanLawTexts& in, bool si);
FanLawResult EnterInFrequency2(const FanLawTexts& in, bool si);
// Enter in a base temperature: the twin temperature, the ratio and both mass flows.
FanLawResult EnterInDegF1(const FanLawTexts& in, bool si);
FanLawResult EnterInDegC1(const FanLawTexts& in, bool si);
// Enter in an adjusted temperature: also the adjusted static pressure and power. The base mass
// flow stays that of the base temperature.
FanLawResult EnterInDegF2(const FanLawTexts& in, bool si);
FanLawResult EnterInDegC2(const FanLawTexts& in, bool si);

}  // namespace kvt
