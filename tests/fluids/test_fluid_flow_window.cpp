#include <gtest/gtest.h>

#include <QApplication>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "fluids/fluid_flow_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

flow_2* OpenWindow() { return OpenActive<flow_2>(flow_2::kName); }

QStringList TextsOf(const flow_2* w, int first, int last) {
    QStringList out;
    for (int i = first; i <= last; ++i) out << w->boxes[i]->text();
    return out;
}

QStringList AllTexts(const flow_2* w) { return TextsOf(w, 0, kFlowBoxCount - 1); }

QStringList Results(const flow_2* w) { return TextsOf(w, kFeet, kHp); }

// The worked example's pipe typed in: 2 in, 50 gal/min (the other boxes as the window opens).
void TypeTwoInchPipe(flow_2* w) {
    w->txt_diameter->setText("2");
    EnterText(w->txt_gpm, "50");
}

// A pipe in the unit system the window opened in: 2 in or 50 mm, 50 gal/min or 50 l/min.
void TypePipe(flow_2* w, bool si) {
    w->txt_diameter->setText(si ? "50" : "2");
    EnterText(w->txt_gpm, "50");
}

const int kExclamation = Msg::OkOnly + Msg::Exclamation;
const int kInformation = Msg::OkOnly + Msg::Information;

}  // namespace

TEST(FluidFlowWindow, OpensWithItsCaptionsAndOpeningTexts) {
    struct Case {
        bool si;
        QStringList captions;  // the ten that follow the unit system, in tab order
        QString density;
    };
    const std::vector<Case> cases = {
        {false,
         {"Inside Diameter (in)", "Total Straight Length (ft)", "Flow Rate (gal/min)", "Flow Rate (ft3/min)",
          "Change in Elevation (ft)", "Fluid Density (lb/ft3)", "Pressure Drop (ft H20)",
          "Pressure Drop (psi)", "Fluid Velocity (ft/sec)", "Pumping Power (hp)"},
         "62.42"},
        {true,
         {"Inside Diameter (mm)", "Total Straight Length (m)", "Flow Rate (l/min)", "Flow Rate (m3/h)",
          "Change in Elevation (m)", "Fluid Density (kg/m3)", "Pressure Drop (mm H20)", "Pressure Drop (MPa)",
          "Fluid Velocity (m/sec)", "Pumping Power (kW)"},
         "1000"},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        flow_2* w = OpenWindow();
        EXPECT_EQ(w->windowTitle(), "Fluid  Flow  Through  Pipes");
        QStringList captions;
        for (const char* name : {"Label3", "Label2", "Label13", "Label4", "Label19", "Label6", "Label12",
                                 "Label9", "Label7", "Label20"})
            captions << w->findChild<QLabel*>(name)->text();
        EXPECT_EQ(captions, c.captions);
        // The captions of the viscosity forms, the ratios and the fittings are the same in both.
        EXPECT_EQ(w->captions[kDynamicViscosity]->text(), "Dynamic Viscosity (lbf-sec/ft2)");
        EXPECT_EQ(w->captions[kGvalves75]->text(), "Gate Valves - 3/4  Open");
        EXPECT_EQ(w->findChild<QLabel*>("asdf")->text(), "Angle Valves - Wide  Open");
        EXPECT_EQ(w->captions[kFriction]->text(), "Friction Factor (f)");

        // The same pipe in either unit system: 100 ft, 30 m.
        EXPECT_EQ(TextsOf(w, kDiameter, kRoughness), QStringList({"", c.si ? "30" : "100", "", "", "0",
                                                                  c.density, "1", "", "", "", "", ".0005"}));
        EXPECT_EQ(TextsOf(w, kElbows90L, kTeeBranch), QStringList(kFittingCount, "0"));
        EXPECT_EQ(Results(w), QStringList(6, ""));
        EXPECT_EQ(w->calc_mode, "FORMLOAD");
        EXPECT_EQ(QApplication::focusWidget(), w->txt_diameter);
        EXPECT_TRUE(run.fake().messages.empty());
        EXPECT_TRUE(WindowRegistry::instance().knows(flow_2::kName));
    }
}

