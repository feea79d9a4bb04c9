/*
 * Checks the fastener torque calculation at two levels: first CalcFastener and StressArea called
 * directly with box texts, then the same figures reached by typing and clicking in the window. The
 * five texts of FastenerTexts go in and come back out, with results written into the fields that
 * were blank or stale. The mode decides the direction: FORCE searches for a diameter, the other
 * modes exercised work from the given one. The window tests depend on the order of their steps,
 * since the mode, the allowable stress and the beep count carry over from one entry to the next.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "mechanical/drives/fastener_calc.h"
#include "mechanical/drives/fastener_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// The brackets make an empty text visible in a failure message. Passing all five texts to one arg
// call substitutes them in a single pass, so a percent sign inside a box text is not taken for a
// placeholder.
std::string Show(const FastenerTexts& t) {
    return QStringLiteral("S[%1] D[%2] f[%3] F[%4] T[%5]")
        .arg(t.stress, t.dia, t.friction, t.force, t.torque)
        .toStdString();
}

// Positional order is stress, diameter, friction, force, torque. The last two are empty because
// nothing has been calculated yet.
const FastenerTexts kUsDefaults{"30000", "0.5", ".20", "", ""};
const FastenerTexts kMetricDefaults{"200", "12", ".20", "", ""};

}  // namespace

TEST(FastenerCalc, ForceTorqueAndDiameterSearchInBothUnitSystems) {
    struct Case {
        const char* name;
        bool si;
        const char* mode;
        ThreadSeries series;
        FastenerTexts in;  // stress, dia, friction, force, torque
        FastenerTexts out;
        // Sizes tried by the search, 0 when no search runs. U.S. sizes step by 1/16 in, so 9
        // trials end at 0.5625, shown as .563, and 32 reach the 2 in limit. Metric sizes step by 1
        // mm, so 14 trials end at 14 mm and 50 at the limit.
        int trials;
    };
    // The U.S. torque follows friction x diameter x force / 12: .20 x 0.5 x 4212.4 / 12 = 35.1
    // ft-lb. The metric default divides by 1000 instead: .20 x 12 x 16069.4 / 1000 = 38.6 N-m.
    const std::vector<Case> cases = {
        {"U.S. defaults: As 0.1404 in2",
         false,
         "DIA",
         ThreadSeries::Coarse,
         kUsDefaults,
         {"30000", "0.5", ".20", "4212.4", "35.1"},
         0},
        {"U.S. defaults, fine thread",
         false,
         "DIA",
         ThreadSeries::Fine,
         kUsDefaults,
         {"30000", "0.5", ".20", "4779.9", "39.8"},
         0},
        {"every mode but FORCE computes alike; the typed torque is not used",
         false,
         "TORQUE",
         ThreadSeries::Coarse,
         {"30000", "0.5", ".20", "1", "999"},
         {"30000", "0.5", ".20", "4212.4", "35.1"},
         0},
        {"U.S. search: 1/16 to 9/16 in",
         false,
         "FORCE",
         ThreadSeries::Coarse,
         {"30000", "0.5", ".2", "5000", ""},
         {"27767", ".563", ".2", "5000.", "46.9"},
         9},
        {"U.S. search past 2 in ends at the 2-in size, stress above the allowable",
         false,
         "FORCE",
         ThreadSeries::Coarse,
         {"30000", "0.5", ".2", "200000", ""},
         {"76235", "2.", ".2", "200000.", "6666.7"},
         32},
        {"metric defaults: the force through the exact 4.4482216 N to the pound",
         true,
         "DIA",
         ThreadSeries::Coarse,
         kMetricDefaults,
         {"200", "12", ".20", "16069.4", "38.6"},
         0},
        {"metric search: 14 mm; 20000 N comes back as 20000",
         true,
         "FORCE",
         ThreadSeries::Coarse,
         {"200", "12", ".20", "20000", ""},
         {"180", "14.", ".20", "20000.", "56."},
         14},
        {"metric search past 50 mm ends at 50 mm; the force comes back as typed",
         true,
         "FORCE",
         ThreadSeries::Coarse,
         {"200", "12", ".20", "1000000", ""},
         {"611", "50.", ".20", "1000000.", "10001.3"},
         50},
        {"the search does not use the typed diameter, even a negative one",
         false,
         "FORCE",
         ThreadSeries::Coarse,
         {"30000", "-3", ".2", "5000", ""},
         {"27767", ".563", ".2", "5000.", "46.9"},
         9},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FastenerResult r = CalcFastener(c.in, QString::fromLatin1(c.mode), c.series, c.si);
        EXPECT_EQ(r.texts, c.out) << Show(r.texts);
        EXPECT_EQ(r.trials, c.trials);
        // Stopping at the largest size with the stress above the allowable still counts as a
        // result, so failed stays false there too.
        EXPECT_FALSE(r.failed);
    }
}

TEST(FastenerCalc, InputsWithNoResultEmptyTheForceAndTorque) {
    struct Case {
        const char* name;
        const char* mode;
        // Some rows start with old force and torque figures, which shows that a failed calculation
        // clears them rather than leaving them standing.
        FastenerTexts in;
        FastenerTexts out;
    };
    // 1e39 lies above the single precision maximum of about 3.4e38. Outside FORCE the typed
    // stress, diameter and friction survive the failure; in FORCE the stress is a result, so it is
    // emptied as well, while the diameter stays at the last size tried.
    const std::vector<Case> cases = {
        {"a negative diameter has no stress area",
         "DIA",
         {"30000", "-0.5", ".2", "4212.4", "35.1"},
         {"30000", "-0.5", ".2", "", ""}},
        {"a stress beyond single precision",
         "STRESS",
         {"1e39", "0.5", ".2", "1", "2"},
         {"1e39", "0.5", ".2", "", ""}},
        {"a force beyond single precision: no size passes and no stress can be shown",
         "FORCE",
         {"30000", "0.5", ".2", "1e39", ""},
         {"", "2.", ".2", "", ""}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const FastenerResult r = CalcFastener(c.in, QString::fromLatin1(c.mode), ThreadSeries::Coarse, false);
        EXPECT_EQ(r.texts, c.out) << Show(r.texts);
        EXPECT_TRUE(r.failed);
    }
}

// The two fits against the tensile stress areas of ASME B1.1, one size from each end of the
// 1/4 to 1-1/2 in range and one between, coarse and fine: within 4 %.
TEST(FastenerCalc, StressAreasFollowTheUnifiedTensileStressAreas) {
    struct Case {
        double d;
        ThreadSeries series;
        double b11Area;  // in2
    };
    const Case cases[] = {
        {0.25, ThreadSeries::Coarse, 0.0318}, {0.25, ThreadSeries::Fine, 0.0364},
        {0.5, ThreadSeries::Coarse, 0.1419},  {0.5, ThreadSeries::Fine, 0.1599},
        {1.0, ThreadSeries::Coarse, 0.606},   {1.0, ThreadSeries::Fine, 0.663},
        {1.5, ThreadSeries::Coarse, 1.405},   {1.5, ThreadSeries::Fine, 1.581},
    };
    // Dividing by the table area makes the tolerance relative, so 0.0318 and 1.581 in2 are held
    // equally tightly.
    for (const Case& c : cases)
        EXPECT_NEAR(StressArea(c.d, c.series) / c.b11Area, 1.0, 0.04)
            << c.d << (c.series == ThreadSeries::Fine ? " fine" : " coarse");
    // Pins the fit itself to four decimals: 0.1404 against the table's 0.1419 is about 1 % low,
    // and the 4212.4 lb expected elsewhere rests on it.
    EXPECT_NEAR(StressArea(0.5, ThreadSeries::Coarse), 0.1404, 0.00005);
}

// ---- the window ---------------------------------------------------------------------------

class FastenerWindow : public ::testing::Test {
  protected:
    // GoogleTest builds a new fixture for each test, so run_ and its beep count start afresh per
    // test but are shared by all windows opened within one.
    fastener* open(bool si) { return OpenIn<fastener>(si); }
    TestRun run_;
};

TEST_F(FastenerWindow, OpensWithTheDefaultsOfItsUnitsAndComputesNothing) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "metric" : "U.S.");
        fastener* w = open(si);
        EXPECT_EQ(w->windowTitle(), QStringLiteral("Fastener  Torque  Requirements"));
        EXPECT_EQ(w->Label1->text(), si ? "Allowable Stress (MPa)" : "Allowable Stress (psi)");
        EXPECT_EQ(w->Label2->text(), si ? "Fastener Nominal Dia (mm)" : "Fastener Nominal Dia (in)");
        EXPECT_EQ(w->Label3->text(), "Coefficient of Friction");
        EXPECT_EQ(w->Label5->text(), si ? "Max. Clamping Force (N)" : "Max. Clamping Force (lb)");
        EXPECT_EQ(w->Label6->text(), si ? "Assembly Torque (N-m)" : "Assembly Torque (ft-lb)");
        EXPECT_EQ(Show(w->boxes.read()), Show(si ? kMetricDefaults : kUsDefaults));
        EXPECT_EQ(w->entryMode(), "DIA");
        EXPECT_TRUE(w->opt_coarse->isChecked());
        // With the button hidden, calculations here are started by Enter in a box or by a thread
        // option.
        EXPECT_FALSE(w->btn_calc->isVisible());
        // A click on the thread option already selected gives the first results.
        w->opt_coarse->click();
        // The option was already checked, so its state does not change; the results have to come
        // from the click itself.
        EXPECT_EQ(w->txt_force->text(), si ? "16069.4" : "4212.4");
        EXPECT_EQ(w->txt_torque->text(), si ? "38.6" : "35.1");
        // One TestRun spans both passes, so the window is unloaded here before the next pass opens
        // it in the other units.
        UnloadWindow(fastener::kName);
        Settle();
    }
}

TEST_F(FastenerWindow, EnterSetsTheModeCalculatesAndMovesOn) {
    fastener* w = open(false);
    EnterText(w->txt_dia, QStringLiteral("0.5"));
    EXPECT_EQ(w->entryMode(), "DIA");
    EXPECT_EQ(w->txt_force->text(), "4212.4");
    EXPECT_EQ(w->txt_torque->text(), "35.1");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_friction);

    // The series option recalculates in the mode in force.
    w->opt_fine->click();
    EXPECT_EQ(w->txt_force->text(), "4779.9");
    EXPECT_EQ(w->txt_torque->text(), "39.8");
    w->opt_coarse->click();

    // The force search: 9 trials to 9/16 in; the stress box takes the stress reached.
    EnterText(w->txt_force, QStringLiteral("5000"));
    EXPECT_EQ(w->entryMode(), "FORCE");
    // At 1/2 in, 5000 lb over 0.1404 in2 is about 35600 psi, above the allowable 30000. The next
    // size, 9/16 in, brings it down to 27767 and ends the search.
    EXPECT_EQ(w->txt_dia->text(), ".563");
    EXPECT_EQ(w->txt_stress->text(), "27767");
    EXPECT_EQ(w->txt_force->text(), "5000.");
    EXPECT_EQ(w->txt_torque->text(), "46.9");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_torque);

    // Enter in the diameter computes from the allowable stress typed before, not the stress the
    // search reached: 30000 psi over the stress area of a 0.563-in coarse thread, shown again.
    EnterText(w->txt_dia, w->txt_dia->text());
    EXPECT_EQ(w->entryMode(), "DIA");
    EXPECT_EQ(w->txt_stress->text(), "30000");
    // The box holds the rounded .563, not 0.5625, so the area is slightly larger than in the
    // search: 5412.2 / 30000 = 0.1804 in2. Starting from the 27767 reached would give only about
    // 5009 lb.
    EXPECT_EQ(w->txt_force->text(), "5412.2");
    EXPECT_EQ(w->txt_torque->text(), "50.8");
    EXPECT_EQ(run_.fake().beeps, 0);
}

TEST_F(FastenerWindow, EnterInTheTorqueOverwritesItAndReturnsToTheStress) {
    fastener* w = open(false);
    EnterText(w->txt_torque, QStringLiteral("999"));
    EXPECT_EQ(w->entryMode(), "TORQUE");
    // The typed 999 is not an input: TORQUE mode calculates from stress, diameter and friction and
    // writes its own torque over it.
    EXPECT_EQ(w->txt_torque->text(), "35.1");
    EXPECT_EQ(w->txt_force->text(), "4212.4");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_stress);
    // The whole text is selected, so the next typing replaces the stress instead of adding to it.
    EXPECT_EQ(w->txt_stress->selectedText(), "30000");
}

TEST_F(FastenerWindow, RepeatedSearchesReadTheTypedForceAndAllowableStress) {
    struct Case {
        bool si;
        const char* force;
        FastenerTexts shown;  // every box: the stress reached, the diameter found, the force as typed
        const char* allowable;
    };
    const Case cases[] = {
        {false, "5000", {"27767", ".563", ".20", "5000.", "46.9"}, "30000"},
        {true, "20000", {"180", "14.", ".20", "20000.", "56."}, "200"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.si ? "metric" : "U.S.");
        fastener* w = open(c.si);
        EnterText(w->txt_force, QString::fromLatin1(c.force));
        // Each run from the force box, and a thread click, finds the same size: the force comes
        // back as typed and the search reads the allowable stress, not the stress it showed.
        for (int k = 0; k < 3; ++k) {
            // The check comes before the action, so k = 0 sees the first search, k = 1 the
            // repeated Enter and k = 2 a thread click.
            EXPECT_EQ(Show(w->boxes.read()), Show(c.shown)) << k;
            if (k == 0)
                EnterText(w->txt_force, w->txt_force->text());
            else
                w->opt_coarse->click();
        }
        // The allowable stress stands again once a calculation outside the search runs.
        EnterText(w->txt_friction, QStringLiteral(".20"));
        // Enter in the friction box leaves FORCE mode, so the stress box goes back from the stress
        // reached to the allowable one.
        EXPECT_EQ(w->txt_stress->text(), c.allowable);
        // A stress the user types is the allowable stress from then on.
        EnterText(w->txt_stress, w->txt_stress->text());
        // The force is typed anew because the calculations since the search replaced it; in the
        // U.S. case the box now holds 5412.2, not 5000.
        EnterText(w->txt_force, QString::fromLatin1(c.force));
        EXPECT_EQ(w->txt_dia->text(), c.shown.dia);
        EXPECT_EQ(run_.fake().beeps, 0);
        UnloadWindow(fastener::kName);
        Settle();
    }
}

TEST_F(FastenerWindow, MetricSearchAndANegativeDiameter) {
    fastener* w = open(true);
    EnterText(w->txt_force, QStringLiteral("20000"));
    EXPECT_EQ(w->txt_dia->text(), "14.");
    EXPECT_EQ(w->txt_stress->text(), "180");
    EXPECT_EQ(w->txt_force->text(), "20000.");
    EXPECT_EQ(w->txt_torque->text(), "56.");
    EXPECT_EQ(run_.fake().beeps, 0);

    // A negative diameter outside force mode: no stress area, the results go, one beep.
    EnterText(w->txt_dia, QStringLiteral("-12"));
    // Enter in the diameter box leaves FORCE mode, so the negative value is used; a search would
    // have ignored it.
    EXPECT_EQ(w->txt_force->text(), "");
    EXPECT_EQ(w->txt_torque->text(), "");
    EXPECT_EQ(run_.fake().beeps, 1);
    // The thread option calculates again in the same mode: the same answer, one more beep.
    w->opt_fine->click();
    EXPECT_EQ(w->txt_force->text(), "");
    // The count accumulates over the test, so 2 means one beep for each failed calculation.
    EXPECT_EQ(run_.fake().beeps, 2);
}

TEST_F(FastenerWindow, TabOrderRunsThroughTheBoxesInTheirOrder) {
    fastener* w = open(false);
    w->txt_stress->setFocus();
    const QWidget* expected[] = {w->txt_dia, w->txt_friction, w->txt_force, w->txt_torque};
    for (const QWidget* next : expected) {
        // The key goes to whichever widget has the focus, so each step continues from where the
        // last Tab landed, and the thread options must not come between the boxes.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        EXPECT_EQ(QApplication::focusWidget(), next);
    }
}
