#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <functional>

#include "common/registry.h"
#include "fluids/fan_law_calc.h"
#include "fluids/fan_law_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

using Handler = std::function<FanLawResult(const FanLawTexts&, bool)>;

// A quantity a case types or looks at: its field of the window's texts.
using Box = QString FanLawTexts::*;
const Box kCfm1 = &FanLawTexts::cfm1;
const Box kRpm1 = &FanLawTexts::rpm1;
const Box kRpm2 = &FanLawTexts::rpm2;
const Box kHz1 = &FanLawTexts::hz1;
const Box kCfm2 = &FanLawTexts::cfm2;
const Box kMass1 = &FanLawTexts::massflow1;
const Box kMass2 = &FanLawTexts::massflow2;
const Box kSp2 = &FanLawTexts::sp2;
const Box kHp2 = &FanLawTexts::hp2;
const Box kHz2 = &FanLawTexts::hz2;
const Box kDegF1 = &FanLawTexts::degf1;
const Box kDegC1 = &FanLawTexts::degc1;
const Box kDegF2 = &FanLawTexts::degf2;
const Box kDegC2 = &FanLawTexts::degc2;
const Box kAtr = &FanLawTexts::atr;

// Types `value` into `box` of `in` and runs the box's handler.
FanLawResult Enter(FanLawTexts in, Box box, const QString& value, const Handler& handler, bool si = false) {
    in.*box = value;
    return handler(in, si);
}

using Expected = std::vector<std::pair<Box, const char*>>;

void ExpectShown(const FanLawTexts& t, const Expected& expected, const std::string& what) {
    for (size_t i = 0; i < expected.size(); ++i)
        EXPECT_EQ(t.*expected[i].first, expected[i].second) << what << ": expected text " << i + 1;
}

FanLawCalc* OpenWindow() { return OpenActive<FanLawCalc>(FanLawCalc::kName); }

const FanLawTexts kUs = FanLawDefaults(false);
const FanLawTexts kSi = FanLawDefaults(true);

}  // namespace

// ---- Relations --------------------------------------------------------------------------------

TEST(FanLawCalc, DefaultsAndClear) {
    const FanLawTexts us = kUs;
    EXPECT_EQ(QStringList({us.rpm1, us.cfm1, us.massflow1, us.sp1, us.hp1, us.hz1, us.degf1, us.degc1}),
              QStringList({"1725", "1000", "4500", "1", "0.33", "60", "70.0", "21.1"}));
    const FanLawTexts si = kSi;
    EXPECT_EQ(QStringList({si.rpm1, si.cfm1, si.massflow1, si.sp1, si.hp1, si.hz1, si.degf1, si.degc1}),
              QStringList({"1725", "0.1", "432", "250", "0.25", "50", "70.0", "21.1"}));
    for (const FanLawTexts& t : {us, si})
        EXPECT_EQ(QStringList({t.rpm2, t.cfm2, t.massflow2, t.sp2, t.hp2, t.hz2, t.degf2, t.degc2, t.atr}),
                  QStringList({"", "", "", "", "", "", "70.0", "21.1", "1.000"}));

    const FanLawTexts c = FanLawCleared();
    EXPECT_EQ(QStringList({c.rpm1, c.cfm1, c.massflow1, c.sp1, c.hp1, c.hz1, c.degf1, c.degc1}),
              QStringList({"1725", "", "", "", "", "60", "70.0", "21.1"}));
    EXPECT_EQ(QStringList({c.rpm2, c.cfm2, c.massflow2, c.sp2, c.hp2, c.hz2, c.degf2, c.degc2, c.atr}),
              QStringList({"1725", "", "", "", "", "60", "70.0", "21.1", "1.000"}));
}

TEST(FanLawCalc, BaseMassFlow) {
    struct Case {
        const char* name;
        bool si;
        const char* cfm1;
        const char* degf1;
        const char* massflow1;  // "4500" stands unchanged where nothing is written
    };
    const std::vector<Case> cases = {
        {"standard air", false, "1000", "70.0", "4500"},
        {"hot air is lighter: 1000 x 529.7 / 659.7 x 4.5", false, "1000", "200", "3613"},
        {"cold air is heavier", false, "1000", "0", "5185"},
        {"metric at 40 C", true, "0.1", "104", "406"},
        {"metric", true, "0.1", "70.0", "432"},
        {"below 0.5 the mask leaves it empty", false, "0.0001", "70.0", ""},
        {"zero flow writes nothing", false, "0", "200", "4500"},
        {"empty flow writes nothing", false, "", "200", "4500"},
        // A figure above zero read leniently that is no number: no mass flow, with the beep.
        {"a leading number is no number", false, "12abc", "200", ""},
        {"no base temperature: no mass flow", false, "1000", "x", ""},
    };
    for (const Case& c : cases) {
        FanLawTexts in = c.si ? kSi : kUs;
        in.massflow1 = QStringLiteral("4500");
        in.degf1 = QString::fromLatin1(c.degf1);
        const FanLawResult r = Enter(in, kCfm1, c.cfm1, EnterInBaseFlow, c.si);
        EXPECT_EQ(r.texts.massflow1, c.massflow1) << c.name;
        in.cfm1 = QString::fromLatin1(c.cfm1);
        in.massflow1 = r.texts.massflow1;
        EXPECT_EQ(r.texts, in) << c.name << ": nothing else changes";
        EXPECT_EQ(r.failed, c.cfm1 == std::string("12abc")) << c.name;
        EXPECT_FALSE(r.refused) << c.name;
    }
}

