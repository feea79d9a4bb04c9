/*
 * Checks the power and torque arithmetic twice from one table of cases: first by calling the calc
 * functions directly, then by putting the same texts into the boxes of an open window and pressing
 * Enter. Each case carries a box descriptor whose field pointer finds the widget and whose
 * function pointer names the calculation, so both runs share their inputs and expected texts. The
 * unit flag is global state that the window picks up when it loads, so it has to be set before the
 * window is opened. The later window tests cover what the calc functions cannot show: captions,
 * focus movement, closing, tab order and beeps.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QTest>

#include "common/registry.h"
#include "mechanical/shafts/hp_torque_calc.h"
#include "mechanical/shafts/hp_torque_window.h"
#include "shell/general.h"
#include "support/test_run.h"
#include "support/window_helpers.h"

using namespace kvt;
using namespace kvt::test;

namespace {

// A box of the window: the field of HpTorqueTexts it shows and the calc function its Enter runs.
struct Box {
    const char* name;
    // A pointer to member rather than a widget, so the descriptor can exist before a window does;
    // the window turns it into its line edit with boxes.of().
    QString HpTorqueTexts::*field;
    // The flag is true for metric. The function gets all five texts, not just the one entered,
    // because the other boxes decide which results can be computed.
    HpTorqueResult (*enter)(const HpTorqueTexts&, bool);
};
const Box kForce{"FORCE", &HpTorqueTexts::force, EnterInForce};
const Box kRadius{"RADIUS", &HpTorqueTexts::radius, EnterInRadius};
const Box kTorque{"TORQUE", &HpTorqueTexts::torque, EnterInTorque};
const Box kRpm{"RPM", &HpTorqueTexts::rpm, EnterInRpm};
const Box kHp{"HP", &HpTorqueTexts::hp, EnterInHp};

// Failure text for a set of boxes. The brackets make an empty box visible, and the multi-argument
// arg() substitutes all five texts in one pass, so a text holding a percent sign and a digit is
// not substituted again.
std::string Show(const HpTorqueTexts& t) {
    return QStringLiteral("F[%1] r[%2] M[%3] n[%4] P[%5]")
        .arg(t.force, t.radius, t.torque, t.rpm, t.hp)
        .toStdString();
}

HP_TORQUE* OpenWindow() { return OpenActive<HP_TORQUE>(HP_TORQUE::kName); }

// One Enter in one box. Both text sets are complete, so a case also pins the boxes that must keep
// their old text, not only those that are written.
struct Case {
    const char* name;
    bool si;
    Box box;
    HpTorqueTexts in;  // force, radius, torque, rpm, hp
    HpTorqueTexts out;
};

// Enter in each box, in both unit systems.
std::vector<Case> EnterCases() {
    // The U.S. power is torque x speed / 63025: 250 x 1750 / 63025 = 6.9417, shown as 6.94. The
    // metric power is torque x speed x 0.105: 10 x 1450 x 0.105 = 1522.5. The mask depends on the
    // box entered as well as the one written: 360.14 / 2 = 180.07 shows as 180.1 after Enter in
    // the radius, but with two decimals after Enter in the power. A blank speed also differs by
    // box: once force and radius give a torque the power becomes zero, while Enter in the torque
    // leaves the old power standing.
    return {
        // U.S. units: 63025, masks "0.00" and "#.#".
        {"force gives torque and power",
         false,
         kForce,
         {"100", "2.5", "", "1750", ""},
         {"100", "2.5", "250", "1750", "6.94"}},
        {"no speed gives zero power",
         false,
         kForce,
         {"100", "2.5", "", "", ""},
         {"100", "2.5", "250", "", "0.00"}},
        {"two negatives make a positive product",
         false,
         kForce,
         {"-100", "-2", "", "1750", ""},
         {"-100", "-2", "200", "1750", "5.55"}},
        {"force without radius writes nothing",
         false,
         kForce,
         {"100", "", "7", "1750", "3"},
         {"100", "", "7", "1750", "3"}},
        {"radius without force: force from torque through '#.#'",
         false,
         kRadius,
         {"", "2", "360.14", "", ""},
         {"180.1", "2", "360.14", "", ""}},
        {"radius with force rewrites torque and power, keeps force",
         false,
         kRadius,
         {"50", "2", "360.14", "1750", "10"},
         {"50", "2", "100", "1750", "2.78"}},
        {"zero radius with a force gives zero torque and power",
         false,
         kRadius,
         {"5", "0", "", "", ""},
         {"5", "0", "0", "", "0.00"}},
        {"torque gives power and force through '0.00'",
         false,
         kTorque,
         {"", "4", "100", "1750", ""},
         {"25.00", "4", "100", "1750", "2.78"}},
        {"torque with no speed still gives the force",
         false,
         kTorque,
         {"9", "4", "100", "", "8"},
         {"25.00", "4", "100", "", "8"}},
        {"speed gives power", false, kRpm, {"", "", "250", "1750", ""}, {"", "", "250", "1750", "6.94"}},
        {"power gives torque, force from the rounded torque",
         false,
         kHp,
         {"", "2", "", "1750", "10"},
         {"180.07", "2", "360.14", "1750", "10"}},
        {"power with no speed: force from the torque there",
         false,
         kHp,
         {"", "2", "100", "", "10"},
         {"50.00", "2", "100", "", "10"}},
        {"letters read as zero", false, kForce, {"abc", "2", "", "1750", ""}, {"abc", "2", "", "1750", ""}},
        {"a leading number is read",
         false,
         kForce,
         {"12abc", "2", "", "", ""},
         {"12abc", "2", "24", "", "0.00"}},
        // Metric: 0.105, masks "#.#", "#.##" and "0.00".
        {"metric force",
         true,
         kForce,
         {"100", "0.1", "", "1450", ""},
         {"100", "0.1", "10", "1450", "1522.5"}},
        {"metric zero power leaves the point alone",
         true,
         kRadius,
         {"5", "0", "", "", ""},
         {"5", "0", "0", "", "."}},
        {"metric radius without force",
         true,
         kRadius,
         {"", "0.5", "10", "", ""},
         {"20.", "0.5", "10", "", ""}},
        {"metric torque",
         true,
         kTorque,
         {"", "0.1", "10", "1450", ""},
         {"100.", "0.1", "10", "1450", "1522.5"}},
        {"metric speed", true, kRpm, {"", "", "10", "1450", ""}, {"", "", "10", "1450", "1522.5"}},
        {"metric power",
         true,
         kHp,
         {"", "0.1", "", "1450", "1522.5"},
         {"100.", "0.1", "10.00", "1450", "1522.5"}},
    };
}

// Results beyond the range of a double: their boxes are emptied (U.S. units).
std::vector<Case> OverflowCases() {
    // A double ends near 1.8e308, so 1e300 x 1e300 is out of range, as is 1e300 x 63025 / 1e-300.
    // The result boxes start with old numbers such as 5 and 9 to prove that they are cleared and
    // not merely left alone, while the typed operands must survive.
    return {
        // The torque overflows: the power is not computed from the emptied box.
        {"torque from force",
         false,
         kForce,
         {"1e300", "1e300", "5", "1750", "9"},
         {"1e300", "1e300", "", "1750", ""}},
        // The power overflows; the torque stands.
        {"power from torque", false, kRpm, {"", "", "1e300", "1e300", "9"}, {"", "", "1e300", "1e300", ""}},
        // The torque from power overflows, and so the force that would come from it.
        {"torque from power",
         false,
         kHp,
         {"7", "2", "5", "1e-300", "1e300"},
         {"", "2", "", "1e-300", "1e300"}},
    };
}

}  // namespace

// The failed flag is checked along with the texts because a case that writes nothing, such as a
// force without a radius, must not count as a failure.
TEST(HpTorqueCalc, EnterHandlersInBothUnitSystems) {
    for (const Case& c : EnterCases()) {
        const HpTorqueResult r = c.box.enter(c.in, c.si);
        EXPECT_EQ(r.texts, c.out) << c.name << ": got " << Show(r.texts);
        EXPECT_FALSE(r.failed) << c.name;
    }
}

// With no operands there must be no zero result either: neither "0.00" nor the lone "." that the
// metric power mask gives for zero may appear.
TEST(HpTorqueCalc, EmptyBoxesWriteNothing) {
    for (bool si : {false, true})
        for (const Box& box : {kForce, kRadius, kTorque, kRpm, kHp})
            EXPECT_EQ(box.enter({}, si).texts, HpTorqueTexts{}) << box.name << " si " << si;
}

TEST(HpTorqueCalc, ResultsBeyondRangeLeaveTheirBoxesEmpty) {
    for (const Case& c : OverflowCases()) {
        const HpTorqueResult r = c.box.enter(c.in, c.si);
        EXPECT_EQ(r.texts, c.out) << c.name << ": got " << Show(r.texts);
        EXPECT_TRUE(r.failed) << c.name;
    }
}

// The window runs every case as the calc functions do: the case's texts shown in its boxes, Enter
// in the case's box, and the boxes read back through the window's binding; a result beyond range
// beeps once.
TEST(HpTorqueWindow, EnterInEachBoxGivesTheCalcResults) {
    // A fresh run and window for each unit system, with the flag set in between, since a window
    // already open would keep its old units.
    for (bool si : {false, true}) {
        TestRun run(false);
        GENERAL().units_si = si;
        HP_TORQUE* w = OpenWindow();
        std::vector<Case> cases = EnterCases();
        // The overflow cases are written for U.S. units only, so they join the table just for that
        // pass.
        if (!si) {
            const std::vector<Case> overflows = OverflowCases();
            cases.insert(cases.end(), overflows.begin(), overflows.end());
        }
        for (const Case& c : cases) {
            if (c.si != si) continue;
            SCOPED_TRACE(c.name);
            w->boxes.write(c.in, false);
            // The beep counter runs on through all cases of the pass, so each case is judged by
            // the difference from this starting value.
            const int beeps = run.fake().beeps;
            QLineEdit* box = w->boxes.of(c.box.field);
            // Stops the test before the null pointer would be used; the name check after it proves
            // that the field is bound to the intended box and not to a neighbour.
            ASSERT_NE(box, nullptr);
            EXPECT_EQ(box->objectName(), QLatin1String(c.box.name));
            box->setFocus();
            QTest::keyClick(box, Qt::Key_Return);
            Settle();
            EXPECT_EQ(w->boxes.read(), c.out) << "got " << Show(w->boxes.read());
            // Runs the calc function again on the same inputs to learn whether a beep is due, so
            // the expectation follows the table without a separate column.
            EXPECT_EQ(run.fake().beeps - beeps, c.box.enter(c.in, si).failed ? 1 : 0);
        }
    }
}

TEST(HpTorqueWindow, CaptionsFollowTheUnitSystemAtLoad) {
    // Hides the file-level Case inside this test. The captions must stay in the same order as the
    // list read from the window below, as they are compared by position.
    struct Case {
        bool si;
        QStringList captions;  // Label7 txtRadius txtTorque txtRPM txtHP Label5 Label14 Label16 Label17
                               // Label18 Label2
    };
    const std::vector<Case> cases = {
        {false,
         {"Force (lb)", "Radius (in)", "Torque (in-lb)", "RPM", "Power (hp)", "P  x  63025", "63025",
          "F  =  Force (lb)", "r  =  Radius (in)", "M  =  Torque (in-lb)", "P  =  Power (hp)"}},
        {true,
         {"Force (N)", "Radius (m)", "Torque (N-m)", "RPM", "Power (W)", "P  x  9.55", "9.55",
          "F  =  Force (N)", "r  =  Radius (m)", "M  =  Torque (N-m)", "P  =  Power (W)"}},
    };
    for (const Case& c : cases) {
        TestRun run(false);
        GENERAL().units_si = c.si;
        // Loads through the registry directly, after the flag is set. The cast is unchecked and
        // relies on the name being registered for this window type.
        auto* w = static_cast<HP_TORQUE*>(WindowRegistry::instance().load(HP_TORQUE::kName));
        ASSERT_NE(w, nullptr);
        const QStringList got = {w->Label7->text(),  w->txtRadius->text(), w->txtTorque->text(),
                                 w->txtRPM->text(),  w->txtHP->text(),     w->Label5->text(),
                                 w->Label14->text(), w->Label16->text(),   w->Label17->text(),
                                 w->Label18->text(), w->Label2->text()};
        EXPECT_EQ(got, c.captions);
        EXPECT_EQ(w->windowTitle(), "POWER  AND  TORQUE");
        EXPECT_EQ(w->Label1->text(), "M  =  F  x  r");
        EXPECT_EQ(w->Label13->text(), "F  x  r  x  RPM");
        EXPECT_EQ(w->boxes.read(), HpTorqueTexts{});
    }
}

TEST(HpTorqueWindow, TypingAndEnterComputeAndMoveTheFocusOn) {
    TestRun run(false);
    HP_TORQUE* w = OpenWindow();
    EXPECT_EQ(QApplication::focusWidget(), w->Command2);  // opens on Exit

    // The order matters: speed alone and then radius alone have no partner to compute with, so the
    // force entered last is what produces both results, 100 x 2.5 = 250 and 250 x 1750 / 63025 =
    // 6.94.
    EnterText(w->RPM, "1750");
    EnterText(w->RADIUS, "2.5");
    EnterText(w->FORCE, "100");
    EXPECT_EQ(w->TORQUE->text(), "250");
    EXPECT_EQ(w->HP->text(), "6.94");
    EXPECT_EQ(QApplication::focusWidget(), w->RADIUS);
    EXPECT_EQ(w->RADIUS->selectedText(), "2.5");  // ready to be typed over

    // Letters are accepted and read as zero: nothing is written, the focus still moves on.
    EnterText(w->FORCE, "abc");
    EXPECT_EQ(w->FORCE->text(), "abc");
    EXPECT_EQ(w->TORQUE->text(), "250");
    EXPECT_EQ(QApplication::focusWidget(), w->RADIUS);

    // A unit change while open reaches the window only when it next loads: it keeps computing in
    // the units its captions show.
    GENERAL().units_si = true;
    // The numbers tell the unit systems apart: a metric calculation would give 10 x 1750 x 0.105 =
    // 1837.5 for the power, and the force would read "4." instead of "4.00".
    EnterText(w->TORQUE, "10");
    EXPECT_EQ(w->Label7->text(), "Force (lb)");
    EXPECT_EQ(w->HP->text(), "0.28");     // 10 x 1750 / 63025
    EXPECT_EQ(w->FORCE->text(), "4.00");  // 10 / 2.5 through "0.00"
    EXPECT_EQ(run.fake().beeps, 0);
}

TEST(HpTorqueWindow, EnterInPowerLandsOnExitAndASecondEnterCloses) {
    TestRun run(false);
    HP_TORQUE* w = OpenWindow();
    EnterText(w->RPM, "1750");
    EnterText(w->RADIUS, "2");
    EnterText(w->HP, "10");
    EXPECT_EQ(w->TORQUE->text(), "360.14");
    EXPECT_EQ(w->FORCE->text(), "180.07");
    // Must hold before the next key press, which is sent straight to the button and would close
    // the window even if the focus had gone elsewhere.
    ASSERT_EQ(QApplication::focusWidget(), w->Command2);

    QTest::keyClick(w->Command2, Qt::Key_Return);
    Settle();
    // Asks the registry by name instead of using the window pointer, which should not be relied on
    // once the window has closed.
    EXPECT_FALSE(WindowRegistry::instance().isLoaded(HP_TORQUE::kName));
}

TEST(HpTorqueWindow, TabOrderAndOverflow) {
    TestRun run(false);
    HP_TORQUE* w = OpenWindow();
    // The first button is repeated at the end so that the walk also covers the wrap from the last
    // box back to the start. The loop stops one short, and the check after it covers that final
    // entry.
    const std::vector<QWidget*> order = {w->Command2, w->Command1, w->FORCE, w->RADIUS,
                                         w->TORQUE,   w->RPM,      w->HP,    w->Command2};
    w->Command2->setFocus();
    for (size_t i = 0; i + 1 < order.size(); ++i) {
        ASSERT_EQ(QApplication::focusWidget(), order[i]) << i;
        QTest::keyClick(order[i], Qt::Key_Tab);
    }
    EXPECT_EQ(QApplication::focusWidget(), order.back());

    // A result beyond range: its box empty, one beep, the window still usable.
    EnterText(w->RADIUS, "1e300");
    // The radius entered before had no force or torque to work with, so only this Enter overflows,
    // which is why the total is exactly one beep.
    EnterText(w->FORCE, "1e300");
    EXPECT_TRUE(w->TORQUE->text().isEmpty());
    EXPECT_EQ(run.fake().beeps, 1);
}