TEST(FluidFlowWindow, EnterInLengthOfAFreshWindow) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        flow_2* w = OpenWindow();
        run.fake().expectMessage();
        EnterText(w->txt_length, "100");
        ASSERT_EQ(run.fake().messages.size(), 1u) << si;
        const ShownMessage& m = run.fake().messages[0];
        EXPECT_EQ(m.text, si ? kDiameterMinSi : kDiameterMinUs);
        EXPECT_EQ(m.style, kExclamation);
        EXPECT_EQ(m.title, kProductTitle);
        EXPECT_EQ(w->txt_diameter->text(), si ? "6.0" : ".25");
        // No flow: the second flow box and the velocity, besides the viscosity forms of 1 cP.
        EXPECT_EQ(w->txt_cfm->text(), ".");
        EXPECT_EQ(w->txt_velocity->text(), ".");
        EXPECT_EQ(w->txt_kinematic_viscosity->text(), si ? "0.00001077" : "0.00001077");
        EXPECT_EQ(Results(w), QStringList({"", "", "", ".", "", ""}));
        EXPECT_EQ(w->calc_mode, "LENGTH");
        EXPECT_EQ(QApplication::focusWidget(), w->txt_gpm);
    }
}

TEST(FluidFlowWindow, WorkedExampleAndHeadSearch) {
    TestRun run(false);
    flow_2* w = OpenWindow();
    TypeTwoInchPipe(w);
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(TextsOf(w, kDiameter, kCfm), QStringList({"2.", "100", "50.", "6.684028"}));
    EXPECT_EQ(Results(w), QStringList({"5.098", "2.21", "78950", "5.1", ".021", ".064"}));
    EXPECT_EQ(w->txt_kinematic_viscosity->text(), "0.00001077");

    // Enter on a head of 10: the flow that first exceeds it, the focus staying in the box. The
    // kinematic viscosity now comes from its box as displayed.
    EnterText(w->txt_feet, "10");
    EXPECT_EQ(w->calc_mode, "HEAD");
    EXPECT_NEAR(ReadNumber(w->txt_gpm->text()), 71.75, 0.01);
    EXPECT_EQ(w->txt_feet->text(), "10.");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_feet);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(FluidFlowWindow, FocusRoad) {
    struct Case {
        FlowBox box;
        FlowBox focus;  // where the focus ends after Enter
        QString mode;   // calc_mode afterwards
    };
    const std::vector<Case> cases = {
        {kDiameter, kLength, "DIAMETER"},
        {kDensity, kCentipoise, "DENSITY"},
        {kRoughness, kElbows90L, "ROUGHNESS"},
        {kElbows90L, kElbows90, "X"},
        {kBvalves, kSwingChecks, "BUTTERFLYVALVES"},
        {kTeeBranch, kDiameter, "X"},
        {kReynolds, kReynolds, "REYNOLDS"},
        {kVelocity, kVelocity, "VELOCITY"},
        {kFeet, kFeet, "HEAD"},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        flow_2* w = OpenWindow();
        TypeTwoInchPipe(w);
        const QString typed = w->boxes[c.box]->text();
        EnterText(w->boxes[c.box], typed.isEmpty() ? "5" : typed);
        EXPECT_EQ(QApplication::focusWidget(), w->boxes[c.focus]) << "Enter in box " << c.box;
        EXPECT_EQ(w->calc_mode, c.mode) << "Enter in box " << c.box;
    }

    // The friction factor takes Enter and does nothing.
    TestRun run(false);
    flow_2* w = OpenWindow();
    TypeTwoInchPipe(w);
    const QStringList before = AllTexts(w);
    EnterText(w->txt_friction, "0.5");
    QStringList expected = before;
    expected[kFriction] = "0.5";
    EXPECT_EQ(AllTexts(w), expected);
    EXPECT_EQ(w->calc_mode, "GPM");
    EXPECT_EQ(QApplication::focusWidget(), w->txt_friction);

    // Result boxes do not select their text on arrival; inputs do.
    w->txt_psi->setFocus();
    EXPECT_TRUE(w->txt_psi->selectedText().isEmpty());
    w->txt_length->setFocus();
    EXPECT_EQ(w->txt_length->selectedText(), "100");
}

