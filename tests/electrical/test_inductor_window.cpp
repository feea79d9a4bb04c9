// The inductor window as a user drives it: the gauge list and captions of each unit system, a
// design from the turns and from the inductance, a pick from the list, the focus road, and the
// warning when no gauge fits.
#include <gtest/gtest.h>

#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

#include "common/numbers.h"
#include "common/platform.h"
#include "common/registry.h"
#include "common/window_parts.h"
#include "electrical/inductor_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

inductor* Open(bool si = false) { return OpenIn<inductor>(si); }

QWidget* Focus() { return QApplication::focusWidget(); }

// The user picks gauge g from the list.
void Pick(inductor* w, int g) {
    w->cmb_gauge->setCurrentIndex(g);
    emit w->cmb_gauge->activated(g);
    Settle();
}

// What a design step writes: the boxes after the coil's length and diameter.
QStringList Outputs(inductor* w) {
    const InductorTexts t = w->boxes.read();
    return {t.turns, t.inductance, t.wire_dia, t.ohms_per_foot, t.wire_length, t.resistance};
}

}  // namespace

TEST(InductorWindow, LoadsInTheUnitSystemOfTheMoment) {
    struct Case {
        bool si;
        QStringList captions;  // Label1 Label2 Label10 Label5 Label9 Label6
        const char* item0;
        const char* item24;
        const char* wireDia;
        const char* ohms;
    };
    const Case cases[] = {
        {false,
         {"Coil Length (in)", "Coil Diameter (in)", "AWG     Dia (in)", "Wire Diameter (in)",
          "Resistance (ohms/ft)", "Wire Length (ft)"},
         " 0     .3249",
         " 24     .0201",
         "0.0201",
         "0.02567"},
        {true,
         {"Coil Length (mm)", "Coil Diameter (mm)", "AWG     Dia (mm)", "Wire Diameter (mm)",
          "Resistance (ohms/m)", "Wire Length (m)"},
         " 0    8.252",
         " 24    0.511",
         "0.51",
         "0.0842"},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        inductor* w = Open(c.si);
        EXPECT_EQ(w->windowTitle(), "Single  Layer  Air  Coil  Inductance");
        EXPECT_EQ(QStringList({w->Label1->text(), w->Label2->text(), w->Label10->text(), w->Label5->text(),
                               w->Label9->text(), w->Label6->text()}),
                  c.captions);
        EXPECT_EQ(w->Label3->text(), "Number of Turns");
        EXPECT_EQ(w->Label8->text(), "Coil Resistance (ohms)");
        EXPECT_EQ(w->Label7->text(), "Inductance (uH)");
        ASSERT_EQ(w->cmb_gauge->count(), 54);
        EXPECT_FALSE(w->cmb_gauge->isEditable());
        EXPECT_EQ(w->cmb_gauge->itemText(0), c.item0);
        EXPECT_EQ(w->cmb_gauge->currentIndex(), 24);
        EXPECT_EQ(w->cmb_gauge->currentText(), c.item24);
        EXPECT_EQ(w->txt_wire_dia->text(), c.wireDia);
        EXPECT_EQ(w->txt_ohms_per_foot->text(), c.ohms);
        EXPECT_EQ(w->last_entry, "gauge");
        EXPECT_EQ(Focus(), w->txt_coil_length);
        EXPECT_FALSE(w->btn_calc->isVisible());
        for (QWidget* in : {static_cast<QWidget*>(w->txt_coil_length), static_cast<QWidget*>(w->txt_coil_dia),
                            static_cast<QWidget*>(w->txt_turns), static_cast<QWidget*>(w->txt_inductance),
                            static_cast<QWidget*>(w->cmb_gauge)})
            EXPECT_EQ(in->palette().color(QPalette::Base), QColor(192, 255, 255))
                << in->objectName().toStdString();
        for (QLineEdit* out : {w->txt_wire_dia, w->txt_ohms_per_foot, w->txt_wire_length, w->txt_resistance})
            EXPECT_EQ(out->palette().color(QPalette::Base), QColor(Qt::white))
                << out->objectName().toStdString();

        if (c.si) {
            Pick(w, 23);
            EXPECT_EQ(w->txt_wire_dia->text(), "0.574");
            EXPECT_EQ(w->txt_ohms_per_foot->text(), "0.0668");
        }
    }
}

