#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>

#include "common/registry.h"
#include "mechanical/shafts/torsion_calc.h"
#include "mechanical/shafts/torsion_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace kvt {
// Shows the ten texts in failure messages.
void PrintTo(const TorsionTexts& t, std::ostream* os) {
    *os << QStringLiteral("d[%1] L[%2] G[%3] n[%4] P[%5] T[%6] J[%7] Z[%8] twist[%9] tau[%10]")
               .arg(t.d, t.L, t.g, t.rpm, t.power, t.torque, t.J, t.z, t.twist)
               .arg(t.max_stress)
               .toStdString();
}
}  // namespace kvt

namespace {

enum class Solve { FromDiameter, Power, Speed, Torque, Twist, Stress };

TorsionResult RunSolve(Solve solve, const TorsionTexts& in, bool si) {
    switch (solve) {
        case Solve::FromDiameter:
            return CalcFromDiameter(in, si);
        case Solve::Power:
            return PowerSolve(in, si);
        case Solve::Speed:
            return SpeedSolve(in, si);
        case Solve::Torque:
            return TorqueSolve(in, si);
        case Solve::Twist:
            return TwistSolve(in, si);
        case Solve::Stress:
            return StressSolve(in, si);
    }
    return {};
}

// The first worked shaft, U.S. units, after Enter in the diameter.
const TorsionTexts kUsShaft{"1", "10", "11500000", "", "", "360", ".098", ".196", ".183", "1836.735"};
// The same in metric units.
const TorsionTexts kSiShaft{"25", "250", "80000", "", "", "40", "38350", "3068", ".187", "13.04"};

torsion* OpenWindow() { return OpenActive<torsion>(torsion::kName); }

}  // namespace