// A value typed into an adjusted box of a window showing `in`, and what the other boxes show then.
struct AdjustedCase {
    const char* name;
    FanLawTexts in;
    Box box;
    const char* value;
    Handler handler;
    Expected out;
};

std::vector<AdjustedCase> AdjustedCases() {
    FanLawTexts atThe245 = kUs;
    atThe245.degf2 = QStringLiteral("200.0");
    atThe245.atr = QStringLiteral("1.245");
    return {
        {"speed",
         kUs,
         kRpm2,
         "2000",
         EnterInSpeed2,
         {{kHz2, "70"}, {kCfm2, "1159"}, {kSp2, "1.3"}, {kHp2, ".51"}, {kMass2, "5217"}}},
        {"static pressure",
         kUs,
         kSp2,
         "2",
         EnterInPressure2,
         {{kRpm2, "2440"}, {kCfm2, "1414"}, {kHz2, "85"}, {kHp2, ".93"}, {kMass2, "6364"}}},
        {"power",
         kUs,
         kHp2,
         "1",
         EnterInPower2,
         {{kRpm2, "2496"}, {kCfm2, "1447"}, {kSp2, "2.1"}, {kMass2, "6512"}, {kHz2, "87"}}},
        {"frequency",
         kUs,
         kHz2,
         "45",
         EnterInFrequency2,
         {{kRpm2, "1294"}, {kCfm2, "750"}, {kSp2, ".6"}, {kHp2, ".14"}, {kMass2, "3375"}}},
        {"frequency, ratio 1.245",
         atThe245,
         kHz2,
         "45",
         EnterInFrequency2,
         {{kSp2, ".5"}, {kHp2, ".11"}, {kMass2, "2710"}}},
        {"flow",
         kUs,
         kCfm2,
         "1200",
         EnterInFlow2,
         {{kRpm2, "2070"}, {kHz2, "72"}, {kSp2, "1.4"}, {kHp2, ".57"}, {kMass2, "5400"}}},
        // Metric: a flow in m3/s shows three decimals; the mass flow uses it unrounded.
        {"metric speed",
         kSi,
         kRpm2,
         "2000",
         EnterInSpeed2,
         {{kHz2, "58"}, {kCfm2, ".116"}, {kSp2, "336.1"}, {kHp2, ".39"}, {kMass2, "501"}}},
        {"metric frequency",
         kSi,
         kHz2,
         "60",
         EnterInFrequency2,
         {{kRpm2, "2070"}, {kCfm2, ".12"}, {kSp2, "360."}, {kHp2, ".43"}, {kMass2, "519"}}},
        {"metric static pressure",
         kSi,
         kSp2,
         "500",
         EnterInPressure2,
         {{kRpm2, "2440"}, {kCfm2, ".141"}, {kHz2, "71"}, {kHp2, ".71"}, {kMass2, "611"}}},
    };
}

TEST(FanLawCalc, AdjustedChangesFromAFreshWindow) {
    for (const AdjustedCase& c : AdjustedCases()) {
        const FanLawResult r = Enter(c.in, c.box, c.value, c.handler, c.in.hz1 == "50");
        ExpectShown(r.texts, c.out, c.name);
        EXPECT_FALSE(r.failed) << c.name;
        // No base box changes.
        EXPECT_EQ(r.texts.rpm1, c.in.rpm1) << c.name;
        EXPECT_EQ(r.texts.massflow1, c.in.massflow1) << c.name;
    }
}

