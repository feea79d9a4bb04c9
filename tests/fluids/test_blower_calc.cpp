#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <cmath>

#include "common/numbers.h"
#include "fluids/blower_calc.h"
#include "support/qstring_print.h"
#include "support/test_run.h"

using namespace kvt;

namespace kvt {
void PrintTo(const BlowerChartRow& r, std::ostream* os) {
    *os << '{' << r.label.toStdString() << ", " << r.value << '}';
}
void PrintTo(const BlowerReadouts& r, std::ostream* os) {
    *os << '{' << r.flow.toStdString() << ", " << r.sp.toStdString() << ", " << r.hp.toStdString() << '}';
}
}  // namespace kvt

namespace {

// Two wheels whose crossings have a closed form:
//   "Test": SP(x) = 2 - 5e-7 x^2 (free delivery 2000 cfm), HP(x) = 0.1 + 0.0002 x;
//   "Flat": SP(x) = 3 (no free delivery below 24000 cfm), HP(x) = x / 1000.
const QByteArray kFixture =
    "Size,A4,A3,A2,A1,A0,B4,B3,B2,B1,B0\r\n"
    "Test,0,0,-5E-7,0,2,0,0,0,0.0002,0.1\r\n"
    "Flat,0,0,0,0,3,0,0,0,0.001,0\r\n";

BlowerWheel Wheel(const char* name) {
    const WheelCatalogue c = ReadWheelCatalogue(kFixture);
    const BlowerWheel* w = FindWheel(c, QString::fromLatin1(name));
    EXPECT_NE(w, nullptr) << name;
    return w ? *w : BlowerWheel{};
}

// The base-speed crossing of the test wheel with the system curve through (q, p):
// 2 - 5e-7 x^2 = p (x / q)^2.
double TestWheelCrossing(double q, double p) { return std::sqrt(2 / (5e-7 + p / (q * q))); }

WheelCatalogue ShippedCatalogue(bool si) {
    return LoadWheelCatalogue(QDir(test::SourceDataDir()).filePath(BlowerCatalogueName(si)));
}

}  // namespace

// ---- The catalogue ------------------------------------------------------------------------------

TEST(BlowerCatalogue, ReadsWheelsInFileOrderPastTheHeading) {
    const WheelCatalogue c = ReadWheelCatalogue(kFixture);
    EXPECT_TRUE(c.report.whole());
    ASSERT_EQ(c.wheels.size(), 2u);
    EXPECT_EQ(c.wheels[0].name, "Test");
    EXPECT_EQ(c.wheels[0].a, (std::array<double, 5>{0, 0, -5e-7, 0, 2}));
    EXPECT_EQ(c.wheels[0].b, (std::array<double, 5>{0, 0, 0, 0.0002, 0.1}));
    EXPECT_DOUBLE_EQ(c.wheels[0].sp(1000), 1.5);
    EXPECT_DOUBLE_EQ(c.wheels[0].hp(1000), 0.3);
    EXPECT_EQ(c.wheels[1].name, "Flat");
    EXPECT_EQ(CatalogueMessage(c, "BLOWERS.dat"), "");

    // Names are compared whole and exactly; the heading is never a wheel.
    EXPECT_EQ(FindWheel(c, "Flat"), &c.wheels[1]);
    for (const char* name : {"test", "Test ", " Test", "Size", ""})
        EXPECT_EQ(FindWheel(c, name), nullptr) << name;

    // Line ends of either kind; blank lines, a last line without its end.
    const WheelCatalogue lf =
        ReadWheelCatalogue("Size,1,2,3,4,5,6,7,8,9,10\n\nA,1,2,3,4,5,6,7,8,9,10\n\nB,0,0,0,0,1,0,0,0,0,1");
    EXPECT_TRUE(lf.report.whole());
    ASSERT_EQ(lf.wheels.size(), 2u);
    EXPECT_EQ(lf.wheels[1].name, "B");
}

