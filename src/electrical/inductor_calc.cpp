#include "electrical/inductor_calc.h"

#include <cmath>

#include "common/numbers.h"
#include "common/results.h"
#include "common/unit_factors.h"

namespace kvt {

// American Wire Gauge, solid round copper. Diameters are the nominal diameters of ASTM B258,
// d = 0.005 x 92^((36 - n) / 39) in, rounded to 0.0001 in through gauge 44 and to 0.00001 in
// beyond. Resistances are those of annealed copper at 100 % IACS (1/58 ohm mm2/m) at 20 C for
// the exact area of the gauge, to four significant figures; each gauge's resistance is 92^(2/39),
// about 1.261 times the next thicker one's, so fine wire is far more resistive than a straight
// line through the coarse gauges would make it.
const std::array<AwgWire, kGaugeCount> kAwgTable = {{
    {0.3249, 0.0000983},  // 0
    {0.2893, 0.0001239},  // 1
    {0.2576, 0.0001563},  // 2
    {0.2294, 0.000197},   // 3
    {0.2043, 0.0002485},  // 4
    {0.1819, 0.0003133},  // 5
    {0.162, 0.0003951},   // 6
    {0.1443, 0.0004982},  // 7
    {0.1285, 0.0006282},  // 8
    {0.1144, 0.0007921},  // 9
    {0.1019, 0.0009989},  // 10
    {0.0907, 0.00126},    // 11
    {0.0808, 0.001588},   // 12
    {0.072, 0.002003},    // 13
    {0.0641, 0.002525},   // 14
    {0.0571, 0.003184},   // 15
    {0.0508, 0.004016},   // 16
    {0.0453, 0.005064},   // 17
    {0.0403, 0.006385},   // 18
    {0.0359, 0.008051},   // 19
    {0.032, 0.01015},     // 20
    {0.0285, 0.0128},     // 21
    {0.0253, 0.01614},    // 22
    {0.0226, 0.02036},    // 23
    {0.0201, 0.02567},    // 24
    {0.0179, 0.03237},    // 25
    {0.0159, 0.04081},    // 26
    {0.0142, 0.05147},    // 27
    {0.0126, 0.0649},     // 28
    {0.0113, 0.08183},    // 29
    {0.01, 0.1032},       // 30
    {0.0089, 0.1301},     // 31
    {0.008, 0.1641},      // 32
    {0.0071, 0.2069},     // 33
    {0.0063, 0.2609},     // 34
    {0.0056, 0.329},      // 35
    {0.005, 0.4148},      // 36
    {0.0045, 0.5231},     // 37
    {0.004, 0.6596},      // 38
    {0.0035, 0.8318},     // 39
    {0.0031, 1.049},      // 40
    {0.0028, 1.323},      // 41
    {0.0025, 1.668},      // 42
    {0.0022, 2.103},      // 43
    {0.002, 2.652},       // 44
    {0.00176, 3.344},     // 45
    {0.00157, 4.217},     // 46
    {0.0014, 5.317},      // 47
    {0.00124, 6.705},     // 48
    {0.00111, 8.454},     // 49
    {0.00099, 10.66},     // 50
    {0.00088, 13.44},     // 51
    {0.00078, 16.95},     // 52
    {0.0007, 21.38},      // 53
}};

double InductanceFromTurns(double r, double n, double l) { return r * r * n * n / (9 * r + 10 * l); }

double TurnsFromInductance(double L, double r, double l) { return std::sqrt(L * (9 * r + 10 * l)) / r; }

std::optional<int> GaugeForPitch(double pitch) {
    for (int g = kFirstGauge; g <= kLastGauge; ++g)
        if (kAwgTable[g].diameter_in < pitch) return g;
    return std::nullopt;
}

double WireLengthFeet(double d, double n) { return kPiAsWritten * d * (n / kInchesPerFoot); }

QString GaugeItemText(int gauge, bool si) {
    const double d = kAwgTable[gauge].diameter_in;
    return SignSpaceText(static_cast<double>(gauge)) + QStringLiteral("    ") +
           (si ? FormatWithMask(d * kMmPerInch, QStringLiteral("0.000")) : SignSpaceText(d));
}

namespace {

// A length box read in inches.
double Inches(const QString& text, bool si) { return si ? ReadNumber(text) / kMmPerInch : ReadNumber(text); }

// The wire diameter and resistance per length of gauge g.
void WriteWireBoxes(InductorTexts& t, int g, bool si) {
    const AwgWire& w = kAwgTable[g];
    if (si) {
        t.wire_dia = FormatWithMask(w.diameter_in * kMmPerInch, QStringLiteral("0.000"));
        t.ohms_per_foot = FormatWithMask(w.ohms_per_foot * kInductorFeetPerMetre, QStringLiteral("0.0000"));
    } else {
        t.wire_dia = NumberText(w.diameter_in);
        t.ohms_per_foot = NumberText(w.ohms_per_foot);
    }
}

// The wire length and coil resistance of N turns of gauge g on a coil of diameter D inches. A coil
// with no positive diameter or turns has none: both read 0.000.
void WriteWireRun(InductorTexts& t, double d, double n, int g, bool si, bool& failed) {
    const QString mask = QStringLiteral("0.000");
    if (!(d > 0 && n > 0)) {
        t.wire_length = FormatWithMask(0.0, mask);
        t.resistance = FormatWithMask(0.0, mask);
        return;
    }
    const double feet = WireLengthFeet(d, n);
    PutMasked(t.wire_length, si ? feet / kInductorFeetPerMetre : feet, mask, failed);
    PutMasked(t.resistance, feet * kAwgTable[g].ohms_per_foot, mask, failed);
}

// The boxes a design no gauge fits cannot keep: they would show the previous design as this one's.
void ClearWireRun(InductorTexts& t) {
    t.wire_length.clear();
    t.resistance.clear();
}

// No gauge fits: no wire is selected, and neither the wire's boxes nor its run show the previous
// design's.
void NoWire(InductorStep& out) {
    out.no_fit = true;
    out.state.gauge = kNoGauge;
    out.state.texts.wire_dia.clear();
    out.state.texts.ohms_per_foot.clear();
    ClearWireRun(out.state.texts);
}

}  // namespace

InductorState LoadedInductor(bool si) {
    InductorState s;
    s.last_entry = QStringLiteral("gauge");
    s = GaugeHandling(s, kLoadGauge, si).state;
    // The load writes gauge 24's wire boxes once more, the metric diameter to two decimals.
    const AwgWire& w = kAwgTable[kLoadGauge];
    if (si) {
        s.texts.wire_dia = FormatWithMask(w.diameter_in * kMmPerInch, QStringLiteral("0.00"));
        s.texts.ohms_per_foot =
            FormatWithMask(w.ohms_per_foot * kInductorFeetPerMetre, QStringLiteral("0.0000"));
    } else {
        s.texts.wire_dia = NumberText(w.diameter_in);
        s.texts.ohms_per_foot = NumberText(w.ohms_per_foot);
    }
    s.last_entry = QStringLiteral("gauge");
    return s;
}

bool IsGauge(int g) { return g >= kFirstGauge && g <= kLastGauge; }

InductorStep GaugeHandling(const InductorState& in, int gauge, bool si) {
    InductorStep out{in};
    if (!IsGauge(gauge)) return out;
    InductorState& s = out.state;
    InductorTexts& t = s.texts;
    s.gauge = gauge;
    WriteWireBoxes(t, gauge, si);

    const double l = Inches(t.coil_length, si);
    const double d = Inches(t.coil_dia, si);
    const double r = d / 2;
    if (!(ReadNumber(t.coil_length) > 0)) {
        s.last_entry = QStringLiteral("gauge");
        return out;
    }
    if (s.last_entry == QLatin1String("inductance")) {
        // The inductance drives the design: the turns it needs, and their wire run in this wire.
        // With no inductance or diameter to work them out, the turns and wire run stay.
        const double L = ReadNumber(t.inductance);
        if (L > 0 && r > 0) {
            const double n = TurnsFromInductance(L, r, l);
            if (PutMasked(t.turns, n, QStringLiteral("0.0"), out.failed))
                WriteWireRun(t, d, n, gauge, si, out.failed);
            else
                ClearWireRun(t);
        }
        return out;
    }
    double n;
    if (s.last_entry == QLatin1String("turns")) {
        n = ReadNumber(t.turns);
    } else {
        // The turns of a close-wound coil of this wire.
        n = l / kAwgTable[gauge].diameter_in;
        PutMasked(t.turns, n, QStringLiteral("0"), out.failed);
    }
    if (r > 0 && n > 0) {
        PutMasked(t.inductance, InductanceFromTurns(r, n, l), QStringLiteral("0.000000"), out.failed);
        WriteWireRun(t, d, n, gauge, si, out.failed);
    }
    s.last_entry = QStringLiteral("gauge");
    return out;
}

InductorStep CalculateCoil(const InductorState& in, bool si) {
    InductorStep out{in};
    if (!IsGauge(in.gauge)) return out;
    InductorTexts& t = out.state.texts;
    const double l = Inches(t.coil_length, si);
    const double d = Inches(t.coil_dia, si);
    const double r = d / 2;
    double n = ReadNumber(t.turns);
    const double L = ReadNumber(t.inductance);
    // Each factor above zero on its own: two negative ones would pass a test of their product and
    // reach a denominator 9r + 10l of zero or below.
    if (n == 0) {
        if (L > 0 && r > 0 && l > 0) {
            n = TurnsFromInductance(L, r, l);
            PutMasked(t.turns, n, QStringLiteral("0.0"), out.failed);
        }
    } else if (L == 0) {
        if (l > 0 && r > 0 && n > 0)
            PutMasked(t.inductance, InductanceFromTurns(r, n, l), QStringLiteral("0.0"), out.failed);
    }
    WriteWireRun(t, d, n, out.state.gauge, si, out.failed);
    return out;
}

InductorStep TurnsEntry(const InductorState& in, bool si) {
    InductorStep out{in};
    const InductorTexts& t = in.texts;
    const double n = ReadNumber(t.turns);
    if (!(n > 0 && ReadNumber(t.coil_length) > 0)) return out;
    const double pitch = Inches(t.coil_length, si) / n;
    const std::optional<int> g = GaugeForPitch(pitch);
    if (!g) {
        NoWire(out);
        out.state.texts.inductance.clear();
        out.state.last_entry = QStringLiteral("gauge");
        return out;
    }
    InductorState selecting = in;
    selecting.last_entry = QStringLiteral("turns");
    return GaugeHandling(selecting, *g, si);
}

InductorStep InductanceEntry(const InductorState& in, bool si) {
    InductorStep out{in};
    out.state.last_entry = QStringLiteral("inductance");
    InductorTexts& t = out.state.texts;
    const double L = ReadNumber(t.inductance);
    if (!(L > 0 && ReadNumber(t.coil_length) > 0 && ReadNumber(t.coil_dia) > 0)) return out;
    const double l = Inches(t.coil_length, si);
    const double d = Inches(t.coil_dia, si);
    const double r = d / 2;
    const double n = TurnsFromInductance(L, r, l);
    if (!PutMasked(t.turns, n, QStringLiteral("0.0"), out.failed)) {
        // No turns, so no pitch to fit a wire to.
        ClearWireRun(t);
        return out;
    }
    const std::optional<int> g = GaugeForPitch(l / n);
    if (!g) {
        NoWire(out);
        return out;
    }
    // The pick keeps the turns the inductance needs and writes their wire run.
    const InductorStep picked = GaugeHandling(out.state, *g, si);
    out.state = picked.state;
    out.failed = out.failed || picked.failed;
    return out;
}

}  // namespace kvt