TEST(FanLawCalc, ChainedEntriesReadTheRoundedTexts) {
    FanLawTexts t = EnterInSpeed2(
                        [] {
                            FanLawTexts in = kUs;
                            in.rpm2 = QStringLiteral("2000");
                            return in;
                        }(),
                        false)
                        .texts;
    const FanLawTexts afterSpeed = t;

    // The adjusted temperature: ratio, pressure and power at 2000 rpm, both mass flows (the
    // adjusted one from the text 1159 at 200 F; the base one stays that of 1000 cfm at 70 F).
    t = Enter(t, kDegF2, "200", EnterInDegF2).texts;
    ExpectShown(
        t,
        {{kDegC2, "93.3"}, {kAtr, "1.245"}, {kSp2, "1.1"}, {kHp2, ".41"}, {kMass1, "4500"}, {kMass2, "4188"}},
        "200 F adjusted");
    // The flow then reads the ratio as shown, 1.245, and the temperature as shown, 200.0 F.
    t = Enter(t, kCfm2, "1200", EnterInFlow2).texts;
    ExpectShown(t, {{kRpm2, "2070"}, {kHz2, "72"}, {kSp2, "1.2"}, {kHp2, ".46"}, {kMass2, "4336"}},
                "1200 cfm");

    // A base temperature: its twin, the ratio and both mass flows (the base one at 100 F, the
    // adjusted one from the text 1159 at 70 F); pressure and power stay.
    const FanLawResult base = Enter(afterSpeed, kDegF1, "100", EnterInDegF1);
    ExpectShown(base.texts, {{kDegC1, "37.8"}, {kAtr, "0.946"}, {kMass1, "4259"}, {kMass2, "5216"}},
                "100 F base");
    EXPECT_EQ(base.texts.sp2, afterSpeed.sp2);
    EXPECT_EQ(base.texts.hp2, afterSpeed.hp2);
    // The same in Celsius: 37.8 C is 100.04 F, full precision into the ratio.
    ExpectShown(Enter(afterSpeed, kDegC1, "37.8", EnterInDegC1).texts, {{kDegF1, "100."}, {kAtr, "0.946"}},
                "37.8 C base");

    // Celsius in the adjusted column: a whole Fahrenheit keeps its point.
    ExpectShown(Enter(afterSpeed, kDegC2, "40", EnterInDegC2).texts, {{kDegF2, "104."}, {kAtr, "1.064"}},
                "40 C adjusted");
    FanLawTexts warmBase = afterSpeed;
    warmBase.degf1 = QStringLiteral("100");
    ExpectShown(Enter(warmBase, kDegC2, "40", EnterInDegC2).texts, {{kAtr, "1.007"}}, "40 C over 100 F");
}

TEST(FanLawCalc, TextbookAffinityAndDensityExamples) {
    // A fan moving 12000 cfm against 2 in of static pressure with 6.5 bhp at 1000 rpm, speeded up
    // to 1200 rpm: flow x 1.2 = 14400 cfm, pressure x 1.44 = 2.88 in, power x 1.728 = 11.23 hp.
    FanLawTexts fan = kUs;
    fan.rpm1 = QStringLiteral("1000");
    fan.cfm1 = QStringLiteral("12000");
    fan.sp1 = QStringLiteral("2");
    fan.hp1 = QStringLiteral("6.5");
    const FanLawTexts faster = Enter(fan, kRpm2, "1200", EnterInSpeed2).texts;
    ExpectShown(faster, {{kCfm2, "14400"}, {kSp2, "2.9"}, {kHp2, "11.23"}, {kHz2, "72"}, {kMass2, "64800"}},
                "1200 rpm");
    // The same fan at its own speed moving air at 200 F: the air is lighter in the ratio of the
    // absolute temperatures (529.7 / 659.7 = 0.803), and so are pressure, power and mass flow.
    FanLawTexts hot = fan;
    hot.rpm2 = QStringLiteral("1000");
    hot.cfm2 = QStringLiteral("12000");
    const FanLawTexts h = Enter(hot, kDegF2, "200", EnterInDegF2).texts;
    ExpectShown(h, {{kAtr, "1.245"}, {kSp2, "1.6"}, {kHp2, "5.22"}, {kMass2, "43359"}, {kDegC2, "93.3"}},
                "200 F");
}

