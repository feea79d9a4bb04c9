// The air-core inductor designer: Wheeler's formula against published worked examples, the wire
// gauge table against the gauge's definition with an anchor row in every band, the gauge search,
// the gauge list's items, and the designing steps of the window on its box texts.
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <numbers>

#include "electrical/inductor_calc.h"

using namespace kvt;

namespace {

InductorState Inch(const char* length, const char* dia, const char* turns = "", const char* inductance = "",
                   int gauge = kLoadGauge, const char* lastEntry = "gauge", bool si = false) {
    InductorState s = LoadedInductor(si);
    s.texts.coil_length = QString::fromLatin1(length);
    s.texts.coil_dia = QString::fromLatin1(dia);
    s.texts.turns = QString::fromLatin1(turns);
    s.texts.inductance = QString::fromLatin1(inductance);
    if (gauge != kLoadGauge) s = GaugeHandling(s, gauge, si).state;  // as a pick before the entry
    s.last_entry = QString::fromLatin1(lastEntry);
    return s;
}

std::string Show(const InductorTexts& t) {
    return QStringLiteral("l[%1] D[%2] N[%3] L[%4] d[%5] ohm[%6] len[%7] R[%8]")
        .arg(t.coil_length, t.coil_dia, t.turns, t.inductance, t.wire_dia, t.ohms_per_foot, t.wire_length,
             t.resistance)
        .toStdString();
}

}  // namespace

// Wheeler, "Simple inductance formulas for radio coils", Proc. IRE 16 (1928): L = a^2 n^2 /
// (9a + 10b) microhenries for a coil of radius a and length b in inches, within 1 % for b > 0.8a.
TEST(InductorCalc, WheelerFormulaAgainstPublishedWorkedExamples) {
    // The ARRL Handbook's examples: 48 turns at 32 turns per inch on a 3/4 in diameter is
    // 17.6 uH; 10 uH on a 1 in form 1.25 in long takes 26.1 turns, wound with 17 AWG or smaller.
    EXPECT_NEAR(InductanceFromTurns(0.375, 48, 48.0 / 32), 17.6, 0.05);
    const double turns = TurnsFromInductance(10, 0.5, 1.25);
    EXPECT_NEAR(turns, 26.1, 0.05);
    EXPECT_EQ(GaugeForPitch(1.25 / turns), 17);
    // Each is the other's inverse.
    EXPECT_NEAR(InductanceFromTurns(0.5, turns, 1.25), 10, 1e-12);

    // The designer's own example: 20 turns, 1 in long, 0.5 in across.
    InductorStep s = TurnsEntry(Inch("1", "0.5", "20"), false);
    EXPECT_EQ(s.state.texts.inductance, "2.040816");

    // A 25 mm former, 24 mm long, 20 turns close wound with 1.2 mm wire: about 7 uH; and the
    // turns for 7 uH on it: 20.
    InductorState metric = Inch("24", "25", "20", "", kLoadGauge, "gauge", true);
    s = CalculateCoil(metric, true);
    EXPECT_EQ(s.state.texts.inductance, "7.0");  // 6.98
    EXPECT_EQ(s.state.texts.wire_length, "1.571");
    metric.texts.turns.clear();
    metric.texts.inductance = "7";
    s = InductanceEntry(metric, true);
    EXPECT_EQ(s.state.texts.turns, "20.0");
    EXPECT_EQ(s.state.gauge, 17);
    EXPECT_EQ(s.state.texts.wire_dia, "1.151");
    EXPECT_EQ(s.state.texts.ohms_per_foot, "0.0166");
    EXPECT_EQ(s.state.texts.wire_length, "1.573");  // of 20.03 turns
    EXPECT_EQ(s.state.texts.resistance, "0.026");
}

