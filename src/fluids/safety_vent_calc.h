#pragma once
// Safety ventilation of a class A (solvent) oven (HVAC > Safety Ventilation): the fresh intake air
// that keeps the solvent vapour below the chosen fraction of its lower explosive limit, the
// exhaust air at oven temperature, the purge time before ignition (four oven volumes of intake
// air, at least one minute), and the heat that warms the intake air from 70 F.
//
// The relations are stated in U.S. units: gallons, cubic feet, degrees F, cubic feet per minute.
// Metric entries (litres, m3 of air per litre of solvent, degrees C, m3) are converted into them
// with exact factors and the intake and exhaust air written back in m3/min; purge time, Btu/h and
// kW read the same in both systems. The tests that stand for a missing entry (a quantity, a
// temperature of 0 or less, an air figure below 1) look at the values as typed; the engineering
// limits (250 F, 2500 ft3 per gallon, a volume of 1 ft3) at the converted U.S. values.
#include <QByteArray>
#include <QString>
#include <optional>
#include <vector>

#include "common/data_records.h"
#include "common/refusal.h"

namespace kvt {

// Batch method: cfm of fresh air per gallon of solvent per batch.
constexpr double kBatchAirPerGallon = 380.0;
// Above this oven temperature (F) the air is multiplied by kHotOvenFactor.
constexpr double kHotOvenLimitF = 250.0;
constexpr double kHotOvenFactor = 1.4;
// Cubic feet of air per gallon: the figure a missing value stands for, and the figure above which
// the LEL factor grows in proportion.
constexpr double kReferenceAirPerGallon = 2500.0;
// Absolute temperature ratio (T + 460) / 530: the intake air at 70 F expanded to oven temperature.
constexpr double kRankineOffset = 460.0;
constexpr double kReferenceRankine = 530.0;
// Sensible heat of air, Btu/h per cfm and F, and the temperature of the intake air.
constexpr double kSensibleHeatFactor = 1.08;
constexpr double kIntakeAirF = 70.0;
// Oven volumes of intake air before ignition, and the shortest purge (minutes).
constexpr double kPurgeVolumes = 4.0;
constexpr double kShortestPurge = 1.0;
// The solvent list holds at most this many records.
constexpr int kMaxSolvents = 101;

enum class VentMethod { PerBatch, PerMinute };
// The solvent monitor: 50 % LEL (factor 2), 25 % LEL (4), 100 % LEL (1).
enum class LelMonitor { Percent50, Percent25, Percent100 };

// The window's boxes, as text.
struct VentTexts {
    QString gpbatch;
    QString gpm;
    QString cuft;
    QString temp;
    QString volume;
    QString corrFactor;
    QString atr;
    QString intake;
    QString exhaust;
    QString purge;
    QString btuh;
    QString kw;
    bool operator==(const VentTexts&) const = default;
};

// The captions of the oven temperature's box in each unit system, as the window shows them; its
// refusal names the box by the same caption.
inline constexpr char kVentTempCaptionUs[] = "Maximum Operating Temperature (F)";
inline constexpr char kVentTempCaptionMetric[] = "Maximum Operating Temperature (C)";

// The refusal of a physically impossible entry, before anything is computed: an oven temperature
// at or below absolute zero ("Maximum Operating Temperature (F) must be above absolute zero.").
std::optional<BoxRefusal<VentTexts>> VentRefusal(const VentTexts& in, bool si);

// Where a calculation sends the focus: nowhere, or to the entry it lacks.
enum class VentFocus { Stay, Gpbatch, Gpm, Temp };

struct VentRun {
    VentTexts texts;
    VentFocus focus = VentFocus::Stay;
    // An oven temperature at or below absolute zero: nothing changed; the window refuses the
    // temperature box.
    std::optional<BoxRefusal<VentTexts>> refused = std::nullopt;
    // A result beyond the range of a double was left empty; the window beeps.
    bool failed = false;
};

// The calculation (the hidden Solve button's click), on the box texts. A physically impossible
// temperature is refused before anything is computed.
VentRun SolveVentilation(const VentTexts& in, VentMethod method, LelMonitor monitor, bool si);

// The text of the air box for a list entry's cubic feet per gallon: the single-precision figure
// itself in U.S. units, m3 of air per litre of solvent in metric units.
QString AirPerGallonText(float cuftPerGallon, bool si);

inline const QString kSolventFile = QStringLiteral("solvents.dat");

// The solvent list: one record a line, a name (quoted when it holds a comma) and the cubic feet of
// air one gallon renders barely explosive; blank lines are skipped.
struct SolventList {
    std::vector<QString> names;
    std::vector<float> cuft;
    // Records left out (the figure missing, no number, not above zero or beyond the range of a
    // single-precision number), records past kMaxSolvents, or a file that cannot be read.
    DataFileReport report{kSolventFile};
};
// The list of the file's text; each record that does not fit is left out on its own.
SolventList ReadSolvents(const QByteArray& bytes);

}  // namespace kvt