TEST(FanLawCalc, AbsentQuantitiesEmptyTheirResults) {
    // A temperature Enter in a fresh window: no adjusted flow or speed yet.
    ExpectShown(Enter(kUs, kDegF2, "70.0", EnterInDegF2).texts,
                {{kAtr, "1.000"}, {kDegC2, "21.1"}, {kMass1, "4500"}, {kMass2, ""}, {kSp2, ""}, {kHp2, ""}},
                "fresh temperature");
    // In metric units the adjusted flow as shown, .116 m3/s, gives the adjusted mass flow; an
    // empty one empties it.
    FanLawTexts metric = Enter(kSi, kRpm2, "2000", EnterInSpeed2, true).texts;
    ExpectShown(Enter(metric, kDegF2, "80", EnterInDegF2, true).texts,
                {{kMass2, "492"}, {kMass1, "432"}, {kSp2, "329.8"}, {kAtr, "1.019"}}, "metric flow shown");
    metric.cfm2.clear();
    ExpectShown(Enter(metric, kDegF2, "80", EnterInDegF2, true).texts, {{kMass2, ""}, {kMass1, "432"}},
                "metric flow empty");

    // A base static pressure that is empty, zero or no number: the speed change writes no
    // pressure, even over an earlier one, and everything else.
    for (const char* sp1 : {"", "0", "1abc"}) {
        FanLawTexts in = kUs;
        in.sp1 = QString::fromLatin1(sp1);
        in.sp2 = QStringLiteral("9.9");
        const FanLawResult r = Enter(in, kRpm2, "2000", EnterInSpeed2);
        ExpectShown(r.texts, {{kSp2, ""}, {kHz2, "70"}, {kCfm2, "1159"}, {kHp2, ".51"}, {kMass2, "5217"}},
                    sp1);
        EXPECT_FALSE(r.failed);
    }
    // No base power: no adjusted power from a flow or frequency change either.
    FanLawTexts noPower = kUs;
    noPower.hp1 = QStringLiteral("-1");
    EXPECT_EQ(Enter(noPower, kCfm2, "1200", EnterInFlow2).texts.hp2, "");
    EXPECT_EQ(Enter(noPower, kHz2, "45", EnterInFrequency2).texts.hp2, "");
    // No ratio shown: no pressure or power; the mass flow needs the adjusted temperature only.
    FanLawTexts noRatio = kUs;
    noRatio.atr.clear();
    ExpectShown(Enter(noRatio, kHz2, "45", EnterInFrequency2).texts,
                {{kRpm2, "1294"}, {kCfm2, "750"}, {kSp2, ""}, {kHp2, ""}, {kMass2, "3375"}}, "no ratio");
    // No adjusted temperature: no adjusted mass flow.
    FanLawTexts noTemperature = kUs;
    noTemperature.degf2.clear();
    ExpectShown(Enter(noTemperature, kHz2, "45", EnterInFrequency2).texts,
                {{kRpm2, "1294"}, {kCfm2, "750"}, {kSp2, ".6"}, {kMass2, ""}}, "no adjusted temperature");

    // The box entered holds no number: the results it gives are emptied, with one beep, never left
    // from an earlier entry; no other box changes. (A temperature's Enter also writes the other
    // column's mass flow, from that column's own figures.)
    const std::pair<Box, Handler> entries[] = {{kRpm2, EnterInSpeed2},
                                               {kCfm2, EnterInFlow2},
                                               {kSp2, EnterInPressure2},
                                               {kHp2, EnterInPower2},
                                               {kHz2, EnterInFrequency2}};
    const Box all[] = {kRpm1,
                       kCfm1,
                       kMass1,
                       &FanLawTexts::sp1,
                       &FanLawTexts::hp1,
                       kHz1,
                       kDegF1,
                       kDegC1,
                       kRpm2,
                       kCfm2,
                       kMass2,
                       kSp2,
                       kHp2,
                       kHz2,
                       kDegF2,
                       kDegC2,
                       kAtr};
    FanLawTexts computed = kUs;  // every adjusted result and the ratio shown
    computed = EnterInSpeed2(Enter(computed, kRpm2, "2000", EnterInSpeed2).texts, false).texts;
    for (size_t i = 0; i < std::size(entries); ++i)
        for (const char* text : {"", "abc", "12x", "."}) {
            FanLawTexts in = computed;
            in.*entries[i].first = QString::fromLatin1(text);
            const FanLawResult r = entries[i].second(in, false);
            EXPECT_TRUE(r.failed) << "entry " << i + 1 << " '" << text << "'";
            int emptied = 0;
            for (Box b : all) {
                if (r.texts.*b == in.*b) continue;
                EXPECT_EQ(r.texts.*b, "") << "entry " << i + 1 << ": a box written";
                ++emptied;
            }
            EXPECT_GT(emptied, 0) << "entry " << i + 1;
        }
    const std::pair<Box, Handler> temperatures[] = {
        {kDegF1, EnterInDegF1}, {kDegC1, EnterInDegC1}, {kDegF2, EnterInDegF2}, {kDegC2, EnterInDegC2}};
    for (const auto& [box, handler] : temperatures) {
        FanLawTexts in = computed;
        in.*box = "abc";
        const FanLawResult r = handler(in, false);
        EXPECT_TRUE(r.failed);
        EXPECT_EQ(r.texts.atr, "");
        EXPECT_EQ(r.texts.*(box == kDegF1   ? kDegC1
                            : box == kDegC1 ? kDegF1
                            : box == kDegF2 ? kDegC2
                                            : kDegF2),
                  "");
    }
    FanLawTexts noSpeed = computed;
    noSpeed.rpm2 = "abc";
    ExpectShown(EnterInSpeed2(noSpeed, false).texts,
                {{kHz2, ""}, {kCfm2, ""}, {kSp2, ""}, {kHp2, ""}, {kMass2, ""}, {kAtr, "1.000"}},
                "an adjusted speed that is no number");
}