TEST(FluidFlowWindow, MissingViscosityStopsTheRun) {
    struct Case {
        const char* name;
        bool noViscosity;  // every viscosity form emptied before the Enter
        QString density;
        FlowBox entered;
        FlowBox focus;
        QString message;
    };
    const std::vector<Case> cases = {
        {"no viscosity, Enter in a result", true, "62.42", kReynolds, kCentipoise, kNoViscosity},
        {"no viscosity, Enter in an input", true, "62.42", kLength, kCentistokes, kNoViscosity},
        {"no viscosity, Enter in a viscosity box", true, "62.42", kSsu, kCentistokes, kNoViscosity},
        {"no viscosity, Enter in the roughness", true, "62.42", kRoughness, kElbows90L, kNoViscosity},
        {"no viscosity, Enter in the last fitting", true, "62.42", kTeeBranch, kDiameter, kNoViscosity},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        flow_2* w = OpenWindow();
        TypeTwoInchPipe(w);
        if (c.noViscosity)
            for (int i = kCentipoise; i <= kKinematicViscosity; ++i) w->boxes[i]->clear();
        w->txt_density->setText(c.density);
        w->txt_diameter->setText("0.1");  // would give its own message if the run went on
        const QStringList before = AllTexts(w);
        run.fake().messages.clear();
        run.fake().expectMessage();
        EnterText(w->boxes[c.entered], w->boxes[c.entered]->text());
        ASSERT_EQ(run.fake().messages.size(), 1u) << c.name;
        EXPECT_EQ(run.fake().messages[0].text, c.message) << c.name;
        EXPECT_EQ(run.fake().messages[0].style, kInformation) << c.name;
        EXPECT_EQ(run.fake().messages[0].title, kProductTitle) << c.name;
        EXPECT_EQ(AllTexts(w), before) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), w->boxes[c.focus]) << c.name;
    }
}

// A density of zero or less is refused as every impossible entry is: "Enter a fluid density." with
// the exclamation icon, the accepted density back in its box, so the next calculation goes on.
TEST(FluidFlowWindow, ADensityOfZeroIsRefusedAndTheAcceptedDensityPutBack) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        flow_2* w = OpenWindow();
        TypePipe(w, si);
        const QString density = w->txt_density->text();
        QStringList before = AllTexts(w);
        run.fake().expectMessage();
        EnterText(w->txt_density, "0");
        ASSERT_EQ(run.fake().messages.size(), 1u);
        EXPECT_EQ(run.fake().messages[0].text, kNoDensity);
        EXPECT_EQ(run.fake().messages[0].style, kExclamation);
        EXPECT_EQ(run.fake().messages[0].title, kProductTitle);
        EXPECT_EQ(AllTexts(w), before);
        EXPECT_EQ(QApplication::focusWidget(), w->txt_density);

        // Met by an Enter in another box: the density back, and the calculation goes on.
        w->txt_density->selectAll();
        QTest::keyClicks(w->txt_density, "-5");
        run.fake().expectMessage();
        EnterText(w->txt_gpm, "60");
        EXPECT_EQ(run.fake().messages.size(), 2u);
        EXPECT_EQ(w->txt_density->text(), density);
        EXPECT_NE(w->txt_feet->text(), before[kFeet]);

        // An emptied density cannot be put back: the message, and the calculation stops there.
        w->txt_density->clear();
        before = AllTexts(w);
        run.fake().expectMessage();
        EnterText(w->txt_hp, w->txt_hp->text());
        EXPECT_EQ(run.fake().messages.size(), 3u);
        EXPECT_EQ(AllTexts(w), before);
        EXPECT_EQ(QApplication::focusWidget(), w->txt_density);
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

// A negative flow is refused, whichever flow box the calculation reads; a loaded one too, the box
// showing what it showed before the load.
TEST(FluidFlowWindow, ANegativeFlowIsRefused) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        flow_2* w = OpenWindow();
        TypePipe(w, si);
        const QStringList before = AllTexts(w);
        run.fake().expectMessage();
        EnterText(w->txt_gpm, "-10");
        EXPECT_EQ(run.fake().lastMessage(), si ? "Flow Rate (l/min) must not be negative."
                                               : "Flow Rate (gal/min) must not be negative.");
        EXPECT_EQ(AllTexts(w), before);
        run.fake().expectMessage();
        EnterText(w->txt_cfm, "-1");
        EXPECT_EQ(run.fake().lastMessage(), si ? "Flow Rate (m3/h) must not be negative."
                                               : "Flow Rate (ft3/min) must not be negative.");
        EXPECT_EQ(AllTexts(w), before);

        // The set saved, then loaded as saved: the texts a load of it shows.
        const QString path = run.dataFolder() + "pipe.dta";
        run.fake().fileAnswers.push_back(path);
        w->Command1->click();
        run.fake().fileAnswers.push_back(path);
        w->Command2->click();
        Settle();
        const QStringList loaded = AllTexts(w);
        QString bytes = ReadAll(path);
        bytes.replace(QRegularExpression("Flow gpm,[^\r]*"), "Flow gpm,-10")
            .replace(QRegularExpression("Density,[^\r]*"), "Density,0");
        run.writeDataFile("negative.dta", bytes.toLatin1());
        run.fake().fileAnswers.push_back(run.dataFolder() + "negative.dta");
        run.fake().expectMessages(2);
        w->Command2->click();
        Settle();
        ASSERT_EQ(run.fake().messages.size(), 4u);
        EXPECT_EQ(run.fake().messages[2].text, kNoDensity);
        EXPECT_EQ(run.fake().messages[3].text, run.fake().messages[0].text);
        EXPECT_EQ(AllTexts(w), loaded) << "each refused box as before the load, the results from them";
    }
}

