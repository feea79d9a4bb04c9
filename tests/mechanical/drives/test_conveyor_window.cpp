// The belt conveyor window driven as a user drives it, with its saved input set.
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/registry.h"
#include "mechanical/drives/conveyor_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

CONVEYOR* Open(bool si = false) { return OpenIn<CONVEYOR>(si); }

// The belt and drive results, then the headshaft's four boxes, read through the window's binding.
QStringList Results(const CONVEYOR* w) {
    const ConveyorTexts t = w->boxes.read();
    return {t.headshaft_pd, t.gearbox_pd,        t.belt_length,      t.expansion,
            t.belt_tension, t.tension_per_width, t.headshaft_torque, t.headshaft_rpm,
            t.gearbox_rpm,  t.gearbox_torque,    t.overhung_load};
}

QStringList Shaft(const CONVEYOR* w) {
    const ConveyorTexts t = w->boxes.read();
    return {t.headshaft_dia, t.combined_stress, t.twist, t.deflection};
}

// The nine conveyor inputs.
QStringList Inputs(const CONVEYOR* w) {
    const ConveyorTexts t = w->boxes.read();
    return {t.length,     t.width,          t.belt_weight,    t.friction,      t.sprocket_dia,
            t.belt_speed, t.product_weight, t.operating_temp, t.expansion_coef};
}

const QByteArray kSavedDefaults =
    "CONVEYORS\r\n"
    "Length,216\r\n"
    "Width,24\r\n"
    "Belt weight,2.2\r\n"
    "Friction,.35\r\n"
    "Conveyor sprocket dia,6.16\r\n"
    "Belt speed,60\r\n"
    "Product weight,1000\r\n"
    "Load type,Steady load\r\n"
    "Drive type,Chain\r\n"
    "Chain size,3\r\n"
    "Headshaft sprocket teeth,36\r\n"
    "Gearbox sprocket teeth,12\r\n"
    "Operating temp,350\r\n"
    "Expansion coef,.00000633\r\n"
    "Solve for,Dia\r\n"
    "Use SF,Yes\r\n";

}  // namespace