TEST(FanLawCalc, ResultsWithNoFiniteValueAreEmptied) {
    // A zero ratio divides pressure and power.
    FanLawTexts zeroRatio = kUs;
    zeroRatio.atr = QStringLiteral("0.000");
    FanLawResult r = Enter(zeroRatio, kRpm2, "2000", EnterInSpeed2);
    ExpectShown(r.texts, {{kHz2, "70"}, {kCfm2, "1159"}, {kSp2, ""}, {kHp2, ""}, {kMass2, "5217"}},
                "zero ratio");
    EXPECT_TRUE(r.failed);

    // A negative pressure or power ratio under the root.
    for (const auto& [box, handler] :
         {std::pair<Box, Handler>{kSp2, EnterInPressure2}, {kHp2, EnterInPower2}}) {
        r = Enter(kUs, box, "-1", handler);
        const std::string what = box == kSp2 ? "negative pressure" : "negative power";
        ExpectShown(r.texts, {{kRpm2, ""}, {kCfm2, ""}, {kHz2, ""}, {kMass2, ""}}, what);
        EXPECT_TRUE(r.failed) << what;
    }
    // A zero base flow in the flow change.
    FanLawTexts noFlow = kUs;
    noFlow.cfm1 = QStringLiteral("0");
    r = Enter(noFlow, kCfm2, "1200", EnterInFlow2);
    ExpectShown(r.texts, {{kRpm2, ""}, {kHz2, ""}, {kSp2, ""}, {kHp2, ""}, {kMass2, "5400"}},
                "zero base flow");
    EXPECT_TRUE(r.failed);
}

// A speed or frequency of 0 or less, a negative volume flow or a temperature at or below absolute
// zero that an Enter reads refuses the whole Enter: nothing changes, and the refusal names the box
// by its caption or unit and its column.
TEST(FanLawCalc, ImpossibleQuantitiesRefuseTheEnter) {
    struct Case {
        const char* name;
        Box box;  // typed into
        const char* value;
        Handler handler;
        Box other;  // set beforehand (the same box: nothing more); the box refused
        const char* otherValue;
        const char* us;
        const char* si;
    };
    const std::vector<Case> cases = {
        {"negative adjusted speed", kRpm2, "-2000", EnterInSpeed2, kRpm2, "-2000",
         "RPM (Adjusted Conditions) must be more than 0.", "RPM (Adjusted Conditions) must be more than 0."},
        {"a speed change reads a base speed of 0", kRpm2, "2000", EnterInSpeed2, kRpm1, "0",
         "RPM (Initial Conditions) must be more than 0.", "RPM (Initial Conditions) must be more than 0."},
        {"a flow change reads a negative base speed", kCfm2, "1200", EnterInFlow2, kRpm1, "-1725",
         "RPM (Initial Conditions) must be more than 0.", "RPM (Initial Conditions) must be more than 0."},
        {"an adjusted temperature reads the adjusted speed", kDegF2, "100", EnterInDegF2, kRpm2, "0",
         "RPM (Adjusted Conditions) must be more than 0.", "RPM (Adjusted Conditions) must be more than 0."},
        {"adjusted frequency of 0", kHz2, "0", EnterInFrequency2, kHz2, "0",
         "Hz (Adjusted Conditions) must be more than 0.", "Hz (Adjusted Conditions) must be more than 0."},
        {"a pressure change reads a base frequency of 0", kSp2, "2", EnterInPressure2, kHz1, "0",
         "Hz (Initial Conditions) must be more than 0.", "Hz (Initial Conditions) must be more than 0."},
        {"negative base flow", kCfm1, "-5", EnterInBaseFlow, kCfm1, "-5",
         "cfm (Initial Conditions) must not be negative.", "m3/s (Initial Conditions) must not be negative."},
        {"negative adjusted flow", kCfm2, "-1200", EnterInFlow2, kCfm2, "-1200",
         "cfm (Adjusted Conditions) must not be negative.",
         "m3/s (Adjusted Conditions) must not be negative."},
        {"a speed change reads the negative base flow", kRpm2, "2000", EnterInSpeed2, kCfm1, "-1",
         "cfm (Initial Conditions) must not be negative.", "m3/s (Initial Conditions) must not be negative."},
        {"a temperature Enter reads the negative adjusted flow", kDegF1, "100", EnterInDegF1, kCfm2, "-1",
         "cfm (Adjusted Conditions) must not be negative.",
         "m3/s (Adjusted Conditions) must not be negative."},
        {"base F at absolute zero", kDegF1, "-459.67", EnterInDegF1, kDegF1, "-459.67",
         "Deg.F (Initial Conditions) must be above absolute zero.",
         "Deg.F (Initial Conditions) must be above absolute zero."},
        {"base C at absolute zero", kDegC1, "-273.15", EnterInDegC1, kDegC1, "-273.15",
         "Deg.C (Initial Conditions) must be above absolute zero.",
         "Deg.C (Initial Conditions) must be above absolute zero."},
        {"adjusted F below absolute zero", kDegF2, "-500", EnterInDegF2, kDegF2, "-500",
         "Deg.F (Adjusted Conditions) must be above absolute zero.",
         "Deg.F (Adjusted Conditions) must be above absolute zero."},
        {"adjusted C below absolute zero", kDegC2, "-274", EnterInDegC2, kDegC2, "-274",
         "Deg.C (Adjusted Conditions) must be above absolute zero.",
         "Deg.C (Adjusted Conditions) must be above absolute zero."},
        {"a speed change reads the adjusted temperature", kRpm2, "2000", EnterInSpeed2, kDegF2, "-459.7",
         "Deg.F (Adjusted Conditions) must be above absolute zero.",
         "Deg.F (Adjusted Conditions) must be above absolute zero."},
        {"an adjusted temperature reads the base one", kDegF2, "200", EnterInDegF2, kDegF1, "-459.7",
         "Deg.F (Initial Conditions) must be above absolute zero.",
         "Deg.F (Initial Conditions) must be above absolute zero."},
    };
    for (bool si : {false, true})
        for (const Case& c : cases) {
            FanLawTexts in = si ? kSi : kUs;
            in.cfm2 = QStringLiteral("1159");
            in.*c.other = QString::fromLatin1(c.otherValue);
            in.*c.box = QString::fromLatin1(c.value);
            const FanLawResult r = c.handler(in, si);
            ASSERT_TRUE(r.refused) << c.name;
            EXPECT_EQ(r.refused->message, si ? c.si : c.us) << c.name;
            EXPECT_EQ(r.refused->box, c.other) << c.name;
            EXPECT_EQ(r.texts, in) << c.name;
            EXPECT_FALSE(r.failed) << c.name;
        }
    // Just above absolute zero, and a flow of 0, are computed.
    EXPECT_FALSE(Enter(kUs, kDegF1, "-459.6", EnterInDegF1).refused);
    EXPECT_FALSE(Enter(kUs, kDegC2, "-273.1", EnterInDegC2).refused);
    EXPECT_FALSE(Enter(kUs, kCfm2, "0", EnterInFlow2).refused);
}