TEST(BlowerCatalogue, AFaultyLineIsLeftOutOnItsOwn) {
    struct Case {
        const char* name;
        QByteArray line3;
        const char* reason;
    };
    const std::vector<Case> cases = {
        {"ten fields", "Bad,1,2,3,4,5,6,7,8,9", "10 fields where 11 are expected"},
        {"twelve fields", "Bad,1,2,3,4,5,6,7,8,9,10,11", "12 fields where 11 are expected"},
        {"a coefficient that is not a number", "Bad,1,2,3,x4,5,6,7,8,9,10", "field 5 is not a number"},
        {"an empty coefficient", "Bad,1,2,3,4,5,6,7,,9,10", "field 9 is not a number"},
        {"a name alone", "Bad", "1 field where 11 are expected"},
        {"every figure negated", "Bad,-0,-0,5E-7,-0,-2,-0,-0,-0,-0.0002,-0.1",
         "the shut-off pressure A0 (field 6) must be more than 0"},
        {"power below zero with no flow", "Bad,0,0,-5E-7,0,2,0,0,0,0.0002,-0.1",
         "the no-flow power B0 (field 11) must not be negative"},
    };
    for (const Case& c : cases) {
        const WheelCatalogue cat =
            ReadWheelCatalogue("Size,A4,A3,A2,A1,A0,B4,B3,B2,B1,B0\r\nOne,0,0,0,0,1,0,0,0,0,1\r\n" + c.line3 +
                               "\r\nTwo,0,0,0,0,1,0,0,0,0,1\r\n");
        ASSERT_EQ(cat.wheels.size(), 2u) << c.name;
        EXPECT_EQ(FindWheel(cat, "Bad"), nullptr) << c.name;
        EXPECT_EQ(cat.wheels[1].name, "Two") << c.name;
        EXPECT_EQ(CatalogueMessage(cat, "BLOWERS.dat"),
                  QStringLiteral("BLOWERS.dat, line 3: %1. 1 line was left out.").arg(c.reason))
            << c.name;
    }

    // No file, or no wheel in it.
    EXPECT_EQ(CatalogueMessage(LoadWheelCatalogue("/no/such/folder/BLOWERS2.dat"), "BLOWERS2.dat"),
              "BLOWERS2.dat cannot be read, so no blower wheel can be selected.");
    for (const QByteArray& bytes : {QByteArray(), QByteArray("Size,A4,A3,A2,A1,A0,B4,B3,B2,B1,B0\r\n")})
        EXPECT_EQ(CatalogueMessage(ReadWheelCatalogue(bytes), "BLOWERS.dat"),
                  "BLOWERS.dat holds no record, so no blower wheel can be selected.");
}