// Every gauge against its definition: ASTM B258 nominal diameters d = 0.005 x 92^((36 - n)/39)
// in, rounded to 0.0001 in through 44 AWG and 0.00001 in beyond; resistance of annealed copper
// at 20 C, 1/58 ohm mm2/m, on the exact area, to four figures.
TEST(InductorCalc, WireTableFollowsTheGaugeDefinition) {
    for (int n = kFirstGauge; n <= kLastGauge; ++n) {
        const double d = 0.005 * std::pow(92.0, (36.0 - n) / 39.0);
        const double step = n <= 44 ? 1e4 : 1e5;
        EXPECT_DOUBLE_EQ(kAwgTable[n].diameter_in, std::round(d * step) / step) << "gauge " << n;
        const double areaMm2 = std::numbers::pi / 4 * std::pow(d * 25.4, 2);
        const double ohmsPerFoot = (1.0 / 58.0) / areaMm2 * 0.3048;
        EXPECT_NEAR(kAwgTable[n].ohms_per_foot / ohmsPerFoot, 1.0, 6e-4) << "gauge " << n;
        if (n > 0) {
            EXPECT_LT(kAwgTable[n].diameter_in, kAwgTable[n - 1].diameter_in) << n;
            EXPECT_GT(kAwgTable[n].ohms_per_foot, kAwgTable[n - 1].ohms_per_foot) << n;
        }
    }
}

TEST(InductorCalc, WireTableAnchorRows) {
    struct Row {
        int gauge;
        double diameter;
        double ohms;
    };
    // One row in each band: the coarse gauges, the check figures of AWG 10 (0.1019 in, 0.9989
    // ohm per 1000 ft), AWG 22 at its B258 diameter, the last gauge of tabulated resistance, the
    // first and last computed ones, the last diameter to 0.0001 in and the first to 0.00001 in.
    const Row rows[] = {
        {0, 0.3249, 0.0000983}, {10, 0.1019, 0.0009989}, {17, 0.0453, 0.005064}, {22, 0.0253, 0.01614},
        {24, 0.0201, 0.02567},  {30, 0.01, 0.1032},      {40, 0.0031, 1.049},    {41, 0.0028, 1.323},
        {44, 0.002, 2.652},     {45, 0.00176, 3.344},    {53, 0.0007, 21.38},
    };
    for (const Row& r : rows) {
        EXPECT_DOUBLE_EQ(kAwgTable[r.gauge].diameter_in, r.diameter) << r.gauge;
        EXPECT_DOUBLE_EQ(kAwgTable[r.gauge].ohms_per_foot, r.ohms) << r.gauge;
    }
}

TEST(InductorCalc, GaugeSearchTakesTheFirstDiameterStrictlyBelowThePitch) {
    struct Case {
        double pitch;
        std::optional<int> gauge;
    };
    const double inf = std::numeric_limits<double>::infinity();
    const Case cases[] = {
        {0.05, 17},              // not 16 (0.0508)
        {0.0508, 17},            // equal to 16's diameter: the next thinner
        {0.05081, 16},           //
        {0.3249, 1},             // equal to gauge 0
        {0.325, 0},              //
        {inf, 0},                // a pitch from almost no turns
        {0.00071, 53},           //
        {0.0007, std::nullopt},  // no gauge is thinner
        {0.0, std::nullopt},
        {std::nan(""), std::nullopt},
    };
    for (const Case& c : cases) EXPECT_EQ(GaugeForPitch(c.pitch), c.gauge) << c.pitch;
}

TEST(InductorCalc, GaugeListItems) {
    struct Case {
        int gauge;
        bool si;
        const char* text;
    };
    const Case cases[] = {
        {24, false, " 24     .0201"}, {0, false, " 0     .3249"}, {45, false, " 45     .00176"},
        {24, true, " 24    0.511"},   {0, true, " 0    8.252"},   {53, true, " 53    0.018"},
    };
    for (const Case& c : cases) EXPECT_EQ(GaugeItemText(c.gauge, c.si), QString::fromLatin1(c.text));
}

