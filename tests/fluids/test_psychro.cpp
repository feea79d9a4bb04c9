#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QTest>

#include "common/numbers.h"
#include "common/platform.h"
#include "fluids/psychro_calc.h"
#include "fluids/psychro_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

std::string Show(const PsychroTexts& t) {
    return QStringList({t.dryBulbF, t.dryBulbC, t.rh, t.dewPointF, t.dewPointC, t.humidityRatio, t.grains,
                        t.pressDryBulb, t.pressDewPoint, t.pressRatio, t.enthalpy})
        .join(QStringLiteral(" | "))
        .toStdString();
}

// The window's texts before its first calculation.
PsychroTexts Fresh() { return {"70", "", "50", "", "", "", "", "", "", "", ""}; }

// The texts the window shows once loaded in U.S. units (70 F, 50 %).
const PsychroTexts kLoadedUs = {"70.0", "21.1",     "50.0",     "50.5",   "10.3",  ".007842",
                                "55",   "24.90245", "12.45122", ".50000", "25.364"};
// The metric enthalpy is on the 0 C datum: 1.006 x 21.1 + .007842 (2501 + 1.86 x 21.1) kJ/kg.
const PsychroTexts kLoadedSi = {"70.0",  "21.1",    "50.0",    "50.5",   "10.3",  ".007842",
                                "7.842", "2.49024", "1.24512", ".50000", "41.147"};

enum class Enter { DryBulbF, DryBulbC, Rh, DewPointF, DewPointC, None };

PsychroRun RunEnter(Enter box, const PsychroTexts& in, const QString& source, bool si) {
    switch (box) {
        case Enter::DryBulbF:
            return EnterInDryBulbF(in, source, si);
        case Enter::DryBulbC:
            return EnterInDryBulbC(in, source, si);
        case Enter::Rh:
            return EnterInRh(in, source, si);
        case Enter::DewPointF:
            return EnterInDewPointF(in, source, si);
        case Enter::DewPointC:
            return EnterInDewPointC(in, source, si);
        case Enter::None:
            break;
    }
    return SolvePsychrometrics(in, source, si);
}

Psychro* OpenWindow() { return OpenActive<Psychro>(Psychro::kName); }

}  // namespace

TEST(PsychroCalc, LoadAndEnterHandlers) {
    struct Case {
        const char* name;
        Enter box;
        PsychroTexts in;
        QString source;
        bool si;
        PsychroTexts out;
        QString sourceAfter;
    };
    // After a dew-point entry at 70 F: 50 F is 10 C and the humidity follows from the ratio.
    PsychroTexts dewEntered = kLoadedUs;
    dewEntered.dewPointF = "50";
    PsychroTexts hotter = kLoadedUs;
    hotter.dryBulbF = "80";
    PsychroTexts zeroDew = kLoadedUs;
    zeroDew.dewPointF = "0";
    zeroDew.dryBulbF = "80";
    const std::vector<Case> cases = {
        {"load, U.S.", Enter::None, Fresh(), "R", false, kLoadedUs, "R"},
        {"load, metric", Enter::None, Fresh(), "R", true, kLoadedSi, "R"},
        {"a dew point of 50 F at 70 F",
         Enter::DewPointF,
         dewEntered,
         "R",
         false,
         {"70.0", "21.1", "49.2", "50.0", "10.0", ".00771", "54", "24.90245", "12.24444", ".49170", "25.22"},
         "D"},
        // 80 F keeps the 10.3 C dew point the window shows and recomputes the humidity.
        {"a dry bulb of 80 F keeps the dew point",
         Enter::DryBulbF,
         hotter,
         "R",
         false,
         {"80.0", "26.7", "36.0", "50.5", "10.3", ".007868", "55", "34.7294", "12.4918", ".35969", "27.827"},
         "D"},
        // Back to mode R: the dew point from the humidity as shown, 49.2 %.
        {"Enter in the humidity after a dew-point entry",
         Enter::Rh,
         {"70.0", "21.1", "49.2", "50.0", "10.0", ".00771", "54", "24.90245", "12.24444", ".49170", "25.22"},
         "D",
         false,
         {"70.0", "21.1", "49.2", "50.0", "10.0", ".007715", "54", "24.90245", "12.252", ".49200", "25.225"},
         "R"},
        {"a Fahrenheit dew point of exactly 0 keeps the mode",
         Enter::DryBulbF,
         zeroDew,
         "R",
         false,
         {"80.0", "26.7", "50.0", "59.6", "15.3", ".010991", "77", "34.7294", "17.3647", ".50000", "31.252"},
         "R"},
        {"the dry bulb in C, metric",
         Enter::DryBulbC,
         {"70.0", "30", "50.0", "50.5", "10.3", "", "", "", "", "", ""},
         "R",
         true,
         {"86.0", "30.0", "29.7", "50.5", "10.3", ".007868", "7.868", "4.2121", "1.24918", ".29657",
          "50.297"},
         "D"},
        // The edges of what is possible: saturated air, and a dew point equal to the dry bulb,
        // met in Celsius through the Fahrenheit box (21.3 C is 70.34 F and back).
        {"a humidity of 100 % puts the dew point at the dry bulb",
         Enter::Rh,
         [] {
             PsychroTexts t = kLoadedUs;
             t.rh = "100";
             return t;
         }(),
         "D",
         false,
         {"70.0", "21.1", "100.0", "70.0", "21.1", ".015884", "111", "24.90245", "24.90245", "1.00000",
          "34.147"},
         "R"},
        {"a dew point equal to the dry bulb, metric",
         Enter::DewPointC,
         {"70.34", "21.3", "50.0", "50.5", "21.3", "", "", "", "", "", ""},
         "R",
         true,
         {"70.3", "21.3", "100.0", "70.3", "21.3", ".016074", "16.074", "2.51916", "2.51916", "1.00000",
          "62.266"},
         "D"},
    };
    for (const Case& c : cases) {
        const PsychroRun r = RunEnter(c.box, c.in, c.source, c.si);
        EXPECT_TRUE(r.completed()) << c.name;
        EXPECT_EQ(Show(r.texts), Show(c.out)) << c.name;
        EXPECT_EQ(r.humiditySource, c.sourceAfter) << c.name;
    }
}