// The shipped catalogues: one forward-curved family scaled by the fan laws, the same wheels and
// coefficients in both files, named in inches and in millimetres.
TEST(BlowerCatalogue, ShippedFilesHoldOneFanLawFamily) {
    const WheelCatalogue us = ShippedCatalogue(false);
    const WheelCatalogue si = ShippedCatalogue(true);
    EXPECT_TRUE(us.report.whole());
    EXPECT_TRUE(si.report.whole());
    ASSERT_EQ(us.wheels.size(), 15u);
    ASSERT_EQ(si.wheels.size(), us.wheels.size());
    EXPECT_EQ(us.wheels.front().name, "9 x 4");
    EXPECT_EQ(us.wheels.back().name, "15 x 15");

    struct Family {
        double d, b;  // inches
        double free;  // base-speed free delivery, cfm
    };
    std::vector<Family> family;
    for (size_t i = 0; i < us.wheels.size(); ++i) {
        const BlowerWheel& w = us.wheels[i];
        EXPECT_EQ(si.wheels[i].a, w.a) << w.name.toStdString();
        EXPECT_EQ(si.wheels[i].b, w.b) << w.name.toStdString();
        const QStringList size = w.name.split(QStringLiteral(" x "));
        ASSERT_EQ(size.size(), 2) << w.name.toStdString();
        const double d = ReadNumber(size[0]);
        const double b = ReadNumber(size[1]);
        EXPECT_EQ(si.wheels[i].name,
                  QStringLiteral("%1 x %2").arg(std::lround(d * 25.4)).arg(std::lround(b * 25.4)));

        // Pressure above zero from shut-off until it falls to zero at free delivery, power above
        // zero all the way.
        double free = 0;
        for (double x = 0; x < 24000; x += 0.5) {
            if (w.sp(x) <= 0) {
                free = x;
                break;
            }
        }
        ASSERT_GT(free, 500) << w.name.toStdString();
        EXPECT_LT(free, 12000) << w.name.toStdString();
        for (double x = 0; x <= free; x += free / 400)
            EXPECT_GT(w.hp(x), 0) << w.name.toStdString() << " at " << x;
        family.push_back({d, b, free});
    }

    // Fan laws between the wheels at one speed: shut-off pressure goes with D^2, free delivery
    // with D^2 b (the tip speed times the outlet area), shaft power with D^4 b.
    const Family& ref = family[5];  // 10 x 8
    const BlowerWheel& refWheel = us.wheels[5];
    ASSERT_EQ(refWheel.name, "10 x 8");
    for (size_t i = 0; i < family.size(); ++i) {
        const Family& f = family[i];
        const BlowerWheel& w = us.wheels[i];
        const double dRatio = f.d / ref.d;
        const double area = (f.d * f.b) / (ref.d * ref.b);
        EXPECT_NEAR(w.sp(0) / refWheel.sp(0), dRatio * dRatio, 1e-6) << w.name.toStdString();
        EXPECT_NEAR(f.free / ref.free, dRatio * area, 0.001) << w.name.toStdString();
        EXPECT_NEAR(w.hp(f.free / 2) / refWheel.hp(ref.free / 2), dRatio * dRatio * dRatio * area,
                    1e-3 * dRatio * dRatio * dRatio * area)
            << w.name.toStdString();
    }

    // The anchor: 10 x 8 at 1725 rpm, tip speed 4516 ft/min: shut-off 1.887 in. w.g. (pressure
    // coefficient 1.5 on (4516 / 4005)^2 = 1.272 in, less the fit's 1 %), free delivery 2365 cfm
    // (flow coefficient 0.30 on the outlet area pi 10 x 8 in^2 at 4516 ft/min), power from 0.27 hp
    // at shut-off to 0.91 hp at free delivery.
    EXPECT_NEAR(refWheel.sp(0), 1.887, 0.001);
    EXPECT_NEAR(ref.free, 2364.6, 0.5);
    EXPECT_NEAR(refWheel.hp(0), 0.275, 0.001);
    EXPECT_NEAR(refWheel.hp(ref.free), 0.913, 0.001);
    // The peak static efficiency of the family, near 45 % of free delivery: about 62 %.
    double best = 0;
    for (double x = 0; x < ref.free; x += 1)
        best = std::max(best, x * refWheel.sp(x) / 6356 / refWheel.hp(x));
    EXPECT_NEAR(best, 0.62, 0.02);
}

TEST(BlowerCatalogue, FirstShippedWheelMeetsTheDefaultDutiesAtAPlausibleSpeed) {
    for (bool si : {false, true}) {
        const WheelCatalogue c = ShippedCatalogue(si);
        ASSERT_FALSE(c.wheels.empty());
        const BlowerRun run = CalculateBlower(si ? "0.5" : "1000", si ? "500" : "1", si, c.wheels.front());
        ASSERT_FALSE(run.failed) << si;
        EXPECT_GT(run.point.rpm, 800) << si;
        EXPECT_LT(run.point.rpm, 3000) << si;
        EXPECT_EQ(run.rpmText, si ? "2587" : "2201");
        EXPECT_EQ(run.hpText, si ? "0.604" : "0.54");
    }
}

// ---- The operating point --------------------------------------------------------------------