TEST(InductorCalc, LoadSelectsGauge24) {
    const InductorState us = LoadedInductor(false);
    EXPECT_EQ(us.gauge, 24);
    EXPECT_EQ(us.last_entry, "gauge");
    EXPECT_EQ(us.texts.wire_dia, "0.0201");
    EXPECT_EQ(us.texts.ohms_per_foot, "0.02567");
    // The metric wire diameter shows two decimals after loading, three after any later pick.
    const InductorState si = LoadedInductor(true);
    EXPECT_EQ(si.texts.wire_dia, "0.51");
    EXPECT_EQ(si.texts.ohms_per_foot, "0.0842");
    const InductorState picked = GaugeHandling(si, 23, true).state;
    EXPECT_EQ(picked.texts.wire_dia, "0.574");
    EXPECT_EQ(picked.texts.ohms_per_foot, "0.0668");
    for (const InductorState* s : {&us, &si})
        for (const QString* t :
             {&s->texts.turns, &s->texts.inductance, &s->texts.wire_length, &s->texts.resistance})
            EXPECT_TRUE(t->isEmpty());
}

TEST(InductorCalc, DesigningSteps) {
    enum class Step { Turns, Inductance, Calculate, PickGauge };
    struct Case {
        const char* name;
        Step step;
        InductorState in;
        int pick;  // the gauge picked, for PickGauge
        InductorTexts out;
        int gauge;
        const char* lastEntry;
    };
    const Case cases[] = {
        {"turns: pitch 0.05 selects gauge 17",
         Step::Turns,
         Inch("1", "0.5", "20"),
         0,
         {"1", "0.5", "20", "2.040816", "0.0453", "0.005064", "2.618", "0.013"},
         17,
         "gauge"},
        {"turns that select the gauge already selected still design the coil",
         Step::Turns,
         Inch("1", "0.5", "45"),
         0,
         {"1", "0.5", "45", "10.331633", "0.0201", "0.02567", "5.890", "0.151"},
         24,
         "gauge"},
        {"turns without a coil length compute nothing",
         Step::Turns,
         Inch("", "0.5", "20"),
         0,
         {"", "0.5", "20", "", "0.0201", "0.02567", "", ""},
         24,
         "gauge"},
        {"inductance: turns 20.0, the gauge 17 that fits them, their wire run",
         Step::Inductance,
         Inch("1", "0.5", "", "2.040816"),
         0,
         {"1", "0.5", "20.0", "2.040816", "0.0453", "0.005064", "2.618", "0.013"},
         17,
         "inductance"},
        {"inductance without a diameter only marks the entry",
         Step::Inductance,
         Inch("1", "", "", "2"),
         0,
         {"1", "", "", "2", "0.0201", "0.02567", "", ""},
         24,
         "inductance"},
        {"calculation: turns from the typed inductance, gauge kept",
         Step::Calculate,
         Inch("1", "0.5", "", "2.040816"),
         0,
         {"1", "0.5", "20.0", "2.040816", "0.0201", "0.02567", "2.618", "0.067"},
         24,
         "gauge"},
        {"calculation: inductance from the turns through 0.0",
         Step::Calculate,
         Inch("1", "0.5", "20"),
         0,
         {"1", "0.5", "20", "2.0", "0.0201", "0.02567", "2.618", "0.067"},
         24,
         "gauge"},
        {"calculation with a coil length only",
         Step::Calculate,
         Inch("1", ""),
         0,
         {"1", "", "", "", "0.0201", "0.02567", "0.000", "0.000"},
         24,
         "gauge"},
        {"calculation with both turns and inductance recomputes neither",
         Step::Calculate,
         Inch("1", "0.5", "20", "99"),
         0,
         {"1", "0.5", "20", "99", "0.0201", "0.02567", "2.618", "0.067"},
         24,
         "gauge"},
        {"pick after a design: close-wound turns and the inductance of the wire",
         Step::PickGauge,
         Inch("1", "0.5", "45", "10.331633"),
         20,
         {"1", "0.5", "31", "4.982462", "0.032", "0.01015", "4.091", "0.042"},
         20,
         "gauge"},
        {"pick after an inductance entry: the turns it needs, their wire run in the picked wire",
         Step::PickGauge,
         Inch("1", "0.5", "22", "2.040816", kLoadGauge, "inductance"),
         20,
         {"1", "0.5", "20.0", "2.040816", "0.032", "0.01015", "2.618", "0.027"},
         20,
         "inductance"},
        {"pick after an inductance entry with no diameter: the turns and wire run stay",
         Step::PickGauge,
         Inch("1", "", "22", "2", kLoadGauge, "inductance"),
         20,
         {"1", "", "22", "2", "0.032", "0.01015", "", ""},
         20,
         "inductance"},
        {"pick without a coil length: the wire boxes, and the entry becomes a gauge pick",
         Step::PickGauge,
         Inch("", "0.5", "22", "2", kLoadGauge, "inductance"),
         0,
         {"", "0.5", "22", "2", "0.3249", "0.0000983", "", ""},
         0,
         "gauge"},
        {"pick with no diameter: the turns, nothing from them",
         Step::PickGauge,
         Inch("2", ""),
         10,
         {"2", "", "20", "", "0.1019", "0.0009989", "", ""},
         10,
         "gauge"},
    };
    for (const Case& c : cases) {
        InductorStep s;
        switch (c.step) {
            case Step::Turns:
                s = TurnsEntry(c.in, false);
                break;
            case Step::Inductance:
                s = InductanceEntry(c.in, false);
                break;
            case Step::Calculate:
                s = CalculateCoil(c.in, false);
                break;
            case Step::PickGauge:
                s = GaugeHandling(c.in, c.pick, false);
                break;
        }
        EXPECT_EQ(s.state.texts, c.out) << c.name << ": got " << Show(s.state.texts);
        EXPECT_EQ(s.state.gauge, c.gauge) << c.name;
        EXPECT_EQ(s.state.last_entry, c.lastEntry) << c.name;
        EXPECT_FALSE(s.failed) << c.name;
        EXPECT_FALSE(s.no_fit) << c.name;
    }
}