// ---- Window -----------------------------------------------------------------------------------

TEST(FanLawWindow, OpensWithItsDefaultsAndUnitLabels) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        FanLawCalc* w = OpenWindow();
        EXPECT_EQ(w->windowTitle(), "FAN  LAW  CALCULATOR");
        EXPECT_EQ(w->boxes.read(), si ? kSi : kUs);  // all 17 boxes, through the window's binding
        const QStringList units = {w->Label3->text(),  w->Label8->text(), w->Label18->text(),
                                   w->Label17->text(), w->Label4->text(), w->Label9->text(),
                                   w->Label5->text(),  w->Label10->text()};
        EXPECT_EQ(units, si ? QStringList({"m3/s", "m3/s", "kg/h", "kg/h", "Pa", "Pa", "kW", "kW"})
                            : QStringList({"cfm", "cfm", "lb/h", "lb/h", "in H2O", "in H2O", "hp", "hp"}));
        EXPECT_EQ(w->Label1->text(), "Initial Conditions");
        EXPECT_EQ(w->Label6->text(), "Adjusted Conditions");
        EXPECT_EQ(w->Label19->text(), "ATR");
        for (QWidget* c : w->findChildren<QWidget*>())
            if (qobject_cast<QLineEdit*>(c) || qobject_cast<QPushButton*>(c)) {
                EXPECT_EQ(HelpContextId(c), 1320) << c->objectName().toStdString();
            }

        // Clear: the same table in both unit systems.
        w->Command4->click();
        EXPECT_EQ(w->boxes.read(), FanLawCleared());
    }
}

// Each adjusted change typed into the window, as the user types it, gives what the calc gives.
TEST(FanLawWindow, AdjustedChangesAsTheCalcGivesThem) {
    for (const AdjustedCase& c : AdjustedCases()) {
        SCOPED_TRACE(c.name);
        TestRun run(false);
        GENERAL().units_si = c.in.hz1 == "50";
        FanLawCalc* w = OpenWindow();
        w->boxes.write(c.in, false);
        EnterText(w->boxes.of(c.box), QString::fromLatin1(c.value));
        ExpectShown(w->boxes.read(), c.out, c.name);
        EXPECT_EQ(w->boxes.read(), Enter(c.in, c.box, c.value, c.handler, GENERAL().units_si).texts);
    }
}