TEST(BlowerOperatingPoint, SearchesFindTheCrossing) {
    struct Case {
        const char* name;
        const char* wheel;
        const char* cfm;
        const char* inH2O;
        double xop;  // operating flow at base speed, to the 0.01 grid
        QString rpm;
        QString hp;
        double freeDelivery;
    };
    const std::vector<Case> cases = {
        // On the wheel's own base-speed curve: SP(1000) = 1.5, so the speed is 1725 rpm.
        {"duty on the base curve", "Test", "1000", "1.5", 1000.01, "1725", "0.30", 2000 * 1000 / 1000.01},
        // A duty off the curve: the crossing from the closed form.
        {"duty above the curve", "Test", "1000", "2.5", TestWheelCrossing(1000, 2.5), "2113", "0.48",
         2000 * 1000 / TestWheelCrossing(1000, 2.5)},
        // No pressure: the crossing is the free delivery, which the speed moves onto the duty flow.
        {"no static pressure", "Test", "1500", "0", 2000.01, "1294", "0.21", 1500 * 2000 / 2000.01},
        // A system curve above the wheel curve at 1 cfm: the crossing lies below 1 cfm (0.447).
        {"crossing below 1 cfm", "Test", "10", "1000", 0.45, "38333", "1098.38", 2000 * 10 / 0.45},
        // The wheel curve stays above the system curve to the bound: the last step's speed,
        // 1725 x 12000 / 24000, and the power one fine step beyond; the free-delivery search
        // runs to the bound as well.
        {"wheel above the system curve to 24000", "Flat", "12000", "0.01", 24000.01, "863", "3.00", 12000.05},
    };
    for (const Case& c : cases) {
        const BlowerWheel w = Wheel(c.wheel);
        const BlowerRun run = CalculateBlower(c.cfm, c.inH2O, false, w);
        ASSERT_FALSE(run.failed) << c.name;
        EXPECT_NEAR(run.point.xop, c.xop, 0.0101) << c.name;
        EXPECT_EQ(run.rpmText, c.rpm) << c.name;
        EXPECT_EQ(run.hpText, c.hp) << c.name;
        // The free-delivery search steps by 0.1 cfm at base speed: within one step at system speed.
        EXPECT_NEAR(run.point.freeDelivery, c.freeDelivery,
                    0.1 * run.point.rpm / 1725 + 1e-9 * c.freeDelivery)
            << c.name;
        // The speed is the one that moves the operating flow onto the duty flow (or, at the bound,
        // the last step's).
        const double q = ReadNumber(c.cfm);
        const double stepped = run.point.xop >= 24000 ? run.point.xop - 0.01 : run.point.xop;
        EXPECT_NEAR(run.point.rpm, 1725 * q / stepped, 1e-6 * run.point.rpm) << c.name;
    }
    // At the bound the speed is exactly the last fine step's: 1725 x 12000 / 24000.
    EXPECT_EQ(FindOperatingPoint(Wheel("Flat"), {12000, 0.01}).rpm, 862.5);
}

TEST(BlowerOperatingPoint, MetricDutyIsConvertedBeforeTheSearches) {
    const BlowerRun run = CalculateBlower("0.5", "500", true, Wheel("Test"));
    ASSERT_FALSE(run.failed);
    EXPECT_NEAR(run.duty.cfm, 1059.5465, 0.00005);
    EXPECT_NEAR(run.duty.inH2O, 2.01045, 0.000005);
    const double x = TestWheelCrossing(run.duty.cfm, run.duty.inH2O);
    const double n = 1725 * run.duty.cfm / x;
    EXPECT_NEAR(run.point.rpm, n, 0.03);
    EXPECT_EQ(run.rpmText, "1956");
    // The power in kilowatts with three decimals: HP(x) (N / 1725)^3 x 0.746.
    const double kw = (0.1 + 0.0002 * x) * std::pow(n / 1725, 3) * 0.746;
    EXPECT_NEAR(ReadNumber(run.hpText), kw, 0.0005);
    EXPECT_EQ(run.hpText, "0.312");
}

