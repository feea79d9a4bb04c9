#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/numbers.h"
#include "common/registry.h"
#include "fluids/perforated_plate_calc.h"
#include "fluids/perforated_plate_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// Area, flow, velocity and temperature; the results empty.
PerfTexts Entries(const char* velocity, const char* temp) {
    return {"1", "1000", velocity, temp, "", "", ""};
}
PerfTexts Entries(const char* area, const char* flow, const char* velocity, const char* temp) {
    return {area, flow, velocity, temp, "", "", ""};
}

QStringList Results(const PerfTexts& t) { return {t.atr, t.density, t.pDrop}; }

perfloss* OpenWindow() { return OpenActive<perfloss>(perfloss::kName); }

QStringList Shown(const perfloss* w) { return Results(w->boxes.read()); }

}  // namespace

TEST(PerforatedPlateCalc, PatternsAtStandardAirAndWarmer) {
    struct Case {
        const char* name;
        int pattern;
        PerfTexts in;
        bool si;
        QStringList out;  // ratio, density, drop
    };
    const std::vector<Case> cases = {
        {"10 %, 1000 fpm", 0, Entries("1000", "70"), false, {"1.000", "0.075", "14.371"}},
        {"15 %", 1, Entries("1000", "70"), false, {"1.000", "0.075", "3.909"}},
        {"20 %", 2, Entries("1000", "70"), false, {"1.000", "0.075", "2.186"}},
        {"30 %", 4, Entries("1000", "70"), false, {"1.000", "0.075", "0.856"}},
        {"40 %", 5, Entries("1000", "70"), false, {"1.000", "0.075", "0.441"}},
        {"63 %", 7, Entries("1000", "70"), false, {"1.000", "0.075", "0.112"}},
        // Warmer air: density and drop fall by the same ratio.
        {"10 % at 160 F", 0, Entries("1000", "160"), false, {"1.170", "0.064", "12.285"}},
        // 0.0305 from the curve, raised to the least drop.
        {"20 % at 100 fpm", 2, Entries("100", "70"), false, {"1.000", "0.075", "0.1"}},
        {"metric defaults",
         0,
         {"0.0929", "0.472", "5.08", "21", "1.201923", "", ""},
         true,
         {"1.000", "1.202", "3574.007"}},
        {"metric least drop", 2, Entries(".508", "21"), true, {"1.000", "1.202", "24.869"}},
        // No pattern picked: the coefficients are 0 and the drop the least one.
        {"no pattern", -1, Entries("1000", "70"), false, {"1.000", "0.075", "0.1"}},
    };
    for (const Case& c : cases) {
        const PerfRun r = CalcPressureDrop(c.in, CoefficientsOf(c.pattern), c.si);
        EXPECT_EQ(Results(r.texts), c.out) << c.name;
        EXPECT_FALSE(r.failed) << c.name;
    }

    // A whole drop keeps its point.
    const PerfRun whole = CalcPressureDrop(Entries("1000", "70"), PerfCoefficients{0, 0, 2}, false);
    EXPECT_EQ(whole.texts.pDrop, "2.");
    EXPECT_EQ(CoefficientsOf(0).a, 1.62e-05);
    EXPECT_EQ(CoefficientsOf(7).b, -0.000115);
    EXPECT_EQ(QString::fromLatin1(kPerfPatterns[3].entry), " 26 %");
}

// At or below absolute zero the ratio is shown and the density and drop have no value.
TEST(PerforatedPlateCalc, NoDensityAtOrBelowAbsoluteZero) {
    struct Case {
        const char* temp;
        bool si;
        QString ratio;
    };
    for (const Case& c :
         {Case{"-460", false, "0.000"}, Case{"-500", false, "-0.075"}, Case{"-274.15", true, "0.000"}}) {
        PerfTexts in = Entries("1000", c.temp);
        in.density = ".075";
        in.pDrop = "14.371";
        const PerfRun r = CalcPressureDrop(in, CoefficientsOf(0), c.si);
        EXPECT_TRUE(r.failed) << c.temp;
        EXPECT_EQ(Results(r.texts), QStringList({c.ratio, "", ""})) << c.temp;
    }
}

TEST(PerforatedPlateCalc, RefusesATemperatureAtOrBelowAbsoluteZero) {
    struct Case {
        const char* temp;
        bool si;
        const char* refusal;  // empty: computed
    };
    for (const Case& c :
         {Case{"-459.67", false, "Air Temperature (F) must be above absolute zero."},
          Case{"-500", false, "Air Temperature (F) must be above absolute zero."}, Case{"-459.66", false, ""},
          Case{"70", false, ""}, Case{"-273.15", true, "Air Temperature (C) must be above absolute zero."},
          Case{"-274.15", true, "Air Temperature (C) must be above absolute zero."},
          Case{"-273.14", true, ""}, Case{"21", true, ""}}) {
        const std::optional<BoxRefusal<PerfTexts>> r = PerfRefusal(Entries("1000", c.temp), c.si);
        EXPECT_EQ(r ? r->message : QString(), c.refusal) << c.temp;
        if (r) {
            EXPECT_EQ(r->box, &PerfTexts::temp);
        }
    }
}

