#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>
#include <cmath>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "fluids/convection_calc.h"
#include "fluids/convection_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// The four inputs; the results empty.
ConvectionTexts Inputs(const char* fpm, const char* surface, const char* ambient, const char* area) {
    return {fpm, surface, ambient, area, QString(), QString(), QString()};
}

convectn* OpenWindow() { return OpenActive<convectn>(convectn::kName); }

QStringList Results(const convectn* w) {
    const ConvectionTexts t = w->boxes.read();
    return {t.deltaT, t.coefficient, t.total};
}

}  // namespace

TEST(ConvectionCalc, CoefficientAndTotal) {
    struct Case {
        const char* name;
        ConvectionTexts in;  // velocity, surface, ambient, area
        SurfaceOrientation orientation;
        bool si;
        QStringList out;  // difference, coefficient, total
    };
    const std::vector<Case> cases = {
        {"300 fpm, vertical",
         Inputs("300", "150", "70", "10"),
         SurfaceOrientation::Vertical,
         false,
         {"80", "2.04", "1632"}},
        // 20 ft/s, above 16: 1.29 x 0.5 x 20^0.78.
        {"1200 fpm, top",
         Inputs("1200", "150", "70", "1"),
         SurfaceOrientation::Top,
         false,
         {"80", "6.67", "534"}},
        {"1200 fpm, bottom",
         Inputs("1200", "150", "70", "1"),
         SurfaceOrientation::Bottom,
         false,
         {"80", "3.26", "261"}},
        // Exactly 16 ft/s takes the first form: 4.35, where the second would give 4.347.
        {"16 ft/s",
         Inputs("960", "71", "70", "1"),
         SurfaceOrientation::Vertical,
         false,
         {"1", "4.35", "4.35"}},
        {"1 m/s, vertical",
         Inputs("1", "60", "20", "2"),
         SurfaceOrientation::Vertical,
         true,
         {"40", "9.53", "763"}},
        {"a surface colder than the air",
         Inputs("300", "50", "70", "1"),
         SurfaceOrientation::Vertical,
         false,
         {"-20", "2.04", "-40.800"}},
        {"no area",
         Inputs("300", "150", "70", ""),
         SurfaceOrientation::Vertical,
         false,
         {"80", "2.04", ".000"}},
        {"text without a number",
         Inputs("fast", "hot", "", "1"),
         SurfaceOrientation::Vertical,
         false,
         {"0", ".99", ".000"}},
    };
    for (const Case& c : cases) {
        const ConvectionRun r = CalcConvection(c.in, c.orientation, c.si);
        EXPECT_EQ(QStringList({r.texts.deltaT, r.texts.coefficient, r.texts.total}), c.out) << c.name;
        EXPECT_FALSE(r.failed) << c.name;
        EXPECT_EQ(r.texts.fpm, c.in.fpm) << c.name;
    }

    // A difference beyond the range of a double leaves the difference and the total empty.
    const ConvectionRun r =
        CalcConvection(Inputs("300", "1e308", "-1e308", "1"), SurfaceOrientation::Vertical, false);
    EXPECT_TRUE(r.failed);
    EXPECT_EQ(QStringList({r.texts.deltaT, r.texts.coefficient, r.texts.total}),
              QStringList({"", "2.04", ""}));
}

// The metric window against the metric form of the same wind-speed correlation as heat-transfer
// texts give it (h = 5.6 + 4.0 v W/m2 K up to about 5 m/s, 7.2 v^0.78 above, v in m/s): the
// window's rounded factors stay within 2 %.
TEST(ConvectionCalc, MatchesTheMetricFormOfTheCorrelation) {
    for (double v : {0.0, 1.0, 2.0, 4.0, 6.0, 10.0, 20.0}) {
        const double textbook = v <= 16 / 3.2808 ? 5.6 + 4.0 * v : 7.2 * std::pow(v, 0.78);
        const ConvectionRun r = CalcConvection(Inputs(qPrintable(NumberText(v)), "1", "0", "1"),
                                               SurfaceOrientation::Vertical, true);
        EXPECT_NEAR(ReadNumber(r.texts.coefficient), textbook, textbook * 0.02) << v << " m/s";
    }
}