TEST(BlowerOperatingPoint, DutyPointsWithoutAResult) {
    struct Case {
        const char* name;
        const char* cfm;
        const char* inH2O;
        bool si;
    };
    const std::vector<Case> cases = {
        {"no flow", "0", "1", false},
        {"negative flow", "-1", "1", false},
        {"no number", "abc", "1", false},
        {"no figure as a whole", "12abc", "1", false},
        {"empty", "", "1", false},
        {"a negative pressure", "1000", "-1", false},
        {"no flow, metric", "0", "500", true},
        // The speed beyond any double.
        {"flow 1e308", "1e308", "1", false},
        {"flow 1e308, metric", "1e308", "500", true},
        // A free delivery of some 10^11 cfm at system speed.
        {"pressure 1e308", "1000", "1e308", false},
        {"pressure 1e308, metric", "0.5", "1e308", true},
        // The speed that moves a crossing at 0.01 cfm onto 1e6 cfm gives a free delivery of 2e11.
        {"free delivery beyond 1,000,000 cfm", "1000000", "1e20", false},
    };
    for (const Case& c : cases) {
        const BlowerRun run = CalculateBlower(c.cfm, c.inH2O, c.si, Wheel("Test"));
        EXPECT_TRUE(run.failed) << c.name;
        EXPECT_TRUE(run.display.curve.sp.empty()) << c.name;
        EXPECT_TRUE(run.display.listLines.isEmpty()) << c.name;
    }
    // The flat wheel runs to the search bound, so its free delivery at system speed is 24000.1 /
    // 24000 of the duty flow: 1,000,004 cfm for 1,000,000 cfm has no result, 999,994 cfm for
    // 999,990 cfm is shown.
    EXPECT_TRUE(CalculateBlower("1000000", "0.01", false, Wheel("Flat")).failed);
    EXPECT_FALSE(CalculateBlower("999990", "0.01", false, Wheel("Flat")).failed);
}

// A duty point no wheel can meet is refused, naming the box by the caption the window shows (its
// blanks closed up); an absent flow (empty, or no number as a whole) is no refusal.
TEST(BlowerOperatingPoint, ImpossibleDutyPointsAreRefused) {
    struct Case {
        const char* cfm;
        const char* inH2O;
        bool si;
        std::optional<BlowerInput> box;
        const char* message;
    };
    const std::vector<Case> cases = {
        {"0", "1", false, BlowerInput::Flow, "Flow Rate (CFM) must be more than 0."},
        {"-0.5", "500", true, BlowerInput::Flow, "Flow Rate (m3/s) must be more than 0."},
        {"1000", "-1", false, BlowerInput::Static, "Static Pressure (in H2O) must not be negative."},
        {"0.5", "-248.7", true, BlowerInput::Static, "Static Pressure (Pa) must not be negative."},
        // The flow first, in the window's reading order.
        {"-1", "-1", false, BlowerInput::Flow, "Flow Rate (CFM) must be more than 0."},
        {"1000", "0", false, std::nullopt, ""},
        {"abc", "1", false, std::nullopt, ""},
        {"", "1", true, std::nullopt, ""},
        {"abc", "-1", false, BlowerInput::Static, "Static Pressure (in H2O) must not be negative."},
    };
    for (const Case& c : cases) {
        const auto r = BlowerRefusal(c.cfm, c.inH2O, c.si);
        EXPECT_EQ(r ? std::optional(r->box) : std::nullopt, c.box) << c.cfm << " " << c.inH2O;
        EXPECT_EQ(r ? r->message : QString(), c.message) << c.cfm << " " << c.inH2O;
    }
    // The message names the box by the caption the window shows.
    EXPECT_EQ(QString::fromUtf8(kBlowerFlowCaptionUs).simplified() + " must be more than 0.",
              BlowerRefusal("0", "1", false)->message);
}

// ---- The curve at system speed ------------------------------------------------------------------