TEST(InductorWindow, WideEnoughForItsTitleWithItsControlsInTheMiddle) {
    TestRun run(false);
    inductor* w = Open();
    EXPECT_GE(w->width(), CaptionBarWidth(w->windowTitle()));
    EXPECT_GE(w->width(), Px(4368));
    EXPECT_EQ(w->height(), Px(4332));
    // The controls keep their places among themselves, the margins on either side equal.
    EXPECT_EQ(w->txt_coil_length->x() - w->Label1->x(), Px(2340) - Px(120));
    EXPECT_EQ(w->txt_inductance->y(), Px(3840));
    const int left = w->Label1->x() - Px(120);
    const int right = w->width() - w->txt_coil_length->geometry().right() - 1 - (Px(4368) - Px(2340 + 1815));
    EXPECT_LE(std::abs(left - right), 1);
}

TEST(InductorWindow, DesignFromTheTurns) {
    TestRun run(false);
    inductor* w = Open();
    EnterText(w->txt_coil_length, "1");
    EnterText(w->txt_coil_dia, "0.5");
    EXPECT_EQ(Focus(), w->txt_turns);
    EnterText(w->txt_turns, "20");
    EXPECT_EQ(w->cmb_gauge->currentIndex(), 17);  // pitch 0.05: not 16 (0.0508)
    EXPECT_EQ(Outputs(w), QStringList({"20", "2.040816", "0.0453", "0.005064", "2.618", "0.013"}));
    EXPECT_EQ(w->last_entry, "gauge");
    EXPECT_EQ(Focus(), w->txt_inductance);
    // Tab from the inductance passes the hidden button and the output boxes to the gauge list.
    QTest::keyClick(w->txt_inductance, Qt::Key_Tab);
    Settle();
    EXPECT_EQ(Focus(), w->cmb_gauge);

    // Turns whose pitch selects the gauge already selected still design the coil.
    EnterText(w->txt_turns, "22");
    ASSERT_EQ(w->cmb_gauge->currentIndex(), 17);
    EnterText(w->txt_turns, "22");
    EXPECT_EQ(w->txt_inductance->text(), "2.469388");
    EXPECT_EQ(w->last_entry, "gauge");

    // A later pick recomputes the close-wound turns and the inductance from the wire.
    Pick(w, 20);
    EXPECT_EQ(Outputs(w), QStringList({"31", "4.982462", "0.032", "0.01015", "4.091", "0.042"}));
    EXPECT_EQ(run.fake().beeps, 0);
    EXPECT_TRUE(run.fake().messages.empty());
}

TEST(InductorWindow, FreshlyLoadedTurnsThatKeepGauge24StillDesign) {
    TestRun run(false);
    inductor* w = Open();
    EnterText(w->txt_coil_length, "1");
    EnterText(w->txt_coil_dia, "0.5");
    EnterText(w->txt_turns, "45");
    EXPECT_EQ(w->cmb_gauge->currentIndex(), 24);
    EXPECT_EQ(Outputs(w), QStringList({"45", "10.331633", "0.0201", "0.02567", "5.890", "0.151"}));
    EXPECT_EQ(w->last_entry, "gauge");
}