TEST(InductorCalc, NoGaugeFitsThePitch) {
    // 2000 turns on 1 in: a pitch of 0.0005 in, finer than gauge 53. Nothing of the previous
    // design (gauge 17) stays: no gauge, no wire boxes, no wire run.
    InductorState before = TurnsEntry(Inch("1", "0.5", "20"), false).state;
    ASSERT_EQ(before.gauge, 17);
    before.texts.turns = "2000";
    InductorStep s = TurnsEntry(before, false);
    EXPECT_TRUE(s.no_fit);
    EXPECT_FALSE(s.failed);
    EXPECT_EQ(s.state.gauge, kNoGauge);
    EXPECT_TRUE(s.state.texts.wire_dia.isEmpty());
    EXPECT_TRUE(s.state.texts.ohms_per_foot.isEmpty());
    EXPECT_EQ(s.state.texts.turns, "2000");
    EXPECT_TRUE(s.state.texts.inductance.isEmpty());
    EXPECT_TRUE(s.state.texts.wire_length.isEmpty());
    EXPECT_TRUE(s.state.texts.resistance.isEmpty());
    EXPECT_EQ(s.state.last_entry, "gauge");

    // 1,000,000 uH on 0.1 in: 4690 turns; the inductance the user typed stays.
    before.texts = {"0.1", "1", "", "1000000", "0.0453", "0.005064", "2.618", "0.013"};
    s = InductanceEntry(before, false);
    EXPECT_TRUE(s.no_fit);
    EXPECT_EQ(s.state.texts.turns, "4690.4");
    EXPECT_EQ(s.state.texts.inductance, "1000000");
    EXPECT_TRUE(s.state.texts.wire_length.isEmpty());
    EXPECT_TRUE(s.state.texts.resistance.isEmpty());
    EXPECT_TRUE(s.state.texts.wire_dia.isEmpty());
    EXPECT_TRUE(s.state.texts.ohms_per_foot.isEmpty());
    EXPECT_EQ(s.state.gauge, kNoGauge);
    EXPECT_EQ(s.state.last_entry, "inductance");

    // With no gauge selected the coil calculation changes nothing; a new turns entry designs
    // again.
    const InductorStep calc = CalculateCoil(s.state, false);
    EXPECT_EQ(calc.state.texts, s.state.texts);
    InductorState again = s.state;
    again.texts.coil_length = "1";
    again.texts.coil_dia = "0.5";
    again.texts.turns = "20";
    const InductorStep designed = TurnsEntry(again, false);
    EXPECT_EQ(designed.state.gauge, 17);
    EXPECT_EQ(designed.state.texts.wire_dia, "0.0453");
    EXPECT_EQ(designed.state.texts.wire_length, "2.618");
}