// Field order in every row: d, L, G, n, P, T, J, Z, twist, tau.
TEST(TorsionCalc, SolvesInBothUnitSystems) {
    struct Case {
        const char* name;
        bool si;
        Solve solve;
        TorsionTexts in;
        TorsionTexts out;
    };
    const std::vector<Case> cases = {
        {"diameter: J, Z, twist and the stress from the Z shown (360 / .196)",
         false,
         Solve::FromDiameter,
         {"1", "10", "11500000", "", "", "360", "", "", "", ""},
         kUsShaft},
        {"power and speed give the torque through '#.###'; twist and stress stand",
         false,
         Solve::Power,
         {"1", "10", "11500000", "1750", "10", "360", ".098", ".196", ".183", "1836.735"},
         {"1", "10", "11500000", "1750", "10", "360.", ".098", ".196", ".183", "1836.735"}},
        {"power without speed gives the speed and keeps the torque as typed",
         false,
         Solve::Power,
         {"1", "10", "11500000", "", "10", "360", ".098", ".196", ".183", "1836.735"},
         {"1", "10", "11500000", "1750", "10", "360", ".098", ".196", ".183", "1836.735"}},
        {"power divides by the Z that stood before the section step",
         false,
         Solve::Power,
         {"1", "10", "11500000", "1750", "10", "", ".098", ".2", "", ""},
         {"1", "10", "11500000", "1750", "10", "360.", ".098", ".196", ".183", "1800."}},
        {"power with J empty: J is filled but no twist is written",
         false,
         Solve::Power,
         {"1", "10", "11500000", "1750", "10", "", "", "", "old", ""},
         {"1", "10", "11500000", "1750", "10", "360.", ".098", ".196", "old", ""}},
        {"speed: power takes precedence over the torque typed",
         false,
         Solve::Speed,
         {"1", "10", "11500000", "1750", "10", "99", ".098", ".196", "", ""},
         {"1", "10", "11500000", "1750", "10", "360.", ".098", ".196", ".183", "1836.735"}},
        {"speed without power gives the power; stress from the Z just shown",
         false,
         Solve::Speed,
         {"1", "10", "11500000", "1750", "", "360", ".098", "", "", ""},
         {"1", "10", "11500000", "1750", "10.", "360", ".098", ".196", ".183", "1836.735"}},
        {"torque and speed give the power",
         false,
         Solve::Torque,
         {"1", "10", "11500000", "1750", "", "360", ".098", ".196", "", ""},
         {"1", "10", "11500000", "1750", "10.", "360", ".098", ".196", ".183", "1836.735"}},
        {"torque without speed gives the speed",
         false,
         Solve::Torque,
         {"", "", "", "", "10", "360", "", "", "", ""},
         {"", "", "", "1750", "10", "360", "", "", "", ""}},
        {"twist gives the diameter; the twist box keeps its text",
         false,
         Solve::Twist,
         {"", "10", "11500000", "", "", "360", "", "", "0.25", ""},
         {".925", "10", "11500000", "", "", "360", ".072", ".155", "0.25", "2322.581"}},
        {"stress gives Z, d and J, and the twist from the J shown",
         false,
         Solve::Stress,
         {"1", "10", "11500000", "", "", "360", ".098", ".196", ".183", "8000"},
         {".612", "10", "11500000", "", "", "360", ".014", ".045", "1.281", "8000"}},
        {"stress with J empty before the Enter: the twist keeps its text",
         false,
         Solve::Stress,
         {"1", "10", "11500000", "", "", "360", "", "", ".183", "8000"},
         {".612", "10", "11500000", "", "", "360", ".014", ".045", ".183", "8000"}},
        {"a small shaft: J and Z through the six-decimal mask",
         false,
         Solve::FromDiameter,
         {"0.3", "10", "11500000", "", "", "10", "", "", "", ""},
         {"0.3", "10", "11500000", "", "", "10", ".000795", ".005301", ".627", "1886.437"}},
        {"a large shaft: J above 1000 through '#'",
         false,
         Solve::FromDiameter,
         {"12", "", "", "", "", "", "", "", "", ""},
         {"12", "", "", "", "", "", "2036", "339.292", "", ""}},
        {"solved sections in U.S. units have no '#' step",
         false,
         Solve::Stress,
         {"", "", "", "", "", "3392.92", "", "", "", "10"},
         {"12.", "", "", "", "", "3392.92", "2035.753", "339.292", "", "10"}},
        {"solved sections below 0.01 in U.S. units: six decimals",
         false,
         Solve::Stress,
         {"", "", "", "", "", "88.5", "", "", "", "4930"},
         {".45", "", "", "", "", "88.5", ".004043", ".018", "", "4930"}},
        {"negative torque and length: L x T passes, T x Z does not",
         false,
         Solve::FromDiameter,
         {"1", "-10", "11500000", "", "", "-360", "", "", "", ""},
         {"1", "-10", "11500000", "", "", "-360", ".098", ".196", ".183", ""}},
        {"negative torque alone: no twist, no stress",
         false,
         Solve::FromDiameter,
         {"1", "10", "11500000", "", "", "-360", "", "", "", ""},
         {"1", "10", "11500000", "", "", "-360", ".098", ".196", "", ""}},
        {"letters read as zero; a leading number is read",
         false,
         Solve::FromDiameter,
         {"1in", "abc", "11500000", "", "", "360", "", "", "", ""},
         {"1in", "abc", "11500000", "", "", "360", ".098", ".196", "", "1836.735"}},
        // Metric units.
        {"metric diameter: J through '#', twist and stress",
         true,
         Solve::FromDiameter,
         {"25", "250", "80000", "", "", "40", "", "", "", ""},
         kSiShaft},
        {"metric power: the torque shown is the torque used (49.357 x 8.85)",
         true,
         Solve::Power,
         {"25", "250", "80000", "1450", "7.5", "40", "38350", "3068", ".187", "13.04"},
         {"25", "250", "80000", "1450", "7.5", "49.357", "38350", "3068", ".23", "16.091"}},
        {"metric twist: 0.098 where U.S. units use 4.915",
         true,
         Solve::Twist,
         {"", "250", "80000", "", "", "40", "", "", "0.25", ""},
         {"23.253", "250", "80000", "", "", "40", "28704", "2469", "0.25", "16.204"}},
        {"metric solved sections: J below 0.01 in4 but above 1000 mm4 ends with '#'",
         true,
         Solve::Stress,
         {"", "", "", "", "", "10", "", "", "", "34"},
         {"11.443", "", "", "", "", "10", "1683", "294.169", "", "34"}},
        {"metric speed gives the power in kW",
         true,
         Solve::Speed,
         {"", "", "", "1450", "", "49.357", "", "", "", ""},
         {"", "", "", "1450", "7.5", "49.357", "", "", "", ""}},
    };
    for (const Case& c : cases) {
        const TorsionResult r = RunSolve(c.solve, c.in, c.si);
        EXPECT_EQ(r.texts, c.out) << c.name;
        EXPECT_FALSE(r.failed) << c.name;
    }
}

TEST(TorsionCalc, EmptyBoxesWriteNothing) {
    for (bool si : {false, true})
        for (Solve s :
             {Solve::FromDiameter, Solve::Power, Solve::Speed, Solve::Torque, Solve::Twist, Solve::Stress})
            EXPECT_EQ(RunSolve(s, {}, si).texts, TorsionTexts{}) << "solve " << int(s) << " si " << si;
}