// A negative velocity and a temperature at or below absolute zero are refused, named by the
// caption of their box in the unit system in force; the first such box in the window's order.
TEST(ConvectionCalc, ImpossibleInputsAreRefused) {
    struct Case {
        ConvectionTexts in;
        const char* us;  // empty: computed
        const char* si;
    };
    const std::vector<Case> cases = {
        {Inputs("-1", "150", "70", "1"), "Air Velocity (fpm) must not be negative.",
         "Air Velocity (m/s) must not be negative."},
        {Inputs("-1", "-500", "70", "1"), "Air Velocity (fpm) must not be negative.",
         "Air Velocity (m/s) must not be negative."},
        {Inputs("300", "-459.67", "70", "1"), "Surface Temperature (F) must be above absolute zero.",
         "Surface Temperature (C) must be above absolute zero."},
        {Inputs("300", "150", "-500", "1"), "Ambient Temperature (F) must be above absolute zero.",
         "Ambient Temperature (C) must be above absolute zero."},
        // Between the two absolute zeros only a Celsius figure is impossible.
        {Inputs("300", "-300", "70", "1"), "", "Surface Temperature (C) must be above absolute zero."},
        {Inputs("300", "150", "-273.15", "1"), "", "Ambient Temperature (C) must be above absolute zero."},
        {Inputs("0", "-273.1", "-273.1", ""), "", ""},
        {Inputs("0", "-459.66", "70", ""), "", "Surface Temperature (C) must be above absolute zero."},
        {Inputs("", "", "", ""), "", ""},
        // A negative area (today's total of -219.700 for 300 fpm, 150 over 70 and -1 ft2); none
        // exchanges nothing.
        {Inputs("300", "150", "70", "-1"), "Total Surface Area (ft2) must not be negative.",
         "Total Surface Area (m2) must not be negative."},
        {Inputs("300", "150", "70", "0"), "", ""},
        // The boxes in reading order: the velocity before the area.
        {Inputs("-1", "150", "70", "-1"), "Air Velocity (fpm) must not be negative.",
         "Air Velocity (m/s) must not be negative."},
    };
    for (const Case& c : cases)
        for (bool si : {false, true})
            EXPECT_EQ(ConvectionRefusal(c.in, si) ? ConvectionRefusal(c.in, si)->message : QString(),
                      si ? c.si : c.us)
                << c.in.fpm.toStdString() << " " << c.in.surfTemp.toStdString() << " "
                << c.in.ambientTemp.toStdString() << " " << si;
}

TEST(ConvectionCalc, TheTotalsMaskFollowsItsSize) {
    const std::pair<double, const char*> cases[] = {
        {0.6237, ".624"}, {1, "1.000"},   {5.5, "5.50"}, {10, "10.00"},  {55.5, "55.5"},
        {100, "100.0"},   {555.4, "555"}, {0, ".000"},   {-5, "-5.000"}, {-555.4, "-555.400"},
    };
    for (const auto& [total, shown] : cases)
        EXPECT_EQ(FormatWithMask(total, TotalMask(total)), shown) << total;
}