TEST(PsychroCalc, ABoxThatMustHoldANumberStopsTheEnter) {
    struct Case {
        const char* name;
        Enter box;
        PsychroTexts in;
        QString source;
        PsychroInput named;
    };
    auto with = [](void (*edit)(PsychroTexts&)) {
        PsychroTexts t = kLoadedUs;
        edit(t);
        return t;
    };
    const std::vector<Case> cases = {
        {"empty dry bulb F", Enter::DryBulbF, with([](PsychroTexts& t) { t.dryBulbF = ""; }), "R",
         PsychroInput::DryBulbF},
        {"dry bulb F with a unit", Enter::Rh, with([](PsychroTexts& t) { t.dryBulbF = "70F"; }), "R",
         PsychroInput::DryBulbF},
        {"empty dry bulb C", Enter::DryBulbC, with([](PsychroTexts& t) { t.dryBulbC = ""; }), "R",
         PsychroInput::DryBulbC},
        {"letters in the humidity", Enter::Rh, with([](PsychroTexts& t) { t.rh = "abc"; }), "D",
         PsychroInput::Rh},
        // The dry-bulb handlers test the Fahrenheit dew point before they solve.
        {"dew point F not a number, Enter in the dry bulb", Enter::DryBulbF,
         with([](PsychroTexts& t) { t.dewPointF = "-"; }), "R", PsychroInput::DewPointF},
        {"empty dew point F", Enter::DewPointF, with([](PsychroTexts& t) { t.dewPointF = ""; }), "R",
         PsychroInput::DewPointF},
        {"empty dew point C", Enter::DewPointC, with([](PsychroTexts& t) { t.dewPointC = ""; }), "R",
         PsychroInput::DewPointC},
        {"dew point C not a number in mode D", Enter::None,
         with([](PsychroTexts& t) { t.dewPointC = "1,5"; }), "D", PsychroInput::DewPointC},
    };
    for (const Case& c : cases) {
        const PsychroRun r = RunEnter(c.box, c.in, c.source, false);
        ASSERT_TRUE(r.refused.has_value()) << c.name;
        EXPECT_EQ(r.refused->box, PsychroField(c.named)) << c.name;
        EXPECT_EQ(r.refused->message, PsychroCaption(c.named) + " must be a number.") << c.name;
        EXPECT_FALSE(r.failed) << c.name;
        EXPECT_EQ(Show(r.texts), Show(c.in)) << c.name;
        EXPECT_EQ(r.humiditySource, c.source) << c.name;
    }
}

