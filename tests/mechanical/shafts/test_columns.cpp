#include <gtest/gtest.h>

#include <QApplication>
#include <QFile>
#include <QTest>
#include <cmath>

#include "common/numbers.h"
#include "common/registry.h"
#include "common/unit_factors.h"
#include "mechanical/shafts/columns_calc.h"
#include "mechanical/shafts/columns_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// The column the window opens with: L 102 in, Sy 17000 psi, E 29000000 psi, I .903 in4,
// A 2.79 in2, r .569 in, safety factor 5.
const ColumnInputs kExample{102, 0, 17000, 29000000, .903, 2.79, .569, 5};

// The four result boxes as the window writes them.
struct Shown {
    QString slenderness, stress, load, safe;
    bool operator==(const Shown&) const = default;
    friend void PrintTo(const Shown& s, std::ostream* os) {
        *os << QStringLiteral("[%1] [%2] [%3] [%4]")
                   .arg(s.slenderness, s.stress, s.load, s.safe)
                   .toStdString();
    }
};

// As the window shows them: a value with no result leaves its box empty.
Shown Format(const ColumnResult& r) {
    return {FormatWithMask(r.slenderness, "0"), FormatWithMask(r.stress.value_or(0), "0.0"),
            FormatWithMask(r.load.value_or(0), "0.0"),
            std::isfinite(r.safeLoad) ? FormatWithMask(r.safeLoad, "0.0") : QString()};
}

Shown ShownIn(const columns2* w) {
    return {w->txt_slenderness_ratio->text(), w->txt_crit_stress->text(), w->txt_crit_load->text(),
            w->txt_max_load->text()};
}

columns2* OpenWindow() { return OpenActive<columns2>(columns2::kName); }

}  // namespace

TEST(ColumnsCalc, FiveFormulasFourEndConditions) {
    struct Case {
        const char* name;
        EndCondition end;
        ColumnFormula formula;
        Shown out;
    };
    using E = EndCondition;
    using F = ColumnFormula;
    const std::vector<Case> cases = {
        // Both ends rounded (C = 1): the opening example, unchanged by the effective length.
        {"Euler", E::BothRounded, F::Euler, {"179", "8906.8", "24850.0", "4970.0"}},
        {"secant", E::BothRounded, F::Secant, {"179", "5080.0", "14173.2", "2834.6"}},
        {"steel construction", E::BothRounded, F::SteelConstruction, {"179", "1414.6", "3946.8", "789.4"}},
        {"railway", E::BothRounded, F::Railway, {"179", "6036.9", "16843.0", "3368.6"}},
        {"Johnson", E::BothRounded, F::Johnson, {"179", "8888.2", "24798.1", "4959.6"}},
        // Both ends fixed (C = 4): Le = L / 2 = 51 in, Le / r = 89.631.
        //   Johnson 17000 x (1 - 17000 x 51^2 / (4 pi^2 x 29e6 x .569^2)) = 14972.06
        //   railway 15000 - 50 x 89.631 = 10518.45; steel 17000 - .485 x 89.631^2 = 13103.65
        //   Euler 4 x pi^2 x 29e6 / 179.262^2 = 35627.22 (four times the rounded-ends stress)
        //   secant: the last s with 2 x arccos(1.25 s / 17000) x sqrt(29e6 / s) >= 89.631 is 9400
        {"Johnson, fixed ends", E::BothFixed, F::Johnson, {"179", "14972.1", "41772.0", "8354.4"}},
        {"railway, fixed ends", E::BothFixed, F::Railway, {"179", "10518.5", "29346.5", "5869.3"}},
        {"steel, fixed ends", E::BothFixed, F::SteelConstruction, {"179", "13103.7", "36559.2", "7311.8"}},
        {"Euler, fixed ends", E::BothFixed, F::Euler, {"179", "35627.2", "99399.9", "19880.0"}},
        {"secant, fixed ends", E::BothFixed, F::Secant, {"179", "9400.0", "26226.0", "5245.2"}},
        // One fixed, one rounded (C = 2): Le = L / sqrt 2; Euler twice the rounded-ends stress.
        {"Euler, fixed-rounded", E::FixedRounded, F::Euler, {"179", "17813.6", "49700.0", "9940.0"}},
        {"secant, fixed-rounded", E::FixedRounded, F::Secant, {"179", "7290.0", "20339.1", "4067.8"}},
        // One fixed, one free (C = .25): Le = 2 L. No formula limits its own range.
        {"Euler, free end", E::FixedFree, F::Euler, {"179", "2226.7", "6212.5", "1242.5"}},
        {"secant, free end", E::FixedFree, F::Secant, {"179", "1850.0", "5161.5", "1032.3"}},
        {"railway, free end, negative", E::FixedFree, F::Railway, {"179", "-2926.2", "-8164.1", "-1632.8"}},
        {"steel, free end, negative",
         E::FixedFree,
         F::SteelConstruction,
         {"179", "-45341.5", "-126502.9", "-25300.6"}},
    };
    for (const Case& c : cases) {
        const auto r = ColumnStrength(kExample, c.end, c.formula, false);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(Format(*r), c.out) << c.name;
    }
}