TEST(ConvectionWindow, OpensWithItsLabelsAndComputesNothing) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        convectn* w = OpenWindow();
        EXPECT_EQ(w->windowTitle(), "Convection Coefficient for Uninsulated Plane Surfaces");
        const QStringList labels = {w->Label1->text(), w->Label2->text(), w->Label3->text(),
                                    w->Label4->text(), w->Label7->text(), w->Label5->text(),
                                    w->Label6->text()};
        EXPECT_EQ(
            labels,
            si ? QStringList({"Air Velocity (m/s)", "Surface Temperature (C)", "Ambient Temperature (C)",
                              "Total Surface Area (m2)", "Temperature Differential (C)", "W / m2 / Degree C",
                              "---------->   Total W"})
               : QStringList({"Air Velocity (fpm)", "Surface Temperature (F)", "Ambient Temperature (F)",
                              "Total Surface Area (ft2)", "Temperature Differential (F)",
                              "btuh / ft2 / Degree F", "------->   Total btuh"}));
        // The ambient of the same case on each scale.
        EXPECT_EQ(w->txt_ambient_temp->text(), si ? "21" : "70");
        EXPECT_EQ(w->txt_sq_ft->text(), "1");
        EXPECT_EQ(Results(w), QStringList({"", "", ""}));
        EXPECT_TRUE(w->opt_vert->isChecked());
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(ConvectionWindow, EnterCalculatesAndMovesOn) {
    TestRun run(false);
    convectn* w = OpenWindow();
    EnterText(w->txt_fpm, "300");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_surf_temp);
    EXPECT_EQ(Results(w), QStringList({"-70", "2.04", "-142.800"}));
    EnterText(w->txt_surf_temp, "150");
    EnterText(w->txt_ambient_temp, "70");
    EnterText(w->txt_sq_ft, "10");
    EXPECT_EQ(Results(w), QStringList({"80", "2.04", "1632"}));
    // From the area the Tab reaches the two result boxes, which pass it on, and stops in the total.
    EXPECT_EQ(QApplication::focusWidget(), w->txt_total_btuh);

    // No box selects its text when it gets the focus.
    w->txt_fpm->setFocus();
    Settle();
    EXPECT_TRUE(w->txt_fpm->selectedText().isEmpty());

    // An orientation click recalculates: 2.04 x 1.29.
    w->opt_top->click();
    Settle();
    EXPECT_EQ(Results(w), QStringList({"80", "2.63", "2105"}));
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(ConvectionWindow, ARefusedEntryIsNamedOnceAndLeavesNothingBehind) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        convectn* w = OpenWindow();
        EnterText(w->txt_fpm, "1");
        EnterText(w->txt_surf_temp, "60");
        const ConvectionTexts before = w->boxes.read();
        run.fake().expectMessage();
        EnterText(w->txt_fpm, "-1");
        EXPECT_EQ(w->boxes.read(), before) << si << ": the velocity shows 1 again";
        run.fake().expectMessage();
        EnterText(w->txt_ambient_temp, "-500");
        EXPECT_EQ(w->boxes.read(), before) << si;
        ASSERT_EQ(run.fake().messages.size(), 2u) << si;
        const QString velocity = si ? "Air Velocity (m/s)" : "Air Velocity (fpm)";
        const QString ambient = si ? "Ambient Temperature (C)" : "Ambient Temperature (F)";
        EXPECT_EQ(run.fake().messages[0].text, velocity + " must not be negative.");
        EXPECT_EQ(run.fake().messages[1].text, ambient + " must be above absolute zero.");
        for (const auto& m : run.fake().messages) {
            EXPECT_EQ(m.style, Msg::OkOnly + Msg::Exclamation);
            EXPECT_EQ(m.title, kProductTitle);
        }
        EXPECT_EQ(run.fake().beeps, 0);

        // An orientation picked after the refusals computes from what the boxes show.
        w->opt_top->click();
        Settle();
        const ConvectionTexts top = w->boxes.read();
        EXPECT_NE(top, before);
        EXPECT_EQ(top, CalcConvection(before, SurfaceOrientation::Top, si).texts) << si;
    }
}

TEST(ConvectionWindow, AKeyInTheTotalReachesItAndMovesOn) {
    TestRun run(false);
    convectn* w = OpenWindow();
    EnterText(w->txt_fpm, "300");
    w->txt_total_btuh->setFocus();
    Settle();
    w->txt_total_btuh->end(false);
    QTest::keyClick(w->txt_total_btuh, Qt::Key_5);
    Settle();
    EXPECT_EQ(w->txt_total_btuh->text(), "-142.8005");
    EXPECT_NE(QApplication::focusWidget(), w->txt_total_btuh);
}