TEST(InductorWindow, DesignFromTheInductance) {
    TestRun run(false);
    inductor* w = Open();
    EnterText(w->txt_coil_length, "1");
    EnterText(w->txt_coil_dia, "0.5");
    w->txt_inductance->setFocus();
    EnterText(w->txt_inductance, "2.040816");
    EXPECT_EQ(w->cmb_gauge->currentIndex(), 17);
    // The turns box shows the 20.0 turns the inductance needs, and the wire run is theirs.
    EXPECT_EQ(Outputs(w), QStringList({"20.0", "2.040816", "0.0453", "0.005064", "2.618", "0.013"}));
    EXPECT_EQ(w->last_entry, "inductance");
    EXPECT_EQ(Focus(), w->txt_coil_length);  // no Tab: straight back to the coil length

    // A pick now changes the wire: the same turns, their resistance in the picked wire.
    Pick(w, 20);
    EXPECT_EQ(Outputs(w), QStringList({"20.0", "2.040816", "0.032", "0.01015", "2.618", "0.027"}));
    EXPECT_EQ(w->last_entry, "inductance");

    // 10 uH on the same coil: 44.3 turns of gauge 24 (not the 50 that fill the length, which
    // would give 12.8 uH and not fit), 5.795 ft of wire, 0.149 ohm.
    w->txt_inductance->setFocus();
    EnterText(w->txt_inductance, "10");
    EXPECT_EQ(w->cmb_gauge->currentIndex(), 24);
    EXPECT_EQ(Outputs(w), QStringList({"44.3", "10", "0.0201", "0.02567", "5.795", "0.149"}));
    EXPECT_NEAR(InductanceFromTurns(0.25, ReadNumber(w->txt_turns->text()), 1), 10, 0.05);
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(InductorWindow, EnterInTheCoilLengthComputesWithTheSelectedGauge) {
    TestRun run(false);
    inductor* w = Open();
    EnterText(w->txt_coil_dia, "0.5");
    w->txt_inductance->setText("2.040816");  // typed, no Enter
    EnterText(w->txt_coil_length, "1");
    EXPECT_EQ(Outputs(w), QStringList({"20.0", "2.040816", "0.0201", "0.02567", "2.618", "0.067"}));
    EXPECT_EQ(w->cmb_gauge->currentIndex(), 24);

    // A coil length alone: no wire run.
    TestRun again(false);
    w = Open();
    EnterText(w->txt_coil_length, "1");
    EXPECT_EQ(w->txt_wire_length->text(), "0.000");
    EXPECT_EQ(w->txt_resistance->text(), "0.000");
    EXPECT_EQ(Focus(), w->txt_coil_dia);
}

TEST(InductorWindow, NoGaugeFitsWarnsOnceAndKeepsNoStaleDesign) {
    TestRun run(false);
    inductor* w = Open();
    EnterText(w->txt_coil_length, "1");
    EnterText(w->txt_coil_dia, "0.5");
    EnterText(w->txt_turns, "20");
    run.fake().expectMessage();
    EnterText(w->txt_turns, "2000");
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(run.fake().messages[0].text, "No wire gauge from 0 to 53 fits this winding pitch.");
    EXPECT_EQ(run.fake().messages[0].style, Msg::OkOnly + Msg::Exclamation);
    EXPECT_EQ(run.fake().messages[0].title, "Kestrand Volmar Tessix");
    // The gauge list and the wire boxes no longer show the previous design's gauge 17.
    EXPECT_EQ(w->cmb_gauge->currentIndex(), -1);
    EXPECT_EQ(w->cmb_gauge->currentText(), "");
    EXPECT_EQ(Outputs(w), QStringList({"2000", "", "", "", "", ""}));
    EXPECT_EQ(w->last_entry, "gauge");
    EXPECT_EQ(run.fake().beeps, 0);
    // A pick from the list designs again with that wire.
    Pick(w, 24);
    EXPECT_EQ(w->txt_wire_dia->text(), "0.0201");
    EXPECT_EQ(w->txt_turns->text(), "50");
}

TEST(InductorWindow, MetricNoGaugeFitsLeavesNoWireShown) {
    TestRun run(false);
    inductor* w = Open(true);
    EnterText(w->txt_coil_length, "25.4");
    EnterText(w->txt_coil_dia, "12.7");
    EnterText(w->txt_turns, "20");
    ASSERT_EQ(w->cmb_gauge->currentIndex(), 17);
    ASSERT_EQ(w->txt_wire_dia->text(), "1.151");
    run.fake().expectMessage();
    EnterText(w->txt_inductance, "1000000");
    ASSERT_EQ(run.fake().messages.size(), 1u);
    EXPECT_EQ(w->cmb_gauge->currentIndex(), -1);
    EXPECT_EQ(Outputs(w).mid(2), QStringList({"", "", "", ""}));
}

TEST(InductorWindow, NegativeDiameterAndTurnsComputeNoInductance) {
    TestRun run(false);
    inductor* w = Open();
    EnterText(w->txt_coil_dia, "-3");
    w->txt_turns->setText("-5");
    EnterText(w->txt_coil_length, "1");
    EXPECT_EQ(w->txt_inductance->text(), "");
    EXPECT_EQ(w->txt_wire_length->text(), "0.000");
    EXPECT_EQ(w->txt_resistance->text(), "0.000");
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(InductorWindow, TheOutputsPassTheFocusOn) {
    TestRun run(false);
    inductor* w = Open();
    w->txt_wire_length->setFocus(Qt::TabFocusReason);
    Settle();
    EXPECT_EQ(Focus(), w->cmb_gauge);
}