TEST(ColumnsCalc, MetricFormulasWorkInMpaAndNewtons) {
    // L 2591 mm, Sy 117 MPa, E 200000 MPa, A 1800 mm2, r 14.45 mm, SF 5: L / r = 179.308.
    // The psi-constant formulas take Sy and E to psi (x 145) and bring the stress back (/ 145):
    //   railway (15000 - 50 x 179.308) / 145 = 41.618 MPa, x 1800 mm2 = 74912.3 N
    //   steel (17000 - .485 x 179.308^2) / 145 = 9.7007 MPa
    //   secant with Sy 16965 psi and E 29e6 psi: 5080 psi = 35.0345 MPa, 63062.1 N
    //   fixed ends, Le / r = 89.654: secant 9390 psi = 64.7586 MPa
    // Johnson and Euler hold in MPa as they stand: Euler pi^2 x 200000 / 179.308^2 = 61.395 MPa.
    const ColumnInputs in{2591, 0, 117, 200000, 375000, 1800, 14.45, 5};
    struct Case {
        const char* name;
        EndCondition end;
        ColumnFormula formula;
        Shown out;
    };
    using E = EndCondition;
    using F = ColumnFormula;
    const std::vector<Case> cases = {
        {"railway", E::BothRounded, F::Railway, {"179", "41.6", "74912.3", "14982.5"}},
        {"steel", E::BothRounded, F::SteelConstruction, {"179", "9.7", "17461.2", "3492.2"}},
        {"secant", E::BothRounded, F::Secant, {"179", "35.0", "63062.1", "12612.4"}},
        {"secant, fixed ends", E::BothFixed, F::Secant, {"179", "64.8", "116565.5", "23313.1"}},
        {"railway, fixed ends", E::BothFixed, F::Railway, {"179", "72.5", "130559.6", "26111.9"}},
        {"Euler", E::BothRounded, F::Euler, {"179", "61.4", "110510.4", "22102.1"}},
        {"Johnson", E::BothRounded, F::Johnson, {"179", "61.3", "110264.7", "22052.9"}},
        {"Johnson, fixed ends", E::BothFixed, F::Johnson, {"179", "103.1", "185516.2", "37103.2"}},
    };
    for (const Case& c : cases) {
        const auto r = ColumnStrength(in, c.end, c.formula, true);
        ASSERT_TRUE(r) << c.name;
        EXPECT_EQ(Format(*r), c.out) << c.name;
    }
}