TEST(BlowerDisplay, ListStepByFreeDelivery) {
    struct Case {
        double f;
        double us;
        double si;
    };
    const std::vector<Case> cases = {
        {50, 5, 5},
        {120, 5, 5},
        {120.01, 10, 8.476372112736},
        {240, 10, 8.476372112736},
        {240.01, 20, 16.95274422547},
        {600, 20, 16.95274422547},
        {600.01, 50, 42.38186056368},
        {1200, 50, 42.38186056368},
        {1799, 50, 42.38186056368},
        {1800, 100, 84.76372112736},
        {2000, 100, 84.76372112736},
        {30000, 1250, 25 * 42.38186056368},
    };
    for (const Case& c : cases) {
        EXPECT_DOUBLE_EQ(BlowerListStep(c.f, false), c.us) << c.f;
        EXPECT_DOUBLE_EQ(BlowerListStep(c.f, true), c.si) << c.f;
    }
}

TEST(BlowerDisplay, ListLinesAndChartLabels) {
    struct Case {
        double cfm, inH2O, hp;
        bool si;
        QString line;
    };
    const std::vector<Case> cases = {
        {500, 1.5, 0.25, false, "     500    1.50     0.25"},
        {0, 2, 0.1, false, "       0    2.00     0.10"},
        {12345678, 123456, 1234567, false, "12345678123456.001234567.00"},
        // m3/s through "#.00": below 0.005 m3/s the flow shows ".00".
        {0, 2, 0.1, true, "     .00     497    0.075"},
        {8.476372112736, 1, 1, true, "     .00     249    0.746"},
        {2118.8, 1.5, 0.25, true, "    1.00     373    0.187"},
    };
    // A value wider than its column is written whole.
    for (const Case& c : cases) EXPECT_EQ(BlowerListLine(c.cfm, c.inH2O, c.hp, c.si), c.line) << c.cfm;
    EXPECT_EQ(BlowerChartLabel(0, true), "0.00");
    EXPECT_EQ(BlowerChartLabel(kMetricStep4, true), "0.00");
    EXPECT_EQ(BlowerChartLabel(kMetricStep8, true), "0.01");
    EXPECT_EQ(BlowerChartLabel(kMetricStep20 * 5, true), "0.10");
    EXPECT_EQ(BlowerChartLabel(1250, false), "1250");
    EXPECT_EQ(BlowerChartLabel(2364.87, false), "2364");
}

