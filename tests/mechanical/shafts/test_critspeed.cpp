#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <cfloat>

#include "common/numbers.h"
#include "common/registry.h"
#include "mechanical/shafts/critspeed_calc.h"
#include "mechanical/shafts/critspeed_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// The U.S. defaults with a 50 lb impeller: a 8, L 6, d 1, E 30000000, W 50, e .001, k 200000.
const CritSpeedInputs kDefaults50{8, 6, 1, 0, 0, 30000000, 50, .001, 200000};

// The seven result texts in the order the window writes them: I, w, ys, yf, yb, Nc, Nm.
QStringList Format(const CritSpeedResult& r) {
    return {FormatWithMask(r.I, "#.####"),    FormatWithMask(r.w, "#.###"),
            FormatWithMask(r.ys, "#.######"), FormatWithMask(r.yf, "#.######"),
            FormatWithMask(r.yb, "#.######"), FormatWithMask(r.Nc, "#"),
            FormatWithMask(r.Nm, "#")};
}

QStringList Shown(const crit_spd* w) {
    return {w->txt_moment_i->text(),     w->txt_shaft_weight->text(),     w->txt_static_deflection->text(),
            w->txt_support_flex->text(), w->txt_brg_eccentricity->text(), w->txt_critical_rpm->text(),
            w->txt_max_rpm->text()};
}

crit_spd* OpenWindow(bool si = false) { return OpenIn<crit_spd>(si); }

}  // namespace

TEST(CritSpeedCalc, DefaultsAndMetric) {
    struct Case {
        const char* name;
        CritSpeedInputs in;
        bool si;
        QStringList out;
    };
    const std::vector<Case> cases = {
        {"U.S. defaults, 50 lb impeller",
         kDefaults50,
         false,
         {".0491", ".223", ".005704", ".000906", ".0015", "2085", "1668"}},
        // No impeller: the bearing tolerance alone, Nc = 187.8 / sqrt(6 x tan(.00025)).
        {"U.S. defaults, no impeller",
         {8, 6, 1, 0, 0, 30000000, 0, .001, 200000},
         false,
         {".0491", ".223", ".", ".", ".0015", "4849", "3879"}},
        // Metric defaults, 50 kg impeller. Working units: a 7.874 in, L 5.906 in, d .9843 in,
        // E 206842 x 145 psi, W 110.23 lb, e .000984 in, k 35025 x 5.71015 = 199998.5 lb/in;
        // I = pi d^4 / 64 = .046068 in4 = 19174.74 mm4; w = .21608 lb/in = 3.867 kg/m;
        // ys .012780 in, yf .0019979 in, yb .0014764 in; Nc = 187.8 / sqrt(.016254) = 1473.
        {"metric defaults, 50 kg impeller",
         {200, 150, 25, 0, 0, 206842, 50, .025, 35025},
         true,
         {"19174.7402", "3.867", ".324608", ".050748", ".0375", "1473", "1178"}},
    };
    for (const Case& c : cases) {
        const auto r = CriticalSpeed(c.in, false, false, c.si);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(Format(*r), c.out) << c.name << ": got " << Format(*r).join(' ').toStdString();
    }

    // Typed values, used when the flags say so: I 1 in4 gives ys = 50 x 14 x 36 / (3 x 30e6) = .00028.
    CritSpeedInputs typed = kDefaults50;
    typed.I = 1;
    typed.w = 7;
    EXPECT_EQ(Format(*CriticalSpeed(typed, true, true, false)),
              QStringList({"1.", "7.", ".00028", ".000906", ".0015", "3623", "2899"}));
    EXPECT_EQ(Format(*CriticalSpeed(typed, false, false, false))[0], ".0491");
    // Metric typed values convert both ways: 7 kg/m and 416231 mm4 (1 in4) come back unchanged.
    const CritSpeedInputs typedSi{200, 150, 25, 7, 416231, 206842, 50, .025, 35025};
    const auto si = CriticalSpeed(typedSi, true, true, true);
    EXPECT_EQ(Format(*si)[0], "416231.");
    EXPECT_EQ(Format(*si)[1], "7.");
}