TEST(ColumnsCalc, InputChecksAndValuesNotComputed) {
    // Each of L, Sy, E, r, A and I zero or negative: nothing to write. The offset and the safety
    // factor are not checked.
    double ColumnInputs::*const checked[] = {&ColumnInputs::length,  &ColumnInputs::yield,
                                             &ColumnInputs::modulus, &ColumnInputs::radius,
                                             &ColumnInputs::area,    &ColumnInputs::inertia};
    for (auto field : checked)
        for (double bad : {0.0, -1.0}) {
            ColumnInputs in = kExample;
            in.*field = bad;
            EXPECT_FALSE(ColumnStrength(in, EndCondition::BothRounded, ColumnFormula::Euler, false));
        }
    ColumnInputs offset = kExample;
    offset.offset = 3;
    EXPECT_EQ(Format(*ColumnStrength(offset, EndCondition::BothRounded, ColumnFormula::Euler, false)),
              (Shown{"179", "8906.8", "24850.0", "4970.0"}));

    // A zero safety factor has no safe load, whether or not there is a load to divide (the secant
    // search below finds none); a negative one divides.
    ColumnInputs sf = kExample;
    sf.safetyFactor = 0;
    EXPECT_TRUE(
        std::isnan(ColumnStrength(sf, EndCondition::BothRounded, ColumnFormula::Euler, false)->safeLoad));
    sf.length = 1e6;
    EXPECT_TRUE(
        std::isnan(ColumnStrength(sf, EndCondition::BothRounded, ColumnFormula::Secant, false)->safeLoad));
    sf.length = kExample.length;
    sf.safetyFactor = -2;
    EXPECT_EQ(
        FormatWithMask(ColumnStrength(sf, EndCondition::BothRounded, ColumnFormula::Euler, false)->safeLoad,
                       "0.0"),
        "-12425.0");

    // The secant search: no passing stress for a very slender column; the last passing one for
    // a column that passes throughout the range below the yield limit.
    EXPECT_FALSE(SecantStress(17000, 29e6, 1e6));
    EXPECT_EQ(SecantStress(17000, 29e6, 400), 1530.0);
    ColumnInputs slender = kExample;
    slender.length = 1e6;
    const auto none = ColumnStrength(slender, EndCondition::BothRounded, ColumnFormula::Secant, false);
    ASSERT_TRUE(none);
    EXPECT_EQ(Format(*none), (Shown{"1757469", "0.0", "0.0", "0.0"}));
    // Without the conversion to psi, a metric yield strength would pass no stress at all.
    EXPECT_FALSE(SecantStress(117, 200000, 179.3));
}