// A negative area, flow or velocity would meet the plate's curve on its far side (-1000 fpm gave
// 18.371 in WC): refused, naming the box. An area of 0 stands for 1, and no flow is no refusal.
TEST(PerforatedPlateCalc, RefusesANegativeAreaFlowOrVelocity) {
    struct Case {
        PerfTexts in;
        bool si;
        QString PerfTexts::*box;  // nullptr: computed
        const char* refusal;
    };
    for (const Case& c : {
             Case{Entries("1", "1000", "-1000", "70"), false, &PerfTexts::fpm,
                  "Air Velocity (fpm) must not be negative."},
             Case{Entries("1", "1000", "-5.08", "21"), true, &PerfTexts::fpm,
                  "Air Velocity (m/s) must not be negative."},
             Case{Entries("1", "-1000", "1000", "70"), false, &PerfTexts::cfm,
                  "Air Flow Rate (cfm) must not be negative."},
             Case{Entries("-1", "1000", "1000", "70"), false, &PerfTexts::sqft,
                  "Air Flow Area (ft2) must not be negative."},
             Case{Entries("-0.1", "0.472", "5.08", "21"), true, &PerfTexts::sqft,
                  "Air Flow Area (m2) must not be negative."},
             Case{Entries("0", "0", "0", "70"), false, nullptr, ""},
         }) {
        const std::optional<BoxRefusal<PerfTexts>> r = PerfRefusal(c.in, c.si);
        EXPECT_EQ(r ? r->message : QString(), c.refusal) << c.refusal;
        EXPECT_EQ(r ? r->box : nullptr, c.box) << c.refusal;
    }
}

TEST(PerforatedPlateCalc, FlowAndAreaGiveTheVelocity) {
    struct Case {
        const char* name;
        PerfTexts in;
        QString area;
        QString velocity;
    };
    const std::vector<Case> cases = {
        {"an area of 0 becomes 1", {"0", "1000", "7", "70", "", "", ""}, "1", "1000."},
        {"an area with no number becomes 1", {"none", "750", "7", "70", "", "", ""}, "1", "750."},
        {"2 ft2", {"2", "1000", "7", "70", "", "", ""}, "2", "500."},
        {"the metric defaults", {"0.0929", "0.472", "", "21", "", "", ""}, "0.0929", "5.08"},
        // A velocity beyond any figure: no velocity, and no drop beside it.
        {"flow / area beyond a double", {"1e-10", "1e300", "1000", "70", "", "", "14.371"}, "1e-10", ""},
    };
    for (const Case& c : cases) {
        const PerfRun r = ReconcileFlow(c.in);
        EXPECT_EQ(r.texts.sqft, c.area) << c.name;
        EXPECT_EQ(r.texts.fpm, c.velocity) << c.name;
        EXPECT_EQ(r.texts.cfm, c.in.cfm) << c.name;
        EXPECT_EQ(r.failed, c.velocity.isEmpty()) << c.name;
        EXPECT_EQ(r.texts.pDrop, c.velocity.isEmpty() ? QString() : c.in.pDrop) << c.name;
    }
}

