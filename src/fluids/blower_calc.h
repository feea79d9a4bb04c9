#pragma once
// Blower wheel selection (HVAC > Blower Wheels): the speed at which a catalogue wheel meets a duty
// point (flow and static pressure) on the system curve through it, the shaft power there, and the
// wheel's whole curve at that speed as curve tables, list lines, chart rows and a scroll setting.
//
// The catalogue curves are quartics of the flow x (cfm) at the base speed of 1725 rpm: static
// pressure SP(x) in inches of water and shaft power HP(x) in horsepower. The fan laws move a
// base-speed point (x, SP) to (x r, SP r^2) at the speed ratio r = N / 1725, and the power with
// r^3. The system curve S(x) = P (x / Q)^2 is a parabola through the origin and the duty point,
// which the fan laws map onto itself, so the base-speed crossing of S and SP moves exactly onto
// the duty point at N = 1725 Q / x.
//
// Every formula works in U.S. units (cfm, in. w.g., hp); metric entries (m3/s, Pa) are converted
// on the way in and results (kW, m3/s, Pa) on the way out with the window's rounded factors.
#include <QByteArray>
#include <QString>
#include <QStringList>
#include <array>
#include <optional>
#include <vector>

#include "common/data_records.h"
#include "common/refusal.h"

namespace kvt {

// The blower wheel's metric figures: m3/s in one ft3/min in the calculation, list and chart, and,
// one digit longer, in the scroll readout; Pa in one inch of water, to four figures.
constexpr double kBlowerM3sPerCfm = 0.0004719;
constexpr double kBlowerReadoutM3sPerCfm = 0.00047195;
constexpr double kBlowerPaPerInWc = 248.7;

// ---- Constants ----------------------------------------------------------------------------------
constexpr double kBlowerBaseRpm = 1725;     // speed of the catalogue curves
constexpr double kBlowerFlowBound = 24000;  // highest base-speed flow the searches try, cfm
constexpr double kCoarseStart = 1;          // first flow of the coarse search
constexpr double kCoarseStep = 50;
constexpr double kMediumStep = 1;
constexpr double kFineStep = 0.01;
constexpr double kFreeDeliveryStep = 0.1;
// The largest free delivery at system speed a calculation shows, cfm: beyond it the curve tables
// (one entry per cfm) would outgrow any real wheel by orders of magnitude.
constexpr double kLargestFreeDelivery = 1e6;
// The scroll bar's last position: a longer curve gives each position F / 32766 cfm.
constexpr int kScrollPositions = 32766;
// The list steps under metric units: the cfm equivalents of 0.004, 0.008 and 0.02 m3/s.
constexpr double kMetricStep4 = 8.476372112736;
constexpr double kMetricStep8 = 16.95274422547;
constexpr double kMetricStep20 = 42.38186056368;

inline const QString kBlowerCatalogueUs = QStringLiteral("BLOWERS.dat");
inline const QString kBlowerCatalogueSi = QStringLiteral("BLOWERS2.dat");
inline const QString kBlowerChartTitleUs =
    QStringLiteral("Static Pressure (in. H20) vs Flow (cfm) @ System RPM");
inline const QString kBlowerChartTitleSi = QStringLiteral("Static Pressure (Pa) vs Flow (m3/s) @ System RPM");

// The catalogue of a unit system: BLOWERS2.dat (names in millimetres) under metric units, else
// BLOWERS.dat (names in inches). Both hold the same U.S. coefficients.
inline const QString& BlowerCatalogueName(bool si) { return si ? kBlowerCatalogueSi : kBlowerCatalogueUs; }

// ---- The catalogue ------------------------------------------------------------------------------

struct BlowerWheel {
    QString name;               // nominal size, diameter by width ("10 x 8")
    std::array<double, 5> a{};  // A4 .. A0 of SP(x), in. w.g.
    std::array<double, 5> b{};  // B4 .. B0 of HP(x), hp
    double sp(double x) const;
    double hp(double x) const;
};

struct WheelCatalogue {
    std::vector<BlowerWheel> wheels;  // in file order
    // Lines that are not wheels (fewer or more than eleven fields, a coefficient that is not a
    // number, a shut-off pressure A0 of zero or less or a no-flow power B0 below zero), each left
    // out on its own; or a file that cannot be read.
    DataFileReport report;
};

// A catalogue's text: line 1 a heading (never a wheel), then one wheel per line, name and ten
// coefficients. Blank lines are passed over.
WheelCatalogue ReadWheelCatalogue(const QByteArray& bytes);
// The catalogue file at `path`; not readable when it is missing or cannot be read.
WheelCatalogue LoadWheelCatalogue(const QString& path);
// The warning the window gives when it fills its list from `catalogue` (read from the file
// `fileName`); empty when every line was read and there is at least one wheel.
QString CatalogueMessage(const WheelCatalogue& catalogue, const QString& fileName);
// The first wheel whose name equals `name` exactly (case and blanks count), or nullptr.
const BlowerWheel* FindWheel(const WheelCatalogue& catalogue, const QString& name);

// ---- The operating point --------------------------------------------------------------------

struct DutyPoint {
    double cfm = 0;    // Q
    double inH2O = 0;  // P
};

// The captions of the duty boxes in each unit system, as the window shows them; a refusal names
// its box by the same caption, its blanks closed up ("Flow Rate (CFM) must be more than 0.").
inline constexpr char kBlowerFlowCaptionUs[] = "Flow  Rate (CFM)";
inline constexpr char kBlowerFlowCaptionMetric[] = "Flow  Rate (m3/s)";
inline constexpr char kBlowerStaticCaptionUs[] = "Static  Pressure (in H2O)";
inline constexpr char kBlowerStaticCaptionMetric[] = "Static  Pressure (Pa)";

// The duty boxes a refusal names.
enum class BlowerInput { Flow, Static };

// The duty flow as the flow box holds it: a figure, or nothing where the box is empty or its text
// is no number as a whole ("abc", "12abc"): an absent flow, which has no operating point.
std::optional<double> ReadDutyFlow(const QString& cfmText);

// The refusal of a duty point that no wheel can meet, before anything is computed: a duty flow of
// 0 or less ("Flow Rate (CFM) must be more than 0.") or a negative static pressure ("Static
// Pressure (in H2O) must not be negative."), in the captions of the unit system `si`. An absent
// flow is no refusal: the run has no result.
std::optional<Refusal<BlowerInput>> BlowerRefusal(const QString& cfmText, const QString& staticText, bool si);

// The duty boxes read (the flow as ReadDutyFlow reads it, 0 when absent; the static pressure
// leniently); under metric units m3/s / 0.0004719 and Pa / 248.7.
DutyPoint ReadDuty(const QString& cfmText, const QString& staticText, bool si);

struct OperatingPoint {
    double rpm = 0;           // N, the speed of the last search step
    double xop = 0;           // operating flow at base speed
    double power = 0;         // W at system speed, hp
    double xfd = 0;           // free delivery at base speed
    double freeDelivery = 0;  // F at system speed, cfm
};
// The coarse (from 1 by 50), medium (by 1) and fine (by 0.01) searches for the crossing of the
// system curve with the wheel curve below 24000 cfm, the power there and the free-delivery search
// (by 0.1). The flows advance by repeated addition. A search that would start at flow 0 starts at
// its own step. Needs a duty flow above 0.
OperatingPoint FindOperatingPoint(const BlowerWheel& wheel, const DutyPoint& duty);

// ---- The curve at system speed ------------------------------------------------------------------

// The list's flow step, cfm, for the free delivery F.
double BlowerListStep(double freeDelivery, bool si);
// One list line: flow (8), static pressure (8) and power (9 characters), each right-justified.
// U.S.: "0", "0.00", "0.00"; metric: m3/s "#.00", Pa "0", kW "0.000".
QString BlowerListLine(double cfm, double inH2O, double hp, bool si);
// A chart row's label for the flow: m3/s through "0.00", or the whole cfm.
QString BlowerChartLabel(double cfm, bool si);

struct BlowerCurve {
    // Entry i: the static pressure (in. w.g.) and power (hp) at i cfm at system speed,
    // i = 0 .. F rounded.
    std::vector<double> sp;
    std::vector<double> hp;
};

struct BlowerChartRow {
    QString label;
    double value = 0;  // static pressure, in. w.g. or Pa
    bool operator==(const BlowerChartRow&) const = default;
};

struct BlowerScroll {
    float scale = 1;   // cfm per position
    int maximum = 0;   // the range is 0 .. maximum
    int position = 0;  // the duty flow's position
};

// The wheel's curve at system speed shown three ways: the curve tables the scroll readouts look
// up, the list, the chart, and the scroll setting.
struct BlowerDisplay {
    // A point of the curve has no value (not finite): nothing of it may be shown.
    bool failed = false;
    BlowerCurve curve;
    double listStep = 0;
    QStringList listLines;  // one per step point, then the free-delivery line
    QString chartTitle;
    // Int(F / s) + 1 rows (at most); the last holds the free-delivery point with the value 0.
    std::vector<BlowerChartRow> chartRows;
    BlowerScroll scroll;
};

// The display of `wheel` at the system speed `rpm` with the free delivery `freeDelivery` (cfm at
// system speed); the scroll position stands at `dutyCfm`. A speed that is not above zero, or a
// free delivery below zero or beyond 1,000,000 cfm, builds nothing (failed).
BlowerDisplay BuildBlowerDisplay(const BlowerWheel& wheel, double rpm, double freeDelivery, double dutyCfm,
                                 bool si);

struct BlowerRun {
    // No result: the duty flow is absent or 0 or less, or a value the run needs (speed, power, free
    // delivery, a curve point) is not finite, or the free delivery exceeds 1,000,000 cfm. Nothing
    // of the run may be shown.
    bool failed = false;
    DutyPoint duty;
    OperatingPoint point;
    QString rpmText;  // N through "0"
    QString hpText;   // W through "0.00", or kW through "0.000"
    BlowerDisplay display;
};

// The whole calculation for one wheel, from the duty boxes' texts.
BlowerRun CalculateBlower(const QString& cfmText, const QString& staticText, bool si,
                          const BlowerWheel& wheel);

struct BlowerReadouts {
    QString flow;
    QString sp;
    QString hp;
    bool operator==(const BlowerReadouts&) const = default;
};
// The readouts of scroll position `position`: flow = position x scale (single precision), the
// table entry of that flow rounded (clamped to the tables). U.S.: "0", "0.00", "0.00"; metric:
// m3/s (0.00047195 per cfm) "0.00", Pa "0", kW "0.000". Empty tables give empty readouts.
BlowerReadouts BlowerScrollReadouts(const BlowerCurve& curve, float scale, int position, bool si);

}  // namespace kvt