TEST(BlowerDisplay, ListChartAndTablesOfTheCurve) {
    // The test wheel at its base speed: the curve at 1725 rpm is the catalogue curve.
    const BlowerWheel w = Wheel("Test");
    const BlowerDisplay d = BuildBlowerDisplay(w, 1725, 2000, 1000, false);
    ASSERT_FALSE(d.failed);
    EXPECT_EQ(d.listStep, 100);
    // 21 step points, 0 to 2000 cfm, then the free-delivery line.
    ASSERT_EQ(d.listLines.size(), 22);
    EXPECT_EQ(d.listLines[0], "       0    2.00     0.10");
    EXPECT_EQ(d.listLines[10], "    1000    1.50     0.30");
    EXPECT_EQ(d.listLines[21], "    2000    0.00     0.50");
    EXPECT_EQ(d.chartTitle, "Static Pressure (in. H20) vs Flow (cfm) @ System RPM");
    ASSERT_EQ(d.chartRows.size(), 21u);
    EXPECT_EQ(d.chartRows[0], (BlowerChartRow{"0", 2}));
    EXPECT_EQ(d.chartRows[10].label, "1000");
    EXPECT_DOUBLE_EQ(d.chartRows[10].value, 1.5);
    EXPECT_EQ(d.chartRows[20], (BlowerChartRow{"2000", 0}));
    // Tables 0 .. 2000; the scroll bar a position per cfm, standing at the duty flow.
    ASSERT_EQ(d.curve.sp.size(), 2001u);
    EXPECT_DOUBLE_EQ(d.curve.sp[1000], 1.5);
    EXPECT_DOUBLE_EQ(d.curve.hp[1500], 0.4);
    EXPECT_EQ(d.curve.sp[2000], 0);
    EXPECT_EQ(d.scroll.scale, 1.0f);
    EXPECT_EQ(d.scroll.maximum, 2000);
    EXPECT_EQ(d.scroll.position, 1000);

    // At twice the base speed: flows double, pressures go with the square, power with the cube.
    const BlowerDisplay fast = BuildBlowerDisplay(w, 3450, 4000, 2000, false);
    ASSERT_EQ(fast.curve.sp.size(), 4001u);
    EXPECT_DOUBLE_EQ(fast.curve.sp[2000], 6);
    EXPECT_DOUBLE_EQ(fast.curve.hp[2000], 2.4);
    EXPECT_EQ(fast.listStep, 150);  // Int(4000 / 1200 + 0.5) x 50
    EXPECT_EQ(fast.chartRows.size(), 27u);

    // Metric: the flows of the list in m3/s, pressures in Pa, power in kW; labels "0.00".
    const BlowerDisplay si = BuildBlowerDisplay(w, 1725, 2000, 1000, true);
    EXPECT_EQ(si.chartTitle, "Static Pressure (Pa) vs Flow (m3/s) @ System RPM");
    EXPECT_EQ(si.listStep, 2 * kMetricStep20);
    ASSERT_EQ(si.chartRows.size(), 24u);  // Int(2000 / 84.76) + 1
    EXPECT_EQ(si.chartRows[1].label, "0.04");
    EXPECT_NEAR(si.chartRows[1].value, (2 - 5e-7 * std::pow(2 * kMetricStep20, 2)) * 248.7, 1e-9);
    EXPECT_EQ(si.chartRows.back(), (BlowerChartRow{"0.94", 0}));
    EXPECT_EQ(si.listLines.back(), "     .94       0    0.373");
    EXPECT_EQ(si.listLines[1], "     .04     497    0.087");
    // The point at 84.76 cfm replaces the table entry of 85 cfm.
    EXPECT_DOUBLE_EQ(si.curve.sp[85], 2 - 5e-7 * std::pow(2 * kMetricStep20, 2));
}

TEST(BlowerDisplay, TablesRunToTheFreeDeliveryRoundedHalfToEven) {
    const BlowerWheel flat = Wheel("Flat");
    struct Case {
        double f;
        size_t tableSize;
    };
    for (const Case& c : std::vector<Case>{{1200.5, 1201}, {1201.5, 1203}, {1200.4, 1201}, {1200.6, 1202}}) {
        const BlowerDisplay d = BuildBlowerDisplay(flat, 1725, c.f, 1000, false);
        ASSERT_EQ(d.curve.sp.size(), c.tableSize) << c.f;
        // The last entry holds the free-delivery point: no pressure, the power at F.
        EXPECT_EQ(d.curve.sp.back(), 0) << c.f;
        EXPECT_DOUBLE_EQ(d.curve.hp.back(), c.f / 1000) << c.f;
        EXPECT_EQ(d.scroll.maximum, static_cast<int>(c.tableSize) - 1) << c.f;
    }
}

