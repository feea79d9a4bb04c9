#pragma once
// The single-layer air-core coil: Wheeler's formula in inches and microhenries,
//   L = r^2 N^2 / (9 r + 10 l)        (r coil radius, l coil length, N turns),
// the thickest wire of the American Wire Gauge table (gauges 0 to 53) that fits the winding
// pitch l / N, the length of wire the winding takes and its resistance.
//
// The window's handlers work on its box texts, its gauge selection and `last_entry` (which input
// drove the last design: "gauge", "inductance" or "turns"), and return the new ones: where a
// later step reads a value back from a box (the turns a gauge pick wrote, rounded), it reads the
// text as displayed. Metric boxes hold millimetres and metres; the arithmetic is in inches.
#include <QString>
#include <array>
#include <optional>

namespace kvt {

// Feet in one metre as the coil's wire lengths and resistances per length are converted: the
// survey foot's 3937/1200 to seven figures (metres = feet / 3.280833).
constexpr double kInductorFeetPerMetre = 3.280833;

// One gauge of copper magnet wire: its bare diameter and its resistance at 20 C.
struct AwgWire {
    double diameter_in;
    double ohms_per_foot;
};

constexpr int kFirstGauge = 0;
constexpr int kLastGauge = 53;
constexpr int kGaugeCount = kLastGauge - kFirstGauge + 1;
// Gauge g at index g.
extern const std::array<AwgWire, kGaugeCount> kAwgTable;

// The gauge selected when the window opens.
constexpr int kLoadGauge = 24;
// No gauge selected: the list shows none, as after a design no gauge fits.
constexpr int kNoGauge = -1;
// pi in the wire length, as the coil's formulas carry it.
constexpr double kPiAsWritten = 3.1415926;

// Wheeler's inductance in microhenries (r, l in inches).
double InductanceFromTurns(double r, double n, double l);
// Its inverse: the turns for an inductance L in microhenries.
double TurnsFromInductance(double L, double r, double l);

// The first gauge whose diameter is strictly less than the pitch: the thickest wire thinner
// than the pitch. None when even gauge 53 is not thinner (a pitch of 0.0007 in or less).
std::optional<int> GaugeForPitch(double pitch);

// The length of wire in feet of N turns on a coil of diameter D inches.
double WireLengthFeet(double d, double n);

// The text of gauge g in the gauge list: the gauge and the diameter, in inches written as
// " 24     .0201" or in millimetres as " 24    0.511".
QString GaugeItemText(int gauge, bool si);

// The window's boxes as text.
struct InductorTexts {
    QString coil_length;
    QString coil_dia;
    QString turns;
    QString inductance;
    QString wire_dia;
    QString ohms_per_foot;
    QString wire_length;
    QString resistance;
    bool operator==(const InductorTexts&) const = default;
};

// The whole designing state of the window.
struct InductorState {
    InductorTexts texts;
    int gauge = kLoadGauge;  // the selected gauge; kNoGauge for none
    QString last_entry;      // "gauge", "inductance" or "turns"
};

struct InductorStep {
    InductorState state;
    // A value is beyond the range of a double: its box was emptied; the window beeps.
    bool failed = false;
    // No gauge from 0 to 53 fits the pitch: no gauge is selected (kNoGauge), and the wire
    // diameter and resistance, the wire length and coil resistance (and after a turns entry the
    // inductance) are emptied; the window warns.
    bool no_fit = false;
};

// The warning of a design no gauge fits.
inline const QString kNoGaugeFits = QStringLiteral("No wire gauge from 0 to 53 fits this winding pitch.");

// True for a gauge of the table; the designing steps leave a state with any other selection as
// it is.
bool IsGauge(int gauge);

// The window as it loads: gauge 24 selected, its wire boxes written (the metric diameter to two
// decimals), the other boxes empty, last_entry "gauge".
InductorState LoadedInductor(bool si);

// A pick of gauge `gauge` from the list (or a selection from code): the wire boxes, then as
// last_entry asks: after the inductance, the turns that inductance needs (to 0.1) with their wire
// length and coil resistance in this wire; otherwise the turns of a close-wound coil of that wire
// (or, after a turns entry, the turns typed) and the inductance, wire length and coil resistance.
InductorStep GaugeHandling(const InductorState& in, int gauge, bool si);

// Enter in the coil length or diameter with a length or diameter above zero: the turns from the
// inductance or the inductance from the turns, then the wire length and coil resistance of the
// selected gauge. No gauge is searched.
InductorStep CalculateCoil(const InductorState& in, bool si);

// Enter in the turns box: the gauge that fits the pitch is selected and designs the coil.
InductorStep TurnsEntry(const InductorState& in, bool si);

// Enter in the inductance box: the turns, the gauge that fits their pitch, and the wire length and
// coil resistance of those turns; the turns box keeps the turns the inductance needs.
InductorStep InductanceEntry(const InductorState& in, bool si);

}  // namespace kvt