// A diameter so small that J or Z shows as zero, and results beyond the range of a double.
TEST(TorsionCalc, FaultsNeverDivideByZeroOrShowInfinity) {
    struct Case {
        const char* name;
        Solve solve;
        TorsionTexts in;
        TorsionTexts out;
        bool failed;
    };
    const std::vector<Case> cases = {
        {"power: the J shown is zero, so the twist is not written",
         Solve::Power,
         {"0.01", "10", "11500000", "", "", "10", "1", "1", "old", ""},
         {"0.01", "10", "11500000", "", "", "10", ".", ".", "old", "10."},
         false},
        {"twist: the Z shown is zero, so the stress is not written",
         Solve::Twist,
         {"", "0.000001", "1000000000", "", "", "0.000001", "", "", "1", "old"},
         {".", "0.000001", "1000000000", "", "", "0.000001", ".", ".", "1", "old"},
         false},
        {"diameter: J and Z beyond range leave their boxes empty",
         Solve::FromDiameter,
         {"1e300", "10", "11500000", "", "", "360", "5", "5", "old", "old"},
         {"1e300", "10", "11500000", "", "", "360", "", "", "old", "old"},
         true},
        {"power: a torque beyond range is not used further",
         Solve::Power,
         {"", "10", "11500000", "1e-300", "1e300", "5", "", "", "", ""},
         {"", "10", "11500000", "1e-300", "1e300", "", "", "", "", ""},
         true},
    };
    for (const Case& c : cases) {
        const TorsionResult r = RunSolve(c.solve, c.in, false);
        EXPECT_EQ(r.texts, c.out) << c.name;
        EXPECT_EQ(r.failed, c.failed) << c.name;
    }
}

// ---- The window ----------------------------------------------------------------------------------

TEST(TorsionWindow, CaptionsAndDefaultFollowTheUnitSystemAtLoad) {
    struct Case {
        bool si;
        QStringList captions;
        QString g;
    };
    const std::vector<Case> cases = {
        {false,
         {"Shaft Length (in)", "Shaft Diameter (in)", "Shear Modulus of Elasticity (psi)",
          "Shaft Speed (rpm)", "Transmitted Power (hp)", "Applied Torque (in-lb)",
          "Polar Moment of Inertia (in4)", "Polar Section Modulus (in3)", "Torsional Deflection (deg)",
          "Maximum Shear Stress (psi)"},
         "11500000"},
        {true,
         {"Shaft Length (mm)", "Shaft Diameter (mm)", "Shear Modulus of Elasticity (MPa)",
          "Shaft Speed (rpm)", "Transmitted Power (kW)", "Applied Torque (N-m)",
          "Polar Moment of Inertia (mm4)", "Polar Section Modulus (mm3)", "Torsional Deflection (deg)",
          "Maximum Shear Stress (MPa)"},
         "80000"},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        auto* w = static_cast<torsion*>(WindowRegistry::instance().load(torsion::kName));
        ASSERT_NE(w, nullptr);
        const QStringList got = {
            w->Label1->text(), w->Label10->text(), w->Label6->text(), w->Label11->text(), w->Label12->text(),
            w->Label2->text(), w->Label3->text(),  w->Label5->text(), w->Label7->text(),  w->Label8->text()};
        EXPECT_EQ(got, c.captions);
        EXPECT_EQ(w->windowTitle(), "TORSIONAL  DEFLECTION  OF  SHAFTING");
        TorsionTexts expected;
        expected.g = c.g;
        EXPECT_EQ(w->boxes.read(), expected);
        EXPECT_EQ(w->size(), QSize(398, 300));
    }
}