TEST(FluidFlowWindow, SayboltValueOutlivesItsBoxAndClear) {
    TestRun run(false);
    flow_2* w = OpenWindow();
    TypeTwoInchPipe(w);
    EnterText(w->txt_SSU, "20");
    EXPECT_EQ(w->last_ssu, 32.0f);
    EXPECT_EQ(TextsOf(w, kCentipoise, kKinematicViscosity),
              QStringList({"1.13825", "1.13825", "32", "0.00002378", "0.00001225"}));

    // Every box emptied: the calculation falls back on the Saybolt value last entered.
    for (int i = kCentipoise; i <= kKinematicViscosity; ++i) w->boxes[i]->clear();
    EnterText(w->txt_length, "100");
    EXPECT_TRUE(run.fake().messages.empty());
    EXPECT_EQ(TextsOf(w, kCentipoise, kKinematicViscosity),
              QStringList({"1.13825", "1.13825", "", "0.00002378", "0.00001225"}));

    // Clear keeps it and the mode (Exit forgets both).
    w->btn_clear->click();
    EXPECT_EQ(w->last_ssu, 32.0f);
    EXPECT_EQ(w->calc_mode, "LENGTH");
}

TEST(FluidFlowWindow, ClearInBothUnitSystems) {
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        flow_2* w = OpenWindow();
        w->txt_diameter->setText(si ? "50" : "2");
        w->txt_elbows45->setText("3");
        w->txt_z->setText("12");
        w->txt_density->setText("50");
        w->txt_roughness->setText(".01");
        w->txt_length->setText("7");
        EnterText(w->txt_gpm, "40");
        EnterText(w->txt_centistokes, "5");
        ASSERT_FALSE(w->txt_feet->text().isEmpty());
        w->btn_clear->click();
        Settle();
        EXPECT_EQ(AllTexts(w), QStringList({"", si ? "30" : "100", "", "", "0", si ? "1000" : "62.42", "1",
                                            "", "", "", "", ".0005"}) +
                                   QStringList(kFittingCount, "0") + QStringList(6, ""));
        EXPECT_EQ(QApplication::focusWidget(), w->txt_diameter);
        EXPECT_EQ(w->calc_mode, "CENTISTOKES");

        // After Clear the calculation takes the centipoise and fills the other two forms.
        w->txt_diameter->setText(si ? "50" : "2");
        EnterText(w->txt_gpm, "40");
        EXPECT_EQ(w->txt_dynamic_viscosity->text(), "0.00002089");
        EXPECT_FALSE(w->txt_kinematic_viscosity->text().isEmpty());
    }
}