TEST(ColumnsWindow, OpeningExampleFocusRoadAndBusyPointer) {
    TestRun run(false);
    columns2* w = OpenWindow();
    EXPECT_EQ(w->windowTitle(), "Strength  of  Columns");
    EXPECT_EQ(QApplication::focusWidget(), w->btn_exit);
    EXPECT_TRUE(w->opt_both_rounded->isChecked());
    EXPECT_TRUE(w->opt_euler->isChecked());
    EXPECT_FALSE(w->btn_calc->isVisible());
    EXPECT_EQ(ShownIn(w), Shown{});

    // Enter in the length with the opening texts: Euler, and the new safe load moves the
    // focus to Load.
    EnterText(w->txt_length, "102");
    EXPECT_EQ(ShownIn(w), (Shown{"179", "8906.8", "24850.0", "4970.0"}));
    EXPECT_EQ(QApplication::focusWidget(), w->Command2);
    // The same value again writes the same texts: the focus stays in the box.
    EnterText(w->txt_length, "102");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_length);

    // The secant formula: the hourglass shows during the search and is gone afterwards.
    int probes = 0;
    w->whileSearching = [&] {
        ++probes;
        ASSERT_NE(QApplication::overrideCursor(), nullptr);
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
    };
    w->opt_secant->click();
    Settle();
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(ShownIn(w), (Shown{"179", "5080.0", "14173.2", "2834.6"}));

    const std::pair<QRadioButton*, Shown> others[] = {
        {w->opt_aisc, {"179", "1414.6", "3946.8", "789.4"}},
        {w->opt_area, {"179", "6036.9", "16843.0", "3368.6"}},
        {w->opt_johnson, {"179", "8888.2", "24798.1", "4959.6"}},
    };
    for (const auto& [option, shown] : others) {
        option->click();
        Settle();
        EXPECT_EQ(ShownIn(w), shown) << option->objectName().toStdString();
    }
    // An end condition is an option click too: Johnson with both ends fixed.
    w->opt_both_fixed->click();
    Settle();
    EXPECT_EQ(ShownIn(w), (Shown{"179", "14972.1", "41772.0", "8354.4"}));
    EXPECT_EQ(probes, 1);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(ColumnsWindow, FailedChecksZeroSafetyFactorAndUncomputedValues) {
    TestRun run(false);
    columns2* w = OpenWindow();
    EnterText(w->txt_length, "102");
    const Shown example{"179", "8906.8", "24850.0", "4970.0"};

    // Emptying I, and a zero modulus: no result can be computed, and none is left from the column
    // before: the four boxes are emptied, with one beep each time.
    const Shown none{"", "", "", ""};
    EnterText(w->txt_I, "");
    EXPECT_EQ(ShownIn(w), none);
    EXPECT_EQ(run.fake().beeps, 1);
    EnterText(w->txt_I, ".903");
    EXPECT_EQ(ShownIn(w), example);
    EnterText(w->txt_E, "0");
    EXPECT_EQ(ShownIn(w), none);
    EXPECT_EQ(run.fake().beeps, 2);
    EnterText(w->txt_E, "29000000");
    // The offset changes nothing.
    EnterText(w->txt_offset, "2.5");
    EXPECT_EQ(ShownIn(w), example);

    // A zero, empty or unreadable safety factor has no safe load: no old value stands beside it,
    // the box is emptied with one beep for each calculation, and the other results are written.
    run.fake().beeps = 0;
    for (const char* sf : {"0", "", "abc"}) {
        EnterText(w->txt_length, "51");  // new loads
        const int beeps = run.fake().beeps;
        EnterText(w->txt_safety_factor, sf);
        EXPECT_EQ(w->txt_max_load->text(), "") << sf;
        EXPECT_EQ(run.fake().beeps, beeps + 1) << sf;
        EnterText(w->txt_length, "102");
        EXPECT_EQ(w->txt_crit_load->text(), "24850.0") << sf;
        EXPECT_EQ(w->txt_max_load->text(), "") << sf;
        EXPECT_EQ(run.fake().beeps, beeps + 2) << sf;
        EnterText(w->txt_safety_factor, "5");
        EXPECT_EQ(w->txt_max_load->text(), "4970.0") << sf;
    }

    // The secant search finding nothing writes zeros.
    w->opt_secant->click();
    EnterText(w->txt_length, "1000000");
    EXPECT_EQ(ShownIn(w), (Shown{"1757469", "0.0", "0.0", "0.0"}));

    // Values beyond range leave their boxes empty, with one beep.
    const int beeps = run.fake().beeps;
    w->opt_euler->click();
    EnterText(w->txt_length, "1e300");
    EnterText(w->txt_rad_gyr, "1e-300");
    EXPECT_TRUE(w->txt_slenderness_ratio->text().isEmpty());
    EXPECT_EQ(run.fake().beeps, beeps + 1);
}

// A slenderness of 1.75746924428823E+300 once stood beside a length of "abc": a length that is no
// number empties every result, with one beep.
TEST(ColumnsWindow, NoResultIsLeftFromAnEarlierLength) {
    TestRun run(false);
    columns2* w = OpenWindow();
    EnterText(w->txt_length, "1e300");
    ASSERT_EQ(w->txt_slenderness_ratio->text(), "1.75746924428823E+300");
    const int beeps = run.fake().beeps;
    EnterText(w->txt_length, "abc");
    EXPECT_EQ(ShownIn(w), (Shown{"", "", "", ""}));
    EXPECT_EQ(run.fake().beeps, beeps + 1);
    EXPECT_TRUE(run.fake().messages.empty());
}