TEST(CritSpeedCalc, DiameterSearch) {
    struct Case {
        const char* name;
        double target;
        SpeedCriterion criterion;
        QString d, nc, nm;
    };
    using S = SpeedCriterion;
    const std::vector<Case> cases = {
        {"critical 3000", 3000, S::Critical, "1.4375", "3070", "2456"},
        {"maximum 3000", 3000, S::Maximum, "2.75", "3752", "3001"},
        {"beyond a 6 in shaft", 4000, S::Critical, "6.", "3825", "3060"},
        {"zero target", 0, S::Critical, ".25", "155", "124"},
        {"negative target", -5, S::Maximum, ".25", "155", "124"},
    };
    CritSpeedInputs in = kDefaults50;
    in.d = 9;  // the typed diameter, shaft weight and moment take no part
    in.w = 99;
    in.I = 99;
    for (const Case& c : cases) {
        const auto r = SmallestDiameter(c.target, in, c.criterion, false);
        ASSERT_TRUE(r) << c.name;
        const QStringList got = Format(r->result);
        EXPECT_EQ(FormatWithMask(r->d, "#.####"), c.d) << c.name;
        EXPECT_EQ(got[5], c.nc) << c.name;
        EXPECT_EQ(got[6], c.nm) << c.name;
    }
    // Metric: the diameter in millimetres, 2.3125 in = 58.7375 mm.
    const auto si = SmallestDiameter(3000, {200, 150, 25, 0, 0, 206842, 50, .025, 35025}, S::Critical, true);
    ASSERT_TRUE(si);
    EXPECT_EQ(FormatWithMask(si->d, "#.####"), "58.7375");
    EXPECT_EQ(Format(si->result)[5], "3010");
}

TEST(CritSpeedCalc, InputsThatLeaveNoResult) {
    struct Case {
        const char* name;
        CritSpeedInputs in;
    };
    const std::vector<Case> cases = {
        {"zero bearing spacing", {0, 6, 1, 0, 0, 30000000, 50, .001, 200000}},
        {"zero spring constant", {8, 6, 1, 0, 0, 30000000, 50, .001, 0}},
        {"zero modulus", {8, 6, 1, 0, 0, 0, 50, .001, 200000}},
        {"no impeller and no tolerance: no deflection", {8, 6, 1, 0, 0, 30000000, 0, 0, 200000}},
        {"negative total deflection", {8, 6, 1, 0, 0, 30000000, -50, .001, 200000}},
    };
    for (const Case& c : cases) {
        EXPECT_FALSE(CriticalSpeed(c.in, false, false, false)) << c.name;
        EXPECT_FALSE(SmallestDiameter(3000, c.in, SpeedCriterion::Critical, false)) << c.name;
    }
    // A zero diameter, or a typed zero moment: no moment of inertia.
    CritSpeedInputs noD = kDefaults50;
    noD.d = 0;
    EXPECT_FALSE(CriticalSpeed(noD, false, false, false));
    EXPECT_FALSE(CriticalSpeed(kDefaults50, false, true, false));
    EXPECT_TRUE(SmallestDiameter(3000, noD, SpeedCriterion::Critical, false));  // the search sets d
    // A typed value that fits the working units but not the metric display: the largest double
    // typed as the moment of inertia comes back beyond range, so nothing is to be written.
    EXPECT_FALSE(CriticalSpeed({200, 150, 25, 0, DBL_MAX, 206842, 50, .025, 35025}, false, true, true));
}