TEST(InductorCalc, ValuesThatAreNotPositive) {
    struct Case {
        const char* name;
        InductorState in;
        InductorTexts out;
    };
    const Case cases[] = {
        // -5 turns and a radius of -1.5 pass a test of their product; 9r + 10l = -3.5 would give
        // a negative inductance. Nothing is computed and the coil has no wire run.
        {"negative diameter and turns",
         Inch("1", "-3", "-5"),
         {"1", "-3", "-5", "", "0.0201", "0.02567", "0.000", "0.000"}},
        {"negative diameter and inductance",
         Inch("1", "-3", "", "5"),
         {"1", "-3", "", "5", "0.0201", "0.02567", "0.000", "0.000"}},
        {"negative turns",
         Inch("1", "0.5", "-5"),
         {"1", "0.5", "-5", "", "0.0201", "0.02567", "0.000", "0.000"}},
    };
    for (const Case& c : cases) {
        const InductorStep s = CalculateCoil(c.in, false);
        EXPECT_EQ(s.state.texts, c.out) << c.name << ": got " << Show(s.state.texts);
        EXPECT_FALSE(s.failed) << c.name;
    }
    // Negative turns typed and entered select nothing.
    const InductorStep s = TurnsEntry(Inch("1", "0.5", "-5"), false);
    EXPECT_EQ(s.state.gauge, kLoadGauge);
    EXPECT_TRUE(s.state.texts.inductance.isEmpty());
}

TEST(InductorCalc, ResultsBeyondTheRangeOfADoubleEmptyTheirBoxes) {
    // The close-wound turns of gauge 53 on a coil 1e308 in long are beyond range, and so is all
    // that follows from them.
    InductorStep s = GaugeHandling(Inch("1e308", "0.5"), 53, false);
    EXPECT_TRUE(s.failed);
    EXPECT_TRUE(s.state.texts.turns.isEmpty());
    EXPECT_TRUE(s.state.texts.inductance.isEmpty());
    EXPECT_TRUE(s.state.texts.wire_length.isEmpty());

    // Turns for an inductance beyond range: no pitch to search with, no warning.
    s = InductanceEntry(Inch("1e308", "1e-300", "", "1e308"), false);
    EXPECT_TRUE(s.failed);
    EXPECT_FALSE(s.no_fit);
    EXPECT_TRUE(s.state.texts.turns.isEmpty());
    EXPECT_TRUE(s.state.texts.wire_length.isEmpty());

    // A wire run beyond range.
    s = CalculateCoil(Inch("1", "1e300", "1e300"), false);
    EXPECT_TRUE(s.failed);
    EXPECT_TRUE(s.state.texts.wire_length.isEmpty());
    EXPECT_TRUE(s.state.texts.resistance.isEmpty());
}

TEST(InductorCalc, AStateWithNoGaugeSelectedIsLeftAsItIs) {
    InductorState s = Inch("1", "0.5", "20");
    s.gauge = -1;
    EXPECT_EQ(CalculateCoil(s, false).state.texts, s.texts);
    EXPECT_EQ(GaugeHandling(s, 54, false).state.texts, s.texts);
}