// A negative length, yield strength, modulus, moment of inertia, area or radius is refused, named by
// its caption in the unit system: its box shows the accepted figure again and the results stay.
TEST(ColumnsWindow, ANegativeDimensionIsRefused) {
    struct Case {
        const char* box;
        const char* us;
        const char* metric;
    };
    const Case cases[] = {
        {"txt_length", "Column Length (in) must not be negative.",
         "Column Length (mm) must not be negative."},
        {"txt_yield", "Yield Strength of Material (psi) must not be negative.",
         "Yield Strength of Material (MPa) must not be negative."},
        {"txt_E", "Modulus of Elasticity (psi) must not be negative.",
         "Modulus of Elasticity (MPa) must not be negative."},
        {"txt_I", "Least Moment of Inertia (in4) must not be negative.",
         "Least Moment of Inertia (mm4) must not be negative."},
        {"txt_area", "Cross Sectional Area (in2) must not be negative.",
         "Cross Sectional Area (mm2) must not be negative."},
        {"txt_rad_gyr", "Least Radius of Gyration (in) must not be negative.",
         "Least Radius of Gyration (mm) must not be negative."},
    };
    for (bool si : {false, true}) {
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(c.box) + (si ? ", metric" : ", U.S."));
            TestRun run(false);
            GENERAL().units_si = si;
            columns2* w = OpenWindow();
            EnterText(w->txt_safety_factor, "5");
            const Shown before = ShownIn(w);
            QLineEdit* box = w->findChild<QLineEdit*>(c.box);
            const QString accepted = box->text();
            run.fake().expectMessage();
            EnterText(box, "-1");
            ASSERT_EQ(run.fake().messages.size(), 1u);
            EXPECT_EQ(run.fake().messages[0].text, si ? c.metric : c.us);
            EXPECT_EQ(box->text(), accepted);
            EXPECT_EQ(ShownIn(w), before);
            EXPECT_EQ(run.fake().beeps, 0);
        }
    }
    // The calculation names the first negative box in the window's order.
    ColumnInputs in = kExample;
    in.radius = -1;
    in.area = -1;
    const std::optional<Refusal<ColumnBox>> r = ColumnRefusal(in, false);
    ASSERT_TRUE(r);
    EXPECT_EQ(r->box, ColumnBox::Area);
    EXPECT_FALSE(ColumnRefusal(kExample, true));
}

TEST(ColumnsWindow, TabOrderSkipFieldAndSafeLoadChange) {
    TestRun run(false);
    columns2* w = OpenWindow();
    // Of each option group only the selected option is a stop; the critical load passes the
    // focus on.
    const std::vector<QWidget*> order = {w->btn_exit,
                                         w->btn_print,
                                         w->txt_area,
                                         w->txt_safety_factor,
                                         w->txt_E,
                                         w->txt_I,
                                         w->txt_length,
                                         w->Command2,
                                         w->Command1,
                                         w->btn_help,
                                         w->opt_both_rounded,
                                         w->txt_max_load,
                                         w->opt_euler,
                                         w->txt_rad_gyr,
                                         w->txt_yield,
                                         w->txt_offset,
                                         w->txt_slenderness_ratio,
                                         w->txt_crit_stress,
                                         w->btn_exit};
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        Settle();
    }
    EXPECT_EQ(QApplication::focusWidget(), order.back());

    // A load selecting other options moves the stops with the selection.
    w->opt_both_fixed->setChecked(true);
    w->opt_secant->setChecked(true);
    Settle();
    w->btn_help->setFocus();
    QTest::keyClick(w->btn_help, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->opt_both_fixed);
    w->txt_rad_gyr->setFocus();
    QTest::keyClick(w->txt_rad_gyr, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), w->opt_secant);

    // Typing into the safe load moves the focus on after the first character.
    w->txt_max_load->setFocus();
    QTest::keyClicks(w->txt_max_load, "1");
    Settle();
    EXPECT_EQ(w->txt_max_load->text().right(1), "1");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_rad_gyr);  // Johnson, railway and Euler are no stops now
}