// Enter in the flow with a velocity that has no value: the velocity and the drop are emptied with
// one beep, never the drop of an earlier velocity (or of the emptied one read as 0).
TEST(PerforatedPlateWindow, AFlowWithoutAVelocityLeavesNoDrop) {
    TestRun run(false);
    GENERAL().units_si = false;
    perfloss* w = OpenWindow();
    EnterText(w->txt_sqft, "1e-10");
    EnterText(w->txt_cfm, "1e300");
    EXPECT_EQ(w->txt_fpm->text(), "");
    EXPECT_EQ(Shown(w), QStringList({"1.000", "0.075", ""}));
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(PerforatedPlateWindow, OpensComputedForTheFirstPattern) {
    struct Case {
        bool si;
        QStringList entries;  // area, flow, velocity, temperature
        QStringList results;
        QStringList labels;
    };
    const std::vector<Case> cases = {
        {false,
         {"1", "1000", "1000", "70"},
         {"1.000", "0.075", "14.371"},
         {"Air Flow Area (ft2)", "Air Flow Rate (cfm)", "Air Velocity (fpm)", "Air Temperature (F)",
          "Air Density (lbs/ft3)", "Pressure Drop (in WC)"}},
        {true,
         {"0.0929", "0.472", "5.08", "21"},
         {"1.000", "1.202", "3574.007"},
         {"Air Flow Area (m2)", "Air Flow Rate (m3/s)", "Air Velocity (m/s)", "Air Temperature (C)",
          "Air Density (kg/m3)", "Pressure Drop (Pa)"}},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        perfloss* w = OpenWindow();
        EXPECT_EQ(w->windowTitle(), "Air  Flow  Thru  Perforated  Plate");
        EXPECT_EQ(w->Combo1->currentText(), " 10 %");
        EXPECT_EQ(w->Combo1->count(), 8);
        EXPECT_EQ(w->Combo1->itemText(7), " 63 %");
        EXPECT_EQ(
            QStringList({w->txt_sqft->text(), w->txt_cfm->text(), w->txt_fpm->text(), w->txt_temp->text()}),
            c.entries);
        EXPECT_EQ(Shown(w), c.results);
        EXPECT_EQ(QStringList({w->Label2->text(), w->Label4->text(), w->Label5->text(), w->Label6->text(),
                               w->Label7->text(), w->Label9->text()}),
                  c.labels);
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(PerforatedPlateWindow, EntriesPatternsAndTheFocus) {
    TestRun run(false);
    perfloss* w = OpenWindow();

    // Flow with an area of 0: the area becomes 1 and the velocity the flow.
    w->txt_sqft->setText("0");
    EnterText(w->txt_cfm, "600");
    EXPECT_EQ(w->txt_sqft->text(), "1");
    EXPECT_EQ(w->txt_fpm->text(), "600.");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_cfm);
    EXPECT_EQ(w->txt_p_drop->text(), "4.803");

    // The velocity typed: the flow stays as it was.
    EnterText(w->txt_fpm, "1000");
    EXPECT_EQ(w->txt_cfm->text(), "600");
    EXPECT_EQ(w->txt_p_drop->text(), "14.371");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_fpm);
    w->txt_temp->setFocus();
    Settle();
    EXPECT_TRUE(w->txt_temp->selectedText().isEmpty());

    // Another pattern recalculates at once.
    w->Combo1->setCurrentIndex(2);
    emit w->Combo1->activated(2);
    EXPECT_EQ(w->txt_p_drop->text(), "2.186");

    // Text typed into the pattern box, even a pattern's own, picks nothing.
    w->Combo1->lineEdit()->selectAll();
    QTest::keyClicks(w->Combo1->lineEdit(), " 63 %");
    QTest::keyClick(w->Combo1->lineEdit(), Qt::Key_Return);
    Settle();
    EXPECT_EQ(w->Combo1->currentIndex(), 2);
    EXPECT_EQ(w->txt_p_drop->text(), "2.186");
    EnterText(w->txt_temp, "160");
    EXPECT_EQ(Shown(w), QStringList({"1.170", "0.064", "1.869"}));
    EXPECT_EQ(run.fake().beeps, 0);
}

// An air temperature at or below absolute zero, or a negative velocity, is refused with one
// message; the box shows its accepted text again and nothing else changes, so the next entry
// computes as if the refused one had never been typed.
TEST(PerforatedPlateWindow, ARefusedEntryLeavesNothingBehind) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        perfloss* w = OpenWindow();
        const PerfTexts before = w->boxes.read();
        run.fake().expectMessage();
        EnterText(w->txt_temp, si ? "-273.15" : "-459.67");
        run.fake().expectMessage();
        EnterText(w->txt_fpm, si ? "-5.08" : "-1000");
        ASSERT_EQ(run.fake().messages.size(), 2u) << si;
        EXPECT_EQ(run.fake().messages[0].text, si ? "Air Temperature (C) must be above absolute zero."
                                                  : "Air Temperature (F) must be above absolute zero.");
        EXPECT_EQ(run.fake().messages[1].text, si ? "Air Velocity (m/s) must not be negative."
                                                  : "Air Velocity (fpm) must not be negative.");
        for (const auto& m : run.fake().messages) {
            EXPECT_EQ(m.style, Msg::OkOnly + Msg::Exclamation);
            EXPECT_EQ(m.title, kProductTitle);
        }
        EXPECT_EQ(w->boxes.read(), before) << si;
        EXPECT_EQ(run.fake().beeps, 0);

        EnterText(w->txt_cfm, si ? "0.944" : "2000");
        const PerfTexts after = w->boxes.read();
        TestRun fresh(false);
        GENERAL().units_si = si;
        perfloss* untouched = OpenWindow();
        EnterText(untouched->txt_cfm, si ? "0.944" : "2000");
        EXPECT_EQ(after, untouched->boxes.read()) << si;
    }
}

// A switch of units while the window is open reaches it when it next loads.
TEST(PerforatedPlateWindow, KeepsTheUnitSystemItOpenedIn) {
    TestRun run(false);
    perfloss* w = OpenWindow();
    GENERAL().units_si = true;
    EnterText(w->txt_fpm, "1000");
    EXPECT_EQ(Shown(w), QStringList({"1.000", "0.075", "14.371"}));
}