TEST(FanLawWindow, EnterComputesAndMovesTheFocusAsEachColumnDoes) {
    TestRun run(false);
    FanLawCalc* w = OpenWindow();
    EXPECT_EQ(QApplication::focusWidget(), w->rpm1);

    // Adjusted column: the focus stays.
    EnterText(w->txt_rpm2, "2000");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_rpm2);
    EXPECT_EQ(QStringList({w->txt_hz2->text(), w->txt_cfm2->text(), w->txt_sp2->text(), w->txt_hp2->text(),
                           w->txt_massflow2->text()}),
              QStringList({"70", "1159", "1.3", ".51", "5217"}));

    // A base temperature moves on to its twin.
    EnterText(w->txt_degf1, "100");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_degc1);
    EXPECT_EQ(w->txt_degc1->selectedText(), "37.8");
    EXPECT_EQ(QStringList({w->txt_atr->text(), w->txt_massflow1->text(), w->txt_massflow2->text(),
                           w->txt_sp2->text(), w->txt_hp2->text()}),
              QStringList({"0.946", "4259", "5216", "1.3", ".51"}));

    // The base flow: mass flow at the base temperature, then on to the mass-flow box.
    EnterText(w->txt_degf1, "200");
    EnterText(w->cfm1, "1000");
    EXPECT_EQ(w->txt_massflow1->text(), "3613");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_massflow1);
    EnterText(w->cfm1, "0");
    EXPECT_EQ(w->txt_massflow1->text(), "3613");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_massflow1);

    // Boxes that only move on; typed mass flows influence nothing.
    const struct {
        QLineEdit* box;
        QLineEdit* next;
    } movers[] = {{w->rpm1, w->cfm1},     {w->sp1, w->hp1},           {w->hp1, w->Hz1},
                  {w->Hz1, w->txt_degf1}, {w->txt_massflow1, w->sp1}, {w->txt_massflow2, w->txt_sp2}};
    EnterText(w->txt_massflow2, "123");
    for (const auto& m : movers) {
        const QString before = w->txt_rpm2->text() + w->txt_sp2->text() + w->txt_massflow1->text();
        EnterText(m.box, m.box->text());
        EXPECT_EQ(QApplication::focusWidget(), m.next) << m.box->objectName().toStdString();
        EXPECT_EQ(w->txt_rpm2->text() + w->txt_sp2->text() + w->txt_massflow1->text(), before);
    }
    EXPECT_EQ(w->txt_massflow2->text(), "123");
    EnterText(w->txt_hz2, "45");
    EXPECT_NE(w->txt_massflow2->text(), "123");

    // Letters in the box entered: the results it gives are emptied with one beep, the focus stays.
    EnterText(w->txt_hp2, "abc");
    EXPECT_TRUE(w->txt_sp2->text().isEmpty());
    EXPECT_TRUE(w->txt_rpm2->text().isEmpty());
    EXPECT_EQ(QApplication::focusWidget(), w->txt_hp2);
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_TRUE(run.fake().messages.empty());
}

// A typed text that is no number is never accepted: a later refusal puts back the last figure.
TEST(FanLawWindow, ALaterRefusalNeverPutsBackATextThatIsNoNumber) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        FanLawCalc* w = OpenWindow();
        EnterText(w->txt_rpm2, "2000");
        EnterText(w->txt_rpm2, "12abc");
        EXPECT_TRUE(w->txt_cfm2->text().isEmpty());
        EXPECT_EQ(run.fake().beeps, 1);
        const FanLawTexts emptied = w->boxes.read();
        run.fake().expectMessage();
        EnterText(w->txt_rpm2, "-5");
        FanLawTexts expected = emptied;
        expected.rpm2 = "2000";
        EXPECT_EQ(w->boxes.read(), expected);
        EXPECT_EQ(run.fake().messages.size(), 1u);
    }
}

// The unit captions and column headings are the ones the calc's messages name the boxes by.
TEST(FanLawWindow, CaptionsAndMessagesNameTheBoxesAlike) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        FanLawCalc* w = OpenWindow();
        const std::pair<FanQuantity, std::pair<QLabel*, QLabel*>> captions[] = {
            {FanQuantity::Speed, {w->Label2, w->Label7}},
            {FanQuantity::Flow, {w->Label3, w->Label8}},
            {FanQuantity::MassFlow, {w->Label18, w->Label17}},
            {FanQuantity::Pressure, {w->Label4, w->Label9}},
            {FanQuantity::Power, {w->Label5, w->Label10}},
            {FanQuantity::Frequency, {w->Label14, w->Label12}},
            {FanQuantity::DegF, {w->Label13, w->Label11}},
            {FanQuantity::DegC, {w->Label16, w->Label15}}};
        for (const auto& [quantity, labels] : captions) {
            EXPECT_EQ(labels.first->text(), FanCaption(quantity, si));
            EXPECT_EQ(labels.second->text(), FanCaption(quantity, si));
        }
        run.fake().expectMessage();
        EnterText(w->txt_cfm2, "-1");
        EXPECT_EQ(run.fake().lastMessage(),
                  w->Label8->text() + " (" + w->Label6->text() + ") must not be negative.");
    }
}