TEST(ColumnsWindow, StyleBSaveLoadRoundTrip) {
    TestRun run(false);
    columns2* w = OpenWindow();
    EnterText(w->txt_length, "90");
    EnterText(w->txt_safety_factor, "");
    w->opt_1fixed_1free->click();
    w->opt_aisc->click();
    Settle();

    const QString path = run.dataFolder() + "cols.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command1->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "columns.dta");
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(
        f.readAll().toStdString(),
        "COLUMNS\r\nLength,90\r\nOffset,0\r\nYield,17000\r\nE,29000000\r\nI,.903\r\nArea,2.79\r\n"
        "Radius of gyration,.569\r\nSafety factor,\r\nEnd conditions,1 fixed 1 free\r\nFormula,AISC\r\n");
    f.close();

    // Opened again from the opening state and loaded: every field and both choices come
    // back, and the calculation runs once the choices are restored.
    UnloadWindow(columns2::kName);
    Settle();
    w = OpenWindow();
    EXPECT_TRUE(w->opt_euler->isChecked());
    const int beeps = run.fake().beeps;
    run.fake().fileAnswers.push_back(path);
    w->Command2->click();
    Settle();
    ASSERT_EQ(run.fake().openRequests.size(), 1u);
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data...");
    EXPECT_EQ(w->txt_length->text(), "90");
    EXPECT_TRUE(w->txt_safety_factor->text().isEmpty());
    EXPECT_TRUE(w->opt_1fixed_1free->isChecked());
    EXPECT_TRUE(w->opt_aisc->isChecked());
    // Steel construction, Le = 180 in: 17000 - .485 x (180 / .569)^2; no safety factor, no safe
    // load. The load ran the calculation once for each choice it restored and once after them:
    // one action, one beep.
    EXPECT_EQ(ShownIn(w), (Shown{"158", "-31535.8", "-87984.9", ""}));
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(run.fake().beeps, beeps + 1);

    // Loaded again over a changed length with the same choices: no option changes, the
    // calculation after the load alone brings the results back.
    EnterText(w->txt_length, "60");
    EXPECT_EQ(w->txt_slenderness_ratio->text(), "105");
    run.fake().fileAnswers.push_back(path);
    w->Command2->click();
    Settle();
    EXPECT_EQ(ShownIn(w), (Shown{"158", "-31535.8", "-87984.9", ""}));

    // A file whose choice words differ in case is damaged: nothing of it is loaded.
    run.writeDataFile(
        "lower.dta",
        "COLUMNS\r\nLength,102\r\nOffset,0\r\nYield,17000\r\nE,29000000\r\nI,.903\r\nArea,2.79\r\n"
        "Radius of gyration,.569\r\nSafety factor,5\r\nEnd conditions,both rounded\r\n"
        "Formula,Euler\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "lower.dta");
    run.fake().expectMessage();
    w->Command2->click();
    Settle();
    EXPECT_EQ(run.fake().lastMessage(),
              "lower.dta, line 10: \"End conditions\" holds \"both rounded\", which "
              "is not one of its options. Nothing was loaded.");
    EXPECT_EQ(w->txt_length->text(), "90");
    EXPECT_TRUE(w->opt_1fixed_1free->isChecked());
    EXPECT_TRUE(w->opt_aisc->isChecked());
    EXPECT_EQ(ShownIn(w), (Shown{"158", "-31535.8", "-87984.9", ""}));
}

TEST(ColumnsWindow, MetricCaptionsAndResults) {
    TestRun run(false);
    GENERAL().units_si = true;
    columns2* w = OpenWindow();
    const QStringList captions = {w->Label1->text(), w->lbl_offset->text(), w->Label12->text(),
                                  w->Label6->text(), w->Label3->text(),     w->Label5->text(),
                                  w->Label7->text(), w->Label14->text(),    w->lbl_deflection->text(),
                                  w->Label2->text(), w->Label13->text(),    w->Label8->text()};
    EXPECT_EQ(captions,
              QStringList({"Column Length (mm)", "Eccentric Load Offset (mm)",
                           "Yield Strength of Material (MPa)", "Modulus of Elasticity (MPa)",
                           "Least Moment of Inertia (mm4)", "Cross Sectional Area (mm2)",
                           "Least Radius of Gyration (mm)", "Critical Unit Stress (MPa)", "Critical Load (N)",
                           "Maximum Safe Load (N)", "Slenderness Ratio ", "Safety Factor"}));
    // The opening column converted: 102 in, .903 in4, 2.79 in2, .569 in; its yield strength
    // and modulus are those of the same steel in MPa.
    const QStringList inputs = {
        w->txt_length->text(), w->txt_offset->text(), w->txt_yield->text(),   w->txt_E->text(),
        w->txt_I->text(),      w->txt_area->text(),   w->txt_rad_gyr->text(), w->txt_safety_factor->text()};
    EXPECT_EQ(inputs, QStringList({"2591", "0", "117", "200000", "375857", "1800", "14.45", "5"}));

    // A switch to U.S. units while open reaches the window only when it next loads: the secant
    // search still takes the MPa to psi (in psi, 117 would pass no stress at all).
    GENERAL().units_si = false;
    EnterText(w->txt_yield, "117");
    EnterText(w->txt_E, "200000");
    EnterText(w->txt_I, "375000");
    EnterText(w->txt_area, "1800");
    EnterText(w->txt_rad_gyr, "14.45");
    EnterText(w->txt_length, "2591");
    w->opt_secant->click();
    Settle();
    EXPECT_EQ(ShownIn(w), (Shown{"179", "35.0", "63062.1", "12612.4"}));
}

TEST(ColumnsWindow, MetricExampleCarriesTheUsExampleLoads) {
    // The example column of each unit system under every formula, both ends rounded: the metric
    // loads are the U.S. ones in newtons. The inputs are rounded in conversion (yield 117 MPa for
    // 117.2, L / r 179.31 for 179.26); the steel-construction formula, a small difference of
    // two large terms, magnifies that to half a per cent.
    const char* const formulas[] = {"opt_euler", "opt_johnson", "opt_area", "opt_aisc", "opt_secant"};
    std::vector<std::pair<double, double>> us;
    for (const bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        columns2* w = OpenWindow();
        for (size_t k = 0; k < std::size(formulas); ++k) {
            auto* option = w->findChild<QRadioButton*>(QString::fromLatin1(formulas[k]));
            ASSERT_NE(option, nullptr);
            if (option->isChecked())
                EnterText(w->txt_length, w->txt_length->text());
            else
                option->click();
            Settle();
            const double load = ReadNumber(w->txt_crit_load->text());
            const double safe = ReadNumber(w->txt_max_load->text());
            ASSERT_GT(load, 0) << formulas[k];
            if (!si) {
                us.emplace_back(load, safe);
                continue;
            }
            const auto [usLoad, usSafe] = us[k];
            EXPECT_NEAR(load / (usLoad * kNewtonsPerPoundForce), 1, 0.006) << formulas[k];
            EXPECT_NEAR(safe / (usSafe * kNewtonsPerPoundForce), 1, 0.006) << formulas[k];
        }
        UnloadWindow(QString::fromLatin1(columns2::kName));
        Settle();
    }
    ASSERT_EQ(us.size(), std::size(formulas));
    // Euler's load of the opening column in U.S. units: 24850 lb.
    EXPECT_NEAR(us[0].first, 24850.0, 0.05);
}