TEST(CritSpeedWindow, DefaultsExampleAndFocusRoads) {
    TestRun run(false);
    crit_spd* w = OpenWindow();
    EXPECT_EQ(w->windowTitle(), "Critical  Speed  of  Cantilever  Shafts");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_brg_spacing);
    EXPECT_EQ(w->txt_brg_spacing->selectedText(), "8");
    EXPECT_EQ(w->Label22->text(), "(lb/in)");
    EXPECT_TRUE(w->txt_critical_rpm->text().isEmpty());

    EnterText(w->txt_impeller_wt, "50");
    EXPECT_EQ(Shown(w), QStringList({".0491", ".223", ".005704", ".000906", ".0015", "2085", "1668"}));
    EXPECT_EQ(QApplication::focusWidget(), w->txt_brg_tolerance);

    // The diameter searches write the diameter and the speeds reached; the focus stays.
    EnterText(w->txt_critical_rpm, "3000");
    EXPECT_EQ(w->txt_shaft_dia->text(), "1.4375");
    EXPECT_EQ(w->txt_critical_rpm->text(), "3070");
    EXPECT_EQ(w->txt_max_rpm->text(), "2456");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_critical_rpm);
    EnterText(w->txt_max_rpm, "3000");
    EXPECT_EQ(w->txt_shaft_dia->text(), "2.75");
    EXPECT_EQ(w->txt_critical_rpm->text(), "3752");
    EXPECT_EQ(w->txt_max_rpm->text(), "3001");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_max_rpm);
    EnterText(w->txt_critical_rpm, "4000");
    EXPECT_EQ(w->txt_shaft_dia->text(), "6.");
    EXPECT_EQ(w->txt_critical_rpm->text(), "3825");
    EXPECT_EQ(w->txt_max_rpm->text(), "3060");
    EnterText(w->txt_critical_rpm, "");
    EXPECT_EQ(w->txt_shaft_dia->text(), ".25");

    // Enter in the spring constant lands on Load; a second Enter opens the Load dialog.
    EnterText(w->txt_shaft_dia, "1");
    EnterText(w->txt_spring_constant, "200000");
    ASSERT_EQ(QApplication::focusWidget(), w->Command5);
    QTest::keyClick(w->Command5, Qt::Key_Return);
    Settle();
    ASSERT_EQ(run.fake().openRequests.size(), 1u);
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data file...");
    EXPECT_EQ(run.fake().openRequests[0].offeredName, "critsped.dta");
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(CritSpeedWindow, ARepeatedSearchReadsTheSpeedTypedNotTheSpeedReached) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "metric" : "U.S.");
        TestRun run(false);
        crit_spd* w = OpenWindow(si);
        EnterText(w->txt_impeller_wt, si ? "22.68" : "50");
        auto enterAgain = [](QLineEdit* box) {
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            Settle();
        };
        struct Search {
            QLineEdit* box;
            const char* target;
        };
        for (const Search& s : {Search{w->txt_critical_rpm, "3000"}, Search{w->txt_max_rpm, "3000"}}) {
            EnterText(s.box, QString::fromLatin1(s.target));
            const QStringList first = {w->txt_shaft_dia->text(), w->txt_critical_rpm->text(),
                                       w->txt_max_rpm->text()};
            ASSERT_NE(s.box->text(), s.target);  // the speed reached stands in the box
            for (int k = 0; k < 3; ++k) {
                enterAgain(s.box);
                EXPECT_EQ(QStringList({w->txt_shaft_dia->text(), w->txt_critical_rpm->text(),
                                       w->txt_max_rpm->text()}),
                          first)
                    << k;
            }
        }
        // After a calculation the speed boxes hold the shown diameter's speeds, and a search
        // reads the one shown: 1.5 in reaches a little less than the 3160 rpm shown, so the
        // search ends at the next size, and stays there when repeated.
        EnterText(w->txt_shaft_dia, si ? "38.1" : "1.5");
        EXPECT_EQ(w->txt_critical_rpm->text(), si ? "3194" : "3160");
        for (int k = 0; k < 2; ++k) {
            enterAgain(w->txt_critical_rpm);
            EXPECT_EQ(w->txt_shaft_dia->text(), si ? "39.6875" : "1.5625") << k;
            EXPECT_EQ(w->txt_critical_rpm->text(), si ? "3271" : "3238") << k;
        }
        EXPECT_EQ(run.fake().beeps, 0);
        UnloadWindow(crit_spd::kName);
        Settle();
    }
}