TEST(TorsionWindow, EnterSolvesAndWalksTheFocusDown) {
    TestRun run(false);
    torsion* w = OpenWindow();
    EXPECT_EQ(QApplication::focusWidget(), w->txt_L);

    EnterText(w->txt_L, "10");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_d);
    EnterText(w->txt_d, "1");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_g);
    EXPECT_EQ(w->txt_g->selectedText(), "11500000");  // ready to be typed over
    EnterText(w->txt_g, "11500000");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_RPM);
    // J and Z pass the focus on: Enter in the torque lands in the twist.
    EnterText(w->txt_torque, "360");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_twist);
    EXPECT_EQ(w->boxes.read(), kUsShaft);

    EnterText(w->txt_max_stress, "8000");
    EXPECT_EQ(w->txt_d->text(), ".612");
    EXPECT_EQ(w->txt_twist->text(), "1.281");
    // The last box moves on to Save; a second Enter opens the Save dialog.
    ASSERT_EQ(QApplication::focusWidget(), w->Command6);
    QTest::keyClick(w->Command6, Qt::Key_Return);
    Settle();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "torsion.dta");

    // Clicking into J or Z, or reaching them backwards, moves the focus forward at once.
    w->txt_J->setFocus(Qt::BacktabFocusReason);
    Settle();
    EXPECT_EQ(QApplication::focusWidget(), w->txt_twist);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(TorsionWindow, TabOrderWrapsThroughTheButtons) {
    TestRun run(false);
    torsion* w = OpenWindow();
    const std::vector<QWidget*> order = {w->txt_L,     w->txt_d,      w->txt_g,     w->txt_RPM,
                                         w->txt_power, w->txt_torque, w->txt_twist, w->txt_max_stress,
                                         w->Command6,  w->Command5,   w->Command1,  w->Command2,
                                         w->Command3,  w->Command4,   w->txt_L};
    w->txt_L->setFocus();
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(order[i], Qt::Key_Tab);
        Settle();
    }
    EXPECT_EQ(QApplication::focusWidget(), order.back());
}

// A switch of units while the window is open reaches it only when it next loads: until then it
// computes, and Clear restores the modulus, in the units its captions show.
TEST(TorsionWindow, ClearAndSolvesKeepTheUnitsTheWindowLoadedIn) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        torsion* w = OpenWindow();
        GENERAL().units_si = !si;
        const TorsionTexts& shaft = si ? kSiShaft : kUsShaft;
        EnterText(w->txt_L, shaft.L);
        EnterText(w->txt_torque, shaft.torque);
        EnterText(w->txt_d, shaft.d);
        EXPECT_EQ(w->boxes.read(), shaft) << si;

        w->txt_g->setText("123");
        w->Command4->click();
        Settle();
        TorsionTexts expected;
        expected.g = si ? "80000" : "11500000";
        EXPECT_EQ(w->boxes.read(), expected) << si;
        EXPECT_EQ(QApplication::focusWidget(), w->txt_L) << si;
        EXPECT_EQ(w->Label1->text(), si ? "Shaft Length (mm)" : "Shaft Length (in)");
    }
}

TEST(TorsionWindow, SaveAndLoadRestoreTheTextsAsSaved) {
    TestRun run(false);
    torsion* w = OpenWindow();
    EnterText(w->txt_L, "10");
    EnterText(w->txt_torque, "360");
    EnterText(w->txt_d, "1");
    const TorsionTexts saved = w->boxes.read();  // RPM and power empty

    const QString path = run.dataFolder() + "shaft.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command6->click();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(),
              "TORSIONAL DEFLECTION\r\nLength,10\r\nDiameter,1\r\nG,11500000\r\nRPM,\r\nHP,\r\nTorque,360\r\n"
              "J,.098\r\nZ,.196\r\nDeflection,.183\r\nMax stress,1836.735\r\n");

    w->Command4->click();
    run.fake().fileAnswers.push_back(path);
    w->Command5->click();
    ASSERT_EQ(run.fake().openRequests.size(), 1u);
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data...");
    EXPECT_EQ(run.fake().openRequests[0].offeredName, "torsion.dta");
    // Nothing is recomputed after a load: the boxes show exactly what was saved.
    EXPECT_EQ(w->boxes.read(), saved);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(TorsionWindow, ALineShaftFileIsRefused) {
    TestRun run(false);
    torsion* w = OpenWindow();
    EnterText(w->txt_d, "2");
    const TorsionTexts before = w->boxes.read();
    const QString path = run.writeDataFile("linshaft.dta",
                                           "LINESHAFT SIZING\r\nLoad type,Steady\r\nKeyway SF,Yes\r\n"
                                           "Solve for,Stress\r\nLength,99\r\nDia,99\r\n");
    run.fake().fileAnswers.push_back(path);
    run.fake().expectMessage();
    w->Command5->click();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Invalid data file.");
    EXPECT_EQ(w->boxes.read(), before);
}

TEST(TorsionWindow, OneBeepForAResultBeyondRange) {
    TestRun run(false);
    torsion* w = OpenWindow();

    // A diameter beyond range: J and Z empty, one beep, the window still usable.
    EnterText(w->txt_d, "1e300");
    EXPECT_EQ(w->txt_J->text(), "");
    EXPECT_EQ(w->txt_z->text(), "");
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_EQ(QApplication::focusWidget(), w->txt_g);
}