// A step with no finite value changes nothing at all, the humidity source included.
TEST(PsychroCalc, ImpossibleInputsAreRefused) {
    struct Case {
        const char* name;
        Enter box;
        void (*edit)(PsychroTexts&);
        QString source;
        PsychroInput focus;
        const char* message;
    };
    const char* const kRh = "Relative Humidity (%) must be more than 0 and at most 100.";
    const std::vector<Case> cases = {
        {"a humidity of 0", Enter::Rh, [](PsychroTexts& t) { t.rh = "0"; }, "D", PsychroInput::Rh, kRh},
        {"a negative humidity", Enter::Rh, [](PsychroTexts& t) { t.rh = "-5"; }, "D", PsychroInput::Rh, kRh},
        {"150 %", Enter::Rh, [](PsychroTexts& t) { t.rh = "150"; }, "R", PsychroInput::Rh, kRh},
        // A humidity is tested as its box shows it, to a tenth.
        {"100.05 %, shown 100.1", Enter::Rh, [](PsychroTexts& t) { t.rh = "100.05"; }, "R", PsychroInput::Rh,
         kRh},
        {"0.04 %, shown .0", Enter::Rh, [](PsychroTexts& t) { t.rh = "0.04"; }, "R", PsychroInput::Rh, kRh},
        // A dry-bulb Enter reads the humidity when no dew point is shown.
        {"150 % met by a dry-bulb Enter", Enter::DryBulbF,
         [](PsychroTexts& t) {
             t.rh = "150";
             t.dewPointF = "0";
         },
         "R", PsychroInput::Rh, kRh},
        {"a dew point of 80 F at 70 F", Enter::DewPointF, [](PsychroTexts& t) { t.dewPointF = "80"; }, "R",
         PsychroInput::DewPointF, "Dew Point (F) must not be above the dry bulb."},
        {"a dew point of 25 C at 21.1 C", Enter::DewPointC, [](PsychroTexts& t) { t.dewPointC = "25"; }, "R",
         PsychroInput::DewPointC, "Dew Point (C) must not be above the dry bulb."},
        // 70 F is 21.111 C: 21.2 C is above it by more than the rounding of the box.
        {"a dew point of 21.2 C at 70 F", Enter::DewPointC, [](PsychroTexts& t) { t.dewPointC = "21.2"; },
         "R", PsychroInput::DewPointC, "Dew Point (C) must not be above the dry bulb."},
        {"a dry bulb of 40 F below the 50.5 F dew point", Enter::DryBulbF,
         [](PsychroTexts& t) { t.dryBulbF = "40"; }, "R", PsychroInput::DryBulbF,
         "Dew Point (F) must not be above the dry bulb."},
        {"a dry bulb of 5 C below the 10.3 C dew point", Enter::DryBulbC,
         [](PsychroTexts& t) { t.dryBulbC = "5"; }, "R", PsychroInput::DryBulbC,
         "Dew Point (C) must not be above the dry bulb."},
        {"a dry bulb at absolute zero, F", Enter::DryBulbF, [](PsychroTexts& t) { t.dryBulbF = "-459.67"; },
         "R", PsychroInput::DryBulbF, "Dry Bulb Temp (F) must be above absolute zero."},
        {"a dry bulb below absolute zero, C", Enter::DryBulbC, [](PsychroTexts& t) { t.dryBulbC = "-300"; },
         "R", PsychroInput::DryBulbC, "Dry Bulb Temp (C) must be above absolute zero."},
        {"a dry bulb below absolute zero met by a humidity Enter", Enter::Rh,
         [](PsychroTexts& t) { t.dryBulbF = "-500"; }, "R", PsychroInput::DryBulbF,
         "Dry Bulb Temp (F) must be above absolute zero."},
        {"a dew point below absolute zero, F", Enter::DewPointF,
         [](PsychroTexts& t) { t.dewPointF = "-500"; }, "R", PsychroInput::DewPointF,
         "Dew Point (F) must be above absolute zero."},
        {"a dew point at absolute zero, C", Enter::DewPointC,
         [](PsychroTexts& t) { t.dewPointC = "-273.15"; }, "R", PsychroInput::DewPointC,
         "Dew Point (C) must be above absolute zero."},
        // The saturation pressures hold for dry bulbs of -100 to 200 C.
        {"a dry bulb of 1e308 F", Enter::DryBulbF, [](PsychroTexts& t) { t.dryBulbF = "1e308"; }, "R",
         PsychroInput::DryBulbF, "Dry Bulb Temp (F) must be between -148 and 392."},
        {"a dry bulb of 392.1 F", Enter::DryBulbF, [](PsychroTexts& t) { t.dryBulbF = "392.1"; }, "R",
         PsychroInput::DryBulbF, "Dry Bulb Temp (F) must be between -148 and 392."},
        {"a dry bulb of 201 C", Enter::DryBulbC, [](PsychroTexts& t) { t.dryBulbC = "201"; }, "R",
         PsychroInput::DryBulbC, "Dry Bulb Temp (C) must be between -100 and 200."},
        {"a dry bulb at the pole, -238.3 C", Enter::DryBulbC, [](PsychroTexts& t) { t.dryBulbC = "-238.3"; },
         "R", PsychroInput::DryBulbC, "Dry Bulb Temp (C) must be between -100 and 200."},
        // Above the dry bulb by more than half the box's last digit.
        {"a dew point of 70.08 F at 70.0 F", Enter::DewPointF, [](PsychroTexts& t) { t.dewPointF = "70.08"; },
         "R", PsychroInput::DewPointF, "Dew Point (F) must not be above the dry bulb."},
        // Where the dew point's vapour pressure reaches the 1000 mbar of the humidity ratio.
        {"a dew point of 99.8 C", Enter::DewPointC,
         [](PsychroTexts& t) {
             t.dryBulbF = "300";
             t.dewPointC = "99.8";
         },
         "R", PsychroInput::DewPointC, "Dew Point (C) must be below 99.8."},
        {"a dew point of 211.6 F", Enter::DewPointF,
         [](PsychroTexts& t) {
             t.dryBulbF = "300";
             t.dewPointF = "211.6";
         },
         "R", PsychroInput::DewPointF, "Dew Point (F) must be below 211.6."},
        // A dew point as its box shows it: 99.79 C shows 99.8, 211.55 F shows 211.6.
        {"a dew point of 99.79 C", Enter::DewPointC,
         [](PsychroTexts& t) {
             t.dryBulbF = "300";
             t.dewPointC = "99.79";
         },
         "R", PsychroInput::DewPointC, "Dew Point (C) must be below 99.8."},
        {"a dew point of 211.55 F", Enter::DewPointF,
         [](PsychroTexts& t) {
             t.dryBulbF = "300";
             t.dewPointF = "211.55";
         },
         "R", PsychroInput::DewPointF, "Dew Point (F) must be below 211.6."},
        // Below -100 C (-148 F) the vapour-pressure formula no longer holds (-260 C gave an RH of
        // 1.78E+91 %), as for the dry bulb.
        {"a dew point of -260 C", Enter::DewPointC, [](PsychroTexts& t) { t.dewPointC = "-260"; }, "R",
         PsychroInput::DewPointC, "Dew Point (C) must be between -100 and 99.8."},
        {"a dew point at the pole of the formula, -238.3 C", Enter::DewPointC,
         [](PsychroTexts& t) { t.dewPointC = "-238.3"; }, "R", PsychroInput::DewPointC,
         "Dew Point (C) must be between -100 and 99.8."},
        {"a dew point of -240 C", Enter::DewPointC, [](PsychroTexts& t) { t.dewPointC = "-240"; }, "R",
         PsychroInput::DewPointC, "Dew Point (C) must be between -100 and 99.8."},
        {"a dew point of -148.1 F", Enter::DewPointF, [](PsychroTexts& t) { t.dewPointF = "-148.1"; }, "R",
         PsychroInput::DewPointF, "Dew Point (F) must be between -148 and 211.6."},
        {"a dew point of -260 C met by a dry-bulb Enter", Enter::DryBulbF,
         [](PsychroTexts& t) { t.dewPointC = "-260"; }, "R", PsychroInput::DewPointC,
         "Dew Point (C) must be between -100 and 99.8."},
        // The dry bulb unrounded: 70.1 F is 21.167 C, which shows 21.2; 21.22 C is above it by
        // more than half a tenth.
        {"a dew point of 21.22 C at 70.1 F", Enter::DewPointC,
         [](PsychroTexts& t) {
             t.dryBulbF = "70.1";
             t.dewPointC = "21.22";
         },
         "R", PsychroInput::DewPointC, "Dew Point (C) must not be above the dry bulb."},
        {"saturated air at 250 F met by a humidity Enter", Enter::Rh,
         [](PsychroTexts& t) {
             t.dryBulbF = "250";
             t.rh = "100";
         },
         "R", PsychroInput::Rh, "Dew Point (F) must be below 211.6."},
    };
    for (bool si : {false, true})
        for (const Case& c : cases) {
            PsychroTexts in = kLoadedUs;
            c.edit(in);
            const PsychroRun r = RunEnter(c.box, in, c.source, si);
            ASSERT_TRUE(r.refused.has_value()) << c.name;
            EXPECT_EQ(r.refused->box, PsychroField(c.focus)) << c.name;
            EXPECT_EQ(r.refused->message, c.message) << c.name;
            EXPECT_FALSE(r.completed()) << c.name;
            EXPECT_FALSE(r.failed) << c.name;
            EXPECT_EQ(Show(r.texts), Show(in)) << c.name;
            EXPECT_EQ(r.humiditySource, c.source) << c.name;
        }
}

