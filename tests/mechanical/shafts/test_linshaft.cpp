/*
 * Checks the shaft-sizing arithmetic twice: first as plain functions that turn one set of box
 * texts into another, then through the open window with typed keys and clicks. The calculation
 * tests fill a Row, run it through RunStep and compare the whole set of texts, so a box that
 * should keep its content is checked as strictly as one that is written. The window tests create a
 * TestRun before they open the window and read the boxes back with AllTexts. Beeps, messages and
 * file dialog answers go through that run's fake, and an answer is queued before the click that
 * asks for it.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include "common/registry.h"
#include "mechanical/shafts/linshaft_calc.h"
#include "mechanical/shafts/linshaft_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace kvt {
// Shows the boxes the line-shaft routines read and write in failure messages.
void PrintTo(const LineshaftTexts& t, std::ostream* os) {
    // GoogleTest finds this overload through the namespace of its argument, so it has to stay
    // beside LineshaftTexts in kvt; moved into the unnamed namespace below, it would no longer be
    // picked up. Each arg call replaces its markers in a single pass, so a box that happens to
    // hold %2 is printed as it stands. Speed and power belong to the torsion part but are printed
    // last.
    const TorsionTexts& s = t.torsion;
    *os << QStringLiteral("d[%1] L[%2] E[%3] G[%4] J[%5] Z[%6] T[%7] twist[%8] tau[%9] ")
               .arg(s.d, s.L, t.e_tensile, s.g, s.J, s.z, s.torque, s.twist, s.max_stress)
               .toStdString()
        << QStringLiteral("S[%1] W[%2] Lb[%3] M[%4] defl[%5] sigma[%6] n[%7] P[%8]")
               .arg(t.combined_stress, t.side_load, t.brg_dist, t.Bending_torque, t.defl_mid, t.side_stress,
                    s.rpm, s.power)
               .toStdString();
}
}  // namespace kvt

namespace {

// One row of boxes, in the order of the window's left and right columns: d, L, E, G, J, Z, T,
// twist, tau, S, then W, Lb, M, deflection, sigma. Speed and power stay empty.
struct Row {
    // Rows are filled by position, so a field added or moved here shifts the meaning of every
    // table row below. A row has to give all fifteen texts: one left off the end would be a null
    // pointer instead of an empty literal.
    const char *d, *L, *E, *G, *J, *Z, *T, *twist, *tau, *S, *W, *Lb, *M, *defl, *sigma;
    // Spreads the row over the two levels of LineshaftTexts: the torsion boxes go into the nested
    // part, the tensile modulus and the bending boxes into the outer one. Since rpm and power are
    // not assigned, a routine that wrote either of them would break the comparison.
    LineshaftTexts texts() const {
        LineshaftTexts t;
        t.torsion.d = d;
        t.torsion.L = L;
        t.e_tensile = E;
        t.torsion.g = G;
        t.torsion.J = J;
        t.torsion.z = Z;
        t.torsion.torque = T;
        t.torsion.twist = twist;
        t.torsion.max_stress = tau;
        t.combined_stress = S;
        t.side_load = W;
        t.brg_dist = Lb;
        t.Bending_torque = M;
        t.defl_mid = defl;
        t.side_stress = sigma;
        return t;
    }
};

// Names the routine a table row exercises. Diameter and EnterInCombined both solve d from the
// combined stress and differ in what else they write: from the same inputs, J and Z become .22 and
// .36 after Diameter but stay empty after EnterInCombined.
enum class Step { Combined, Diameter, EnterInCombined };

LineshaftResult RunStep(Step step, const LineshaftTexts& in, LineshaftFactors f, bool si) {
    switch (step) {
        case Step::Combined:
            return CalcCombinedStress(in, f, si);
        case Step::Diameter:
            return SolveDiameter(in, f, si);
        case Step::EnterInCombined:
            return DiameterFromCombinedStress(in, f, si);
    }
    // Reached only with a value outside the enumerators. The empty result then fails the
    // comparison, because each expected row holds some text.
    return {};
}

// The same choices the window opens with. In the expected numbers they mean a factor of 1 on both
// bending and torque, and an allowable stress cut to 0.75 of its value for the keyway.
constexpr LineshaftFactors kSteadyKeyway{LoadType::Steady, true};

linshaft* OpenWindow() { return OpenActive<linshaft>(linshaft::kName); }

// Every box of the window, through its two bindings.
LineshaftTexts AllTexts(const linshaft* w) {
    // The bending binding returns the whole structure, so it has to be read first; its torsion
    // part is then replaced by what the torsion binding reads. In the reverse order the torsion
    // texts would be overwritten.
    LineshaftTexts t = w->bendingBoxes.read();
    t.torsion = w->boxes.read();
    return t;
}

}  // namespace

// The worked shaft has d 1.5, T 1000, W 500 and Lb 40. M = W·Lb/8 = 2500, the bending stress is
// 32·M/(π·d³) = 7545.123, and the deflection is 5·W·Lb³/(384·E·I) = .058 with I = π·d⁴/64. The
// combined stress matches 5.1·sqrt((Kb·M)² + (Kt·T)²)/(0.75·d³): the root is 2692.58, times
// 5.1/3.375 it is 4068.79, and over 0.75 it is 5425.055.
TEST(LineshaftCalc, BendingCombinedStressAndDiameter) {
    struct Case {
        const char* name;
        bool si;
        LineshaftFactors f;
        Step step;
        Row in;
        // All boxes afterwards, not just the changed ones. They are compared as text, so the
        // output masks matter: a whole number gains a point (10000 becomes 10000.), except in the
        // metric J and Z, a leading zero is dropped (.058), and zero is a lone point. A marker
        // such as "old" or "7" in both rows stands in a box the routine must leave alone.
        Row out;
    };
    // d, L, E, G, J, Z, T, twist, tau, S, W, Lb, M, defl, sigma
    const std::vector<Case> cases = {
        {"the worked shaft: steady loads, keyway",
         false,
         kSteadyKeyway,
         Step::Combined,
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "", "500", "40", "", "", ""},
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "5425.055", "500", "40", "2500.", ".058",
          "7545.123"}},
        {"minor shocks: torque x 2, bending x 1.5",
         false,
         {LoadType::Minor, true},
         Step::Combined,
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "", "500", "40", "", "", ""},
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "8562.963", "500", "40", "2500.", ".058",
          "7545.123"}},
        {"heavy shocks: both x 3",
         false,
         {LoadType::Heavy, true},
         Step::Combined,
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "", "500", "40", "", "", ""},
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "16275.165", "500", "40", "2500.",
          ".058", "7545.123"}},
        {"no keyway: 0.75 times the stress with one",
         false,
         {LoadType::Steady, false},
         Step::Combined,
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "", "500", "40", "", "", ""},
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "4068.791", "500", "40", "2500.", ".058",
          "7545.123"}},
        {"zero side load: zero bending, the combined stress is the shear stress",
         false,
         kSteadyKeyway,
         Step::Combined,
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "9", "0", "40", "", "", ""},
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "1509.025", "0", "40", ".", ".", "."}},
        {"negative side load: negative bending stress keeps the combined stress",
         false,
         kSteadyKeyway,
         Step::Combined,
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "old", "-500", "40", "", "", ""},
         {"1.5", "", "29000000", "", "", "", "1000", "", "1509.025", "old", "-500", "40", "-2500.", "-.058",
          "-7545.123"}},
        {"no shear stress keeps the combined stress",
         false,
         kSteadyKeyway,
         Step::Combined,
         {"1.5", "", "29000000", "", "", "", "1000", "", "", "old", "500", "40", "", "", ""},
         {"1.5", "", "29000000", "", "", "", "1000", "", "", "old", "500", "40", "2500.", ".058",
          "7545.123"}},
        {"no modulus: the moment only",
         false,
         kSteadyKeyway,
         Step::Combined,
         {"1.5", "", "", "", "", "", "1000", "", "", "", "500", "40", "", "old", "old"},
         {"1.5", "", "", "", "", "", "1000", "", "", "", "500", "40", "2500.", "old", "old"}},
        {"no diameter: the moment only; the combined stress stays (nothing to divide by)",
         false,
         kSteadyKeyway,
         Step::Combined,
         {"", "", "29000000", "", "", "", "1000", "", "1509.025", "old", "500", "40", "", "7", "7"},
         {"", "", "29000000", "", "", "", "1000", "", "1509.025", "old", "500", "40", "2500.", "7", "7"}},
        {"no diameter and no bending stress shown: the combined stress still stays",
         false,
         kSteadyKeyway,
         Step::Combined,
         {"", "", "29000000", "", "", "", "1000", "", "1509.025", "old", "", "", "", "", ""},
         {"", "", "29000000", "", "", "", "1000", "", "1509.025", "old", "", "", ".", "", ""}},
        {"diameter mode: d, J, Z and twist for S; S rewritten through its mask",
         false,
         kSteadyKeyway,
         Step::Diameter,
         {"", "10", "", "11500000", "", "", "1000", "", "", "10000", "", "", "2500", "", ""},
         {"1.223", "10", "", "11500000", ".22", ".36", "1000", ".226", "", "10000.", "", "", "2500", "", ""}},
        {"diameter mode without keyway",
         false,
         {LoadType::Steady, false},
         Step::Diameter,
         {"", "", "", "", "", "", "1000", "", "", "10000", "", "", "2500", "", ""},
         {"1.112", "", "", "", ".15", ".27", "1000", "", "", "10000.", "", "", "2500", "", ""}},
        {"diameter mode without a combined stress does nothing",
         false,
         kSteadyKeyway,
         Step::Diameter,
         {"1", "10", "", "11500000", "", "", "1000", "", "", "", "", "", "2500", "", ""},
         {"1", "10", "", "11500000", "", "", "1000", "", "", "", "", "", "2500", "", ""}},
        {"Enter in the combined stress writes the diameter only",
         false,
         kSteadyKeyway,
         Step::EnterInCombined,
         {"", "10", "", "11500000", "", "", "1000", "", "", "10000", "", "", "2500", "", ""},
         {"1.223", "10", "", "11500000", "", "", "1000", "", "", "10000", "", "", "2500", "", ""}},
        {"Enter in an empty combined stress writes nothing",
         false,
         kSteadyKeyway,
         Step::EnterInCombined,
         {"", "", "", "", "", "", "1000", "", "", "", "", "", "2500", "", ""},
         {"", "", "", "", "", "", "1000", "", "", "", "", "", "2500", "", ""}},
        // Metric units.
        {"metric: 2224 N over 1016 mm is 2500 in-lb",
         true,
         kSteadyKeyway,
         Step::Combined,
         {"", "", "200000", "", "", "", "", "", "", "", "2224", "1016", "", "", ""},
         {"", "", "200000", "", "", "", "", "", "", "", "2224", "1016", "282.486", "", ""}},
        {"metric diameter mode: J through '#', twist from the J shown",
         true,
         kSteadyKeyway,
         Step::Diameter,
         {"", "254", "", "80000", "", "", "113", "", "", "68.966", "", "", "282.486", "", ""},
         {"31.074", "254", "", "80000", "91532", "5891", "113", ".225", "", "68.966", "", "", "282.486", "",
          ""}},
    };
    // The diameter rows run the combined stress backwards: d³ = 5.1·2692.58/(0.75·10000) = 1.831,
    // so d is 1.223, or 1.112 without the 0.75. The twist is taken from the J on show:
    // 1000·10·57.296/(11500000·.22) = .22647, written .226. The unrounded J of .2199 would give
    // .227, so computing the twist before J is rounded breaks the row.
    for (const Case& c : cases) {
        // The metric rows fit a conversion to inches and pounds and back: 2224/4.448 = 500 lb,
        // 1016/25.4 = 40 in, and 2500/8.85 = 282.486 N-m. Multiplying newtons and millimetres
        // directly would give 282.448 and fail the row.
        const LineshaftResult r = RunStep(c.step, c.in.texts(), c.f, c.si);
        EXPECT_EQ(r.texts, c.out.texts()) << c.name;
        // A missing input or a negative bending stress is no failure: the results that depend on
        // it are just not written. The flag is expected only for a result out of range, as in the
        // next test.
        EXPECT_FALSE(r.failed) << c.name;
    }
}

// The product 1e300·1e300 lies beyond the range of a double. Unlike a missing input, which keeps
// the old combined stress, an overflow empties that box, so no figure from an earlier calculation
// stays beside inputs it does not belong to.
TEST(LineshaftCalc, ResultsBeyondRangeLeaveTheirBoxesEmpty) {
    // The moment overflows: no deflection, stress or combined stress is made up from it.
    const Row in{"1.5",      "",    "29000000", "",      "", "", "1000", "",
                 "1509.025", "old", "1e300",    "1e300", "", "", ""};
    const LineshaftResult r = CalcCombinedStress(in.texts(), kSteadyKeyway, false);
    const Row out{"1.5",      "", "29000000", "",      "", "", "1000", "",
                  "1509.025", "", "1e300",    "1e300", "", "", ""};
    EXPECT_EQ(r.texts, out.texts());
    EXPECT_TRUE(r.failed);
}

// ---- The window ----------------------------------------------------------------------------------

TEST(LinshaftWindow, CaptionsAndModuliFollowTheUnitSystemAtLoad) {
    // Each pass builds a fresh run and sets the unit flag before the load, because captions and
    // moduli are chosen while the window loads. Setting the flag afterwards would leave both
    // passes with the captions of the run's own default.
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        auto* w = static_cast<linshaft*>(WindowRegistry::instance().load(linshaft::kName));
        ASSERT_NE(w, nullptr);
        EXPECT_EQ(w->windowTitle(), "Sizing  of  Shafts  -  Combined  Torsion & Bending  Loads");
        // The labels are listed in the order of the two caption lists below, not by their numbers,
        // so a change to one list has to be made at the same position in the others. Speed and
        // torsional deflection read the same in both systems.
        const QStringList got = {w->Label1->text(),  w->Label10->text(), w->Label18->text(),
                                 w->Label6->text(),  w->Label3->text(),  w->Label5->text(),
                                 w->Label11->text(), w->Label12->text(), w->Label2->text(),
                                 w->Label7->text(),  w->Label8->text(),  w->Label19->text(),
                                 w->Label14->text(), w->Label13->text(), w->Label15->text(),
                                 w->Label16->text(), w->Label17->text()};
        const QStringList us = {"Shaft Length (in)",
                                "Shaft Diameter (in)",
                                "Tensile Modulus of Elasticity (psi)",
                                "Shear Modulus of Elasticity (psi)",
                                "Polar Moment of Inertia (in4)",
                                "Polar Section Modulus (in3)",
                                "Shaft Speed (rpm)",
                                "Transmitted Power (hp)",
                                "Applied Torque (in-lbs)",
                                "Torsional Deflection (degrees)",
                                "Maximum Shear Stress (psi)",
                                "Maximum Combined Stress (psi)",
                                "Total Side Load (lb)",
                                "Distance Between Bearings (in)",
                                "Maximum Bending Moment (in-lbs)",
                                "Deflection at Midpoint (in)",
                                "Bending Stress at Midpoint (psi)"};
        const QStringList metric = {"Shaft Length (mm)",
                                    "Shaft Diameter (mm)",
                                    "Tensile Modulus of Elasticity (MPa)",
                                    "Shear Modulus of Elasticity (MPa)",
                                    "Polar Moment of Inertia (mm4)",
                                    "Polar Section Modulus (mm3)",
                                    "Shaft Speed (rpm)",
                                    "Transmitted Power (kW)",
                                    "Applied Torque (N-m)",
                                    "Torsional Deflection (degrees)",
                                    "Maximum Shear Stress (MPa)",
                                    "Maximum Combined Stress (MPa)",
                                    "Total Side Load (N)",
                                    "Distance Between Bearings (mm)",
                                    "Maximum Bending Moment (N-m)",
                                    "Deflection at Midpoint (mm)",
                                    "Bending Stress at Midpoint (MPa)"};
        EXPECT_EQ(got, si ? metric : us);
        // A default-built set of texts is empty, so comparing all the boxes also shows that
        // loading fills nothing but the two moduli.
        LineshaftTexts expected;
        expected.e_tensile = si ? "200000" : "29000000";
        expected.torsion.g = si ? "80000" : "11500000";
        EXPECT_EQ(AllTexts(w), expected);
        EXPECT_TRUE(w->opt_steady->isChecked());
        EXPECT_TRUE(w->chk_keyway->isChecked());
        EXPECT_TRUE(w->opt_stress_solve->isChecked());
    }
}

// The worked shaft typed in box by box, then the load type, keyway and mode changed.
TEST(LinshaftWindow, EnterRoadsAndModes) {
    TestRun run(false);
    linshaft* w = OpenWindow();
    EXPECT_EQ(QApplication::focusWidget(), w->txt_L);

    // The diameter goes in before the torque because it supplies the section: Enter here writes J
    // = π·1.5⁴/32 = .497 and also the Z that the shear stress is divided by further down.
    EnterText(w->txt_d, "1.5");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_e_tensile);
    EXPECT_EQ(w->txt_J->text(), ".497");
    // J and Z pass the focus on: Enter in the shear modulus lands in the speed.
    EnterText(w->txt_g, "11500000");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_RPM);
    EnterText(w->txt_torque, "1000");
    // The Z on show is used, so its rounding counts: π·1.5³/16 = .66268 is shown as .663, which
    // gives 1508.296 and not the 1509.025 fed to the calculation tests. The combined stress below
    // is 5425.055 all the same, as its value comes from the moment and the torque.
    EXPECT_EQ(w->txt_max_stress->text(), "1508.296");  // 1000 / .663
    EXPECT_EQ(QApplication::focusWidget(), w->txt_twist);
    EnterText(w->txt_side_load, "500");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_brg_dist);
    // Enter in the bearing distance computes and goes straight to the length.
    EnterText(w->txt_brg_dist, "40");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_L);
    EXPECT_EQ(w->txt_Bending_torque->text(), "2500.");
    EXPECT_EQ(w->txt_defl_mid->text(), ".058");
    EXPECT_EQ(w->txt_side_stress->text(), "7545.123");
    EXPECT_EQ(w->txt_combined_stress->text(), "5425.055");

    // Stress mode: the load type rewrites the combined stress at once.
    w->opt_minor->click();
    // Minor shocks weigh bending by 1.5 and torque by 2: sqrt(3750² + 2000²) = 4250, times
    // 5.1/3.375 and divided by 0.75.
    EXPECT_EQ(w->txt_combined_stress->text(), "8562.963");

    // Enter in the combined stress solves the diameter and selects the diameter mode.
    EnterText(w->txt_combined_stress, "10000");
    // The load type is still minor, so d³ = 5.1·4250/(0.75·10000) = 2.89 and d is 1.424. The Enter
    // routine writes the diameter alone; J and the point added to 10000 show that the solve of the
    // diameter mode ran as well.
    EXPECT_TRUE(w->opt_dia_solve->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w->txt_side_load);
    EXPECT_EQ(w->txt_d->text(), "1.424");
    EXPECT_EQ(w->txt_J->text(), ".404");
    EXPECT_EQ(w->txt_combined_stress->text(), "10000.");

    // Diameter mode: the load type and the keyway rewrite the diameter.
    w->opt_steady->click();
    EXPECT_EQ(w->txt_d->text(), "1.223");
    w->chk_keyway->click();
    EXPECT_EQ(w->txt_d->text(), "1.112");

    // A diameter typed in returns to the stress mode and recomputes the combined stress.
    EnterText(w->txt_d, "1.5");
    EXPECT_TRUE(w->opt_stress_solve->isChecked());
    // The keyway was switched off above and a change of mode does not bring it back, so this is
    // 0.75 of 5425.055.
    EXPECT_EQ(w->txt_combined_stress->text(), "4068.791");

    // Enter in the shear stress solves the diameter for it, then selects the diameter mode,
    // which solves the diameter for the combined stress shown.
    EnterText(w->txt_max_stress, "8000");
    // For shear alone d³ = 16·1000/(π·8000) = .637, a diameter of about .86. It does not last: the
    // switch of mode solves again from the combined stress, 5.1·2692.58/4068.791 = 3.375, and its
    // cube root is 1.5. The 8000 therefore has no effect on the final diameter.
    EXPECT_TRUE(w->opt_dia_solve->isChecked());
    EXPECT_EQ(QApplication::focusWidget(), w->txt_combined_stress);
    EXPECT_EQ(w->txt_d->text(), "1.5");  // the diameter whose combined stress is 4068.791
    EXPECT_EQ(run.fake().beeps, 0);
}

// A second allowed stress typed in the diameter mode: J, Z and the twist follow the new diameter,
// as they do when the Enter switches the mode.
TEST(LinshaftWindow, EnterInCombinedStressInTheDiameterModeKeepsTheSectionCurrent) {
    TestRun run(false);
    linshaft* w = OpenWindow();
    EnterText(w->txt_L, "10");
    EnterText(w->txt_torque, "1000");
    EnterText(w->txt_side_load, "500");
    EnterText(w->txt_brg_dist, "40");
    EnterText(w->txt_combined_stress, "20000");
    ASSERT_TRUE(w->opt_dia_solve->isChecked());
    // The cube root of 5.1·2692.58/(0.75·20000) = .9155, with the steady load and keyway the
    // window opens with.
    EXPECT_EQ(w->txt_d->text(), ".971");

    // This second Enter is the case under test. The diameter mode is already selected, so
    // selecting it again changes nothing and cannot be relied on to start a solve; J, Z and the
    // twist would keep the values of the .971 shaft if the Enter refreshed only the diameter.
    EnterText(w->txt_combined_stress, "10000");
    EXPECT_EQ(w->txt_d->text(), "1.223");
    EXPECT_EQ(w->txt_J->text(), ".22");
    EXPECT_EQ(w->txt_z->text(), ".36");
    EXPECT_EQ(w->txt_twist->text(), ".226");
    EXPECT_EQ(w->txt_combined_stress->text(), "10000.");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_side_load);
}

TEST(LinshaftWindow, ResultBoxesSendTheFocusToTheLength) {
    TestRun run(false);
    linshaft* w = OpenWindow();
    for (QLineEdit* box : {w->txt_Bending_torque, w->txt_defl_mid, w->txt_side_stress}) {
        // Each pass starts from the speed. Without this the length would still hold the focus from
        // the pass before, and the check would succeed even if the result box did nothing.
        w->txt_RPM->setFocus();
        box->setFocus(Qt::MouseFocusReason);
        Settle();
        EXPECT_EQ(QApplication::focusWidget(), w->txt_L) << box->objectName().toStdString();
    }
    // J and Z pass it on to the next box, even when reached backwards.
    w->txt_RPM->setFocus();
    QTest::keyClick(w->txt_RPM, Qt::Key_Backtab);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), w->txt_RPM);
}

// A switch of units while the window is open reaches it only when it next loads: until then it
// computes, and Clear restores the moduli, in the units its captions show.
TEST(LinshaftWindow, ClearRestoresDefaultsAndKeepsTheLoadType) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        linshaft* w = OpenWindow();
        GENERAL().units_si = !si;
        EnterText(w->txt_d, si ? "25" : "1.5");
        EnterText(w->txt_torque, "1000");
        EnterText(w->txt_side_load, si ? "2224" : "500");
        EnterText(w->txt_brg_dist, si ? "1016" : "40");
        // In millimetres π·25⁴/32 is 38349.5, and the metric J is shown as a whole number.
        EXPECT_EQ(w->txt_J->text(), si ? "38350" : ".497") << si;
        EXPECT_EQ(w->txt_Bending_torque->text(), si ? "282.486" : "2500.") << si;
        w->opt_heavy->click();
        w->Command4->click();
        Settle();
        LineshaftTexts expected;
        // The US tensile modulus differs by road: loading the window fills in 29000000, Clear
        // fills in 30000000. The metric value is the same on both, so one shared constant would
        // not serve the two tests.
        expected.e_tensile = si ? "200000" : "30000000";
        expected.torsion.g = si ? "80000" : "11500000";
        // The moment is expected to be empty here because the stress mode was already selected, so
        // Clear causes no change of mode. The next test takes the other road, where the moment
        // ends as a lone point.
        EXPECT_EQ(AllTexts(w), expected) << si;
        EXPECT_TRUE(w->opt_heavy->isChecked());
        EXPECT_TRUE(w->chk_keyway->isChecked());
        EXPECT_TRUE(w->opt_stress_solve->isChecked());
        EXPECT_EQ(QApplication::focusWidget(), w->txt_L);
        EXPECT_EQ(w->Label1->text(), si ? "Shaft Length (mm)" : "Shaft Length (in)");
    }
}

TEST(LinshaftWindow, ClearFromTheDiameterModeRunsTheSelectedHandlers) {
    TestRun run(false);
    linshaft* w = OpenWindow();
    // Keyway and mode are both moved off their defaults first, so that Clear has to change them
    // back and the checks below can tell that it did.
    w->chk_keyway->click();
    w->opt_dia_solve->click();
    w->Command4->click();
    // Selecting the stress mode ran the bending on the emptied boxes: a zero moment.
    EXPECT_EQ(w->txt_Bending_torque->text(), ".");
    EXPECT_TRUE(w->chk_keyway->isChecked());
    EXPECT_TRUE(w->opt_stress_solve->isChecked());
}

TEST(LinshaftWindow, SaveAndLoadRestoreEveryBoxAndChoice) {
    TestRun run(false);
    linshaft* w = OpenWindow();
    EnterText(w->txt_L, "10");
    EnterText(w->txt_d, "1.5");
    EnterText(w->txt_torque, "1000");
    EnterText(w->txt_side_load, "500");
    EnterText(w->txt_brg_dist, "40");
    w->opt_minor->click();
    w->chk_keyway->click();
    // Selecting the diameter mode solves d at once, yet the file still holds 1.5. Minor loads
    // without a keyway give a combined stress of 5.1·4250/3.375 = 6422.222, and solving from it
    // gives d³ = 3.375 again.
    w->opt_dia_solve->click();
    const LineshaftTexts saved = AllTexts(w);

    const QString path = run.dataFolder() + "shaft.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command2->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "linshaft.dta");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    // The choices stand before the fields because a load applies them in that order. Texts are
    // saved as shown: a typed 10 stays without a point, while a computed 2500. keeps the one from
    // its mask.
    EXPECT_TRUE(
        bytes.startsWith("LINESHAFT SIZING\r\nLoad type,Minor\r\nKeyway SF,No\r\nSolve for,Diameter\r\n"
                         "Length,10\r\nDia,1.5\r\nE,29000000\r\nG,11500000\r\n"))
        << bytes.toStdString();
    EXPECT_TRUE(
        bytes.endsWith("Bending torque,2500.\r\nMidpoint deflection,.058\r\nStress at ends,7545.123\r\n"))
        << bytes.toStdString();

    // Cleared with other choices, then loaded: the choices' handlers compute on the cleared boxes,
    // and the fields read after them leave exactly the saved texts.
    w->Command4->click();
    // After Clear and this click all three choices differ from the saved ones, so each has to be
    // changed by the load. The tensile modulus differs too, 30000000 against the saved 29000000.
    w->opt_heavy->click();
    run.fake().fileAnswers.push_back(path);
    w->Command6->click();
    EXPECT_EQ(run.fake().openRequests.at(0).title, "Load data...");
    EXPECT_EQ(AllTexts(w), saved);
    EXPECT_TRUE(w->opt_minor->isChecked());
    EXPECT_FALSE(w->chk_keyway->isChecked());
    EXPECT_TRUE(w->opt_dia_solve->isChecked());
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(LinshaftWindow, AFileOfAnotherWindowChangesNothing) {
    TestRun run(false);
    linshaft* w = OpenWindow();
    EnterText(w->txt_d, "2");
    // Taken after Enter, so the section values computed for a diameter of 2 are part of what must
    // survive the refused file.
    const LineshaftTexts before = AllTexts(w);
    run.fake().fileAnswers.push_back(
        run.writeDataFile("torsion.dta", "TORSIONAL DEFLECTION\r\nLength,99\r\nDiameter,99\r\n"));
    run.fake().expectMessage();
    w->Command6->click();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Invalid data file.");
    EXPECT_EQ(AllTexts(w), before);
    EXPECT_TRUE(w->opt_stress_solve->isChecked());
}

TEST(LinshaftWindow, OneBeepPerAction) {
    TestRun run(false);
    linshaft* w = OpenWindow();

    // The bending runs twice on this Enter (its own run and the stress mode's); one beep.
    EnterText(w->txt_brg_dist, "1e300");
    // On the Enter before this one the side load was still empty, which makes a zero moment and no
    // beep. This one multiplies 1e300 by 1e300 and overflows. The count covers the whole run, so a
    // beep on either Enter beyond the one expected would show.
    EnterText(w->txt_side_load, "1e300");
    EXPECT_EQ(w->txt_Bending_torque->text(), "");
    EXPECT_EQ(run.fake().beeps, 1);
}