TEST(BlowerDisplay, ChartRowsAndScrollOfALongCurve) {
    const BlowerWheel flat = Wheel("Flat");
    // 30000 cfm: a step of 1250 and 25 rows; still a position per cfm.
    const BlowerDisplay d = BuildBlowerDisplay(flat, 1725, 30000, 12345, false);
    EXPECT_EQ(d.listStep, 1250);
    ASSERT_EQ(d.chartRows.size(), 25u);
    EXPECT_EQ(d.chartRows[24], (BlowerChartRow{"30000", 0}));
    EXPECT_EQ(d.scroll.maximum, 30000);
    EXPECT_EQ(d.scroll.position, 12345);
    EXPECT_EQ(BlowerScrollReadouts(d.curve, d.scroll.scale, 12345, false),
              (BlowerReadouts{"12345", "3.00", "12.35"}));

    // Above 32766 cfm each position stands for F / 32766 cfm; the last one is the free delivery.
    const BlowerDisplay longer = BuildBlowerDisplay(flat, 1725, 40000, 20000, false);
    EXPECT_EQ(longer.scroll.maximum, 32766);
    EXPECT_EQ(longer.scroll.scale, static_cast<float>(40000.0 / 32766));
    EXPECT_EQ(longer.scroll.position, 16383);
    EXPECT_EQ(BlowerScrollReadouts(longer.curve, longer.scroll.scale, 32766, false),
              (BlowerReadouts{"40000", "0.00", "40.00"}));
    EXPECT_EQ(BlowerScrollReadouts(longer.curve, longer.scroll.scale, 1, false),
              (BlowerReadouts{"1", "3.00", "0.00"}));
}

TEST(BlowerDisplay, ReadoutsShowTheDutyPointAfterACalculation) {
    struct Case {
        const char* wheel;
        const char* cfm;
        const char* inH2O;
        bool si;
    };
    for (const Case& c : std::vector<Case>{
             {"Test", "1000", "1", false}, {"Test", "0.5", "500", true}, {"Test", "1500", "0.2", false}}) {
        const BlowerRun run = CalculateBlower(c.cfm, c.inH2O, c.si, Wheel(c.wheel));
        ASSERT_FALSE(run.failed) << c.cfm;
        const BlowerScroll& s = run.display.scroll;
        const BlowerReadouts r = BlowerScrollReadouts(run.display.curve, s.scale, s.position, c.si);
        EXPECT_NEAR(ReadNumber(r.flow), ReadNumber(c.cfm), c.si ? 0.005 : 0.5) << c.cfm;
        const double pressure = ReadNumber(c.inH2O);
        EXPECT_NEAR(ReadNumber(r.sp), pressure, c.si ? 1.0 : std::max(0.01, 0.01 * pressure)) << c.cfm;
        EXPECT_NEAR(ReadNumber(r.hp), ReadNumber(run.hpText), c.si ? 0.002 : 0.01) << c.cfm;
    }
}

TEST(BlowerDisplay, ReadoutsOutsideTheTables) {
    // No calculation has built tables: nothing to read out.
    EXPECT_EQ(BlowerScrollReadouts({}, 1, 5, false), BlowerReadouts{});
    // A position beyond the tables reads their last entry; metric flows use 0.00047195.
    const BlowerDisplay d = BuildBlowerDisplay(Wheel("Flat"), 1725, 100, 50, true);
    EXPECT_EQ(BlowerScrollReadouts(d.curve, 1, 250, true), (BlowerReadouts{"0.12", "0", "0.075"}));
    EXPECT_EQ(BlowerScrollReadouts(d.curve, 1, 50, true), (BlowerReadouts{"0.02", "746", "0.037"}));
}

TEST(BlowerDisplay, ACurveWithoutValuesHasNoDisplay) {
    // Coefficients beyond range give a curve of no value: the run shows nothing.
    BlowerWheel huge = Wheel("Test");
    huge.a = {1e308, 1e308, 0, 0, 2};
    EXPECT_TRUE(BuildBlowerDisplay(huge, 1725, 2000, 1000, false).failed);
    // No speed, no free delivery, or one beyond the bound: nothing to build.
    const BlowerWheel w = Wheel("Test");
    EXPECT_TRUE(BuildBlowerDisplay(w, 0, 2000, 1000, false).failed);
    EXPECT_TRUE(BuildBlowerDisplay(w, 1725, -1, 1000, false).failed);
    EXPECT_TRUE(BuildBlowerDisplay(w, 1725, std::nan(""), 1000, false).failed);
    EXPECT_TRUE(BuildBlowerDisplay(w, 1725, 1e6 + 1, 1000, false).failed);
    EXPECT_TRUE(BuildBlowerDisplay(w, 1725, -1, 1000, false).curve.sp.empty());
}