// A dew point above the dry bulb by no more than half the last digit of its box is saturation: the
// dew point becomes the dry bulb and the relative humidity 100.0, never more.
TEST(PsychroCalc, ADewPointWithinTheRoundingAboveTheDryBulbIsSaturation) {
    struct Case {
        Enter box;
        void (*edit)(PsychroTexts&);
    };
    const Case cases[] = {
        {Enter::DewPointF, [](PsychroTexts& t) { t.dewPointF = "70.04"; }},
        {Enter::DewPointF, [](PsychroTexts& t) { t.dewPointF = "70.05"; }},
        {Enter::DewPointC, [](PsychroTexts& t) { t.dewPointC = "21.15"; }},
        // 70.0 F is 21.111 C: 21.16 C is above it by less than half a tenth.
        {Enter::DewPointC, [](PsychroTexts& t) { t.dewPointC = "21.16"; }},
        // A humidity above 100 % that shows 100.0.
        {Enter::Rh, [](PsychroTexts& t) { t.rh = "100.01"; }},
    };
    for (bool si : {false, true})
        for (const Case& c : cases) {
            PsychroTexts in = kLoadedUs;
            c.edit(in);
            const PsychroRun r = RunEnter(c.box, in, "R", si);
            ASSERT_TRUE(r.completed()) << Show(in);
            EXPECT_EQ(r.texts.rh, "100.0") << Show(in);
            EXPECT_EQ(r.texts.dewPointF, "70.0") << Show(in);
            EXPECT_EQ(r.texts.dewPointC, "21.1") << Show(in);
            EXPECT_EQ(r.texts.pressRatio, "1.00000") << Show(in);
        }
}