TEST(FluidFlowWindow, SaveLoadRoundTripAndRefusedFile) {
    TestRun run(false);
    flow_2* w = OpenWindow();
    TypeTwoInchPipe(w);
    w->txt_globes->setText("1.5");
    w->txt_z->setText("a,b");

    const QString path = run.dataFolder() + "pipe.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command1->click();
    ASSERT_EQ(run.fake().saveRequests.size(), 1u);
    EXPECT_EQ(run.fake().saveRequests[0].title, "Save as...");
    EXPECT_EQ(run.fake().saveRequests[0].offeredName, "fluidflo.dta");
    EXPECT_EQ(run.fake().saveRequests[0].filter, kDataFileFilter);
    EXPECT_EQ(ReadAll(path).toStdString(),
              "FLUID FLOW\r\nPipe ID,2.\r\nPipe length,100\r\nFlow gpm,50.\r\nFlow scfm,6.684028\r\n"
              "Elevation,\"a,b\"\r\nDensity,62.42\r\nViscosity cp,1\r\nViscosity cs,\r\nViscosity ssu,\r\n"
              "Dynamic viscosity,0.00002089\r\nKinematic viscosity,0.00001077\r\nRoughness factor,.0005\r\n"
              "elbows90L,0\r\nelbows90,0\r\nelbows90st,0\r\nelbows45,0\r\nelbows45st,0\r\ngvalves,0\r\n"
              "gvalves75,0\r\ngvalves50,0\r\ngvalves25,0\r\nglobes,1.5\r\nangles,0\r\nbvalves,0\r\n"
              "swing_checks,0\r\nball_checks,0\r\ntee_run,0\r\ntee_branch,0\r\n");

    // Loaded into a fresh window: the 28 inputs come back and the results are calculated once
    // with the window's own word ("FORMLOAD": a forward run).
    w->btn_exit->click();
    Settle();
    w = OpenWindow();
    run.fake().fileAnswers.push_back(path);
    w->Command2->click();
    Settle();
    ASSERT_EQ(run.fake().openRequests.size(), 1u);
    EXPECT_EQ(run.fake().openRequests[0].title, "Load data file...");
    EXPECT_EQ(w->txt_z->text(), "a,b");
    EXPECT_EQ(w->txt_globes->text(), "1.5");
    EXPECT_EQ(w->calc_mode, "FORMLOAD");
    EXPECT_EQ(w->txt_reynolds->text(), "78923");  // the kinematic viscosity as saved (0.00001077)
    EXPECT_TRUE(run.fake().messages.empty());

    // A file of another window is refused and changes nothing.
    const QStringList before = AllTexts(w);
    run.writeDataFile("other.dta", "FAN LAWS\r\nPipe ID,9\r\n");
    run.fake().fileAnswers.push_back(run.dataFolder() + "other.dta");
    run.fake().expectMessage();
    w->Command2->click();
    Settle();
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "Invalid data file.");
    EXPECT_EQ(AllTexts(w), before);
}

TEST(FluidFlowWindow, LoadRepeatsTheLastKindOfCalculation) {
    TestRun run(false);
    flow_2* w = OpenWindow();
    TypeTwoInchPipe(w);
    const QString path = run.dataFolder() + "pipe.dta";
    run.fake().fileAnswers.push_back(path);
    w->Command1->click();

    // After Enter on a power the load searches for the power standing in its box.
    EnterText(w->txt_hp, "0.18");
    const QString flowForPower = w->txt_gpm->text();
    EXPECT_NEAR(ReadNumber(flowForPower), 71.56, 0.01);
    EXPECT_EQ(w->txt_hp->text(), ".18");
    w->txt_hp->setText("0.18");
    run.fake().fileAnswers.push_back(path);
    w->Command2->click();
    Settle();
    EXPECT_EQ(w->calc_mode, "HP");
    EXPECT_EQ(w->txt_gpm->text(), flowForPower);
    EXPECT_EQ(w->txt_diameter->text(), "2.");
}