TEST(CritSpeedWindow, TypedShaftWeightAndMomentCountOnce) {
    TestRun run(false);
    crit_spd* w = OpenWindow();
    EnterText(w->txt_impeller_wt, "50");
    EnterText(w->txt_moment_i, "1");
    EXPECT_EQ(w->txt_moment_i->text(), "1.");
    EXPECT_EQ(w->txt_static_deflection->text(), ".00028");
    EXPECT_EQ(w->txt_shaft_weight->text(), ".223");  // computed: only the moment was entered
    EXPECT_EQ(QApplication::focusWidget(), w->txt_elastic_mod);
    EXPECT_FALSE(w->moment_entered);

    EnterText(w->txt_shaft_weight, "7");
    EXPECT_EQ(w->txt_shaft_weight->text(), "7.");
    EXPECT_EQ(w->txt_moment_i->text(), ".0491");  // the typed moment is gone
    EXPECT_EQ(QApplication::focusWidget(), w->txt_moment_i);

    EnterText(w->txt_overhang, "6");
    EXPECT_EQ(w->txt_shaft_weight->text(), ".223");
    EXPECT_EQ(w->txt_critical_rpm->text(), "2085");
}

TEST(CritSpeedWindow, GuardsBeepOnceAndWriteNothing) {
    TestRun run(false);
    crit_spd* w = OpenWindow();
    EnterText(w->txt_impeller_wt, "50");
    const QStringList before = Shown(w);
    // Each bad input, then the Enter that puts the good value back.
    struct Case {
        QLineEdit* box;
        const char* bad;
        QLineEdit* fixBox;
        const char* fix;
    };
    const Case cases[] = {{w->txt_brg_spacing, "0", w->txt_brg_spacing, "8"},
                          {w->txt_spring_constant, "", w->txt_spring_constant, "200000"},
                          {w->txt_elastic_mod, "0", w->txt_elastic_mod, "30000000"},
                          {w->txt_shaft_dia, "0", w->txt_shaft_dia, "1"},
                          {w->txt_moment_i, "0", w->txt_overhang, "6"},  // a typed zero moment, once
                          {w->txt_impeller_wt, "-50", w->txt_impeller_wt, "50"}};
    int beeps = 0;
    for (const Case& c : cases) {
        const std::string name = c.box->objectName().toStdString();
        EnterText(c.box, c.bad);
        EXPECT_EQ(run.fake().beeps, ++beeps) << name;
        EXPECT_EQ(Shown(w).mid(1), before.mid(1)) << name;
        // The diameter search refuses the same inputs (it computes the moment from its diameters).
        if (c.box != w->txt_shaft_dia && c.box != w->txt_moment_i) {
            const QString dia = w->txt_shaft_dia->text();
            EnterText(w->txt_critical_rpm, "3000");
            EXPECT_EQ(run.fake().beeps, ++beeps) << name;
            EXPECT_EQ(w->txt_shaft_dia->text(), dia) << name;
            EXPECT_EQ(w->txt_critical_rpm->text(), "3000") << name;
        }
        EnterText(c.fixBox, c.fix);
        EXPECT_EQ(run.fake().beeps, beeps) << name;
    }
    EXPECT_EQ(Shown(w), before);
}

TEST(CritSpeedWindow, TabOrderAndSkipFields) {
    TestRun run(false);
    crit_spd* w = OpenWindow();
    const std::vector<QWidget*> order = {w->txt_brg_spacing,   w->txt_overhang,        w->txt_shaft_weight,
                                         w->txt_moment_i,      w->txt_elastic_mod,     w->txt_impeller_wt,
                                         w->txt_brg_tolerance, w->txt_spring_constant, w->Command5,
                                         w->Command4,          w->txt_brg_spacing};
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), order.back());

    // A result box clicked passes the focus on at once; Enter in the diameter goes on to the
    // shaft weight.
    for (QLineEdit* skip : {w->txt_static_deflection, w->txt_support_flex, w->txt_brg_eccentricity}) {
        QTest::mouseClick(skip, Qt::LeftButton);
        Settle();
        EXPECT_NE(QApplication::focusWidget(), skip);
    }
    EnterText(w->txt_shaft_dia, "1");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_shaft_weight);
}