TEST(ConvectionWindow, SaveAndLoad) {
    TestRun run(false);
    convectn* w = OpenWindow();
    EnterText(w->txt_fpm, "300");
    EnterText(w->txt_surf_temp, "150");
    w->txt_sq_ft->clear();
    w->opt_bottom->click();
    Settle();

    // An empty area is saved, and left, as 1.
    const QString path = run.dataFolder() + "conv.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command1->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "convectn.dta");
    EXPECT_EQ(w->txt_sq_ft->text(), "1");
    EXPECT_EQ(ReadAll(path).toStdString(),
              "CONVECTION\r\nVelocity,300\r\nSurface temp,150\r\nAmbient temp,70\r\nSurface area,1\r\n"
              "Orientation,Bottom\r\n");

    // Back into a fresh window: the texts, the orientation, and the calculation.
    UnloadWindow(convectn::kName);
    Settle();
    w = OpenWindow();
    run.fake().fileAnswers.push_back(path);
    w->Command3->click();
    Settle();
    ASSERT_EQ(run.fake().openRequests.size(), 1u);
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data file...");
    EXPECT_TRUE(w->opt_bottom->isChecked());
    EXPECT_EQ(w->txt_fpm->text(), "300");
    EXPECT_EQ(Results(w), QStringList({"80", "1.29", "103"}));

    // An orientation word the window does not have: the file is damaged, and nothing loads.
    const QString other = run.writeDataFile(
        "other.dta",
        "CONVECTION\r\nVelocity,600\r\nSurface temp,150\r\nAmbient temp,70\r\nSurface area,1\r\n"
        "Orientation,Sideways\r\n");
    run.fake().fileAnswers.push_back(other);
    run.fake().expectMessage();
    w->Command3->click();
    Settle();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text,
              "other.dta, line 6: \"Orientation\" holds \"Sideways\", which is not one of its options. "
              "Nothing was loaded.");
    EXPECT_TRUE(w->opt_bottom->isChecked());
    EXPECT_EQ(w->txt_fpm->text(), "300");
    EXPECT_EQ(Results(w), QStringList({"80", "1.29", "103"}));

    // A file of another window changes nothing.
    const QString wrong = run.writeDataFile("wrong.dta", "SAFETY VENTILATION\r\nMethod,Per batch\r\n");
    run.fake().fileAnswers.push_back(wrong);
    run.fake().expectMessage();
    w->Command3->click();
    Settle();
    ASSERT_EQ(run.fake().messages.size(), 2u);
    EXPECT_EQ(run.fake().messages[1].text, "Invalid data file.");
    EXPECT_EQ(w->txt_fpm->text(), "300");
}

// A switch of units while the window is open reaches it when it next loads.
// A load whose area is refused, over an area typed negative: one message; the area shows what it
// showed before, the orientation and the other texts are the file's, and the results follow the
// boxes as they show.
TEST(ConvectionWindow, ALoadedNegativeAreaIsRefusedOnce) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        convectn* w = OpenWindow();
        EnterText(w->txt_fpm, "3");
        EnterText(w->txt_surf_temp, "60");
        EnterText(w->txt_sq_ft, "10");
        w->txt_sq_ft->selectAll();
        QTest::keyClicks(w->txt_sq_ft, "-1");
        const QString path =
            run.writeDataFile("neg.dta",
                              "CONVECTION\r\nVelocity,2\r\nSurface temp,50\r\nAmbient temp,20\r\n"
                              "Surface area,-2\r\nOrientation,Top\r\n");
        run.fake().fileAnswers.push_back(path);
        run.fake().expectMessage();
        w->Command3->click();
        Settle();
        ASSERT_EQ(run.fake().messages.size(), 1u) << si;
        EXPECT_EQ(run.fake().messages[0].text, si ? "Total Surface Area (m2) must not be negative."
                                                  : "Total Surface Area (ft2) must not be negative.");
        EXPECT_TRUE(w->opt_top->isChecked());
        EXPECT_EQ(w->boxes.read(),
                  CalcConvection(Inputs("2", "50", "20", "10"), SurfaceOrientation::Top, si).texts)
            << si;
    }
}

TEST(ConvectionWindow, KeepsTheUnitSystemItOpenedIn) {
    TestRun run(false);
    convectn* w = OpenWindow();
    GENERAL().units_si = true;
    EnterText(w->txt_surf_temp, "150");
    EnterText(w->txt_sq_ft, "10");
    EnterText(w->txt_fpm, "300");
    EXPECT_EQ(Results(w), QStringList({"80", "2.04", "1632"}));
}