// A head, pressure drop or power box is the search's input and its result: Enter again with
// nothing changed searches for what was typed, not for the rounded value reached, so the flow
// stays put. A value the user types is searched for as typed.
TEST(FluidFlowWindow, TheSameSearchGivesTheSameFlow) {
    struct Case {
        bool si;
        QLineEdit* flow_2::*box;
        const char* typed;
    };
    const Case cases[] = {
        {false, &flow_2::txt_hp, "0.18128"},
        {false, &flow_2::txt_psi, "4.3344"},
        {true, &flow_2::txt_psi, "0.03"},
        {true, &flow_2::txt_hp, "0.13"},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        flow_2* w = OpenWindow();
        w->txt_diameter->setText(c.si ? "50" : "2");
        EnterText(w->txt_gpm, c.si ? "200" : "50");
        QLineEdit* box = w->*c.box;
        EnterText(box, c.typed);
        const QStringList first = AllTexts(w);
        for (int i = 0; i < 3; ++i) {
            box->setFocus(Qt::TabFocusReason);
            QTest::keyClick(box, Qt::Key_Return);
            Settle();
            EXPECT_EQ(AllTexts(w), first) << c.typed << " Enter " << i;
        }
        // Typing the value reached is a new goal.
        const QString reached = box->text();
        EnterText(box, reached);
        if (ReadNumber(reached) != ReadNumber(c.typed)) {
            EXPECT_NE(w->txt_gpm->text(), first[kGpm]) << c.typed;
        }
        // Clear forgets the goal typed.
        w->btn_clear->click();
        EXPECT_TRUE(box->text().isEmpty());
        EXPECT_TRUE(run.fake().messages.empty());
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(FluidFlowWindow, KeepsTheUnitSystemItOpenedIn) {
    TestRun run(false);
    flow_2* w = OpenWindow();
    GENERAL().units_si = true;
    TypeTwoInchPipe(w);
    EXPECT_EQ(w->captions[kDiameter]->text(), "Inside Diameter (in)");
    EXPECT_EQ(Results(w), QStringList({"5.098", "2.21", "78950", "5.1", ".021", ".064"}));
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(FluidFlowWindow, MetricSecondFlowBoxHoldsCubicMetresPerHour) {
    TestRun run(false);
    GENERAL().units_si = true;
    flow_2* w = OpenWindow();
    w->txt_diameter->setText("50");
    EnterText(w->txt_cfm, "36");  // 36 m3/h = 600 l/min
    EXPECT_EQ(w->captions[kCfm]->text(), "Flow Rate (m3/h)");
    EXPECT_EQ(w->txt_gpm->text(), "600.");
    EXPECT_EQ(w->txt_cfm->text(), "36.");
    EXPECT_NEAR(ReadNumber(w->txt_velocity->text()), 5.09, 0.01);  // 600 l/min in a 50-mm bore
    EXPECT_EQ(QApplication::focusWidget(), w->txt_z);
    EnterText(w->txt_gpm, "200");
    EXPECT_EQ(w->txt_cfm->text(), "12.");
    // One flow, one result, whichever metric box it is typed in (27 mm: .361951 MPa, Re 156910).
    w->txt_diameter->setText("27");
    EnterText(w->txt_gpm, "200");
    const QStringList fromLitres = AllTexts(w);
    w->txt_diameter->setText("27");
    EnterText(w->txt_cfm, "12");
    EXPECT_EQ(AllTexts(w), fromLitres);
    EXPECT_EQ(w->txt_psi->text(), ".361951");
    EXPECT_EQ(w->txt_reynolds->text(), "156910");
}

TEST(FluidFlowWindow, UnreachableTargetsLeaveTheResults) {
    struct Case {
        const char* name;
        QString diameter;
        QString head;
    };
    const std::vector<Case> cases = {
        {"a head of zero", "2", "0"},
        {"a head a 24-in pipe never reaches", "24", "10"},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        flow_2* w = OpenWindow();
        TypeTwoInchPipe(w);
        w->txt_diameter->setText(c.diameter);
        w->txt_feet->setText(c.head);
        QStringList expected = AllTexts(w);
        run.fake().expectMessage();
        EnterText(w->txt_feet, c.head);
        ASSERT_EQ(run.fake().messages.size(), 1u) << c.name;
        EXPECT_EQ(run.fake().messages[0].text, kNoFlowUs) << c.name;
        EXPECT_EQ(run.fake().messages[0].style, kExclamation) << c.name;
        EXPECT_EQ(run.fake().messages[0].title, kProductTitle) << c.name;
        // The results stand; the second flow box and the velocity show the flow typed (through
        // the masks of those steps).
        const QStringList got = AllTexts(w);
        expected[kCfm] = "6.684";
        expected[kVelocity] = got[kVelocity];
        EXPECT_EQ(got, expected) << c.name;
        EXPECT_EQ(QApplication::focusWidget(), w->txt_feet) << c.name;
    }
}

TEST(FluidFlowWindow, AViscosityBeyondRangeEmptiesWhatFollowsWithOneBeep) {
    TestRun run(false);
    flow_2* w = OpenWindow();
    TypeTwoInchPipe(w);
    EnterText(w->txt_centipoise, "1e300");
    EXPECT_EQ(run.fake().beeps, 1);
    EXPECT_EQ(TextsOf(w, kDynamicViscosity, kKinematicViscosity), QStringList({"", ""}));
    EXPECT_EQ(TextsOf(w, kFriction, kHp), QStringList({"", ""}));
    for (const QString& text : AllTexts(w))
        EXPECT_FALSE(text.contains("inf", Qt::CaseInsensitive)) << text.toStdString();
    EXPECT_EQ(QApplication::focusWidget(), w->txt_centistokes);
}
