#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QTest>

#include "common/registry.h"
#include "fluids/pipe_data_window.h"
#include "fluids/steam_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

steamflo* OpenSteam() { return OpenActive<steamflo>(steamflo::kName); }

QStringList Texts(const steamflo* w) {
    return {w->txt_length->text(), w->txt_dia->text(), w->txt_density->text(), w->txt_pressure_drop->text(),
            w->txt_flow->text()};
}

}  // namespace

TEST(SteamWindow, OpensWithTheDefaultsOfItsUnitSystem) {
    struct Case {
        bool si;
        QStringList captions;
        QStringList texts;
    };
    const Case cases[] = {
        {false,
         {"Length of Pipe (ft)", "Inside Diameter (in)", "Steam Density (lb/ft3)", "Pressure Drop (psi)",
          "Flow Rate (lb/h)"},
         {"100", "1.049", ".023", "1", ""}},
        {true,
         {"Length of Pipe (m)", "Inside Diameter (mm)", "Steam Density (kg/m3)", "Pressure Drop (MPa)",
          "Flow Rate (kg/h)"},
         {"30", "27", ".3684", ".0069", ""}},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        steamflo* w = OpenSteam();
        EXPECT_EQ(w->windowTitle(), "Steam  Pipe  Sizing");
        EXPECT_EQ(QStringList({w->Label13->text(), w->Label4->text(), w->Label6->text(), w->Label5->text(),
                               w->Label7->text()}),
                  c.captions);
        EXPECT_EQ(Texts(w), c.texts);
        EXPECT_EQ(w->Command1->text(), "Pipe Data");
        EXPECT_EQ(w->Command2->text(), "Steam Table");
    }
}

TEST(SteamWindow, FlowAndSizingByEnter) {
    struct Case {
        bool si;
        QString wanted;
        QString flow, dia, sizedFlow;
    };
    const Case cases[] = {
        {false, "100", "42.382", "1.415", "100.154"},
        {true, "50", "20.138", "37.08", "50.073"},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        steamflo* w = OpenSteam();
        // Enter in any input box computes the same flow, and the focus moves on.
        for (QLineEdit* box : {w->txt_length, w->txt_density}) {
            w->txt_flow->clear();
            EnterText(box, box->text());
            EXPECT_EQ(w->txt_flow->text(), c.flow);
        }
        EXPECT_EQ(QApplication::focusWidget(), w->txt_pressure_drop);
        EnterText(w->txt_flow, c.wanted);
        EXPECT_EQ(w->txt_dia->text(), c.dia);
        EXPECT_EQ(w->txt_flow->text(), c.sizedFlow);
        EXPECT_EQ(QApplication::focusWidget(), w->Command1);
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

// The flow box is the sizing's input and its result: Enter again on the flow of the size found
// sizes for the flow typed, not for the flow shown, so the pipe does not creep up a size. A flow
// the user types is sized as typed.
TEST(SteamWindow, TheSameEnterInTheFlowBoxSizesTheSamePipe) {
    struct Case {
        bool si;
        QString wanted;
        QString dia, flow;
        QString typedShown;  // the flow shown, typed in as a new flow wanted
        QString nextDia, nextFlow;
    };
    const Case cases[] = {
        {false, "100", "1.415", "100.154", "100.154", "1.416", "100.356"},
        {true, "75", "42.75", "75.096", "75.096", "42.77", "75.196"},
        {true, "20", "26.95", "20.03", "20.03", "26.97", "20.073"},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        steamflo* w = OpenSteam();
        EnterText(w->txt_flow, c.wanted);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(w->txt_dia->text(), c.dia) << c.wanted.toStdString() << " Enter " << i;
            EXPECT_EQ(w->txt_flow->text(), c.flow) << c.wanted.toStdString() << " Enter " << i;
            w->txt_flow->setFocus(Qt::TabFocusReason);
            QTest::keyClick(w->txt_flow, Qt::Key_Return);
            Settle();
        }
        EnterText(w->txt_flow, c.typedShown);
        EXPECT_EQ(w->txt_dia->text(), c.nextDia) << c.wanted.toStdString();
        EXPECT_EQ(w->txt_flow->text(), c.nextFlow) << c.wanted.toStdString();
        EXPECT_EQ(run.fake().beeps, 0);
    }
}

TEST(SteamWindow, InputsWithNoFlow) {
    TestRun run(false);
    steamflo* w = OpenSteam();
    EnterText(w->txt_length, "100");
    ASSERT_EQ(w->txt_flow->text(), "42.382");
    // No length: the flow box is emptied, one beep.
    EnterText(w->txt_length, "0");
    EXPECT_EQ(w->txt_flow->text(), "");
    EXPECT_EQ(run.fake().beeps, 1);
    // A negative pressure drop with a wanted flow: the search does not run, both texts stay.
    w->txt_length->setText("100");
    w->txt_pressure_drop->setText("-1");
    EnterText(w->txt_flow, "100");
    EXPECT_EQ(w->txt_dia->text(), "1.049");
    EXPECT_EQ(w->txt_flow->text(), "100");
    EXPECT_EQ(run.fake().beeps, 2);
    // A diameter of 0 carries no flow and is no fault.
    w->txt_pressure_drop->setText("1");
    EnterText(w->txt_dia, "0");
    EXPECT_EQ(w->txt_flow->text(), ".");
    EXPECT_EQ(run.fake().beeps, 2);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(SteamWindow, SteamTableRequest) {
    for (bool si : {false, true}) {
        TestRun run;  // the viewer reads the table from the data folder
        GENERAL().units_si = si;
        steamflo* w = OpenSteam();
        w->Command2->click();
        Settle();
        EXPECT_EQ(GENERAL().table_file, si ? "Sat_VP_M.dat" : "vapor-p.DAT");
        EXPECT_EQ(GENERAL().table_help_id, 1370);
        EXPECT_TRUE(WindowRegistry::instance().isLoaded("DISPLAY"));
    }
}

TEST(SteamWindow, PipeDataShowsThePipeWindowWithItsChoicesKept) {
    TestRun run;
    steamflo* w = OpenSteam();
    w->Command1->click();
    Settle();
    auto* pipe = qobject_cast<pipedata*>(WindowRegistry::instance().find(pipedata::kName));
    ASSERT_NE(pipe, nullptr);
    EXPECT_EQ(pipe->Combo1->currentText(), "Steel Pipe");
    pipe->Combo1->setCurrentIndex(5);
    pipe->Combo1_Click();
    pipe->Combo2->setCurrentIndex(3);
    pipe->Combo2_Click();
    const QString size = pipe->Combo2->currentText();

    w->activateWindow();
    w->Command1->click();
    Settle();
    EXPECT_EQ(WindowRegistry::instance().find(pipedata::kName), pipe);
    EXPECT_EQ(pipe->Combo1->currentText(), "Copper Water Tubing");
    EXPECT_EQ(pipe->Combo2->currentText(), size);
    EXPECT_EQ(pipe->Combo2->currentIndex(), 3);
    EXPECT_TRUE(run.fake().messages.empty());
}