// Saturated air reads its dew point back rounded to a tenth of a degree C, a little above the dry
// bulb: a dry-bulb Enter that keeps that dew point is no refusal.
TEST(PsychroCalc, SaturatedAirKeepsItsRoundedDewPoint) {
    for (bool si : {false, true})
        for (const char* dryF : {"70.5", "70", "33.3", "95.7"}) {
            PsychroTexts t = Fresh();
            t.dryBulbF = dryF;
            t.rh = "100";
            const PsychroRun saturated = SolvePsychrometrics(t, "R", si);
            ASSERT_TRUE(saturated.completed()) << dryF;
            const PsychroRun again = EnterInDryBulbF(saturated.texts, "R", si);
            EXPECT_TRUE(again.completed()) << dryF;
            EXPECT_EQ(again.humiditySource, "D") << dryF;
            EXPECT_LE(ReadNumber(again.texts.rh), 100.0) << dryF;
            EXPECT_NEAR(ReadNumber(again.texts.rh), 100.0, 0.35) << dryF;
        }
}

// The Magnus form against the saturation pressures over water of the ASHRAE Handbook -
// Fundamentals (2017), Chapter 1, Table 3, and the dew point and humidity ratio the ASHRAE chart
// gives for 70 F, 50 % (the chart at 14.696 psia; this relation takes 1000 mbar).
TEST(PsychroCalc, AgreesWithTheHandbookTables) {
    struct Point {
        double c;
        double kPa;  // handbook saturation pressure
    };
    for (const Point& p : {Point{0.01, 0.6117}, Point{10, 1.2282}, Point{20, 2.3393}, Point{30, 4.2470},
                           Point{40, 7.3849}, Point{60, 19.946}}) {
        PsychroTexts t = Fresh();
        t.dryBulbF = NumberText(p.c * 1.8 + 32);
        const PsychroRun r = SolvePsychrometrics(t, "R", true);
        ASSERT_TRUE(r.completed());
        EXPECT_NEAR(ReadNumber(r.texts.pressDryBulb), p.kPa, p.kPa * 0.013) << p.c << " C";
    }
    const PsychroRun r = SolvePsychrometrics(Fresh(), "R", false);
    EXPECT_NEAR(ReadNumber(r.texts.dewPointF), 50.5, 0.3);
    EXPECT_NEAR(ReadNumber(r.texts.humidityRatio), 0.00787, 0.00787 * 0.02);
    EXPECT_NEAR(ReadNumber(r.texts.enthalpy), 25.4, 0.2);

    // Metric enthalpies on the 0 C datum of the handbook's Table 2 (kJ/kg of dry air): saturated
    // air at 20 C (57.555) and at 30 C (100.030), and dry air at 20 C (20.117), here the driest
    // air the humidity box shows (.1 %). The humidity ratio at 1000 mbar runs about 1 % above the
    // handbook's at 1013.25 mbar.
    struct Enthalpy {
        const char* dryBulbF;
        const char* rh;
        double kJkg;
        double tolerance;
    };
    for (const Enthalpy& e : {Enthalpy{"68", "100", 57.555, 0.6}, Enthalpy{"86", "100", 100.030, 1.5},
                              Enthalpy{"68", "0.1", 20.117, 0.05}}) {
        PsychroTexts t = Fresh();
        t.dryBulbF = e.dryBulbF;
        t.rh = e.rh;
        const PsychroRun metric = SolvePsychrometrics(t, "R", true);
        ASSERT_TRUE(metric.completed()) << e.dryBulbF;
        EXPECT_NEAR(ReadNumber(metric.texts.enthalpy), e.kJkg, e.tolerance) << e.dryBulbF << " F " << e.rh;
    }
}