TEST(ConveyorWindow, OpensWithTheWorkedConveyorInBothUnitSystems) {
    struct Case {
        bool si;
        QStringList inputs;    // the nine conveyor boxes
        QStringList captions;  // Label1 Label2 Label12 Label11 Label26 Label27
        QStringList results;
        QStringList shaft;
    };
    const std::vector<Case> cases = {
        {false,
         {"216", "24", "2.2", ".35", "6.16", "60", "1000", "350", ".00000633"},
         {"Conveyor Length (in)", "Belt Weight (lb/ft2)", "Headshaft Torque (in-lbs)",
          "Tension / Ft of Width (lbs)", "Combined Shear Stress (psi)", "Deflection at Midpoint (in)"},
         {"5.737", "1.932", "451.35", "0.400", "405", "203", "1249", "3.10", "9.30", "416", "435"},
         {"1.281", "5989", ".635", "0.0271"}},
        {true,
         {"5000", "600", "9", ".35", "150", "300", "400", "175", ".0000114"},
         {"Conveyor Length (mm)", "Belt Weight (kg/m2)", "Headshaft Torque (N\u00b7m)",
          "Tension / m of Width (N)", "Combined Shear Stress (MPa)", "Deflection at Midpoint (mm)"},
         {"145.716", "49.069", "10471.24", "9.192", "1558", "2597", "117", "0.64", "1.91", "39", "1604"},
         {"31.1", "39.949", ".625", "0.686"}},
    };
    for (const Case& c : cases) {
        TestRun run;
        CONVEYOR* w = Open(c.si);
        EXPECT_EQ(w->windowTitle(), "Belt  Conveyor  Calculations");
        EXPECT_EQ(Inputs(w), c.inputs);
        EXPECT_EQ(QStringList({w->Label1->text(), w->Label2->text(), w->Label12->text(), w->Label11->text(),
                               w->Label26->text(), w->Label27->text()}),
                  c.captions);
        EXPECT_EQ(Results(w), c.results);
        EXPECT_EQ(Shaft(w), c.shaft);
        EXPECT_EQ(w->CMB_RC->currentText(), "40");
        EXPECT_EQ(w->CMB_RC->currentIndex(), -1);
        EXPECT_EQ(w->cmb_headshaft_TEETH->currentText(), "36");
        EXPECT_EQ(w->cmb_gearbox_teeth->currentText(), "12");
        EXPECT_EQ(w->cmb_gearbox_teeth->count(), 112);
        EXPECT_EQ(w->cmb_gearbox_teeth->itemText(111), "120");
        EXPECT_TRUE(w->opt_chain_drive->isChecked() && w->opt_dia_solve->isChecked() &&
                    w->opt_steady->isChecked() && w->chk_keyway->isChecked());
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(ConveyorWindow, DriveOptionsShowAndHideTheChainControls) {
    TestRun run;
    CONVEYOR* w = Open();
    const QList<QWidget*> chain = {
        w->LBL_RC,           w->CMB_RC, w->Label21, w->cmb_headshaft_TEETH, w->Label6,
        w->txt_headshaft_pd, w->Label8, w->Label23, w->cmb_gearbox_teeth,   w->txt_gearbox_pd};
    w->opt_direct_drive->click();
    Settle();
    for (QWidget* c : chain) EXPECT_FALSE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_TRUE(w->txt_gearbox_rpm->isVisible());
    EXPECT_EQ(w->txt_gearbox_rpm->text(), "3.10");
    EXPECT_EQ(w->txt_gearbox_torque->text(), "1249");
    EXPECT_EQ(w->txt_overhung_load->text(), "0");
    w->opt_chain_drive->click();
    Settle();
    for (QWidget* c : chain) EXPECT_TRUE(c->isVisible()) << c->objectName().toStdString();
    EXPECT_EQ(w->txt_gearbox_rpm->text(), "9.30");
}

TEST(ConveyorWindow, EnterInTheShaftBoxesSwitchesTheSolveMode) {
    TestRun run;
    CONVEYOR* w = Open();
    // Diameter mode: Enter in the diameter box switches to stress mode for the typed diameter.
    EnterText(w->txt_headshaft_dia, "1");
    EXPECT_TRUE(w->opt_stress_solve->isChecked());
    EXPECT_EQ(Shaft(w), QStringList({"1", "12590", "1.711", "0.0729"}));
    EXPECT_EQ(QApplication::focusWidget(), w->txt_headshaft_dia);
    EXPECT_EQ(w->txt_headshaft_dia->selectedText(), "1");

    // Stress mode: Enter in the stress box switches to diameter mode, the typed value giving way
    // to the default allowable stress; a second Enter searches with the typed value.
    EnterText(w->txt_combined_stress, "8000");
    EXPECT_TRUE(w->opt_dia_solve->isChecked());
    EXPECT_EQ(Shaft(w), QStringList({"1.281", "5989", ".635", "0.0271"}));
    EXPECT_EQ(QApplication::focusWidget(), w->txt_combined_stress);
    EXPECT_EQ(w->txt_combined_stress->selectedText(), "5989");
    EnterText(w->txt_combined_stress, "8000");
    EXPECT_EQ(w->txt_headshaft_dia->text(), "1.164");
    // A stress typed is the allowable one, even the figure a search showed.
    EnterText(w->txt_combined_stress, "5989");
    EXPECT_EQ(w->txt_headshaft_dia->text(), "1.282");
    EXPECT_EQ(w->txt_combined_stress->text(), "5975");
    EnterText(w->txt_Conveyor_Length, "216");
    EXPECT_EQ(Shaft(w), QStringList({"1.282", "5975", ".633", "0.0270"}));
}

TEST(ConveyorWindow, RepeatedRunsReadTheAllowableStressNotTheStressReached) {
    struct Case {
        bool si;
        QStringList shaft;  // diameter, stress reached, twist, deflection
    };
    const Case cases[] = {
        {false, {"1.281", "5989", ".635", "0.0271"}},
        {true, {"31.1", "39.949", ".625", "0.686"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.si ? "metric" : "U.S.");
        TestRun run;
        CONVEYOR* w = Open(c.si);
        ASSERT_EQ(Shaft(w), c.shaft);
        // Enter with nothing changed, in an input box and in the stress box itself, and a
        // choice clicked again: the same shaft every time, the stress reached still shown.
        for (int k = 0; k < 3; ++k) {
            EnterText(w->txt_Conveyor_Length, w->txt_Conveyor_Length->text());
            EXPECT_EQ(Shaft(w), c.shaft) << k;
        }
        w->txt_combined_stress->setFocus();
        QTest::keyClick(w->txt_combined_stress, Qt::Key_Return);
        Settle();
        EXPECT_EQ(Shaft(w), c.shaft);
        w->chk_keyway->click();
        w->chk_keyway->click();
        EXPECT_EQ(Shaft(w), c.shaft);
        // Stress mode and back: choosing diameter mode starts again from the default.
        w->opt_stress_solve->click();
        w->opt_dia_solve->click();
        EXPECT_EQ(Shaft(w), c.shaft);
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(ConveyorWindow, EnterElsewhereCalculatesAndMovesOn) {
    TestRun run;
    CONVEYOR* w = Open();
    EnterText(w->txt_Belt_Width, "0");
    EXPECT_EQ(w->txt_tension_per_foot->text(), "");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_belt_weight);
    EnterText(w->txt_Belt_Width, "24");
    EXPECT_EQ(w->txt_tension_per_foot->text(), "203");

    // The teeth lists calculate on Enter and keep the focus; an empty list takes 12 teeth.
    EnterInList(w->cmb_headshaft_TEETH, "24");
    EXPECT_EQ(w->txt_headshaft_pd->text(), "3.831");
    EXPECT_EQ(QApplication::focusWidget(), w->cmb_headshaft_TEETH);
    EnterInList(w->cmb_gearbox_teeth, "");
    EXPECT_EQ(w->cmb_gearbox_teeth->currentText(), "12");

    // A chain picked from the list; one typed takes effect at the next calculation.
    w->CMB_RC->setCurrentIndex(13);  // 2040
    Settle();
    EXPECT_EQ(w->txt_gearbox_pd->text(), "3.864");
    w->CMB_RC->setFocus();
    w->CMB_RC->lineEdit()->selectAll();
    QTest::keyClicks(w->CMB_RC, "45");
    QTest::keyClick(w->CMB_RC, Qt::Key_Return);
    EXPECT_EQ(w->txt_gearbox_pd->text(), "3.864");
    EXPECT_EQ(w->CMB_RC->currentIndex(), -1);
    EnterText(w->txt_belt_speed, "60");
    // No pitch: no gearbox figures, quietly.
    EXPECT_EQ(w->txt_gearbox_pd->text(), "0.000");
    EXPECT_EQ(QStringList(
                  {w->txt_gearbox_rpm->text(), w->txt_gearbox_torque->text(), w->txt_overhung_load->text()}),
              QStringList({"", "", ""}));
    EnterText(w->txt_conv_sprocket_dia, "0");
    EXPECT_EQ(w->txt_headshaft_rpm->text(), "");
    EXPECT_EQ(run.fake().beeps, 0);

    // Twist and deflection take typing, and Enter there only recalculates.
    EnterText(w->txt_conv_sprocket_dia, "6.16");
    EnterText(w->txt_twist, "abc");
    EXPECT_TRUE(w->txt_twist->text().startsWith(QLatin1String(".6"))) << w->txt_twist->text().toStdString();
}

TEST(ConveyorWindow, PickingTheSelectedEntryAgainCalculatesAgain) {
    TestRun run;
    CONVEYOR* w = Open();
    // Picks as the drop-down list makes them: the entry becomes current, then the pick is told.
    const auto pick = [](QComboBox* list, int index) {
        list->setCurrentIndex(index);
        emit list->activated(index);
        Settle();
    };
    pick(w->CMB_RC, 13);               // 2040
    pick(w->cmb_headshaft_TEETH, 27);  // 36
    pick(w->cmb_gearbox_teeth, 3);     // 12
    // A belt speed typed without Enter is taken up by a pick of any list's selected entry, as
    // Enter in the speed box takes it up.
    struct Case {
        QComboBox* list;
        int entry;
        QString speed;
    };
    for (const Case& c : {Case{w->CMB_RC, 13, "75"}, Case{w->cmb_headshaft_TEETH, 27, "90"},
                          Case{w->cmb_gearbox_teeth, 3, "105"}}) {
        SCOPED_TRACE(c.list->objectName().toStdString());
        const QStringList before = Results(w);
        w->txt_belt_speed->setText(c.speed);
        pick(c.list, c.entry);
        const QStringList picked = Results(w);
        EXPECT_NE(picked, before);
        EnterText(w->txt_belt_speed, c.speed);
        EXPECT_EQ(Results(w), picked);
    }
}

// A negative friction is refused with its message: the box shows its accepted .35 again and the
// results stay (it gave a belt tension of -5792). An option clicked over it then takes effect with
// the accepted friction.
TEST(ConveyorWindow, ANegativeFrictionIsRefused) {
    for (bool si : {false, true}) {
        SCOPED_TRACE(si ? "metric" : "U.S.");
        TestRun run(false);
        CONVEYOR* w = Open(si);
        const QStringList results = Results(w);
        run.fake().expectMessage();
        EnterText(w->txt_friction_coef, "-5");
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().messages[0].text, "Belt Coefficient of Friction must not be negative.");
        EXPECT_EQ(w->txt_friction_coef->text(), ".35");
        EXPECT_EQ(Results(w), results);
        EXPECT_EQ(QApplication::focusWidget(), w->txt_friction_coef);

        w->txt_friction_coef->selectAll();
        QTest::keyClicks(w->txt_friction_coef, "-5");
        run.fake().expectMessage();
        w->opt_direct_drive->click();
        Settle();
        EXPECT_EQ(run.fake().messages.size(), 2u);
        EXPECT_EQ(w->txt_friction_coef->text(), ".35");
        EXPECT_EQ(w->txt_belt_tension->text(), si ? "1558" : "405");
        EXPECT_EQ(w->txt_overhung_load->text(), "0");
    }
}

// A negative number of teeth typed into a teeth list is refused in the list (it gave a negative
// pitch diameter): the list shows its accepted 36 again and the pitch diameters stay.
TEST(ConveyorWindow, ANegativeNumberOfTeethIsRefused) {
    TestRun run(false);
    CONVEYOR* w = Open();
    const QStringList results = Results(w);
    run.fake().expectMessage();
    EnterInList(w->cmb_headshaft_TEETH, "-36");
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Headshaft Sprocket # of Teeth must not be negative.");
    EXPECT_EQ(w->cmb_headshaft_TEETH->currentText(), "36");
    EXPECT_EQ(Results(w), results);
}

TEST(ConveyorWindow, SaveWritesTheSixteenLinesAndLoadRestoresThem) {
    TestRun run;
    CONVEYOR* w = Open();
    const QString path = run.dataFolder() + QStringLiteral("conveyor.dta");
    run.fake().fileAnswers.push_back(path);
    w->Command1->click();
    Settle();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "conveyor.dta");
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(ReadAll(path), kSavedDefaults);

    // A picked chain is saved by its position.
    w->CMB_RC->setCurrentIndex(13);
    w->opt_heavy->click();
    w->opt_direct_drive->click();
    w->chk_keyway->click();
    EnterText(w->txt_headshaft_dia, "1.5");  // stress mode
    const QString second = run.dataFolder() + QStringLiteral("other.dta");
    run.fake().fileAnswers.push_back(second);
    w->Command1->click();
    Settle();
    QByteArray expected = kSavedDefaults;
    expected.replace("Steady load", "Heavy shocks")
        .replace("Drive type,Chain", "Drive type,Direct")
        .replace("Chain size,3", "Chain size, 13 ")
        .replace("Solve for,Dia", "Solve for,Stress")
        .replace("Use SF,Yes", "Use SF,No");
    EXPECT_EQ(ReadAll(second), expected);

    // Loading the defaults back: every choice returns, diameter mode searches from 6000 again.
    run.fake().fileAnswers.push_back(path);
    w->Command5->click();
    Settle();
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_TRUE(w->opt_steady->isChecked() && w->opt_chain_drive->isChecked() &&
                w->opt_dia_solve->isChecked() && w->chk_keyway->isChecked());
    EXPECT_EQ(w->CMB_RC->currentIndex(), 3);
    EXPECT_EQ(w->CMB_RC->currentText(), "40");
    EXPECT_TRUE(w->CMB_RC->isVisible());
    // Diameter mode newly selected searched from 6000 (1.281), and so did the keyway tick and the
    // final calculation: the stress reached is shown, never searched from.
    EXPECT_EQ(Shaft(w), QStringList({"1.281", "5989", ".635", "0.0271"}));
    EXPECT_EQ(Results(w)[0], "5.737");
}

TEST(ConveyorWindow, LoadRefusesAndStops) {
    TestRun run;
    CONVEYOR* w = Open();
    // Not a conveyor file: nothing changes.
    run.writeDataFile("wrong.dta",
                      QByteArray(kSavedDefaults).replace("CONVEYORS", "COLUMNS").replace("216", "300"));
    run.fake().fileAnswers.push_back(run.dataFolder() + QStringLiteral("wrong.dta"));
    run.fake().expectMessage();
    w->Command5->click();
    Settle();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Invalid data file.");
    EXPECT_EQ(w->txt_Conveyor_Length->text(), "216");

    // Empty teeth lines: the calculation gives both lists 12 teeth.
    run.writeDataFile("teeth.dta", QByteArray(kSavedDefaults)
                                       .replace("Headshaft sprocket teeth,36", "Headshaft sprocket teeth,")
                                       .replace("Gearbox sprocket teeth,12", "Gearbox sprocket teeth,"));
    run.fake().fileAnswers.push_back(run.dataFolder() + QStringLiteral("teeth.dta"));
    w->Command5->click();
    Settle();
    EXPECT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(w->cmb_headshaft_TEETH->currentText(), "12");
    EXPECT_EQ(w->cmb_gearbox_teeth->currentText(), "12");
    EXPECT_EQ(w->txt_headshaft_pd->text(), "1.932");

    // A chain size the list does not have: the file is damaged, and nothing of it is applied.
    run.writeDataFile("bad.dta", QByteArray(kSavedDefaults)
                                     .replace("Length,216", "Length,300")
                                     .replace("Drive type,Chain", "Drive type,Direct")
                                     .replace("Chain size,3", "Chain size,25")
                                     .replace("Operating temp,350", "Operating temp,200"));
    run.fake().fileAnswers.push_back(run.dataFolder() + QStringLiteral("bad.dta"));
    run.fake().expectMessage();
    w->Command5->click();
    Settle();
    ASSERT_EQ(run.fake().messages.size(), 2u);
    EXPECT_EQ(run.fake().messages[1].text,
              "bad.dta, line 11: \"Chain size\" holds \"25\", which is no position of its list. Nothing was "
              "loaded.");
    EXPECT_EQ(w->txt_Conveyor_Length->text(), "216");
    EXPECT_TRUE(w->opt_chain_drive->isChecked());
    EXPECT_EQ(w->txt_operating_temp->text(), "350");
}

TEST(ConveyorWindow, KeepsTheUnitSystemItOpenedIn) {
    TestRun run;
    CONVEYOR* w = Open();
    GENERAL().units_si = true;  // File > Select Units while the window is open
    EnterText(w->txt_Conveyor_Length, "216");
    EXPECT_EQ(w->Label1->text(), "Conveyor Length (in)");
    EXPECT_EQ(w->txt_belt_length->text(), "451.35");
    EXPECT_EQ(w->txt_headshaft_pd->text(), "5.737");
    w->opt_stress_solve->click();
    w->opt_dia_solve->click();  // the allowable stress of the window's units
    EXPECT_EQ(w->txt_combined_stress->text(), "5989");
    EXPECT_EQ(w->txt_headshaft_dia->text(), "1.281");
}