TEST(FanLawWindow, EmptyBasePressureZeroSpeedAndMetric) {
    TestRun run(false);
    FanLawCalc* w = OpenWindow();
    w->sp1->clear();
    EnterText(w->txt_rpm2, "2000");
    EXPECT_TRUE(w->txt_sp2->text().isEmpty());
    EXPECT_EQ(w->txt_hp2->text(), ".51");
    EXPECT_EQ(w->txt_massflow2->text(), "5217");

    // A base speed of 0 is refused: the speed shows 1725 again and nothing else changes.
    const FanLawTexts before = w->boxes.read();
    EnterText(w->rpm1, "0");
    run.fake().expectMessage();
    EnterText(w->txt_rpm2, "2000");
    EXPECT_EQ(run.fake().lastMessage(), "RPM (Initial Conditions) must be more than 0.");
    EXPECT_EQ(w->boxes.read(), before);
    EXPECT_EQ(QApplication::focusWidget(), w->rpm1);
    EXPECT_EQ(run.fake().beeps, 0);
    UnloadWindow(FanLawCalc::kName);
    Settle();

    // Metric, and a unit switch while open: the window keeps the units its labels show.
    GENERAL().units_si = true;
    w = OpenWindow();
    GENERAL().units_si = false;
    EnterText(w->txt_rpm2, "2000");
    EXPECT_EQ(QStringList({w->txt_hz2->text(), w->txt_cfm2->text(), w->txt_sp2->text(), w->txt_hp2->text(),
                           w->txt_massflow2->text()}),
              QStringList({"58", ".116", "336.1", ".39", "501"}));
    // The temperature reads the flow as shown: .116 m3/s is 502 kg/h.
    EnterText(w->txt_degf2, "70.0");
    EXPECT_EQ(w->txt_massflow2->text(), "502");
    EXPECT_EQ(w->txt_massflow1->text(), "432");
}

TEST(FanLawWindow, ARefusedEntryIsNamedOnceAndItsBoxShowsItsAcceptedTextAgain) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        FanLawCalc* w = OpenWindow();
        EnterText(w->txt_rpm2, "2000");
        const FanLawTexts before = w->boxes.read();
        for (const auto& [box, text] : {std::pair{w->txt_cfm2, "-1"}, std::pair{w->txt_degc1, "-300"},
                                        std::pair{w->txt_rpm2, "-2000"}}) {
            run.fake().expectMessage();
            EnterText(box, text);
            EXPECT_EQ(w->boxes.read(), before) << text << ": every box as it was";
            EXPECT_EQ(QApplication::focusWidget(), box) << text;
            EXPECT_EQ(box->selectedText(), box->text()) << text;
        }
        ASSERT_EQ(run.fake().messages.size(), 3u);
        EXPECT_EQ(run.fake().messages[0].text, si ? "m3/s (Adjusted Conditions) must not be negative."
                                                  : "cfm (Adjusted Conditions) must not be negative.");
        EXPECT_EQ(run.fake().messages[1].text, "Deg.C (Initial Conditions) must be above absolute zero.");
        EXPECT_EQ(run.fake().messages[2].text, "RPM (Adjusted Conditions) must be more than 0.");
        for (const auto& m : run.fake().messages) {
            EXPECT_EQ(m.style, Msg::OkOnly + Msg::Exclamation);
            EXPECT_EQ(m.title, kProductTitle);
        }
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(FanLawWindow, TabOrderSkipsTheRatio) {
    TestRun run(false);
    FanLawCalc* w = OpenWindow();
    const std::vector<QWidget*> order = {
        w->rpm1,      w->cfm1,      w->txt_massflow1, w->sp1,       w->hp1,           w->Hz1,
        w->txt_degf1, w->txt_degc1, w->txt_rpm2,      w->txt_cfm2,  w->txt_massflow2, w->txt_sp2,
        w->txt_hp2,   w->txt_hz2,   w->txt_degf2,     w->txt_degc2, w->Command4,      w->Command1,
        w->Command2,  w->Command3,  w->rpm1};
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(order[i], Qt::Key_Tab);
        Settle();
    }
    EXPECT_EQ(QApplication::focusWidget(), order.back());
    EXPECT_EQ(w->rpm1->selectedText(), "1725");

    // A click into the ratio moves the focus on at once.
    QTest::mouseClick(w->txt_atr, Qt::LeftButton);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), w->Command4);
}