TEST(PsychroWindow, OpensComputedWithTheLabelsOfItsUnitSystem) {
    struct Case {
        bool si;
        PsychroTexts shown;
        QStringList units;  // Label7, Label17, Label12, Label14, Label18
    };
    const std::vector<Case> cases = {
        {false, kLoadedUs, {"lbs/lb  =", "Grains/lb", "millibars", "millibars", "btu/lb"}},
        {true, kLoadedSi, {"kg/kg  =", "g/kg", "kPa", "kPa", "kJ/kg"}},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        Psychro* w = OpenWindow();
        EXPECT_EQ(w->windowTitle(), "Psychrometric  Calculations");
        EXPECT_EQ(Show(w->boxes.read()), Show(c.shown)) << c.si;
        EXPECT_EQ(QStringList({w->Label7->text(), w->Label17->text(), w->Label12->text(), w->Label14->text(),
                               w->Label18->text()}),
                  c.units);
        EXPECT_EQ(w->Label10->text(), "F  =  ");
        EXPECT_EQ(w->humidity_source, "R");
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(PsychroWindow, EnterComputesAndTheFocusStays) {
    TestRun run(false);
    Psychro* w = OpenWindow();
    EnterText(w->DewPointF, "50");
    EXPECT_EQ(w->DewPointC->text(), "10.0");
    EXPECT_EQ(w->rh->text(), "49.2");
    EXPECT_EQ(w->humidity_source, "D");
    EXPECT_EQ(QApplication::focusWidget(), w->DewPointF);

    // A box does not select its text when it gets the focus.
    w->rh->setFocus();
    Settle();
    EXPECT_TRUE(w->rh->selectedText().isEmpty());
    EnterText(w->rh, "49.2");
    EXPECT_EQ(w->humidity_source, "R");
    EXPECT_EQ(w->HumidityRatio->text(), ".007715");
    EXPECT_EQ(QApplication::focusWidget(), w->rh);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(PsychroWindow, ABoxWithoutANumberIsNamedAndNothingChanges) {
    TestRun run(false);
    Psychro* w = OpenWindow();
    w->DryBulbF->clear();
    run.fake().expectMessage();
    EnterText(w->DewPointC, "12");
    // The typed dew point stays as typed; the empty dry bulb is named and gets the focus.
    PsychroTexts expected = kLoadedUs;
    expected.dryBulbF = "";
    expected.dewPointC = "12";
    EXPECT_EQ(Show(w->boxes.read()), Show(expected));
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Dry Bulb Temp (F) must be a number.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
    EXPECT_EQ(QApplication::focusWidget(), w->DryBulbF);
    EXPECT_EQ(w->humidity_source, "R");
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(PsychroWindow, AnImpossibleEntryIsNamedOnceAndItsBoxShowsItsAcceptedTextAgain) {
    struct Case {
        QLineEdit* Psychro::*box;
        const char* typed;
        const char* message;
    };
    const Case cases[] = {
        {&Psychro::rh, "150", "Relative Humidity (%) must be more than 0 and at most 100."},
        {&Psychro::rh, "0", "Relative Humidity (%) must be more than 0 and at most 100."},
        {&Psychro::DewPointF, "75", "Dew Point (F) must not be above the dry bulb."},
        {&Psychro::DewPointC, "22", "Dew Point (C) must not be above the dry bulb."},
        {&Psychro::DryBulbC, "-274", "Dry Bulb Temp (C) must be above absolute zero."},
    };
    for (bool si : {false, true})
        for (const Case& c : cases) {
            TestRun run(false);
            GENERAL().units_si = si;
            Psychro* w = OpenWindow();
            EnterText(w->DewPointF, "50");
            const PsychroTexts before = w->boxes.read();
            QLineEdit* box = w->*c.box;
            const QString was = box->text();
            run.fake().expectMessage();
            EnterText(box, c.typed);
            ASSERT_EQ(run.fake().messages.size(), 1u) << c.typed;
            EXPECT_EQ(run.fake().messages[0].text, c.message);
            EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
            EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
            // The box shows its accepted text again, selected; nothing else changes, and the focus
            // stays in the box.
            EXPECT_EQ(box->text(), was);
            EXPECT_EQ(box->selectedText(), was);
            EXPECT_EQ(Show(w->boxes.read()), Show(before)) << c.typed;
            EXPECT_EQ(w->humidity_source, "D");
            EXPECT_EQ(QApplication::focusWidget(), box);
            EXPECT_EQ(run.fake().beeps, 0);
        }
}

// A switch of units while the window is open reaches it when it next loads: until then it
// computes in the units its labels show.
TEST(PsychroWindow, KeepsTheUnitSystemItOpenedIn) {
    TestRun run(false);
    Psychro* w = OpenWindow();
    GENERAL().units_si = true;
    EnterText(w->rh, "50");
    EXPECT_EQ(Show(w->boxes.read()), Show(kLoadedUs));
    EXPECT_EQ(w->Label12->text(), "millibars");
}

// After a refused dew point the window computes from what it accepted: 95 F at the 50.5 F dew
// point of 70 F, 50 % (the refused 30 C once gave 75.5 % and 52.972).
TEST(PsychroWindow, ARefusedDewPointLeavesTheAcceptedStateToComputeFrom) {
    for (bool si : {false, true})
        for (const auto& [box, typed] :
             {std::pair{&Psychro::DewPointC, "30"}, std::pair{&Psychro::DewPointF, "86"}}) {
            TestRun run(false);
            GENERAL().units_si = si;
            Psychro* w = OpenWindow();
            run.fake().expectMessage();
            EnterText(w->*box, typed);
            EnterText(w->DryBulbF, "95");
            EXPECT_EQ(w->rh->text(), "22.4") << typed;
            EXPECT_EQ(w->DewPointF->text(), "50.5") << typed;
            EXPECT_EQ(w->DewPointC->text(), "10.3") << typed;
            if (!si) {
                EXPECT_EQ(w->Enthalpy->text(), "31.48") << typed;
            }
            EXPECT_EQ(run.fake().messages.size(), 1u);
        }
}
