#pragma once
// The state of moist air (HVAC > Psychrometrics) from its dry-bulb temperature and either its
// relative humidity or its dew point: the other humidity quantity, the humidity ratio, the
// humidity in grains per pound (g/kg in metric units), the saturation pressures at the dry bulb
// and the dew point, their ratio, and the enthalpy.
//
// Saturation pressures follow the Magnus form P(T) = 6.1078 exp(17.2694 T / (T + 238.3)) mbar
// (T in C) and the total pressure is taken as 1000 mbar. Temperatures show in both F and C in
// either unit system; the unit system changes only the grains, pressures and enthalpy.
//
// Every step writes its result into a box as plain number text and the next step reads it back,
// so a calculation starts from the texts as they stand (rounded by the last calculation's masks).
// The functions work on a copy of the eleven box texts: when a box that must hold a number does
// not, an input is physically impossible, or a step has no finite value, nothing of the copy is
// kept.
//
// The enthalpy in U.S. units is in Btu per pound of dry air with its zero at 0 F; in metric units
// it is in kJ per kg of dry air on the 0 C datum of the SI charts, from the dry bulb and humidity
// ratio as their boxes show them: h = 1.006 t + W (2501 + 1.86 t).
#include <QString>
#include <optional>

#include "common/refusal.h"

namespace kvt {

// The metric enthalpy: specific heats of dry air and of water vapour (kJ/kg K) and the latent
// heat of water at 0 C (kJ/kg).
constexpr double kDryAirHeatSi = 1.006;
constexpr double kVapourHeatSi = 1.86;
constexpr double kLatentHeatAt0CSi = 2501.0;

// Magnus constants and the fixed total pressure.
constexpr double kMagnusP0 = 6.1078;  // mbar
constexpr double kMagnusA = 17.2694;
constexpr double kMagnusB = 238.3;  // C
constexpr double kTotalPressureMbar = 1000.0;
// Molecular mass of water over that of dry air.
constexpr double kWaterAirMassRatio = 0.62198;

// The window's eleven boxes, as text.
struct PsychroTexts {
    QString dryBulbF;
    QString dryBulbC;
    QString rh;
    QString dewPointF;
    QString dewPointC;
    QString humidityRatio;
    QString grains;
    QString pressDryBulb;
    QString pressDewPoint;
    QString pressRatio;
    QString enthalpy;
    bool operator==(const PsychroTexts&) const = default;
};

// The boxes the user enters.
enum class PsychroInput { DryBulbF, DryBulbC, Rh, DewPointF, DewPointC };

// The caption that names a box in a message ("Dew Point (C)"), and the field that holds its text.
QString PsychroCaption(PsychroInput box);
QString PsychroTexts::*PsychroField(PsychroInput box);

// "R": the relative humidity is given and the dew point computed; "D": the reverse.
inline const QString kHumidityGiven = QStringLiteral("R");
inline const QString kDewPointGiven = QStringLiteral("D");

struct PsychroRun {
    // The new texts and humidity source; the inputs unchanged when the run did not complete.
    PsychroTexts texts;
    QString humiditySource;
    // A box that must hold a number does not ("Dry Bulb Temp (F) must be a number."), or an input
    // is physically impossible: a temperature at or below absolute zero, a dry bulb outside -100
    // to 200 C (-148 to 392 F), a relative humidity that shows 0 or less or above 100 %, a dew
    // point given below -100 C (-148 F), above the dry bulb by more than the rounding of its box,
    // or showing 99.8 C (211.6 F) or more, where its vapour pressure reaches the total pressure.
    // Nothing changes; the window refuses the box.
    std::optional<BoxRefusal<PsychroTexts>> refused = std::nullopt;
    // A step had no finite value: nothing changes; the window beeps.
    bool failed = false;
    bool completed() const { return !refused && !failed; }
};

// The calculation, steps 1 to 10, with the humidity source in force.
PsychroRun SolvePsychrometrics(const PsychroTexts& in, const QString& humiditySource, bool si);

// The Enter handlers: each writes its converted temperature, sets the humidity source and solves.
// A dry bulb keeps the dew point (source "D") unless the Fahrenheit dew point reads exactly 0.
// A dew point above the dry bulb is refused, or taken as the dry bulb when it is above by no more
// than half a tenth of a degree, in the scale of the box the Enter was in.
PsychroRun EnterInDryBulbF(const PsychroTexts& in, const QString& humiditySource, bool si);
PsychroRun EnterInDryBulbC(const PsychroTexts& in, const QString& humiditySource, bool si);
PsychroRun EnterInRh(const PsychroTexts& in, const QString& humiditySource, bool si);
PsychroRun EnterInDewPointF(const PsychroTexts& in, const QString& humiditySource, bool si);
PsychroRun EnterInDewPointC(const PsychroTexts& in, const QString& humiditySource, bool si);

}  // namespace kvt