TEST(CritSpeedWindow, SaveLoadAndMetricDefaults) {
    TestRun run(false);
    crit_spd* w = OpenWindow();
    EnterText(w->txt_impeller_wt, "50");
    const QString path = run.dataFolder() + "crit.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command4->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "critsped.dta");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll().toStdString(),
              "CRITICAL SPEED\r\nBearing spacing,8\r\nOverhang,6\r\nShaft dia,1\r\nShaft weight,.223\r\n"
              "Moment of inertia,.0491\r\nElastic modulus,30000000\r\nImpeller weight,50\r\n"
              "Bearing tolerance,.001\r\nSupport spring constant,200000\r\n");
    f.close();
    UnloadWindow(crit_spd::kName);
    Settle();

    // Metric: labels and defaults, then the U.S. set loaded as the numbers it holds.
    w = OpenWindow(true);
    const QStringList units = {w->Label9->text(),  w->Label10->text(), w->Label11->text(), w->Label12->text(),
                               w->Label31->text(), w->Label14->text(), w->Label13->text(), w->Label20->text(),
                               w->Label22->text(), w->Label29->text(), w->Label27->text(), w->Label24->text(),
                               w->Label8->text(),  w->Label15->text()};
    EXPECT_EQ(units, QStringList({"(mm)", "(mm)", "(mm)", "(kg/m)", "(mm4)", "(MPa)", "(kg)", "(mm)",
                                  "(N/mm)", "(mm)", "(mm)", "(mm)", "(rpm)", "(rpm)"}));
    const QStringList defaults = {
        w->txt_brg_spacing->text(),  w->txt_overhang->text(),      w->txt_shaft_dia->text(),
        w->txt_shaft_weight->text(), w->txt_moment_i->text(),      w->txt_elastic_mod->text(),
        w->txt_impeller_wt->text(),  w->txt_brg_tolerance->text(), w->txt_spring_constant->text()};
    EXPECT_EQ(defaults, QStringList({"200", "150", "25", "", "", "206842", "", ".025", "35025"}));
    EnterText(w->txt_impeller_wt, "50");
    EXPECT_EQ(Shown(w), QStringList({"19174.7402", "3.867", ".324608", ".050748", ".0375", "1473", "1178"}));
    // A switch back to U.S. units while open reaches the window only when it next loads: the
    // calculation and the diameter search stay metric, as the captions say.
    GENERAL().units_si = false;
    EnterText(w->txt_overhang, "150");
    EXPECT_EQ(Shown(w), QStringList({"19174.7402", "3.867", ".324608", ".050748", ".0375", "1473", "1178"}));
    EnterText(w->txt_critical_rpm, "1473");
    EXPECT_EQ(w->txt_shaft_dia->text(), "25.4");
    EnterText(w->txt_shaft_dia, "25");
    GENERAL().units_si = true;

    run.fake().fileAnswers.push_back(path);
    w->Command5->click();
    Settle();
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(w->txt_brg_spacing->text(), "8");
    EXPECT_EQ(w->txt_elastic_mod->text(), "30000000");
    // Read as 8 mm, 6 mm, 1 mm ... and 30000000 MPa: the loaded weight and moment are replaced
    // by those of a 1 mm shaft.
    EXPECT_EQ(w->txt_moment_i->text(), ".0491");
    EXPECT_NE(w->txt_critical_rpm->text(), "2085");
    EXPECT_FALSE(w->txt_critical_rpm->text().isEmpty());
}
